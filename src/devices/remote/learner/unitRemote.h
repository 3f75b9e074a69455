#pragma once
// TfrmRemote ("frmRemote"): the USB IR code learner. The learner is no bus device: every exchange is one
// 16-byte report each way through the learner port (zanIrLearnerPort), polled every millisecond on the GUI
// thread. The learn page puts the learner into learning mode, lists the learned code's lines, lets the learner
// replay it, stores it in the code library under an appliance and converts a long code into a short one.
// Writes that wait for an answer (send the code, a download, the conversion) are sent up to 4 times, each try
// timed out by timTimeOut (2500 ms, its first tick ignored: 2.5 to 5 s); a fail status or a cancel ends the
// wait at once. The window is modal: at most one exists, and its state lives in it.

#include "devices/remote/learner/zanIrLearnerPort.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class TRoundLamp;

inline constexpr const char* RemoteLearnerFormName = "frmRemote";

// The lamp colours by index: 0 green (learning), 2 navy (a key tried), 3 red (a code read), anything else grey.
inline constexpr int LampGrey = 50;

class TfrmRemote final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmRemote(QWidget* owner = nullptr);
    ~TfrmRemote() override;

    void reject() override;

    // Learner access.
    bool PollLearner();
    void ProcessLearnerReport(const TLearnerReport& report);
    bool WriteLearnerReport(const TLearnerReport& report, bool wait);
    void ClearLearnerBuf() { LearnerBuf.fill(0); }
    void ResetLearnerFlags();
    static void SetStatusColour(TRoundLamp* lamp, int colourIndex);
    void ResetReportCounter() { ReportCounter = 0; }
    void RefreshSenderWindow();

    // Learn page.
    void bitbtnIntoLearnCodeStatusClick();
    void bitbtnClearClick();
    void bitbtnShowCodeClick();
    void bitbtnTryKeyClick();
    void bitbtnUploadClick();
    void Button1Click();
    void cboDeviceInLearnCodeChange();
    void timTimeOutTimer();
    void bitbtnStartClick();
    void bitbtnStopClick();
    void bitbtnCancelDownloadClick() { IsCancelTry = true; }
    void FillApplianceLists();

    // Library page.
    void FillCodeList(int applianceID);
    void cboDeviceInDownloadClick();
    void cboCodeClick();
    bool CheckCodeChosen();
    void ClearCodeChoice();
    void bitbtnEditCodeRemarkClick();
    void bitbtnDelCodeClick();
    void bitbtnSetDeviceClick();
    void bitbtnDownloadClick();
    void bitbtnDataBackupClick();
    void bitbtnDataRestoreClick();

    // Comparison page.
    void bitbtnStarOneClick() { ReceiveCmpCode(1); }
    void bitbtnStartTwoClick() { ReceiveCmpCode(2); }
    void btnRecAClick() { ShowCmpCode(1); }
    void btnRecBClick() { ShowCmpCode(2); }
    void btnOkClick();
    void btnStartClick();
    void btnCodeAClick() { SaveCmpCode(QStringLiteral("Code A Start")); }
    void btnSaveBClick() { SaveCmpCode(QStringLiteral("Code B Start")); }
    void btnGroupShowAClick();
    void btnGroupShowBClick();
    // Asks the name a code is saved under; tests answer it themselves.
    std::function<QString()> AskCodeName;

    // The window's state.
    quint16 CurCommand = 0;
    TLearnerReport LearnerBuf{};
    quint32 ReportCounter = 0;
    quint16 CodeLength = 0;
    quint8 LastLineNo = 0;
    bool IsLearnerOK = false;
    bool IsLearnerFail = false;
    bool IsCancelTry = false;
    bool IsTimeOut = false;
    bool IsFirstTick = true;
    quint8 CmpTarget = 0;
    bool IsShortCode = false;
    bool IsLibraryChanged = false;

    QTimer* timTimeOut;
    QTimer* timPoll;

    QTabWidget* pageRemote;
    QWidget* TabSheet1;
    QTabWidget* PageCtrl;
    QWidget* tabRead;
    QWidget* tabCmp;
    QWidget* TabSheet2;
    QWidget* TabSheet3;

    QGroupBox* grpStatus;
    TRoundLamp* shaCurStatus;
    QLabel* lblCurStatus;
    QPushButton* bitbtnIntoLearnCodeStatus;
    QGroupBox* grpCode;
    QPlainTextEdit* menoReceiveCode;
    QPushButton* bitbtnClear;
    QPushButton* bitbtnShowCode;
    QPushButton* bitbtnStart;
    QPushButton* bitbtnStop;
    QGroupBox* grpTryKey;
    QComboBox* cboPressKeyWay;
    QPushButton* bitbtnTryKey;
    QGroupBox* grpStore;
    QLabel* lblDeviceInLearnCode;
    QComboBox* cboDeviceInLearnCode;
    QLabel* lblRemark;
    QLineEdit* editRemark;
    QPushButton* bitbtnUpload;
    QPushButton* bitbtnSetDevice;
    QGroupBox* grpConvert;
    QPushButton* Button1;
    QLabel* lblDeviceInDownload;
    QComboBox* cboDeviceInDownload;
    QLabel* lblCode;
    QComboBox* cboCode;
    QPushButton* bitbtnEditCodeRemark;
    QPushButton* bitbtnDelCode;
    QPlainTextEdit* menoSendCode;
    QPushButton* bitbtnDownload;
    QPushButton* bitbtnCancelDownload;
    QPushButton* bitbtnDataBackup;
    QPushButton* bitbtnDataRestore;
    QPlainTextEdit* memoResult;
    QGroupBox* grpCodeA;
    QPushButton* bitbtnStarOne;
    QPushButton* btnRecA;
    QPushButton* btnCodeA;
    QPushButton* btnGroupShowA;
    TRoundLamp* ShapeOne;
    QLabel* lblOneDataLen;
    QLabel* lblOneDataLenValue;
    QGroupBox* grpCodeB;
    QPushButton* bitbtnStartTwo;
    QPushButton* btnRecB;
    QPushButton* btnSaveB;
    QPushButton* btnGroupShowB;
    TRoundLamp* shapeTwo;
    QLabel* lblTwoDataLen;
    QLabel* lblTwoDataLenValue;
    QGroupBox* grpTolerance;
    QLabel* lblHighE;
    QComboBox* cboHighE;
    QLabel* lblLowE;
    QComboBox* cboLowE;
    QLabel* lblSumE;
    QComboBox* cboSumE;
    QRadioButton* radLow;
    QRadioButton* radLong;
    QPushButton* btnStart;
    QPushButton* btnOk;
    QLabel* lblResult;
    QLabel* lblResultValue;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    void BuildLearnPage();
    void BuildLibraryPages();
    void BuildComparePage();
    void FillToleranceLists();
    void ReceiveCmpCode(quint8 target);
    void ShowCmpCode(quint8 target);
    void SaveCmpCode(const QString& marker);
    void GroupShow(const QString& fileName, const QString& section, const QString& marker, const QString& title);
    void ClearCmpOutput();
    TRoundLamp* CmpLamp() const;
    // The appliance chosen on the library page, by its name.
    std::optional<int> ChosenDownloadAppliance() const;
    void FillTryKeyWays();
    void LoadLearnerLibrary();
    void FreeLearnerLibrary();
    void StartLearnerThread();
    // The learner's "nothing there" answer to a poll or a write: said once per window, so that a missing
    // library never keeps the user from working in the window or closing it.
    void SayLearnerMissing(TLearnerCall call, bool writing);
    void AddMemoLine(const QString& line);
    void SetLearnStatus(const QString& text, int colourIndex);
    // Sends the code request (command 3) and waits until its last line arrived: the code's memo lines, or
    // nothing when the learner did not answer in full.
    bool ReadLearnedCode();

    std::unique_ptr<TIrLearnerPort> port_;
    bool saidMissing_ = false;
    int waitDepth_ = 0;
};

// The window's factory.
void RegisterRemoteLearnerWindow();
