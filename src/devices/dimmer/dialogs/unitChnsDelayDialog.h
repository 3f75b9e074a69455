#pragma once
// The two delay dialogs of a zone's channels (turn-on delay in tenths of a second, power-on delay in whole
// seconds). A row's delay is edited in the panel panChns laid over its value cell; "N/A" (a channel without that
// delay: the hotel module's channels other than its relays 3..6) takes no editor, is sent and kept as 0.
//
// A device save checks every value, reads the delays of the whole module first when tmpChns does not know all of
// them (so that the channels of other zones keep theirs), then writes the whole table in one request
// (zanWholeDeviceChannels.h) and the zone's working rows, and shows the values in the editor's channel grid. A
// database save writes the zone's tblChns rows in one transaction.

#include "devices/dimmer/dialogs/unitChnsZoneSettingDialog.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/protocol/zanWholeDeviceChannels.h"

#include <vector>

class QFrame;
class QGroupBox;

struct TChnsDelayKind {
    const char* FormName;
    const char* GridName;
    std::vector<double> ColumnParts;
    int EditorNarrower;           // pixels the editor panel is narrower than the value column
    TChannelSetting Setting;      // the tmpChns value and flag
    const char* ProjectColumn;    // the tblChns column
    int EditorColumn;             // the editor's channel grid column that shows the delay
    quint16 ReadContext;          // the context of the read of the whole module (its decoder stores only)
};

class TChnsDelayDialog : public TChnsZoneSettingDialog, public IEditChnsSettingEntry {
    Q_OBJECT
public:
    // False only after an error (shown); a database way without rows shows an empty grid.
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText,
                                quint8 subNetID, quint8 deviceID, int channels, const QString& dIndex) override;

    QGroupBox* grpZoneInfo;
    QLabel* const lblCurZoneInfo;
    QLabel* const lblCurZoneInfoValue;
    QLabel* const lblQtyChns;
    QLabel* const lblQtyChnsValue;
    QCheckBox* const chkSynChns;
    QFrame* panChns;              // the cell editor; each dialog puts its own controls on it

    // The type tmpDevice (else tblDevice) holds for the header's device.
    quint16 CurDeviceType = 0;

    // The frame's exit (on closing too): the panel's value goes to the row it lies over.
    void ValueEditorExit() override;

protected:
    TChnsDelayDialog(QWidget* owner, const TChnsDelayKind& kind);

    // The grid's select-cell rule: the panel over the row's value, loaded from it; "N/A" hides it.
    void OwnEditorChosen(int row) override;
    bool PlacesEditorOn(int row) const override;

    // What each dialog adds: the project select of the zone's rows (bound DIndex and zone); the panel's parts laid
    // out and loaded from a cell (their change handlers held back meanwhile); the panel's value as a cell text; the
    // check of one cell (with its message); the byte sent and the value kept for a cell; the read and the write.
    virtual QString ProjectSelect() const = 0;
    virtual void LayOutPanel() = 0;
    virtual void LoadPanel(const QString& cell) = 0;
    virtual QString PanelText() const = 0;
    virtual void PanelLeft() = 0;
    virtual bool IsValidCell(const QString& cell) const = 0;
    virtual quint8 SentByte(const QString& cell) const = 0;
    virtual QVariant StoredValue(const QString& cell) const = 0;
    virtual quint8 StoredByte(const QVariant& stored) const = 0;
    virtual bool ReadAllDelays(quint8 subNetID, quint8 deviceID) = 0;
    virtual bool SendDelays(quint8 subNetID, quint8 deviceID, int channelCount, const QByteArray& table) = 0;

    bool SaveToDevice() override;
    bool SaveToDatabase() override;

    // True while the panel is loaded from a cell: its change handlers then change nothing.
    bool LoadingPanel = false;

private:
    bool AreAllRowsValid() const;
    bool KnowsEveryChannel(const QString& dIndex, int channelCount) const;

    TChnsDelayKind kind_;
};
