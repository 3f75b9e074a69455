#pragma once

#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// MAC management in production: gives the device at the typed address the MAC after the last one of the MAC log
// and records it there, reads a device's MAC, and keeps the proposed address in tblMACManage. Shown without
// being modal and reused while open; closing only hides it. Giving a MAC and keeping the address need the
// modify right.
class TfrmMACManage : public TZanFormOf<QDialog>, public IDeviceMACLink {
    Q_OBJECT
public:
    explicit TfrmMACManage(QWidget* owner = nullptr);

    // Opening: makes the log's folder, shows the last MAC of the log (or says that the log is missing) and the
    // stored address.
    void FormCreate();

    // ---- MAC link: the dispatcher's answer to the MAC read --------------------------------------------------
    void ShowDeviceMAC(const QString& mac) override;

    void bitbtnSaveMACClick();
    void bitbtnRefreshClick();
    void bitbtnSaveAddrClick();
    void bitbtnCloseClick();
    void editSubNetIDChange();
    void editDeviceIDChange();

    QLabel* lblSubNetID;
    QLineEdit* editSubNetID;
    QLabel* lblDeviceID;
    QLineEdit* editDeviceID;
    QLabel* lblLastMACCaption;
    QLabel* lblLastMAC;
    QLabel* lblCurMAC;
    QLabel* lblCurMACValue;
    QLabel* stxtResult;
    QPushButton* bitbtnSaveMAC;
    QPushButton* bitbtnRefresh;
    QPushButton* bitbtnSaveAddr;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    bool HasValidAddress();
    bool GiveNextMAC();
};
