#pragma once
// The frame of the dialogs that edit one kind of value of a device row by row (zone, channel and sequence
// remarks now; levels, delays, panel, sensor and timer values later): the device header, the way of data, the
// value grid with an editor laid over its value column, the row marks (RowModified) or the one change mark
// (IsModified), the save button rule, the remark editing rules, the two save steps and the close step that
// offers to save and hands the result back to the opener.
//
// A dialog derives from it, builds its own extra controls, then calls CreateFrame(); its entry calls
// FillDeviceHeader(), fills ValueGrid and calls FinishEntry(). A dialog of other controls (HasValueGrid false:
// the zone editor's channel lists) keeps only the header, the buttons, the save steps and the close step. It supplies what is its own: SaveToDevice(),
// SaveToDatabase() and RefreshEditor() (what the opener shows again after a save). The frame names no table and
// no control of any family.
//
// The frame belongs to the shared window library; it lives here until that library has a folder of its own.
//
// The way of data is the dialogs' coding: 0 the device (working tables and the module), 1 the project
// database. The database save has no visible button: it runs when the user answers Yes on closing.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

struct TDialogFrameOptions {
    const char* GridName = "strgrdRemark";
    const char* EditorName = "editRemark";   // nullptr: the dialog lays an editor of its own over the grid
    std::vector<double> ColumnParts;   // parts of the grid width less the fixed column, columns 1..
    int EditorNarrower = 0;            // pixels the editor is narrower than the value column
    bool HasZoneLabel = false;         // lblCurZone / lblCurZoneValue in the header
    int ValueCol = 2;                  // the column the editor edits
    // false: a dialog of other controls (lists of its own) without the value grid and its editor; ValueGrid and
    // ValueEditor are then null and the grid steps do nothing.
    bool HasValueGrid = true;
    // The header's address labels named lblSubNetID.../lblDeviceID... instead of lblCurSubNetID...
    bool PlainAddressLabels = false;
    // The header's model labels named lblModel/lblModelValue instead of lblDeviceType/lblDeviceTypeValue.
    bool ModelLabels = false;
    // The names of the two save buttons (a dialog whose buttons do something else than saving rows).
    const char* DeviceButtonName = "bitbtnModifyDevice";
    const char* DatabaseButtonName = "bitbtnModifyDB";
    // false: the dialog connects the two buttons to handlers of its own instead of the frame's save steps.
    bool FrameSavesOnButtons = true;
};

class TZanDialogFrame : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    static constexpr quint8 DeviceWay = 0;
    static constexpr quint8 DatabaseWay = 1;
    static constexpr int MaxRemarkBytes = 20;

    QGroupBox* grpDeviceInfo;
    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblWayOfGetData;
    QLabel* lblWayOfGetDataValue;
    QLabel* lblDeviceRemark;
    QLabel* lblDeviceRemarkValue;
    QLabel* lblCurZone = nullptr;
    QLabel* lblCurZoneValue = nullptr;
    TZanStringGrid* ValueGrid = nullptr;
    QLineEdit* ValueEditor = nullptr;
    QPushButton* bitbtnModifyDevice;
    QPushButton* bitbtnModifyDB;       // never shown: the close step runs its save
    QPushButton* bitbtnClose;

    // The dialog state, valid for the one open instance.
    quint8 WayOfGetData = DeviceWay;
    quint8 CurDeviceArea = 0;
    bool IsLoading = true;
    bool IsSaved = false;
    std::vector<quint8> RowModified;   // one mark a data row, row 1 is element 0
    bool IsModified = false;           // dialogs that save the whole device at once

    // Handlers, as every dialog of the frame has them.
    void SelectCell(int row);
    // The remark rules by default; a dialog of other values (numbers, levels) overrides them.
    virtual void ValueEditorChange();
    virtual void ValueEditorExit();
    // What the editors over the grid hold goes to the row each stands over: run before the chosen row changes,
    // before each save and when the dialog closes, so that an edit is never lost nor copied to another row
    // (whatever took the focus away, or did not). The value editor's exit by default; a dialog with editors of
    // its own adds theirs.
    virtual void CommitCellEdits();
    void ValueEditorEnter();
    void bitbtnModifyDBClick();
    void bitbtnModifyDeviceClick();

    bool IsRowModified(int row) const;
    bool HasUnsavedChange() const;
    // The rows changed since the last save, in order.
    QList<int> MarkedRows() const;
    // The row the editor is on; 0 while it is hidden.
    int EditorRow() const { return editorRow_; }

    void done(int result) override;
    ~TZanDialogFrame() override;

