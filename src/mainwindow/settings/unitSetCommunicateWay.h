#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The communication way: a serial port of this machine (its stored one kept selectable while the machine lacks
// it, or a typed device path such as /dev/ttyUSB0) or the network with the PC's local address, picked from the
// computer's addresses or typed. Saving stores the way in tblCurCommunicateWay and reopens it at once.
class TfrmSetCommunicateWay : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetCommunicateWay(QWidget* owner = nullptr);

    // Shows the stored way and fills the address list (run when the window is built on an open database).
    void FormShow();
    void rdobtnCOMClick();
    void rdobtnNetClick();
    void rdobtnAutoGetLocalIPClick();
    void rdobtnInputocalIPClick();
    void cboIPClick();
    void bitbtnSaveClick();

    QGroupBox* grpSelCommunicateWay;
    QRadioButton* rdobtnCOM;
    QRadioButton* rdobtnNet;
    QGroupBox* grpSelCOM;
    QLabel* lblCOM;
    QComboBox* cboCOM;
    QGroupBox* grpSetLocalIP;
    QRadioButton* rdobtnAutoGetLocalIP;
    QRadioButton* rdobtnInputocalIP;
    QComboBox* cboIP;
    QLineEdit* maskeditIP;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    void FillAddressList();
    void FillSerialPortList();
    int StoredComPort() const;
    QString AddressInUse() const;
    void Say(const QString& text);
    // Each returns whether the save button stays enabled (the settings were not saved and may be tried again).
    bool SaveSerialWay();
    bool SaveListedAddress();
    bool SaveTypedAddress();
    bool StoreAddress(const QString& address, bool useStoredIP);
    bool Reopen(bool useStoredIP);
};

// An address as the typed-address field holds it: each field left-aligned in its three places
// ("127.0.0.1" -> "127.0  .0  .1  "); empty for a text that is not four fields.
QString MaskedAddressText(const QString& address);

// Reopens the way after the dialog stored it: closes and opens it again (ReopenCommunicateWay), or what a test
// puts in place; an empty function restores the real one.
using TReopenWay = std::function<bool(bool useStoredIP)>;
void SetCommunicateWayReopener(TReopenWay reopen);
