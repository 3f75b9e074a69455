#pragma once

#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/forms/zanForm.h"
#include "comm/requests/zanMACRequests.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The quality-inspection MAC editor: gives the chosen on-line device the next MAC of its own counter (MAC1..MAC8
// of section MAC in language/Default.ini) or a MAC typed in hexadecimal. It stays locked until an administrator
// types the service password, whose salted hash is a project setting (tblMACModifyPassword); what is typed is
// never stored. Giving a MAC needs the modify right as well. Shown without being modal and reused while open;
// it frees itself when closed.
class TfrmModifyMAC : public TZanFormOf<QDialog>, public IDeviceMACLink {
    Q_OBJECT
public:
    explicit TfrmModifyMAC(QWidget* owner = nullptr);

    // ---- MAC link: the dispatcher's answer to the MAC read --------------------------------------------------
    void ShowDeviceMAC(const QString& mac) override;

    bool IsUnlocked() const { return isUnlocked_; }

    void bibtnOKClick();
    void bibtnExitClick();
    void cboDeviceInASChange();
    void bibtnReadClick();
    void bibtnModifyClick();
    void bibtnManualClick();

    QGroupBox* grpPassWord;
    QLabel* lblPassWord;
    QLineEdit* editPassedWord;
    QPushButton* bibtnOK;
    QPushButton* bibtnExit;
    QGroupBox* grpModifyMAC;
    QLabel* lblDeviceInAS;
    QComboBox* cboDeviceInAS;
    QLabel* lblReadMAC;
    QLineEdit* maskeditMAC;
    QPushButton* bibtnRead;
    QLabel* lblAutoMAC;
    QLineEdit* MaskEditAutoMAC;
    QPushButton* bibtnModify;
    QLabel* lblManualMAC;
    QLineEdit* meditManual;
    QPushButton* bibtnManual;

protected:
    void SetFormCaptions() override;

private:
    struct TChosenDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
        QString Model;
    };
    // The device of the chosen combo item ("sub-net-device-model-remark"); nothing without a choice.
    std::optional<TChosenDevice> ChosenDevice() const;
    void FillDevices();
    // Unlocked, allowed to change devices, a device chosen.
    std::optional<TChosenDevice> DeviceToWrite();
    bool GiveCounterMAC(const TChosenDevice& device);

    bool isUnlocked_ = false;
};

// The MAC editor's counter: the last MAC it gave out, from the eight stored fields (hexadecimal, "0" when
// missing). Nothing when a stored field is not a byte.
std::optional<TMACBytes> ReadMACEditorCounter();
// Stores the counter as eight two-digit hexadecimal fields. False when the file cannot be written.
bool WriteMACEditorCounter(const TMACBytes& mac);
// Whether the text is the MAC editor's service password (the hash in tblMACModifyPassword).
bool IsMACEditorPassword(const QString& typed);
