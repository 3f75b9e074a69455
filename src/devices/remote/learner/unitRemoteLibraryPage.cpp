// TfrmRemote: the code library page (a stored code chosen, tried on the learner, renamed or deleted) and the
// backup page (the backup and restore windows on their IR code library page).
#include "devices/remote/learner/unitRemote.h"

#include "devices/remote/learner/unitEditRemoteCodeRemark.h"
#include "devices/remote/learner/unitSetUSBDevice.h"
#include "devices/remote/learner/zanIRCodeList.h"
#include "devices/remote/learner/zanLearnerReports.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormOnPage.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The page of the backup and restore windows that holds the IR code library.
constexpr int IRLibraryPage = 1;

} // namespace

// TabSheet2 and TabSheet3 must exist before this runs, as they are the parents of the controls
// made here. The signals are connected last, when the controls that their slots touch have been
// made.
void TfrmRemote::BuildLibraryPages()
{
    lblDeviceInDownload = NewControl<QLabel>("lblDeviceInDownload", TabSheet2);
    cboDeviceInDownload = NewControl<QComboBox>("cboDeviceInDownload", TabSheet2);
    lblCode = NewControl<QLabel>("lblCode", TabSheet2);
    cboCode = NewControl<QComboBox>("cboCode", TabSheet2);
    lblDeviceInDownload->setBuddy(cboDeviceInDownload);
    lblCode->setBuddy(cboCode);
    bitbtnEditCodeRemark = NewControl<QPushButton>("bitbtnEditCodeRemark", TabSheet2);
    bitbtnDelCode = NewControl<QPushButton>("bitbtnDelCode", TabSheet2);
    menoSendCode = NewControl<QPlainTextEdit>("menoSendCode", TabSheet2);
    menoSendCode->setReadOnly(true);
    menoSendCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    bitbtnDownload = NewControl<QPushButton>("bitbtnDownload", TabSheet2);
    bitbtnCancelDownload = NewControl<QPushButton>("bitbtnCancelDownload", TabSheet2);
    bitbtnDataBackup = NewControl<QPushButton>("bitbtnDataBackup", TabSheet3);
    bitbtnDataRestore = NewControl<QPushButton>("bitbtnDataRestore", TabSheet3);

    // activated comes only from a choice by the user, also when the same item is chosen again.
    // Setting the index from code therefore does not refill the code list.
    connect(cboDeviceInDownload, &QComboBox::activated, this, [this] { cboDeviceInDownloadClick(); });
    // currentIndexChanged also comes when code changes the index, so the lines of a code do not
    // stay in the memo under another appliance.
    connect(cboDeviceInDownload, &QComboBox::currentIndexChanged, this, [this] { menoSendCode->clear(); });
    connect(cboCode, &QComboBox::activated, this, [this] { cboCodeClick(); });
    connect(bitbtnEditCodeRemark, &QPushButton::clicked, this, [this] { bitbtnEditCodeRemarkClick(); });
    connect(bitbtnDelCode, &QPushButton::clicked, this, [this] { bitbtnDelCodeClick(); });
    connect(bitbtnDownload, &QPushButton::clicked, this, [this] { bitbtnDownloadClick(); });
    connect(bitbtnCancelDownload, &QPushButton::clicked, this, [this] { bitbtnCancelDownloadClick(); });
    connect(bitbtnDataBackup, &QPushButton::clicked, this, [this] { bitbtnDataBackupClick(); });
    connect(bitbtnDataRestore, &QPushButton::clicked, this, [this] { bitbtnDataRestoreClick(); });
}

// The box is asked for its text and the ID is looked up by that name at each call, so no ID is
// kept that could go stale. Callers must be ready for nothing when no appliance is chosen.
std::optional<int> TfrmRemote::ChosenDownloadAppliance() const
{
    if (cboDeviceInDownload->currentIndex() < 0)
        return std::nullopt;
    return IRLibraryApplianceID(cboDeviceInDownload->currentText());
}

