/*
 * Runs the IR learner window: it opens the learner's port, polls it for reports and sends reports
 * to it, beside pages for the code library. One timer reads the reports, and processing them sets
 * the flags that WriteLearnerReport watches from a nested event loop; a second timer ends a wait
 * that gets no answer. The port must be open before polling starts, and polling must stop before
 * the port is released. While a write is under way, waitDepth_ keeps the window from closing.
 */
#include "devices/remote/learner/unitRemote.h"

#include "familylinks/zanRemoteLibraryView.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRoundLamp.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int TimeOutIntervalMs = 2500;
// Only time-outs use up tries. Starting from a stopped timer, four unanswered tries take about 4 x
// 5 = 20 seconds.
constexpr int WriteTries = 4;

// The tab gets no caption here; SetFormCaptions finds it by its page pointer and sets the text.
QWidget* AddPage(QTabWidget* pages, const char* name)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, QString());
    return page;
}

} // namespace

TfrmRemote::TfrmRemote(QWidget* owner) : TZanFormOf<QDialog>(owner, QString::fromLatin1(RemoteLearnerFormName))
{
    pageRemote = NewControl<QTabWidget>("pageRemote", this);
    TabSheet1 = AddPage(pageRemote, "TabSheet1");
    PageCtrl = NewControl<QTabWidget>("PageCtrl", TabSheet1);
    tabRead = AddPage(PageCtrl, "tabRead");
    tabCmp = AddPage(PageCtrl, "tabCmp");
    TabSheet2 = AddPage(pageRemote, "TabSheet2");
    TabSheet3 = AddPage(pageRemote, "TabSheet3");
    BuildLearnPage();
    BuildLibraryPages();
    BuildComparePage();
    bitbtnClose = NewCloseButton(this, this);

    timTimeOut = new QTimer(this);
    timTimeOut->setInterval(TimeOutIntervalMs);
    connect(timTimeOut, &QTimer::timeout, this, [this] { timTimeOutTimer(); });
    timPoll = new QTimer(this);
    timPoll->setInterval(1);
    connect(timPoll, &QTimer::timeout, this, [this] { PollLearner(); });

    CreateForm();
    lblCurStatus->setText(GetLanguageText("frmRemote", "00050"));
    LoadFormIconIfExists(this, QStringLiteral("remodeLearner.ico"));
    FillTryKeyWays();
    ReportCounter = 0;
    // The port has to be opened before StartLearnerThread below, as a poll without an open port
    // reports the learner as missing.
    LoadLearnerLibrary();
    FillApplianceLists();
    pageRemote->setCurrentIndex(0);
    PageCtrl->setCurrentIndex(0);
    SetStatusColour(shaCurStatus, LampGrey);
    bitbtnStopClick();
    StartLearnerThread();
    FillToleranceLists();
    CmpTarget = 0;
    // The comparison is an engineer's tool: an installer's account does not see it.
    PageCtrl->setTabVisible(PageCtrl->indexOf(tabCmp), (UserLevel & 0xFF) != 0);
}

TfrmRemote::~TfrmRemote()
{
    FreeLearnerLibrary();
}

void TfrmRemote::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRemote", "00000"));
    pageRemote->setTabText(pageRemote->indexOf(TabSheet1), GetLanguageText("frmRemote", "00000"));
    PageCtrl->setTabText(PageCtrl->indexOf(tabRead), GetLanguageText("frmRemote", "00061"));
    PageCtrl->setTabText(PageCtrl->indexOf(tabCmp), GetLanguageText("frmRemote", "00062"));
    pageRemote->setTabText(pageRemote->indexOf(TabSheet2), GetLanguageText("frmRemote", "00017"));
    pageRemote->setTabText(pageRemote->indexOf(TabSheet3), GetLanguageText("frmRemote", "00027"));
    // A status already on show is kept, so setting the captions again does not overwrite it.
    if (lblCurStatus->text().isEmpty())
        lblCurStatus->setText(GetLanguageText("frmRemote", "00050"));
}

