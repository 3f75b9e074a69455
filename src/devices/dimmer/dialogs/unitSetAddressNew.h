#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The start address (1 to 48) of the sub-modules of one dimmer or relay module, opened by the dimmer editor with
// the module; the family's requests ask the module (ReadNewAddress leaves the start address the module reported
// in NewAddrReplyNo, ModifyNewAddress sets IsNewAddrDone when the module confirmed it). It frees itself when
// closed. Setting needs the modify right.
class TfrmSetAddressNew : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetAddressNew(QWidget* owner = nullptr);

    // The module: its address and model.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model);

    void btnReadClick();
    void btnModifilyClick();
    void btnCloseClick();
    void editStatAddressChange();

    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblStatAddress;
    QLineEdit* editStatAddress;
    QPushButton* btnRead;
    QPushButton* btnModifily;
    QPushButton* btnClose;

protected:
    void SetFormCaptions() override;

private:
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
};

// Registers frmSetAddressNew.
void RegisterSetAddressNewDialog();
