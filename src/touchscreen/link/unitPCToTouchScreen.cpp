/*
 * Runs the upload window: it takes a request from one of its two pages, starts it on link_ and
 * turns the link's signals into log lines, status and messages. RunTransfer is the entry for a
 * transfer; BeginTransfer locks the buttons, StartOnLink prepares the files and calls the link,
 * and LinkFinished unlocks them and reports the outcome. transferRunning_ guards this cycle: it
 * blocks a second start and keeps setting and restoring the application's wait cursor in balance.
 * The tick in chkConnect follows the link, whether the user or a transfer opened it.
 */
#include "touchscreen/link/unitPCToTouchScreen.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "touchscreen/link/zanRoomUploadPage.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/link/zanScreenUploadPage.h"
#include "touchscreen/link/zanTouchScreenLink.h"
#include "touchscreen/link/zanUploadChecks.h"
#include "touchscreen/link/zanUploadFiles.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The entry's text is what connecting works from: TTouchScreenLink::UploadHostOf takes the host
// out of it again, so a change of this form must suit that function too.
QString UploadAddressEntry(const TScreenAddress& address)
{
    return address.IP + QLatin1Char('-') + address.Remark;
}

// The message of a transfer that the screen completed.
QString CompletedText(TUploadKind kind)
{
    // Without a default case, compilers that check enum switches can point here when a kind is
    // added.
    switch (kind) {
    case TUploadKind::Room:
    case TUploadKind::Icons:
        return GetLanguageText("frmPCToTouchScreen", "05596");
    case TUploadKind::Timer:
        return GetLanguageText("frmPCToTouchScreen", "05597");
    case TUploadKind::ScreenPicture:
        return GetLanguageText("frmPCToTouchScreen", "05603");
    case TUploadKind::Clock:
        return GetLanguageText("frmPCToTouchScreen", "05601");
    case TUploadKind::Reboot:
        return GetLanguageText("frmPCToTouchScreen", "05602");
    }
    return {};
}

} // namespace

TfrmPCToTouchScreen::TfrmPCToTouchScreen(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmPCToTouchScreen")), link_(new TTouchScreenLink(this))
{
    grpConnect = NewControl<QGroupBox>("grpConnect", this);
    lblIP = NewControl<QLabel>("lblIP", grpConnect);
    cboIP = NewControl<QComboBox>("cboIP", grpConnect);
    bitbtnRefreshIP = NewDialogButton("bitbtnRefreshIP", grpConnect);
    lblPort = NewControl<QLabel>("lblPort", grpConnect);
    editPort = NewControl<QLineEdit>("editPort", grpConnect);
    chkConnect = NewControl<QCheckBox>("chkConnect", grpConnect);
    lblCurIP = NewControl<QLabel>("lblCurIP", grpConnect);
    lblCurIPInfoInSysSetup = NewControl<QLabel>("lblCurIPInfoInSysSetup", grpConnect);
    lblCurStatus = NewControl<QLabel>("lblCurStatus", grpConnect);
    lblCurStatusValue = NewControl<QLabel>("lblCurStatusValue", grpConnect);
    pageTS = NewControl<QTabWidget>("pageTS", this);
    TabSheet1 = new TRoomUploadPage(*this, pageTS);
    TabSheet2 = new TScreenUploadPage(*this, pageTS);
    mmoInfo = NewControl<QPlainTextEdit>("mmoInfo", this);
    bitbtnClose = NewCloseButton(this);

    mmoInfo->setReadOnly(true);
    // Shown only: the link always uses the screen's port.
    editPort->setText(QString::number(TTouchScreenLink::DefaultPort));
    editPort->setEnabled(false);
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    lblCurIPInfoInSysSetup->clear();
    lblCurStatusValue->clear();
    TabSheet1->FillRooms();
    FillIPList();
    pageTS->setCurrentIndex(0);
    // No transfer runs yet, so this only gives the buttons their idle state: start buttons on,
    // cancel buttons off, cursor untouched. Both pages must exist by now, as their button lists
    // are used.
    EndTransfer();

    ConnectLinkEvents();
    connect(cboIP, &QComboBox::currentIndexChanged, this, [this] { cboIPChange(); });
    // activated comes only from a pick by the user, so these labels stay as they are when code
    // changes the index.
    connect(cboIP, &QComboBox::activated, this, [this] {
        lblCurIPInfoInSysSetup->setText(cboIP->currentText());
        lblCurStatusValue->setText(GetLanguageText("other", "00019"));
    });
    // clicked, not toggled: the setChecked calls in the link's handlers must not come back here as
    // if the user had asked to connect or disconnect.
    connect(chkConnect, &QCheckBox::clicked, this, &TfrmPCToTouchScreen::chkConnectClick);
    connect(bitbtnRefreshIP, &QPushButton::clicked, this, &TfrmPCToTouchScreen::bitbtnRefreshIPClick);
}

TfrmPCToTouchScreen::~TfrmPCToTouchScreen()
{
    // The link goes with the window's children: nothing it says then reaches this half-destroyed window.
    disconnect(link_, nullptr, this, nullptr);
    // The override cursor belongs to the application, not to this window, and would stay after the
    // window is gone.
    if (transferRunning_)
        QApplication::restoreOverrideCursor();
}

void TfrmPCToTouchScreen::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmPCToTouchScreen", "05555"));
    // The tab is looked up by its page, so the captions stay right if the order of the pages
    // changes.
    pageTS->setTabText(pageTS->indexOf(TabSheet1), GetLanguageText("frmPCToTouchScreen", "05556"));
    pageTS->setTabText(pageTS->indexOf(TabSheet2), GetLanguageText("frmPCToTouchScreen", "05574"));
}