protected:
    TZanDialogFrame(QWidget* owner, const QString& formName, TDialogFrameOptions options);

    // The creation steps after the dialog's own controls exist: captions and layout (CreateForm), column widths,
    // the editor over the value column, the save glyph, the handlers.
    void CreateFrame();
    // The entry's common steps: way and area kept, the save button rule, the header (the device remark from the
    // project or the working table by the way).
    void FillDeviceHeader(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID, quint8 deviceID,
                          const QString& zoneText = QString());
    // The entry's last steps: marks sized to the data rows (none when column 1 of row 1 is empty), the row
    // selected, the editor hidden, loading over.
    void FinishEntry(int rowToSelect = 0);
    void ApplySaveButtonRule();
    // One data row per entry: its texts into columns 1.. (a grid of no entries has only its header row).
    void ShowRows(const QList<QStringList>& rows);
    void HideEditor();
    void MarkRow(int row);
    // Puts the text into a cell of a data row of the value grid and marks the row, only when the cell's trimmed
    // text differs: false (nothing marked) for an unchanged cell or a row outside the data rows.
    bool SetRowCell(int col, int row, const QString& text);
    void MarkAllRows();
    void ClearMarks();

    int LastDataRow() const;
    QString ValueOf(int row) const;
    QStringList ValueColumn() const;
    // A data row whose value a failed read left empty stops a save: the value column's title is asked for
    // (AskToSetFirst) and the row chosen. True then, and nothing is to be sent.
    bool AskedForEmptyValue();
    // The header's values, as the save steps read them back.
    quint8 HeaderSubNetID() const;
    quint8 HeaderDeviceID() const;
    QString HeaderModel() const;
    // The device's DIndex in tmpDevice by the header's address and model; empty without a row.
    QString HeaderWorkingDIndex() const;
    // The zone number: the first "-"-separated field of the zone text.
    QString HeaderZone() const;
    bool IsDatabaseWay() const { return WayOfGetData == DatabaseWay; }

    // What the dialog writes and refreshes. A save answers whether it succeeded; the frame then clears the marks,
    // sets IsSaved and disables the way's button (or enables it again after a failure).
    virtual bool SaveToDevice() = 0;
    virtual bool SaveToDatabase() = 0;
    // Shows the saved values in the opener (the close step, after a save).
    virtual void RefreshEditor() = 0;

    // Rules in which the dialogs differ.
    virtual bool PlacesEditorOn(int row) const;   // default: every data row
    virtual bool SelectsEditorText() const { return true; }
    virtual bool SaveRuleOnlyOnChange() const { return true; }
    // A remark of at most 20 bytes was typed (before the frame compares it with the cell).
    virtual void RemarkTyped(const QString&) { }
    // A row was chosen (after the frame's own editor was placed or hidden): a dialog with an editor of its own
    // (EditorName null) lays it over the row here; EditorRow() is the row when PlacesEditorOn() took it.
    virtual void OwnEditorChosen(int /*row*/) { }
    // The question asked when the dialog closes with unsaved changes, and its caption.
    virtual QString CloseQuestion() const;
    virtual QString CloseQuestionCaption() const { return windowTitle(); }

private:
    void PlaceEditor(int row);
    void ConnectButtons();

    TDialogFrameOptions options_;
    QObject* editorExitFilter_ = nullptr;
    int editorRow_ = 0;
    bool closing_ = false;
};
