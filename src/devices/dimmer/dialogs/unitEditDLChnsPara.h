#pragma once
// One DALI parameter of the channels of a zone of a DALI module, chosen by the opener: the fade rate (kind 2,
// chosen from defFadeRate's rates in cboFadeRate, kept and sent as its X), the system-failure level (3) or the
// power-on level (4) (0..100 in editBright beside scrbarBright on panBright). A device save writes the whole
// module in one request on the limits' code behind the kind byte (ModifyChnsLimit, no count ahead), every
// channel of other zones with the value tmpChns keeps; then the zone's working rows and the editor's channel
// grid column 11, 12 or 13.

#include "devices/dimmer/dialogs/unitChnsZoneSettingDialog.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QScrollBar;

class TfrmEditDLChnsPara final : public TChnsZoneSettingDialog, public IEditDLChnsParaEntry {
    Q_OBJECT
public:
    explicit TfrmEditDLChnsPara(QWidget* owner);

    // False after an error (shown).
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 parameterKind, const QString& zoneText, const QString& dIndex,
                                int channels, const QString& model, quint16 deviceType, quint8 deviceID,
                                quint8 subNetID, quint8 deviceArea) override;

    // The chosen rate to every row with chkSyn; the current row takes it when the list is left.
    void cboFadeRateChange();
    void cboFadeRateExit();
    // A typed level: "N/A" or 0..100, else "0"; the scroll bar follows it.
    void editBrightChange();
    // The scroll bar's level shown; with chkSyn every row takes it; leaving it (or the edit) gives it to the row.
    void scrbarBrightChange();
    void scrbarBrightExit();
    void ValueEditorExit() override;

    quint8 ParameterKind = DLFadeRate;
    quint16 CurDeviceType = 0;
    QGroupBox* grpZoneInfo;
    QGroupBox* grpEdit = nullptr;
    TZanStringGrid* const strgrd;
    QComboBox* cboFadeRate;
    QFrame* panBright;
    QLineEdit* editBright;
    QScrollBar* scrbarBright;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }

private:
    int EditorColumn() const;
    void HideEditors();
    bool loading_ = false;
    QString dIndex_;
};

// Registers frmEditDLChnsPara and frmQebTool by name.
void RegisterDALIParameterDialogs();
