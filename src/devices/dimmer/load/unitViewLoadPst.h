#pragma once
// The load output test: switches one output channel of a module (or all of them: channel 255) on and off at a
// fixed interval, so that an installer can see a load work. It also switches the channel off, reads and writes
// the channel's remark and keeps the tested address and the interval in tblTestCMDAddr. A modeless window, one
// at a time (found by its name); the main menu and the dimmer editor's load test button show it.
//
// Idle (timer stopped) or running: a start asks whether the module is on line and then runs one switching step
// at once and one every interval; the timer is stopped while a step waits and started again only after the
// module answered, so steps never overlap. An unanswered step, the stop button, the switch-off and closing
// return to idle. Closing sends one switch-off (silent, one try) for the address last taken, so that a channel
// left on goes off; a close asked for while a step waits is carried out when the step has returned.

#include "devices/dimmer/load/zanViewLoadPstLink.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

class TfrmViewLoadPst final : public TZanFormOf<QDialog>, public IViewLoadPstLink {
    Q_OBJECT
public:
    explicit TfrmViewLoadPst(QWidget* owner = nullptr);

    // IViewLoadPstLink
    QString ChannelText() const override;
    void ShowChannelRemark(const QString& remark) override;
    void SetTestedDevice(quint8 subNetID, quint8 deviceID) override;

    // The address last taken from the fields (0..254, 0..254, 1..255; 255 = every channel).
    quint8 TestSubNetID = 0;
    quint8 TestDeviceID = 0;
    quint8 TestChannel = 1;

    QGroupBox* grpAddress;
    QLabel* lblSubNetID;
    QLineEdit* editSubNetID;
    QLabel* lblDeviceID;
    QLineEdit* editDeviceID;
    QLabel* lblChns;
    QSpinBox* spineditChns;
    QPushButton* bitbtnSave;
    QLabel* lblTooltip;
    QGroupBox* grpChnsRemark;
    QLabel* lblChnsRemark;
    QLineEdit* editChnsRemark;
    QPushButton* bibtnReadChnsRemark;
    QPushButton* bitbtnModifyChnsRemark;
    QGroupBox* grpLoadOutput;
    QLabel* lblInterval;
    QLineEdit* editInterval;
    QLabel* lblSeconds;
    QPushButton* bitbtnSaveInterval;
    QPushButton* btnStartLoadOutput;
    QPushButton* bitbtStop;
    QPushButton* bitbtnCloseAllLoad;
    QLabel* imgStatus;
    QLabel* lblOnOffStatus;
    QLabel* stxt;
    QPushButton* btnClose;
    QTimer* tim;

    // Whether the next switching step switches on (the timer's tag 0) or off (1).
    bool NextStepSwitchesOn() const { return timTag_ == 0; }
    bool IsRunning() const;

    // Handlers.
    void BitBtn1Click();   // start
    void timTimer();       // one switching step
    void bitbtStopClick();
    void bitbtnCloseAllLoadClick();
    void bitbtnSaveClick();
    void bitbtnSaveIntervalClick();
    void editSubNetIDChange();
    void editDeviceIDChange();
    void spineditChnsChange();
    void editIntervalChange();
    void bibtnReadChnsRemarkClick();
    void bitbtnModifyChnsRemarkClick();
    void btnCloseClick();

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadStoredValues();
    bool CheckAddress();
    void TakeAddressEdit(QLineEdit* edit, quint8& target);
    void StopStep();
    void ShowSwitched(bool on);
    void ClearSwitchState();
    void ShowStatus(const QString& action);   // the action's text, then the address
    void SwitchOffOnClosing();

    int timTag_ = 0;
    int busy_ = 0;           // depth of the handlers that wait for the bus
    bool closePending_ = false;
    bool closed_ = false;    // the closing switch-off was sent
};

// Registers frmViewLoadPst.
void RegisterViewLoadPstWindow();
