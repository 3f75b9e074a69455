#pragma once

#include "comm/dispatch/zanCommWindows.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The start address: asks every device (sub-net 255, device 255) for the address it starts from and shows the
// first answer, sets a new one for the devices that take it, and lists a device by its address. Shown modally;
// it frees itself when closed. Setting needs the modify right.
class TfrmSetAddress : public TZanFormOf<QDialog>, public ISetAddressLink {
    Q_OBJECT
public:
    explicit TfrmSetAddress(QWidget* owner = nullptr);

    // ---- Start-address link: the dispatcher's answer to the read ------------------------------------------
    void ShowReadAddress(quint8 subNetID, quint8 deviceID) override;

    void btnReadAddressClick();
    void btnModifilyAddressClick();
    void bitbtnAddClick();
    void btnCloseClick();
    void editSubNetValueChange();
    void editDeviceValueChange();

    QLabel* lblSubNetValue;
    QLineEdit* editSubNetValue;
    QLabel* lblDeviceValue;
    QLineEdit* editDeviceValue;
    QPushButton* btnReadAddress;
    QPushButton* btnModifilyAddress;
    QPushButton* bitbtnAdd;
    QPushButton* btnClose;

protected:
    void SetFormCaptions() override;

private:
    // An address as it is typed: enables the write; a text that is not an address says so and becomes "1".
    void CheckAddressEdit(QLineEdit* edit);
    bool HasValidAddress();
};
