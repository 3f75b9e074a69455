#pragma once
// The status of curtain 1 of a module with a curtain output ("frmEditCurtainStatus", modal): read when it is
// opened, chosen from defCurtainStatus and written; the module's status value (CurtainStatus) follows a write it
// confirmed.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TfrmEditCurtainStatus final : public TZanFormOf<QDialog>, public IEditCurtainStatusEntry {
    Q_OBJECT
public:
    explicit TfrmEditCurtainStatus(QWidget* owner);

    // Keeps the address and reads the status; the dialog opens also when the module stays silent.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID) override;
    void bitbtnSaveClick();

    QLabel* lblStatus;
    QComboBox* cboStatus;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
};

void RegisterEditCurtainStatusDialog();