// Rebuilds the code list and keeps the chosen position, not the chosen code. After a deletion the
// same position can hold another code, so the caller then has to clear the choice itself.
void TfrmRemote::FillCodeList(int applianceID)
{
    // Emptying and refilling moves the index several times; with the signals blocked no slot sees
    // those states in between.
    const QSignalBlocker quiet(cboCode);
    const int index = cboCode->currentIndex();
    cboCode->clear();
    AddIRCodeItems(cboCode, applianceID);
    // With index 4 and four codes left, 4 < 4 fails and nothing is chosen; index 2 stays 2. An
    // index of -1 passes the test and stays -1.
    cboCode->setCurrentIndex(index < cboCode->count() ? index : -1);
}

void TfrmRemote::cboDeviceInDownloadClick()
{
    if (const std::optional<int> appliance = ChosenDownloadAppliance())
        FillCodeList(*appliance);
}

// Asks for the appliance first and the code second, and shows the message for whichever is
// missing. On false the user has been told already, so callers simply return.
bool TfrmRemote::CheckCodeChosen()
{
    if (cboDeviceInDownload->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("public", "99839"), windowTitle());
        return false;
    }
    if (cboCode->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmRemote", "00034"), windowTitle());
        return false;
    }
    return true;
}

// Setting the index from code does not emit activated, so cboCodeClick does not run and complain
// about the missing choice. The memo needs its own clear, as only a change of the appliance box
// empties it.
void TfrmRemote::ClearCodeChoice()
{
    cboCode->setCurrentIndex(-1);
    menoSendCode->clear();
}

// Looks the chosen code up by its ID and the appliance's ID and lists its pieces one per line in
// menoSendCode. bitbtnDownloadClick later sends what stands in that memo, not the library's text.
void TfrmRemote::cboCodeClick()
{
    const TWaitCursor hourglass;
    const std::optional<int> appliance = ChosenDownloadAppliance();
    if (!appliance) {
        ShowMessageBox(GetLanguageText("public", "99839"), windowTitle());
        return;
    }
    if (cboCode->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmRemote", "00049"), windowTitle());
        return;
    }
    // Emptied before the lookup: if the code is not found, the memo stays empty and no earlier
    // code's lines can be sent under the new choice.
    menoSendCode->clear();
    const std::optional<TIRLibraryCode> code = IRLibraryCodeOf(cboCode->currentData().toInt(), *appliance);
    if (!code)
        return;
    // The pieces up to QtyPack, stopping at the first empty one.
    const QStringList pieces = code->Code.split(QLatin1Char(';'));
    // With QtyPack 3 and the text "a;b;;d" the lines are a and b: the empty third piece ends the
    // loop. With QtyPack 1 only a is listed.
    for (int i = 0; i < code->QtyPack && i < pieces.size(); ++i) {
        if (pieces[i].trimmed().isEmpty())
            break;
        menoSendCode->appendPlainText(pieces[i].trimmed());
    }
}

void TfrmRemote::bitbtnEditCodeRemarkClick()
{
    if (!CheckCodeChosen())
        return;
    auto [dialog, entry] = OpenFamilyDialog<TfrmEditRemoteCodeRemark>(EditRemoteCodeRemarkFormName, this);
    if (!entry)
        return;
    // The dialog gets the code's whole name, a "-" in it included.
    entry->ReceiveValueFrmSrcForm(cboCode->currentData().toInt(), cboCode->currentData(IRCodeRemarkRole).toString(),
                                  cboDeviceInDownload->currentText());
    dialog->exec();
    // Refilling reads the new remark from the library, and FillCodeList puts the index back where
    // it was.
    if (entry->IsCodeRemarkSaved)
        cboDeviceInDownloadClick();
    IsLibraryChanged = true;
    RefreshSenderWindow();
}

