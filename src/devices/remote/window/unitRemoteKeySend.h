#pragma once
// The sender page's send box ("grpSendCode"): the device sends the code of the key chosen in the page's key grid
// (0xD912 with the press way: 0 short, 1 long, 2 repeated) or stops sending (0xD910, after a question). The status
// text keeps the result of the last send or stop; a refused send says why (the reason the device gave).

#include <QGroupBox>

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

    QRadioButton* rdobtnPressKeyWay1;
    QRadioButton* rdobtnPressKeyWay2;
    QRadioButton* rdobtnPressKeyWay3;
    QPushButton* bitbtnSend;
    QPushButton* bitbtnStop;
    QLabel* statxtCurStatus;

private:
    quint8 PressWay() const;

    IRemoteEditorHost& host_;
    TRemoteSenderPage& page_;
};
