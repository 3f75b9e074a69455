#pragma once
// The command test window: the installer's bus monitor and command sender. It sends a frame with any operation
// code and payload to one target address, once or on a timer, can broadcast the PC's clock every minute, lets
// an administrator change the address and device type under which the PC sends, and shows the frames the
// program receives as its options ask (the dispatcher writes the lines through ITestWindowLink). Only users
// with the admin right may open it.

#include "comm/dispatch/zanCommWindows.h"
#include "ui/forms/zanForm.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class TfrmTest : public TZanFormOf<QDialog>, public ITestWindowLink {
    Q_OBJECT
public:
    explicit TfrmTest(QWidget* owner = nullptr);

    // The creation steps that read the project database: the stored target and operation code.
    void LoadStoredTarget();

    // ---- Command test window link (read by the dispatcher and the UDP receiver) --------------------------
    TTestWindowOptions Options() const override;
    void AppendLogLine(const QString& line) override;

    // ---- Handlers ---------------------------------------------------------------------------------------
    void editObjSubNetIDChange();
    void editObjDeviceIDChange();
    void btnSaveClick();
    void bitbtnSaveClick();
    // Sends the typed operation code and payload once to the target (no wait).
    void btnSendClick();
    void btnClearClick();
    void chkIsOutputClick();
    void editSleepChange();
    void bitbtnOKClick();
    void bitbtnStartClick();
    void bitbtnStopClick();
    // A tick of the resend timer: the clock broadcast while chbTime is ticked, else the typed command.
    void timReSendTimer();
    void chbTimeClick();
    void rdobtnDefaultClick();
    void rdobtnSetClick();
    void bitbtnOKOfPCAddrClick();

    // The PC's date and time for the clock broadcast (tests replace it).
    std::function<QDateTime()> CurrentDateTime = [] { return QDateTime::currentDateTime(); };

    // The target while its edits hold valid numbers.
    quint8 ObjSubNetID = 0;
    quint8 ObjDeviceID = 0;

    QGroupBox* grpAddr;
    QLabel* lblObjSubNetID;
    QLineEdit* editObjSubNetID;
    QLabel* lblSubNetIDForHex;
    QLabel* lblObjDeviceID;
    QLineEdit* editObjDeviceID;
    QLabel* lblDeviceIDForHex;
    QPushButton* btnSave;
    QLabel* lblOP;
    QLineEdit* editOperateCode;
    QPushButton* bitbtnSave;
    QLabel* lblAddData;
    QLineEdit* editAddData;
    QPushButton* btnSend;
    QLabel* lblTooltipForAddData;
    QGroupBox* grpPackType;
    QRadioButton* rdobtnSmallPack;
    QRadioButton* rdobtnBigPack;
    QGroupBox* grpSendDataTime;
    QLabel* lblInterval;
    QLineEdit* editSleep;
    QPushButton* bitbtnOK;
    QPushButton* bitbtnStart;
    QPushButton* bitbtnStop;
    QCheckBox* chbTime;
    QGroupBox* grpPCAddr;
    QRadioButton* rdobtnDefault;
    QRadioButton* rdobtnSet;
    QLabel* lblPCSubNetID;
    QLineEdit* editMeSubNetID;
    QLabel* lblPCDeviceID;
    QLineEdit* editMeDeviceID;
    QLabel* lblDeviceType;
    QLineEdit* editMeDeviceType;
    QPushButton* bitbtnOKOfPCAddr;
    QCheckBox* chkIsOutput;
    QRadioButton* rdobtnCRC;
    QRadioButton* rdobtnAll;
    QCheckBox* chkOutputIPBR;
    QRadioButton* rdoPCAndObjDevice;
    QRadioButton* rdoRelate;
    QRadioButton* rdoNoLimit;
    QPushButton* btnClear;
    QPushButton* bitbtnClose;
    QPlainTextEdit* memoShow;
    QTimer* timReSend;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

public:
    // Refuses to show for a user without the admin right (message frmTest/00025), and closes.
    void setVisible(bool visible) override;

private:
    void ConnectHandlers();
    // A target edit changed: a number 0..255 becomes the target and is shown in hexadecimal beside it.
    void TakeTargetEdit(const QLineEdit* edit, QLabel* hexLabel, quint8& target);
    void SetPCAddressEditsEnabled(bool enabled);
    void ClearLogKindChoice();
    void BroadcastClock();

    QButtonGroup* logKinds_;
};

// Opens the command test window (or brings the open one forward), for a user with the admin right; for any
// other user it says so and opens nothing. The main window's menu calls it.
TfrmTest* OpenTestWindow(QWidget* owner = nullptr);