void TfrmPCToTouchScreen::FillIPList()
{
    const QString chosen = cboIP->currentText();
    // Clearing and refilling would otherwise fire currentIndexChanged, and cboIPChange would close
    // the connection each time the list is refreshed.
    const QSignalBlocker quiet(cboIP);
    cboIP->clear();
    for (const TScreenAddress& address : TScreenAddressStore::List())
        cboIP->addItem(UploadAddressEntry(address));
    // findText gives -1 when the chosen entry was deleted or its text has changed; the box then
    // shows no choice.
    cboIP->setCurrentIndex(chosen.isEmpty() ? -1 : cboIP->findText(chosen));
}

void TfrmPCToTouchScreen::cboIPChange()
{
    // Another screen: the connection to the one before is closed (a transfer on it ends as cancelled).
    const bool wasOpen = link_->IsOpen();
    chkConnect->setChecked(false);
    link_->Close();
    if (wasOpen)
        AddInfo(GetLanguageText("other", "00019"));
}

void TfrmPCToTouchScreen::chkConnectClick()
{
    // The box has already changed when clicked arrives, so this is the state the user wants, not
    // the one before.
    const bool connect = chkConnect->isChecked();
    if (!CheckIPAndPort()) {
        chkConnect->setChecked(false);
        return;
    }
    if (connect) {
        ConnectTS();
        return;
    }
    link_->Close();
    AddInfo(GetLanguageText("other", "00019"));
}

void TfrmPCToTouchScreen::ConnectTS()
{
    chkConnect->setChecked(true);
    // The host must be set before Open, which takes no address itself.
    link_->SetHost(TTouchScreenLink::UploadHostOf(cboIP->currentText()));
    link_->Open();
}

void TfrmPCToTouchScreen::ConnectLinkEvents()
{
    // The box shows the connection, whoever opened it: the box itself or a transfer that found it closed.
    connect(link_, &TTouchScreenLink::Connecting, this, [this] {
        chkConnect->setChecked(true);
        AddInfo(GetLanguageText("other", "00020"));
    });
    connect(link_, &TTouchScreenLink::Connected, this, [this] {
        AddInfo(GetLanguageText("other", "00021"));
        ShowStatus(GetLanguageText("other", "00021"));
    });
    connect(link_, &TTouchScreenLink::Disconnected, this, [this] {
        chkConnect->setChecked(false);
        AddInfo(GetLanguageText("other", "00019"));
        ShowStatus(GetLanguageText("other", "00019"));
    });
    // An error shows the same status as a disconnection; the reason appears only in the log.
    connect(link_, &TTouchScreenLink::SocketError, this, [this](const QString& reason) {
        chkConnect->setChecked(false);
        AddInfo(GetLanguageText("other", "00746") + QStringLiteral(": ") + reason);
        ShowStatus(GetLanguageText("other", "00019"));
    });
    // The link masks the credential in every line it gives.
    connect(link_, &TTouchScreenLink::LogLine, this, &TfrmPCToTouchScreen::AddInfo);
    // The refusal is told here, at once, so LinkFinished stays silent for the outcome
    // ScreenRefused. Refusals other than NoThanks share one text.
    connect(link_, &TTouchScreenLink::ScreenRefused, this, [this](TScreenRefusal refusal) {
        Say(refusal == TScreenRefusal::NoThanks ? GetLanguageText("frmPCToTouchScreen", "05595")
                                                : GetLanguageText("frmPCToTouchScreen", "05594"));
    });
    connect(link_, &TTouchScreenLink::Finished, this, &TfrmPCToTouchScreen::LinkFinished);
}