void TfrmRemote::FillTryKeyWays()
{
    cboPressKeyWay->clear();
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select ID, %1 from defRemoteTryKeyWay order by ID").arg(LanguageNoteColumn()),
                      {}))
        return;
    while (query.next())
        cboPressKeyWay->addItem(query.value(1).toString(), query.value(0).toInt());
    // A combo box selects its first entry when it is filled from empty; -1 leaves the choice to
    // the user.
    cboPressKeyWay->setCurrentIndex(-1);
}

void TfrmRemote::FillApplianceLists()
{
    const std::vector<TIRLibraryEntry> appliances = IRLibraryEquipment();
    for (QComboBox* list : {cboDeviceInLearnCode, cboDeviceInDownload}) {
        // Each list keeps its item index while it is still inside the list.
        const QSignalBlocker quiet(list);
        const int index = list->currentIndex();
        list->clear();
        for (const TIRLibraryEntry& appliance : appliances)
            list->addItem(appliance.Remark, appliance.ID);
        // An index of 3 survives in a list of four entries and becomes -1, no selection, in a list
        // of three.
        list->setCurrentIndex(index < list->count() ? index : -1);
    }
    // The blocked signals kept the change from being announced, so the learn page's handler is
    // called once by hand.
    cboDeviceInLearnCodeChange();
}

// ---- The learner port ---------------------------------------------------------------------------------------

void TfrmRemote::LoadLearnerLibrary()
{
    port_ = OpenIrLearnerPort();
}

// Runs from reject and again from the destructor; the second time the timers are already stopped
// and the port is already empty, so nothing happens.
void TfrmRemote::FreeLearnerLibrary()
{
    // The poll stops before the learner goes, so that no poll runs against a released library.
    timPoll->stop();
    timTimeOut->stop();
    port_.reset();
}

// No thread is made: the timer polls on the window's own thread, so the flags need no locking, but
// polls come only while events are processed.
void TfrmRemote::StartLearnerThread()
{
    timPoll->start();
}

void TfrmRemote::SayLearnerMissing(TLearnerCall call, bool writing)
{
    if (saidMissing_)
        return;
    // The mark is set before the box opens, so that a call made from within the box's loop returns
    // at once. Reading and writing share it, so whichever fails first picks the text.
    saidMissing_ = true;
    // Nothing more is read from a learner that is not there; the message box's own loop must not poll again.
    timPoll->stop();
    const bool libraryMissing = call == TLearnerCall::LibraryMissing;
    if (writing)
        ShowMessageBox(libraryMissing ? GetLanguageText("frmRemote", "00033") : GetLanguageText("frmRemote", "00032"),
                       windowTitle());
    else
        ShowMessageBox(libraryMissing ? GetLanguageText("frmRemote", "00031") : GetLanguageText("frmRemote", "00030"),
                       windowTitle());
}

// Returns true only when a report was processed, which lets WriteLearnerReport call it repeatedly
// until nothing is waiting.
bool TfrmRemote::PollLearner()
{
    if (!port_ || !port_->IsOpen()) {
        SayLearnerMissing(TLearnerCall::LibraryMissing, false);
        return false;
    }
    TLearnerReport report{};
    const TLearnerCall call = port_->ReadReport(report);
    if (call == TLearnerCall::LibraryMissing || call == TLearnerCall::FunctionMissing) {
        SayLearnerMissing(call, false);
        return false;
    }
    // A first byte of 0xFF is treated as no report.
    if (call != TLearnerCall::Done || report[0] == 0xFF)
        return false;
    ProcessLearnerReport(report);
    return true;
}

void TfrmRemote::ResetLearnerFlags()
{
    IsFirstTick = true;
    IsTimeOut = false;
    IsLearnerOK = false;
    IsLearnerFail = false;
}

void TfrmRemote::timTimeOutTimer()
{
    if (IsFirstTick) {
        IsFirstTick = false;
        return;
    }
    timTimeOut->stop();
    IsTimeOut = true;
}

