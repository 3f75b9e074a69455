#pragma once
// TfrmPCToTouchScreen ("frmPCToTouchScreen"): sends the designer's work to one touch screen over its TCP link: a
// room (configuration file and picture), the timer file, the icon library, a screen picture, the date and time,
// and a reboot. The window chooses the screen and the connection, asks before each transfer, and shows the
// link's progress and results in its log; the transfers themselves are the link's. One transfer runs at a time.
// It reads the project and writes nothing to it.

#include "foundation/text/zanMessage.h"
#include "touchscreen/link/zanUploadHost.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TRoomUploadPage;
class TScreenUploadPage;
class TTouchScreenLink;
struct TLinkResult;

class TfrmPCToTouchScreen final : public TZanFormOf<QDialog>, public IUploadHost {
    Q_OBJECT
public:
    explicit TfrmPCToTouchScreen(QWidget* owner = nullptr);
    ~TfrmPCToTouchScreen() override;

    // The address list: "<IP>-<Remark>" per row of tblGraphicsIPInfo in ID order; the chosen entry stays chosen
    // when it still exists.
    void FillIPList();
    void cboIPChange();
    void chkConnectClick();
    void bitbtnRefreshIPClick();
    // Adds one line to the log.
    void AddInfo(const QString& line);
    // The window's link to the screen (tests choose its port).
    TTouchScreenLink* ScreenLink() const { return link_; }

    bool CheckIPAndPort() override;
    void Say(const QString& text) override;
    bool Ask(const QString& text) override;
    bool AskToStop(const QString& text) override;
    bool IsConnected() const override;
    void ShowFirstPage() override;
    void RunTransfer(const TUploadRequest& request, QPushButton* cancel) override;
    void CancelTransfer() override;
    bool IsTransferRunning() const override { return transferRunning_; }

    QGroupBox* grpConnect;
    QLabel* lblIP;
    QComboBox* cboIP;
    QPushButton* bitbtnRefreshIP;
    QLabel* lblPort;
    QLineEdit* editPort;
    QCheckBox* chkConnect;
    QLabel* lblCurIP;
    QLabel* lblCurIPInfoInSysSetup;
    QLabel* lblCurStatus;
    QLabel* lblCurStatusValue;
    QTabWidget* pageTS;
    TRoomUploadPage* TabSheet1;
    TScreenUploadPage* TabSheet2;
    QPlainTextEdit* mmoInfo;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void done(int result) override;

private:
    void ShowStatus(const QString& text);
    void ConnectLinkEvents();
    // Ticks the box and opens the connection to the chosen screen.
    void ConnectTS();
    // Starts the request's operation on the link; false, after saying why, when it cannot start.
    bool StartOnLink(const TUploadRequest& request);
    void LinkFinished(const TLinkResult& result);
    // The buttons while a transfer runs (only `cancel` on) and when none does (every start button on).
    void BeginTransfer(QPushButton* cancel);
    void EndTransfer();

    TTouchScreenLink* link_;
    bool transferRunning_ = false;
    TUploadKind runningKind_ = TUploadKind::Reboot;
    // The open question whether to stop the transfer, withdrawn when the transfer ends.
    TQuestionWithdrawal stopQuestion_;
};

// Registers frmPCToTouchScreen.
void RegisterPCToTouchScreenWindow();
