#pragma once
// The limit and maximum-level dialogs: one number a channel of the zone, 0..MaxLevelValue (255 only for the
// 512-channel show controller in show style 1, else 100), or "N/A" (a value the channel does not have, not
// editable). On the 512-channel models in show style 0 the grid shows percent, which is sent and kept in tmpChns
// as 0..255 (halves to the even neighbour). A device save writes the whole module's table in one request
// (zanWholeDeviceChannels.h); "N/A" is sent as the value the module takes for "no limit" (low limit 0, high
// limit and maximum level 100) and kept as 255 (limits) or 100 (maximum level).

#include "devices/dimmer/dialogs/unitChnsZoneSettingDialog.h"
#include "devices/dimmer/protocol/zanWholeDeviceChannels.h"

#include <QByteArray>
#include <vector>

struct TChnsLevelKind {
    const char* FormName;
    const char* GridName;
    const char* SyncBox;
    std::vector<double> ColumnParts;
    int EditorNarrower;
};

class TChnsLevelDialog : public TChnsZoneSettingDialog {
    Q_OBJECT
public:
    // The dialog state of the device being edited.
    bool IsArea7 = false;
    quint16 CurDeviceType = 0;
    bool Is512 = false;
    quint8 ShowStyle = 0;
    quint16 MaxLevelValue = 100;

    // A cell or editor text that may be kept: "N/A" or a whole number 0..MaxLevelValue (the range message when
    // `show`).
    bool IsValidValue(const QString& text, bool show) const;
    // A shown value as the module and tmpChns take it (the percent conversion of the 512 models in style 0).
    int StoredLevel(int shown) const;

    void ValueEditorChange() override;
    void ValueEditorExit() override;

protected:
    TChnsLevelDialog(QWidget* owner, const TChnsLevelKind& kind);

    // The state of the device and the rows, as both entries begin.
    bool ShowLevelRows(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText, quint8 subNetID,
                       quint8 deviceID, int channels, const QString& dIndex, quint8 showStyle,
                       const QString& projectSelect, int editorColumn);
    // The value column's title; cut before its "(" for the 512 models in style 1.
    void SetValueTitle(const QString& title);

    // What the dialog writes: the tmpChns setting, the selector ahead of the table, what "N/A" is sent and kept
    // as, the request, and the editor's grid column.
    struct TLevelWrite {
        TChannelSetting Setting;
        QByteArray Lead;
        int NotApplicableSent;
        int NotApplicableStored;
        std::function<bool(const QByteArray& table, int channelCount)> Send;
        int EditorColumn;
    };
    bool SaveLevelsToDevice(const TLevelWrite& write);
    bool SaveLevelsToProject(const QString& column);

    bool PlacesEditorOn(int row) const override;

private:
    bool AreAllRowsValid() const;
};
