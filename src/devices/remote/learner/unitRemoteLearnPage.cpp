// TfrmRemote: the learn page (learn, list, try, store, long to short).
#include "devices/remote/learner/unitRemote.h"

#include "devices/remote/learner/zanLearnerReports.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRoundLamp.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The IR sender's key remark is made of the appliance's name, "_" and the code's remark, in 20 bus bytes.
constexpr int KeyRemarkLetters = 19;

// The memo holds the whole code: one code line per memo line, numbered 0 up to the code's last line.
bool IsWholeCode(const QStringList& lines, quint8 lastLineNo)
{
    // Line numbers start at 0, so a last line number of 9 means 10 lines. A lost or an extra line
    // already fails here.
    if (lines.size() != int(lastLineNo) + 1)
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        // Everything up to the first colon is the memo's own label; only the text after it is
        // parsed as report bytes.
        const auto line = ParseCodeLine(lines[i].section(QLatin1Char(':'), 1));
        if (!line || (*line)[0] != LearnerStatus::CodeLine || (*line)[1] != i)
            return false;
    }
    return true;
}

} // namespace

// Creates the controls group by group and connects them to the public handlers. The store group's
// bitbtnSetDevice leads to a handler declared with the library page.
void TfrmRemote::BuildLearnPage()
{
    grpStatus = NewControl<QGroupBox>("grpStatus", tabRead);
    shaCurStatus = NewControl<TRoundLamp>("shaCurStatus", grpStatus);
    lblCurStatus = NewControl<QLabel>("lblCurStatus", grpStatus);
    bitbtnIntoLearnCodeStatus = NewControl<QPushButton>("bitbtnIntoLearnCodeStatus", grpStatus);
    grpCode = NewControl<QGroupBox>("grpCode", tabRead);
    menoReceiveCode = NewControl<QPlainTextEdit>("menoReceiveCode", grpCode);
    menoReceiveCode->setReadOnly(true);
    menoReceiveCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    bitbtnClear = NewControl<QPushButton>("bitbtnClear", grpCode);
    bitbtnShowCode = NewControl<QPushButton>("bitbtnShowCode", grpCode);
    // Start and Stop only mark a state nothing else reads; they are never shown.
    bitbtnStart = NewControl<QPushButton>("bitbtnStart", grpCode);
    bitbtnStop = NewControl<QPushButton>("bitbtnStop", grpCode);
    bitbtnStart->hide();
    bitbtnStop->hide();
    grpTryKey = NewControl<QGroupBox>("grpTryKey", tabRead);
    cboPressKeyWay = NewControl<QComboBox>("cboPressKeyWay", grpTryKey);
    bitbtnTryKey = NewControl<QPushButton>("bitbtnTryKey", grpTryKey);
    grpStore = NewControl<QGroupBox>("grpStore", tabRead);
    lblDeviceInLearnCode = NewControl<QLabel>("lblDeviceInLearnCode", grpStore);
    cboDeviceInLearnCode = NewControl<QComboBox>("cboDeviceInLearnCode", grpStore);
    lblRemark = NewControl<QLabel>("lblRemark", grpStore);
    editRemark = NewControl<QLineEdit>("editRemark", grpStore);
    // Only a starting limit: cboDeviceInLearnCodeChange sets it anew for each chosen appliance.
    editRemark->setMaxLength(RemarkBusBytes);
    lblDeviceInLearnCode->setBuddy(cboDeviceInLearnCode);
    lblRemark->setBuddy(editRemark);
    bitbtnUpload = NewControl<QPushButton>("bitbtnUpload", grpStore);
    bitbtnSetDevice = NewControl<QPushButton>("bitbtnSetDevice", grpStore);
    grpConvert = NewControl<QGroupBox>("grpConvert", tabRead);
    Button1 = NewControl<QPushButton>("Button1", grpConvert);

    connect(bitbtnIntoLearnCodeStatus, &QPushButton::clicked, this, [this] { bitbtnIntoLearnCodeStatusClick(); });
    connect(bitbtnClear, &QPushButton::clicked, this, [this] { bitbtnClearClick(); });
    connect(bitbtnShowCode, &QPushButton::clicked, this, [this] { bitbtnShowCodeClick(); });
    connect(bitbtnStart, &QPushButton::clicked, this, [this] { bitbtnStartClick(); });
    connect(bitbtnStop, &QPushButton::clicked, this, [this] { bitbtnStopClick(); });
    connect(bitbtnTryKey, &QPushButton::clicked, this, [this] { bitbtnTryKeyClick(); });
    connect(bitbtnUpload, &QPushButton::clicked, this, [this] { bitbtnUploadClick(); });
    connect(bitbtnSetDevice, &QPushButton::clicked, this, [this] { bitbtnSetDeviceClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The signal also comes when the list is filled or cleared by code, so the remark's limit
    // follows those changes too.
    connect(cboDeviceInLearnCode, &QComboBox::currentIndexChanged, this, [this] { cboDeviceInLearnCodeChange(); });
}

// The report counter and the list are reset together, so the next code starts from an empty list
// and a count of zero. The handlers that start a learning, a read or a conversion call this first.
void TfrmRemote::bitbtnClearClick()
{
    ResetReportCounter();
    menoReceiveCode->clear();
}

void TfrmRemote::bitbtnStartClick()
{
    bitbtnStop->setEnabled(true);
    bitbtnStart->setEnabled(false);
}

void TfrmRemote::bitbtnStopClick()
{
    bitbtnStart->setEnabled(true);
    bitbtnStop->setEnabled(false);
}

// Starts a new learning and drops the code listed so far. The write does not wait, so the status
// shown means that the command was sent, not that a code has come in.
void TfrmRemote::bitbtnIntoLearnCodeStatusClick()
{
    bitbtnClearClick();
    CurCommand = LearnerCommand::EnterLearning;
    ClearLearnerBuf();
    LearnerBuf[0] = LearnerCommand::EnterLearning;
    if (WriteLearnerReport(LearnerBuf, false)) {
        // The command number doubles as the lamp's colour index: learning shows green, trying a
        // key navy and reading a code red. Renumbering the commands would change the lamps.
        SetLearnStatus(GetLanguageText("frmRemote", "00057"), CurCommand);
    } else {
        SetLearnStatus(GetLanguageText("frmRemote", "00050"), LampGrey);
        ShowMessageBox(GetLanguageText("frmRemote", "00035"), windowTitle());
    }
}

bool TfrmRemote::ReadLearnedCode()
{
    // The memo must be empty before the request, because bitbtnUploadClick takes the code from the
    // memo and lines of an earlier read would mix with it.
    bitbtnClearClick();
    CurCommand = LearnerCommand::SendLearnedCode;
    SetLearnStatus(GetLanguageText("frmRemote", "00059"), CurCommand);
    ClearLearnerBuf();
    LearnerBuf[0] = LearnerCommand::SendLearnedCode;
    const bool read = WriteLearnerReport(LearnerBuf, true);
    // The status goes back to idle whether the read succeeded or not; telling the user about a
    // failure is left to the caller, as each has its own message.
    SetLearnStatus(GetLanguageText("frmRemote", "00050"), LampGrey);
    return read;
}

void TfrmRemote::bitbtnShowCodeClick()
{
    const TWaitCursor hourglass;
    // The wait for the code runs on the GUI thread, where the reports are polled as well, so the
    // button is kept off to stop a second request from starting inside the first.
    const TDisabledWhile<QPushButton> pressed(bitbtnShowCode);
    if (!ReadLearnedCode())
        ShowMessageBox(GetLanguageText("frmRemote", "00037"), windowTitle());
}

void TfrmRemote::bitbtnTryKeyClick()
{
    // An index of -1 means that no way of pressing is chosen; without this check its missing data
    // would be sent as 0.
    if (cboPressKeyWay->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmRemote", "00036"), windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> pressed(bitbtnTryKey);
    CurCommand = LearnerCommand::TryKey;
    ClearLearnerBuf();
    LearnerBuf[0] = LearnerCommand::TryKey;
    // Byte 1 carries the chosen item's data, not its position in the list, so the order of the
    // items can change freely. The value must fit one byte.
    LearnerBuf[1] = quint8(cboPressKeyWay->currentData().toInt());
    if (WriteLearnerReport(LearnerBuf, false))
        SetLearnStatus(GetLanguageText("frmRemote", "00011"), CurCommand);
    else
        SetLearnStatus(GetLanguageText("frmRemote", "00058"), LampGrey);
}

// Runs every check on the input first, then reads the code from the learner again, and stores it
// only if it is complete. The code already on the page is not reused: ReadLearnedCode clears it.
void TfrmRemote::bitbtnUploadClick()
{
    const QString appliance = cboDeviceInLearnCode->currentText().trimmed();
    const QString remark = editRemark->text().trimmed();
    if (cboDeviceInLearnCode->currentIndex() < 0 || appliance.isEmpty()) {
        ShowMessageBox(GetLanguageText("public", "99839"), windowTitle());
        return;
    }
    if (remark.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRemote", "00038"), windowTitle());
        return;
    }
    // The name goes to the IR sender's key remark with the appliance's: both must fit its 20 bus bytes.
    if (BusByteLength(appliance) + 1 + BusByteLength(remark) > RemarkBusBytes) {
        // This check counts bus bytes while the field's limit counts letters, so a remark the
        // field accepted can still be refused here.
        ShowMessageBox(GetLanguageText("frmRemote", "00070"), windowTitle());
        return;
    }
    // The list gives only a name; the library finds its ID, and a name it does not know gets the
    // same message as no choice.
    const std::optional<int> applianceID = IRLibraryApplianceID(appliance);
    if (!applianceID) {
        ShowMessageBox(GetLanguageText("public", "99839"), windowTitle());
        return;
    }
    // Asked before the learner is read, so a "no" leaves both the library and the listed code as
    // they were.
    if (IRLibraryHasCodeNamed(*applianceID, remark)
        && !AskYesNo(this, GetLanguageText("frmRemote", "00039"), windowTitle()))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> pressed(bitbtnUpload);
    if (!ReadLearnedCode()) {
        ShowMessageBox(GetLanguageText("frmRemote", "00042"), windowTitle());
        return;
    }
    // Empty parts are skipped because splitting an empty text would give one empty line, and the
    // check for an empty list below would never apply.
    const QStringList lines = menoReceiveCode->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRemote", "00040"), windowTitle());
        return;
    }
    // A code the learner did not hand over in full (a status between its lines) is never stored.
    if (!IsWholeCode(lines, LastLineNo)) {
        ShowMessageBox(GetLanguageText("frmRemote", "00071"), windowTitle());
        return;
    }
    if (!StoreIRLibraryCode(*applianceID, remark, {CodeOfMemoLines(lines), int(lines.size())})) {
        ShowMessageBox(GetLanguageText("frmRemote", "00042"), windowTitle());
        return;
    }
    // Set only once the code is stored, so a failed store does not mark the library as changed.
    IsLibraryChanged = true;
    ShowMessageBox(GetLanguageText("frmRemote", "00041"), windowTitle());
    RefreshSenderWindow();
}

// Asks the learner to convert its code and waits for the answer. There are three outcomes: a
// failed write gets one message, and after an answer IsShortCode picks between the other two.
void TfrmRemote::Button1Click()
{
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> pressed(Button1);
    bitbtnClearClick();
    CurCommand = LearnerCommand::LongToShort;
    ClearLearnerBuf();
    LearnerBuf[0] = LearnerCommand::LongToShort;
    if (!WriteLearnerReport(LearnerBuf, true))
        ShowMessageBox(GetLanguageText("frmRemote", "00065"), windowTitle());
    else
        ShowMessageBox(IsShortCode ? GetLanguageText("frmRemote", "00066") : GetLanguageText("frmRemote", "00067"),
                       windowTitle());
}

// Limits the remark to what the appliance's name leaves free. A name of 9 letters leaves 19 - 9 =
// 10 for the remark, and with no appliance chosen all 19 are free.
void TfrmRemote::cboDeviceInLearnCodeChange()
{
    // Room for "_" and the remark beside the appliance's name in the sender's key remark.
    const int room = KeyRemarkLetters - int(cboDeviceInLearnCode->currentText().trimmed().size());
    // The limit never drops below 1. A name of 19 letters leaves 0, yet the field still takes one
    // letter; bitbtnUploadClick then refuses it, as 19 + 1 + 1 is more than 20 even at one byte a
    // letter. Text already longer than the new limit is cut by the field.
    editRemark->setMaxLength(std::max(1, room));
}