void TfrmPCToTouchScreen::bitbtnRefreshIPClick()
{
    // The address window is modal, so the list is refilled after the user has finished editing the
    // addresses.
    OpenMenuWindow({.FormName = QStringLiteral("frmTSIP"), .Mode = TWindowOpenMode::Modal}, this);
    FillIPList();
}

void TfrmPCToTouchScreen::AddInfo(const QString& line)
{
    mmoInfo->appendPlainText(line);
}

void TfrmPCToTouchScreen::ShowStatus(const QString& text)
{
    lblCurStatusValue->setText(text);
}

bool TfrmPCToTouchScreen::CheckIPAndPort()
{
    if (TTouchScreenLink::UploadHostOf(cboIP->currentText()).isEmpty()) {
        Say(GetLanguageText("frmPCToTouchScreen", "05588"));
        return false;
    }
    if (!IsUploadPortText(editPort->text())) {
        Say(GetLanguageText("frmPCToTouchScreen", "05589"));
        return false;
    }
    return true;
}

void TfrmPCToTouchScreen::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

bool TfrmPCToTouchScreen::Ask(const QString& text)
{
    return AskYesNo(this, text, windowTitle());
}

// Unlike Ask, this hands stopQuestion_ to the box, so that EndTransfer can withdraw the question
// if the transfer ends while it is still open.
bool TfrmPCToTouchScreen::AskToStop(const QString& text)
{
    return AskYesNo(this, text, windowTitle(), stopQuestion_);
}