// Sends the report up to four times and, when asked to wait, handles events until the learner
// answers. Without waiting, a report the port accepted counts as success. A refusal, a cancel or a
// reported failure ends it at once; only a time-out leads to another try.
bool TfrmRemote::WriteLearnerReport(const TLearnerReport& report, bool wait)
{
    // A learner that is not there took nothing: the write fails, said once per window.
    if (!port_ || !port_->IsOpen()) {
        SayLearnerMissing(TLearnerCall::LibraryMissing, true);
        return false;
    }
    // A counter rather than a flag, since events handled during the wait may start another write
    // inside this one.
    ++waitDepth_;
    bool result = false;
    for (int tries = 0; tries < WriteTries;) {
        // Cleared before the send, so that an answer to an earlier report is not taken for this
        // one's.
        ResetLearnerFlags();
        const TLearnerCall call = port_->WriteReport(report);
        if (call == TLearnerCall::FunctionMissing || call == TLearnerCall::LibraryMissing) {
            SayLearnerMissing(call, true);
            break;
        }
        // A write the learner refused is a failure, not a success.
        if (call != TLearnerCall::Done)
            break;
        if (!wait) {
            result = true;
            break;
        }
        IsTimeOut = false;
        if (!timTimeOut->isActive())
            timTimeOut->start();
        // Tells the two ways out of the inner loop apart: true ends the whole write, while a break
        // with it still false is a time-out and leads to the next try.
        bool ended = false;
        while (!ended) {
            if (IsLearnerOK) {
                result = true;
                ended = true;
                break;
            }
            // Events handled below may close the program or release the port, so both are checked
            // again on each round.
            if (IsAppClosing || !port_) {
                ended = true;
                break;
            }
            // The poll timer wakes this loop every millisecond; its reports set the flags looked at here.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Reports the learner holds already are read before a time-out counts: on a busy machine the time-out
            // may fire before the poll that would have read them.
            if (IsTimeOut && !saidMissing_)
                while (!IsLearnerOK && !IsLearnerFail && PollLearner()) {
                }
            // Goes back to the success test at the top. Standing before the checks below, it lets
            // an answer that arrives together with the time-out win.
            if (IsLearnerOK)
                continue;
            if (IsCancelTry || IsLearnerFail)
                ended = true;
            else if (IsTimeOut)
                break;
        }
        if (ended)
            break;
        // The first three time-outs send the report again; the fourth shows the message and ends
        // the loop with the result still false.
        if (++tries == WriteTries)
            ShowMessageBox(GetLanguageText("public", "99915"), windowTitle());
    }
    // A status arriving after the write (the 128 that follows learning) is what the next write sees.
    ResetLearnerFlags();
    --waitDepth_;
    return result;
}

// ---- Closing ------------------------------------------------------------------------------------------------

void TfrmRemote::reject()
{
    // Esc, the Close button and the frame's close all end here: a wait for the learner keeps the window.
    QCloseEvent event;
    // The verdict comes back in the event's accepted flag; reject has no close event of its own,
    // so a local one is passed.
    CloseUnlessBusy(this, &event, waitDepth_ > 0, windowTitle());
    if (!event.isAccepted())
        return;
    FreeLearnerLibrary();
    QDialog::reject();
}

void TfrmRemote::RefreshSenderWindow()
{
    if (!IsLibraryChanged)
        return;
    // The sender window may not exist, and then there is nothing to refresh. Its list is filled
    // first, since the click handler works on the entry chosen there.
    if (auto* sender = FindFormAs<IRemoteLibraryView>(RemoteSenderFormName)) {
        sender->FillRemoteDeviceCombo();
        sender->cboDeviceForRemoteClick();
    }
}

void TfrmRemote::SetStatusColour(TRoundLamp* lamp, int colourIndex)
{
    switch (colourIndex) {
    case 0:
        lamp->SetBrushColor(QColor(0x00, 0xFF, 0x00));
        break;
    case 2:
        lamp->SetBrushColor(QColor(0x00, 0x00, 0x80));
        break;
    case 3:
        lamp->SetBrushColor(QColor(0xFF, 0x00, 0x00));
        break;
    // Takes every index not named above, 1 included.
    default:
        lamp->SetBrushColor(QColor(0x80, 0x80, 0x80));
        break;
    }
}

void RegisterRemoteLearnerWindow()
{
    // Creating the window already opens the port and starts polling, since the constructor does
    // both.
    RegisterFormFactory(QString::fromLatin1(RemoteLearnerFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmRemote(owner); });
}
