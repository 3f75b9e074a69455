#pragma once
// What the dialogs that edit one setting of every channel of a zone share beyond the dialog frame (load types,
// limits, maximum levels): the zone's channel count in the header, the synchronise box that gives a value to
// every row, the rows of the project (database way) or of the editor's channel grid (device way), the one change
// mark IsModified, the module's working row for the whole-device write (zanWholeDeviceChannels.h), the copy of
// the saved column into the editor's channel grid and, after a save to the project, the editor's channel grid
// shown again. The value column is column 4 by default: 1 the place in the zone, 2 the channel, 3 its remark.

#include "devices/dimmer/protocol/zanWholeDeviceChannels.h"
#include "ui/forms/zanDialogFrame.h"

#include <QVariant>
#include <functional>
#include <utility>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;

struct TChnsZoneSettingNames {
    const char* CountLabel;       // the header's channel count caption and value label
    const char* CountValue;
    const char* SyncBox;          // the synchronise check box
};

class TChnsZoneSettingDialog : public TZanDialogFrame {
    Q_OBJECT
public:
    static constexpr int DefaultValueCol = 4;
    const int ValueCol;           // the column of the values (column 4 unless the dialog names another)

    QLabel* lblCount;
    QLabel* lblCountValue;
    QCheckBox* chkSyn;
    QString DIndexText;           // the module's tblDevice key in the database way

protected:
    TChnsZoneSettingDialog(QWidget* owner, const QString& formName, TDialogFrameOptions options,
                           TChnsZoneSettingNames names, int valueCol = DefaultValueCol);

    // The zone and its channel count in a box of their own, grpZoneInfo (the zone labels then named
    // lblCurZoneInfo and lblCurZoneInfoValue).
    QGroupBox* PutZoneInBox();
    // A list of names of a definition table laid over the value column (load types, change attributes): filled
    // by the select of the names (nothing on a failure), shown over a chosen row that has a value with that
    // value chosen, and the chosen name given to the current row or, with the synchronise box, to every row.
    static void FillNameList(QComboBox* list, const QString& namesSelect);
    bool HasValue(int row) const;
    void ShowNameListOn(QComboBox* list, int row);
    void GiveChosenName(const QComboBox* list);
    // The hotel module's channels differ in kind: the synchronise box is hidden and disabled while the editor
    // shows one (type 603).
    void HideSyncBoxForHotel();
    // The header, the channel count and the rows: in the database way the project select (its four fields into
    // columns 1..4, the fourth through `valueText`), else columns 1..3 and `editorValueColumn` of the editor's
    // channel grid. False when the database way finds no rows.
    bool ShowZoneRows(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID, quint8 deviceID,
                      const QString& zoneText, int channels, const QString& dIndex, const QString& projectSelect,
                      int editorValueColumn, const std::function<QString(const QVariant&)>& valueText);

    // Every row whose trimmed value differs from the text takes it (rows `skip` accepts keep theirs); the dialog
    // counts as changed when one did.
    void GiveEveryRow(const QString& text, const std::function<bool(const QString&)>& skip = {});
    // The current row takes the text when it differs.
    void GiveEditorRow(const QString& text);

    // The module's tmpChns key by the header; nothing after frmEditChnsLoadType/01510 when the module has no
    // working row (it was not read, so its other channels are not known).
    std::optional<QString> WorkingDIndexOrSay() const;
    // The zone number of the header.
    int Zone() const;
    // The module's channel count (defDeviceType.MaxValue of the type tmpDevice holds for the header's device;
    // the model name alone would name it in one language only).
    int ModelChannelCount() const;
    // Copies the value column (trimmed) into the editor's channel grid's column.
    void ShowInEditor(int editorColumn) const;
    // The device way's save of a setting whose row values need no check: each row's trimmed value as `rowValue`
    // gives it (the byte sent, the value tmpChns keeps) in the whole module's table, `send` with the model's
    // channel count; once the module answered, the editor's column shows the rows. False when the user may not
    // modify, the module was not read, or the write failed.
    bool SaveZoneRowsToDevice(const TChannelSetting& setting, int editorColumn,
                              const std::function<std::pair<quint8, QVariant>(const QString& value)>& rowValue,
                              const std::function<bool(const QByteArray& table, int channelCount)>& send);
    // One statement a row in one transaction: update tblChns set <column>=value(row) for the row's place in the
    // zone. False (all rolled back) on the first failure or when a value is null.
    bool SaveRowsToProject(const QString& column, const std::function<QVariant(int row)>& value) const;

    // After a save to the project the editor's channel grid reads its zone again; the device way wrote it.
    void RefreshEditor() override;
};