// Called before the link is started. The test of transferRunning_ sets one override cursor per
// transfer, which EndTransfer restores once; Qt stacks these cursors, so an extra one would
// remain. When cancel is null, no cancel button is enabled.
void TfrmPCToTouchScreen::BeginTransfer(QPushButton* cancel)
{
    if (!transferRunning_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    transferRunning_ = true;
    for (QPushButton* button : TabSheet1->OperationButtons() + TabSheet2->OperationButtons())
        button->setEnabled(false);
    for (QPushButton* button : TabSheet1->CancelButtons() + TabSheet2->CancelButtons())
        button->setEnabled(button == cancel);
}

// May be called at any time and repeatedly: the constructor, LinkFinished, CancelTransfer and done
// all use it. Only the first call after a BeginTransfer restores the cursor; the button states are
// simply set again.
void TfrmPCToTouchScreen::EndTransfer()
{
    // A question whether to stop it has nothing left to stop.
    stopQuestion_.Withdraw();
    if (transferRunning_)
        QApplication::restoreOverrideCursor();
    transferRunning_ = false;
    for (QPushButton* button : TabSheet1->OperationButtons() + TabSheet2->OperationButtons())
        button->setEnabled(true);
    for (QPushButton* button : TabSheet1->CancelButtons() + TabSheet2->CancelButtons())
        button->setEnabled(false);
}

void TfrmPCToTouchScreen::RunTransfer(const TUploadRequest& request, QPushButton* cancel)
{
    // A request during a running transfer is dropped without a message.
    if (transferRunning_ || link_->IsBusy())
        return;
    // An open link keeps its host. A closed one gets the chosen screen here, because the transfer
    // may open the connection itself.
    if (!link_->IsOpen())
        link_->SetHost(TTouchScreenLink::UploadHostOf(cboIP->currentText()));
    // The running state and kind are set before the link starts: LinkFinished ignores a result
    // while transferRunning_ is false and picks its message by runningKind_.
    BeginTransfer(cancel);
    runningKind_ = request.Kind;
    if (!StartOnLink(request))
        EndTransfer();
}

bool TfrmPCToTouchScreen::StartOnLink(const TUploadRequest& request)
{
    // Filled by the functions that prepare the files. If it is still empty after a failed start,
    // the link refused, and the message names the host instead.
    QString failed;
    bool started = false;
    switch (request.Kind) {
    case TUploadKind::Room:
        // The files are prepared before the link is called, so a room that cannot be written out
        // starts no transfer. The timer and icon cases work the same way.
        if (const std::optional<TRoomUpload> room = RoomUploadFiles(request.RoomID, request.RoomPicName, &failed))
            started = link_->UploadRoom(*room);
        break;
    case TUploadKind::Timer:
        if (const std::optional<QString> timer = WriteTimerForUpload(&failed))
            started = link_->UploadTimer(*timer);
        break;
    case TUploadKind::Icons:
        if (const std::optional<TIconUploadFiles> icons = IconUploadFiles(&failed))
            started = link_->UploadIcons(icons->Pictures, icons->ListPath);
        break;
    case TUploadKind::ScreenPicture:
        started = link_->UploadScreenPicture(request.PicturePath);
        break;
    case TUploadKind::Clock:
        started = link_->UploadClock(request.Clock);
        break;
    case TUploadKind::Reboot:
        started = link_->Reboot();
        break;
    }
    if (!started) {
        Say(failed.isEmpty() ? GetLanguageText("other", "00747").replace(QLatin1Char('%'), link_->Host()) : failed);
    }
    return started;
}

void TfrmPCToTouchScreen::LinkFinished(const TLinkResult& result)
{
    // A time-out or cancel closes the connection, also one still being made (which tells no disconnection).
    chkConnect->setChecked(link_->IsOpen());
    // The transfer was already ended here, for example by CancelTransfer or done, and there is
    // nothing left to report.
    if (!transferRunning_)
        return;
    // The kind is noted and the transfer ended before any message opens, so the user does not
    // answer a box under the wait cursor with the buttons still locked.
    const TUploadKind kind = runningKind_;
    EndTransfer();
    switch (result.Outcome) {
    case TLinkOutcome::Completed:
        // The uploaded icon list is kept only after a complete icon transfer. If keeping it fails,
        // the reason replaces the message of success.
        if (QString failed; kind == TUploadKind::Icons && !KeepUploadedIconList(&failed)) {
            Say(failed);
            return;
        }
        Say(CompletedText(kind));
        return;
    case TLinkOutcome::Cancelled:
    case TLinkOutcome::ScreenRefused:
        // A cancel says nothing; a refusal was said when the screen sent it.
        return;
    case TLinkOutcome::TimedOut:
    case TLinkOutcome::LocalFileFailed:
    case TLinkOutcome::BadReply:
    case TLinkOutcome::ConnectionLost:
        // The link's reason, which its log line has already shown.
        Say(result.Detail);
        return;
    }
}

// EndTransfer follows even if LinkFinished has already run during Cancel; the second call changes
// nothing. The window is thus unlocked whether or not the link reports the cancel.
void TfrmPCToTouchScreen::CancelTransfer()
{
    link_->Cancel();
    chkConnect->setChecked(link_->IsOpen());
    EndTransfer();
}

bool TfrmPCToTouchScreen::IsConnected() const
{
    return link_->IsConnected();
}

void TfrmPCToTouchScreen::ShowFirstPage()
{
    pageTS->setCurrentIndex(0);
}

void TfrmPCToTouchScreen::done(int result)
{
    // Closing (the frame, Close or Esc) ends the connection and whatever ran on it.
    link_->Close();
    // Ends the transfer here as well, so the wait cursor and an open stop question do not depend
    // on what the link reports when it closes.
    EndTransfer();
    QDialog::done(result);
}

void RegisterPCToTouchScreenWindow()
{
    RegisterFormOf<TfrmPCToTouchScreen>(QStringLiteral("frmPCToTouchScreen"));
}
