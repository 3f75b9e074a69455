#pragma once
// The fire levels of a module's channels (on a hotel module: of the key chosen on the fire page), copied from
// the editor's fire grid, edited row by row and written to the module in one request; after the answer the fire
// grid shows them. A level takes 0..100 on panQueBright; a hotel module's relays and curtain take a state from
// cboRelayStatus / cboCurtainStatus; its channels from 10 on have no editor and are sent as 0. No project way,
// no close question.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanDialogFrame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollBar;

class TfrmEditFireInterface final : public TZanDialogFrame, public IEditFireInterfaceEntry {
    Q_OBJECT
public:
    explicit TfrmEditFireInterface(QWidget* owner);

    // False after an error (shown).
    bool ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 deviceArea, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType, quint8 key) override;

    void scrbarBrightChange();
    void scrbarBrightExit();
    void cboStatusChange();
    void cboStatusExit(QComboBox* combo);

    quint16 CurDeviceType = 0;
    bool IsHotelModel = false;
    quint8 Key = 0;

    QGroupBox* grpModify;
    QLabel* lblCurKey;
    QLabel* lblCurKeyValue;
    TZanStringGrid* strgrd;
    QWidget* panQueBright;
    QLabel* panBright;
    QScrollBar* scrbarBright;
    QComboBox* cboRelayStatus;
    QComboBox* cboCurtainStatus;
    QCheckBox* chkSynBright;

protected:
    void OwnEditorChosen(int row) override;
    void CommitCellEdits() override;
    bool PlacesEditorOn(int) const override { return false; }
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    enum class TValueKind { Level, Switch, Curtain, None };
    TValueKind KindOfRow(int row) const;
    void HideEditors();
    void ShowLevelEditor(int row);
    void ShowStatusEditor(QComboBox* combo, int row);
    int levelRow_ = 0;
    bool placing_ = false;
};

// Registers frmEditFireInterface by name.
void RegisterFireInterfaceDialog();
