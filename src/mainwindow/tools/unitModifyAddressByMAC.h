#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Gives the device that has this MAC address a new sub-net and device ID, then moves it in the address
// management list, the main window's on-line list and tmpDevice. Opened modally from the address management
// window; it frees itself when closed. Writing needs the modify right.
class TfrmModifyAddressByMAC : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmModifyAddressByMAC(QWidget* owner = nullptr);

    // The device: its address, model and MAC (eight two-digit hexadecimal fields joined by ".").
    void ReceiveValueFrmSrcForm(const QString& subNetID, const QString& deviceID, const QString& model,
                                const QString& mac);

    void bitbtnSaveClick();
    void bitbtnCloseClick();
    void editNewSubNetIDChange();
    void editNewDeviceIDChange();
    void editNewSubNetIDKeyPress();   // Enter
    void editNewDeviceIDKeyPress();   // Enter

    QGroupBox* grpDeviceInfo;
    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblCurMAC;
    QLabel* lblCurMACValue;
    QGroupBox* grpModifyAddrByMAC;
    QLabel* lblSubNetIDInEdit;
    QLineEdit* editNewSubNetID;
    QLabel* lblDeviceIDInEdit;
    QLineEdit* editNewDeviceID;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    bool SaveNewAddress();
};
