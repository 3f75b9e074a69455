#pragma once
// The sender page's send box ("grpSendCode"): the device sends the code of the key chosen in the page's key grid
// (0xD912 with the press way: 0 short, 1 long, 2 repeated) or stops sending (0xD910, after a question). The status
// text keeps the result of the last send or stop; a refused send says why (the reason the device gave).
// A key of the sender's control object is switched instead: its on and off keys are the device's universal
// switches of those numbers (0xE01C [switch, 255 or 0]), so the box then shows the two switch buttons in the
// place of the press ways and the send and stop buttons.

#include <QGroupBox>
#include <vector>

class IRemoteEditorHost;
class QLabel;
class QPushButton;
class QRadioButton;
class TRemoteSenderPage;

class TRemoteKeySendBox final : public QGroupBox {
public:
    TRemoteKeySendBox(IRemoteEditorHost& host, TRemoteSenderPage& page);

    void bitbtnSendClick();
    void bitbtnStopClick();
    void btnSendTwoClick();
    void btnSendCloseClick();
    // The switch buttons with their caption and the on and off keys (the same key for a one-key object) when
    // `shown`; the press ways with send and stop otherwise.
    void ShowSwitchSendControls(bool shown);
    void ShowSwitchKeys(const QString& caption, int onKey, int offKey);

    QRadioButton* rdobtnPressKeyWay1;
    QRadioButton* rdobtnPressKeyWay2;
    QRadioButton* rdobtnPressKeyWay3;
    QPushButton* bitbtnSend;
    QPushButton* bitbtnStop;
    QLabel* lblPress;
    QLabel* lblOneValue;
    QLabel* lblTwoValue;
    QPushButton* btnSendTwo;
    QPushButton* btnSendClose;
    QLabel* statxtCurStatus;

private:
    quint8 PressWay() const;
    // The controls of each way of sending, which share one place in the box.
    std::vector<QWidget*> SwitchControls() const;
    std::vector<QWidget*> PressControls() const;
    // A key chosen (silently nothing without one) and a device chosen (else the message).
    bool IsDeviceAndKeyChosen() const;
    // Switches the universal switch numbered in `switchLabel` to `status`; the status text tells the result.
    void SendSwitch(QPushButton* button, const QLabel* switchLabel, quint8 status);

    IRemoteEditorHost& host_;
    TRemoteSenderPage& page_;
};