void TfrmRemote::bitbtnSetDeviceClick()
{
    IsLibraryChanged = false;
    auto [dialog, entry] = OpenFamilyDialog<TfrmSetUSBDevice>(SetUSBDeviceFormName, this);
    if (!entry)
        return;
    // Done before exec, so the dialog opens with the learn page's appliance selected. An empty or
    // unlisted name leaves the dialog's own selection.
    entry->LocateDevice(cboDeviceInLearnCode->currentText());
    dialog->exec();
    // Read after exec has returned, so the dialog and its entry must still exist here.
    IsLibraryChanged = entry->IsDeviceListChanged;
    if (IsLibraryChanged) {
        FillApplianceLists();
        RefreshSenderWindow();
    }
}

void TfrmRemote::bitbtnDelCodeClick()
{
    if (!CheckCodeChosen())
        return;
    if (!AskYesNo(this, GetLanguageText("frmRemote", "00047"), windowTitle()))
        return;
    const std::optional<int> appliance = ChosenDownloadAppliance();
    // When the library does not delete the code, the list, the choice and the changed flag all
    // stay as they were.
    if (!appliance || !DeleteIRLibraryCode(*appliance, cboCode->currentData().toInt()))
        return;
    IsLibraryChanged = true;
    ShowMessageBox(GetLanguageText("frmRemote", "00048"), windowTitle());
    // The order matters: the refill keeps the position, which may now be that of the following
    // code. ClearCodeChoice then drops it, so that a second click on delete cannot hit that
    // neighbour.
    FillCodeList(*appliance);
    ClearCodeChoice();
    RefreshSenderWindow();
}

// Sends the memo's lines as one sequence: a begin report, one report per line, then the command to
// try the key. Three lines make five reports when every write succeeds.
void TfrmRemote::bitbtnDownloadClick()
{
    IsCancelTry = false;
    menoReceiveCode->clear();
    if (cboCode->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmRemote", "00043"), windowTitle());
        return;
    }
    // Empty lines are dropped here, so a trailing line break does not count as an unreadable line.
    const QStringList lines = menoSendCode->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRemote", "00044"), windowTitle());
        return;
    }
    // Every line is read before anything is sent: a code is tried whole or not at all.
    std::vector<TLearnerReport> reports;
    for (const QString& line : lines) {
        // The first byte of each parsed line is replaced by the download command below; the other
        // bytes are sent as they were parsed.
        std::optional<TLearnerReport> report = ParseCodeLine(line);
        if (!report) {
            ShowMessageBox(GetLanguageText("frmRemote", "00072"), windowTitle());
            return;
        }
        (*report)[0] = LearnerCommand::DownloadLine;
        reports.push_back(*report);
    }
    // The hourglass and the button guard last until the method returns, so both are still in force
    // during the closing message.
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> pressed(bitbtnDownload);
    CurCommand = LearnerCommand::DownloadBegins;
    ClearLearnerBuf();
    LearnerBuf[0] = LearnerCommand::DownloadBegins;
    bool done = WriteLearnerReport(LearnerBuf, true);
    // The first failed write ends the loop, and with done false the try command is not sent
    // either, so a partly sent code is not tried.
    for (size_t i = 0; done && i < reports.size(); ++i) {
        LearnerBuf = reports[i];
        done = WriteLearnerReport(LearnerBuf, true);
    }
    if (done) {
        CurCommand = LearnerCommand::TryKey;
        ClearLearnerBuf();
        LearnerBuf[0] = LearnerCommand::TryKey;
        done = WriteLearnerReport(LearnerBuf, false);
    }
    ShowMessageBox(done ? GetLanguageText("frmRemote", "00045") : GetLanguageText("frmRemote", "00046"),
                   windowTitle());
}

void TfrmRemote::bitbtnDataBackupClick()
{
    ShowBackupWindowOnPage(TBackupWindow::Backup, IRLibraryPage, this);
    IsLibraryChanged = true;
    FillApplianceLists();
    RefreshSenderWindow();
}

void TfrmRemote::bitbtnDataRestoreClick()
{
    ShowBackupWindowOnPage(TBackupWindow::Restore, IRLibraryPage, this);
}
