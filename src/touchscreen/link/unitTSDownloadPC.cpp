/*
 * Fetches the room list, one room or the icon pictures from a touch screen, and sends an edited
 * room list back. A button's handler checks its conditions, starts the operation on link_ and, if
 * it started, records the button in runningButton_, disables it and sets the wait cursor.
 * LinkFinished undoes this through OperationEnded and passes the result to the step for that
 * operation. listTarget_, downloadingRoom_ and replacedRoom_ carry the request from start to
 * finish. The room list travels through a file: ShowRoomList reads it, and
 * bitbtnUpdateRoomListClick rewrites it before sending.
 */
#include "touchscreen/link/unitTSDownloadPC.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/unitEditRoomListNO.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "touchscreen/files/zanScreenTextFile.h"
#include "touchscreen/link/zanDownloadAddressCombo.h"
#include "touchscreen/link/zanRoomDownloadStore.h"
#include "touchscreen/link/zanTouchScreenLink.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The list's entries stay in the order of their numbers, compared as integers.
class TRoomListEntryItem final : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Always compares the number column, whatever column the tree sorts by. As integers 9 comes
    // before 10, while as text "10" would come first; a text that is no number counts as 0.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return text(0).toLongLong() < other.text(0).toLongLong();
    }
};

enum RoomListColumn { RoomNumberColumn = 0, RoomNameColumn = 1 };

// The room list as the screen sends it and as the update sends it back.
const QString RoomListFileName = QStringLiteral("RoomList.cfg");

// An empty path, which is what a failed search for the file gives, counts as not found. found
// separates a missing file from an empty one, since both return no bytes.
QByteArray ReadWholeFile(const QString& path, bool* found)
{
    QFile file;
    *found = !path.isEmpty() && OpenChosenFile(path, file, FileBound::ScreenFile).isEmpty();
    return *found ? file.readAll() : QByteArray();
}

} // namespace

TfrmTSDownloadPC::TfrmTSDownloadPC(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmTSDownloadPC")), link_(new TTouchScreenLink(this))
{
    Panel1 = NewControl<QFrame>("Panel1", this);
    probarLoadData = NewControl<QProgressBar>("probarLoadData", Panel1);
    lblProgressValue = NewControl<QLabel>("lblProgressValue", Panel1);
    PageControl1 = NewControl<QTabWidget>("PageControl1", this);
    TabSheet1 = NewControl<QWidget>("TabSheet1", PageControl1);
    TabSheet2 = NewControl<QWidget>("TabSheet2", PageControl1);
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    lblIP = NewControl<QLabel>("lblIP", this);
    cboIP = NewControl<QComboBox>("cboIP", this);
    bitbtnRefreshIP = NewDialogButton("bitbtnRefreshIP", this);
    chkConnect = NewControl<QCheckBox>("chkConnect", this);
    mmoInfo = NewControl<QPlainTextEdit>("mmoInfo", this);

    lblRoom = NewControl<QLabel>("lblRoom", TabSheet1);
    cboRoom = NewControl<QComboBox>("cboRoom", TabSheet1);
    bitbtnReadRoom = NewDialogButton("bitbtnReadRoom", TabSheet1);
    bitbtnCancel = NewDialogButton("bitbtnCancel", TabSheet1);
    bitbtnDownload = NewDialogButton("bitbtnDownload", TabSheet1);
    bitbtnCancelDownload = NewDialogButton("bitbtnCancelDownload", TabSheet1);
    lsvRoomList = NewControl<QTreeWidget>("lsvRoomList", TabSheet1);
    bibbtnReadList = NewDialogButton("bibbtnReadList", TabSheet1);
    bitbtnCancelReadRoomList = NewDialogButton("bitbtnCancelReadRoomList", TabSheet1);
    bitbtnModifyCurRoomNO = NewDialogButton("bitbtnModifyCurRoomNO", TabSheet1);
    bitbtnRemoveRoom = NewDialogButton("bitbtnRemoveRoom", TabSheet1);
    bitbtnUpdateRoomList = NewDialogButton("bitbtnUpdateRoomList", TabSheet1);
    bitbtnCancelUpdate = NewDialogButton("bitbtnCancelUpdate", TabSheet1);

    lblCurIPInfoInSysSetup = NewControl<QLabel>("lblCurIPInfoInSysSetup", TabSheet2);
    lblCurIPInfoInSysSetupValue = NewControl<QLabel>("lblCurIPInfoInSysSetupValue", TabSheet2);
    lblCurStatus = NewControl<QLabel>("lblCurStatus", TabSheet2);
    lblCurStatusValue = NewControl<QLabel>("lblCurStatusValue", TabSheet2);
    bitbtnDownloadBMP = NewDialogButton("bitbtnDownloadBMP", TabSheet2);
    bitbtnCancelBMP = NewDialogButton("bitbtnCancelBMP", TabSheet2);
    bitbtnClose = NewCloseButton(this);

    probarLoadData->setRange(0, 100);
    probarLoadData->setTextVisible(false);
    mmoInfo->setReadOnly(true);
    lsvRoomList->setColumnCount(2);
    lsvRoomList->setRootIsDecorated(false);
    lsvRoomList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvRoomList->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvRoomList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays on, so an entry moves to its place as soon as its number is set.
    // CheckRoomNOUnique relies on this order.
    lsvRoomList->setSortingEnabled(true);
    lsvRoomList->sortByColumn(RoomNumberColumn, Qt::AscendingOrder);
    // A click on the header could otherwise change the sort order and part equal numbers from each
    // other.
    lsvRoomList->header()->setSectionsClickable(false);

    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    KeepListColumnsFitted(lsvRoomList, {0.35, 0.63});
    FillDownloadAddressCombo(cboIP);
    ShowProgress(0);
    PageControl1->setCurrentWidget(TabSheet1);

    // clicked comes from the user only, so the setChecked calls below do not open or close the
    // connection again.
    connect(chkConnect, &QCheckBox::clicked, this, &TfrmTSDownloadPC::chkConnectClick);
    // The handlers take no arguments, so one table and one loop connect them all; a new button
    // needs only a row here.
    const std::pair<QPushButton*, void (TfrmTSDownloadPC::*)()> buttons[] = {
        {bitbtnRefreshIP, &TfrmTSDownloadPC::bitbtnRefreshIPClick},
        {bitbtnReadRoom, &TfrmTSDownloadPC::bitbtnReadRoomClick},
        {bitbtnCancel, &TfrmTSDownloadPC::bitbtnCancelClick},
        {bitbtnDownload, &TfrmTSDownloadPC::bitbtnDownloadClick},
        {bitbtnCancelDownload, &TfrmTSDownloadPC::bitbtnCancelDownloadClick},
        {bibbtnReadList, &TfrmTSDownloadPC::bibbtnReadListClick},
        {bitbtnCancelReadRoomList, &TfrmTSDownloadPC::bitbtnCancelReadRoomListClick},
        {bitbtnModifyCurRoomNO, &TfrmTSDownloadPC::bitbtnModifyCurRoomNOClick},
        {bitbtnRemoveRoom, &TfrmTSDownloadPC::bitbtnRemoveRoomClick},
        {bitbtnUpdateRoomList, &TfrmTSDownloadPC::bitbtnUpdateRoomListClick},
        {bitbtnCancelUpdate, &TfrmTSDownloadPC::bitbtnCancelUpdateClick},
        {bitbtnDownloadBMP, &TfrmTSDownloadPC::bitbtnDownloadBMPClick},
        {bitbtnCancelBMP, &TfrmTSDownloadPC::bitbtnCancelBMPClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
    // A double click does the same as the button; the signal's item and column are dropped, and
    // the handler takes the tree's current item.
    connect(lsvRoomList, &QTreeWidget::itemDoubleClicked, this, &TfrmTSDownloadPC::bitbtnModifyCurRoomNOClick);
    // Lets eventFilter see a press on the room box before the box opens its list.
    cboRoom->installEventFilter(this);
    // The box shows the connection, whoever opened it: the box itself or a room download that found it closed.
    connect(link_, &TTouchScreenLink::Connecting, this, [this] {
        chkConnect->setChecked(true);
        Log(GetLanguageText("frmTSDownloadPC", "00764"));
    });
    // The address label is filled only once the connection stands, with the entry chosen at that
    // moment.
    connect(link_, &TTouchScreenLink::Connected, this, [this] {
        lblCurStatusValue->setText(GetLanguageText("frmTSDownloadPC", "00765"));
        lblCurIPInfoInSysSetupValue->setText(cboIP->currentText());
    });
    connect(link_, &TTouchScreenLink::Disconnected, this, [this] {
        chkConnect->setChecked(false);
        lblCurStatusValue->setText(GetLanguageText("frmTSDownloadPC", "00763"));
        Log(GetLanguageText("frmTSDownloadPC", "00763"));
    });
    connect(link_, &TTouchScreenLink::SocketError, this, [this](const QString& reason) {
        chkConnect->setChecked(false);
        lblCurStatusValue->setText(GetLanguageText("frmTSDownloadPC", "00766"));
        Log(GetLanguageText("frmTSDownloadPC", "00766") + QStringLiteral(" ") + reason);
    });
    connect(link_, &TTouchScreenLink::LogLine, this, &TfrmTSDownloadPC::Log);
    connect(link_, &TTouchScreenLink::Progress, this, &TfrmTSDownloadPC::ShowProgress);
    connect(link_, &TTouchScreenLink::ScreenRefused, this, &TfrmTSDownloadPC::ScreenRefused);
    connect(link_, &TTouchScreenLink::Finished, this, &TfrmTSDownloadPC::LinkFinished);
}

TfrmTSDownloadPC::~TfrmTSDownloadPC()
{
    // A set runningButton_ means that the application's override cursor is still this window's;
    // without this it would stay after the window is gone.
    if (runningButton_)
        QApplication::restoreOverrideCursor();
}

void TfrmTSDownloadPC::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmTSDownloadPC", "05630"));
    // The tabs are named by position, so this must match the order of the addTab calls in the
    // constructor.
    PageControl1->setTabText(0, GetLanguageText("frmSetTSIcon", "00026"));
    PageControl1->setTabText(1, GetLanguageText("frmSetTSIcon", "00027"));
    lsvRoomList->setHeaderLabels(
        {GetLanguageText("frmTSDownloadPC", "05647"), GetLanguageText("frmTSDownloadPC", "05648")});
}

void TfrmTSDownloadPC::resizeEvent(QResizeEvent* event)
{
    TZanFormOf<QDialog>::resizeEvent(event);
    // The label's top edge serves as the margin on all sides of the bar. With the label at x 400,
    // y 4 and a panel 30 high, the bar starts at 4, 4 and is 392 wide and 22 high, ending 4 before
    // the label. A very small panel gives 0, not a negative size.
    const int margin = lblProgressValue->y();
    probarLoadData->setGeometry(margin, margin, std::max(0, lblProgressValue->x() - 2 * margin),
                                std::max(0, Panel1->height() - 2 * margin));
}

void TfrmTSDownloadPC::reject()
{
    // The operation is cancelled and the connection closed before the dialog is dismissed, so
    // nothing goes on transferring behind a closed window. Esc and the window frame come through
    // here too, as QDialog turns both into a reject.
    chkConnect->setChecked(false);
    link_->Cancel();
    link_->Close();
    TZanFormOf<QDialog>::reject();
}

bool TfrmTSDownloadPC::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse press or Alt+Down, the usual ways to open a combo box. The event is cast to a key
    // event only after its type has been checked.
    const bool opens = event->type() == QEvent::MouseButtonPress
                       || (event->type() == QEvent::KeyPress
                           && static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::AltModifier)
                           && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down);
    // An empty room box reads the list from the screen instead of opening an empty popup. While
    // that read runs, bitbtnReadRoom is disabled, so further presses start no second one; once
    // rooms are listed, the box opens as usual.
    if (watched == cboRoom && opens && cboRoom->count() == 0 && bitbtnReadRoom->isEnabled()) {
        bitbtnReadRoomClick();
        // The press is consumed, so the box does not open while the names are still on their way.
        return true;
    }
    return TZanFormOf<QDialog>::eventFilter(watched, event);
}

void TfrmTSDownloadPC::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

void TfrmTSDownloadPC::Log(const QString& line)
{
    mmoInfo->appendPlainText(line);
}

bool TfrmTSDownloadPC::IsAddressChosen()
{
    if (!cboIP->currentText().trimmed().isEmpty())
        return true;
    Say(GetLanguageText("frmTSDownloadPC", "05649"));
    return false;
}

void TfrmTSDownloadPC::ShowProgress(int percent)
{
    // The percentage is taken as given; the bar's range is 0 to 100.
    probarLoadData->setValue(percent);
    lblProgressValue->setText(QString::number(percent) + '%');
}

// ---- Connection ------------------------------------------------------------------------------------------

void TfrmTSDownloadPC::chkConnectClick()
{
    if (!IsAddressChosen()) {
        // The click has already ticked the box, so the tick is taken back when there is no address
        // to connect to.
        chkConnect->setChecked(false);
        return;
    }
    if (!chkConnect->isChecked()) {
        link_->Close();
        Log(GetLanguageText("frmTSDownloadPC", "00763"));
        return;
    }
    const QString host = TTouchScreenLink::DownloadHostOf(cboIP->currentText());
    // The host is set even when it is empty, but Open is then not called: the test of host comes
    // first. An entry without a usable host and a failed Open give the same message.
    link_->SetHost(host);
    if (host.isEmpty() || !link_->Open()) {
        chkConnect->setChecked(false);
        Say(GetLanguageText("frmTSDownloadPC", "05649"));
    }
}

void TfrmTSDownloadPC::bitbtnRefreshIPClick()
{
    QWidget* addresses = CreateRegisteredForm(QStringLiteral("frmTSIP"), this);
    if (!addresses) {
        ShowFormNotAvailable(QStringLiteral("frmTSIP"));
        return;
    }
    // The dialog deletes itself when it closes, so the pointer must not be used after exec.
    addresses->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(addresses))
        dialog->exec();
    // Refilled after the address window has closed, so that changed addresses can be chosen at
    // once.
    FillDownloadAddressCombo(cboIP);
}

// ---- Operations ------------------------------------------------------------------------------------------

void TfrmTSDownloadPC::OperationEnded()
{
    // runningButton_ doubles as the mark that an operation holds the cursor. Returning when it is
    // null makes repeated calls harmless and restores the cursor exactly once per operation.
    if (!runningButton_)
        return;
    runningButton_->setEnabled(true);
    runningButton_ = nullptr;
    QApplication::restoreOverrideCursor();
}

// Shared by both readers of the room list: the room choice on top and the editable list. The two
// differ in the message shown without a connection, in the button that is locked, and in where the
// result goes.
void TfrmTSDownloadPC::StartRoomListRead(TRoomListTarget target, QPushButton* button)
{
    if (!IsAddressChosen())
        return;
    if (!chkConnect->isChecked()) {
        Say(target == TRoomListTarget::RoomChoice ? GetLanguageText("frmTSDownloadPC", "05651")
                                                  : GetLanguageText("frmTSDownloadPC", "05661"));
        return;
    }
    // The link runs the same operation for both targets and its result does not tell them apart,
    // so LinkFinished looks here to decide which control to fill.
    listTarget_ = target;
    if (!link_->ReadRoomList())
        return;
    // Set only after the link has accepted the read. A refused start leaves the button enabled and
    // the cursor as it was.
    runningButton_ = button;
    button->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfrmTSDownloadPC::bitbtnReadRoomClick()
{
    StartRoomListRead(TRoomListTarget::RoomChoice, bitbtnReadRoom);
}

void TfrmTSDownloadPC::bibbtnReadListClick()
{
    // Emptied up front, so that entries of an earlier read are not taken for the new ones while
    // the list is being fetched.
    lsvRoomList->clear();
    StartRoomListRead(TRoomListTarget::RoomList, bibbtnReadList);
}

void TfrmTSDownloadPC::bitbtnCancelClick()
{
    if (!IsAddressChosen())
        return;
    if (!chkConnect->isChecked()) {
        Say(GetLanguageText("frmTSDownloadPC", "05651"));
        return;
    }
    // The link is only told to stop. Button and cursor are released in LinkFinished, the common
    // end of all operations.
    link_->Cancel();
}

void TfrmTSDownloadPC::bitbtnCancelReadRoomListClick()
{
    link_->Cancel();
}

void TfrmTSDownloadPC::bitbtnCancelDownloadClick()
{
    // The transfer goes on while the question is open. stopQuestion_ lets LinkFinished withdraw
    // the question if the transfer ends first.
    if (AskYesNo(this, GetLanguageText("frmTSDownloadPC", "05660"), windowTitle(), stopQuestion_))
        link_->Cancel();
}

void TfrmTSDownloadPC::bitbtnCancelUpdateClick()
{
    link_->Cancel();
}

void TfrmTSDownloadPC::bitbtnCancelBMPClick()
{
    if (AskYesNo(this, GetLanguageText("frmTSDownloadPC", "05660"), windowTitle(), stopQuestion_))
        link_->Cancel();
}

// Fills the room box or the list from the received file, not from the link's result. The control
// is emptied before the file is judged, so after a missing or empty file it shows no old rooms.
void TfrmTSDownloadPC::ShowRoomList(TRoomListTarget target)
{
    bool found = false;
    const QByteArray bytes =
        ReadWholeFile(FindDesignerFile(UserFile::DesignerReceivedFiles, RoomListFileName), &found);
    if (target == TRoomListTarget::RoomChoice)
        cboRoom->clear();
    else
        lsvRoomList->clear();
    if (!found) {
        Say(GetLanguageText("frmTSDownloadPC", "05656"));
        return;
    }
    // A file with nothing but spaces and line ends counts as empty and gets its own message.
    if (bytes.trimmed().isEmpty()) {
        Say(GetLanguageText("2006-09-09", "00006"));
        return;
    }
    // The room box takes the names only, because a room is downloaded by its name; the list takes
    // the numbers as well, for editing and sending back.
    for (const TScreenRoom& room : ScreenListFiles::ParseRoomList(bytes)) {
        if (target == TRoomListTarget::RoomChoice)
            cboRoom->addItem(room.Name);
        else
            AddRoomListEntry(QString::number(room.Number), room.Name);
    }
}

void TfrmTSDownloadPC::AddRoomListEntry(const QString& number, const QString& name)
{
    // The item joins the tree at once, with no number yet; setting the number below makes the
    // sorted tree move it to its place.
    auto* item = new TRoomListEntryItem(lsvRoomList);
    item->setText(RoomNumberColumn, number);
    item->setText(RoomNameColumn, name);
}

void TfrmTSDownloadPC::bitbtnDownloadClick()
{
    // The trimmed name is used throughout: for the search in the project, for the request to the
    // screen and for storing the room.
    const QString room = cboRoom->currentText().trimmed();
    if (room.isEmpty()) {
        Say(GetLanguageText("frmTSDownloadPC", "05650"));
        return;
    }
    // The old room stays until the new one has arrived whole; only then is it replaced, in one transaction.
    const std::optional<int> existing = RoomDownloadStore::RoomOfName(room);
    if (existing && !AskYesNo(this, GetLanguageText("frmTSDownloadPC", "05658"), windowTitle()))
        return;
    // The download connects to the chosen screen when the box has not.
    if (!link_->IsOpen()) {
        // Only a closed link is given the chosen address; an open connection is used as it stands.
        link_->SetHost(TTouchScreenLink::DownloadHostOf(cboIP->currentText()));
        if (link_->Host().isEmpty()) {
            Say(GetLanguageText("frmTSDownloadPC", "05649"));
            return;
        }
    }
    // Name and replaced room are noted for StoreDownloadedRoom, which runs when the transfer is
    // over. By then the choice in the box may have changed.
    downloadingRoom_ = room;
    replacedRoom_ = existing;
    if (!link_->DownloadRoom(room))
        return;
    runningButton_ = bitbtnDownload;
    bitbtnDownload->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The bar may still show the end of an earlier transfer.
    ShowProgress(0);
}

// Compares neighbours only, which is enough because the list is sorted by number and equal numbers
// stand together: in 1, 2, 2, 5 the second and third rows match. The texts are compared, so
// numbers must be stored in plain form, without leading zeros. An empty list or a single room
// passes.
bool TfrmTSDownloadPC::CheckRoomNOUnique()
{
    for (int row = 0; row + 1 < lsvRoomList->topLevelItemCount(); ++row) {
        if (lsvRoomList->topLevelItem(row)->text(RoomNumberColumn)
            == lsvRoomList->topLevelItem(row + 1)->text(RoomNumberColumn)) {
            Say(GetLanguageText("frmTSDownloadPC", "05663"));
            return false;
        }
    }
    return true;
}

void TfrmTSDownloadPC::bitbtnModifyCurRoomNOClick()
{
    QTreeWidgetItem* item = lsvRoomList->currentItem();
    // The current item can remain current without being selected, so both are checked; the user
    // should see which room is changed.
    if (!item || !item->isSelected()) {
        Say(GetLanguageText("frmTSDownloadPC", "05662"));
        return;
    }
    if (item->text(RoomNumberColumn).isEmpty())
        return;
    TfrmEditRoomListNO dialog(this);
    dialog.ReceiveValueFrmSrcForm(item->text(RoomNumberColumn), item->text(RoomNameColumn));
    if (dialog.exec() != QDialog::Accepted || !dialog.NewRoomNO())
        return;
    // The number goes through an integer, so its text gets the plain form that CheckRoomNOUnique
    // compares: "007" would become "7". A duplicate is accepted here and only stops the later
    // update.
    item->setText(RoomNumberColumn, QString::number(dialog.NewRoomNO()->toLongLong()));
    lsvRoomList->sortItems(RoomNumberColumn, Qt::AscendingOrder);
}

void TfrmTSDownloadPC::bitbtnRemoveRoomClick()
{
    QTreeWidgetItem* item = lsvRoomList->currentItem();
    if (!item || !item->isSelected())
        return;
    // Deleting the item also takes it out of the tree. The room leaves only this list; the screen
    // learns of it when the list is sent by bitbtnUpdateRoomListClick.
    if (AskYesNo(this, GetLanguageText("frmTSDownloadPC", "05668"), windowTitle()))
        delete item;
}

void TfrmTSDownloadPC::bitbtnUpdateRoomListClick()
{
    // Duplicate numbers are refused before the file is touched, so the received list stays as it
    // was.
    if (!CheckRoomNOUnique())
        return;
    const QString path = FindDesignerFile(UserFile::DesignerReceivedFiles, RoomListFileName);
    // The update overwrites the file that an earlier read left in the folder for received files;
    // without one there is no list to send back.
    if (path.isEmpty()) {
        Say(GetLanguageText("frmTSDownloadPC", "05664"));
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frmTSDownloadPC", "05665"), windowTitle()))
        return;
    QList<TScreenRoom> rooms;
    for (int row = 0; row < lsvRoomList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lsvRoomList->topLevelItem(row);
        rooms.append({item->text(RoomNumberColumn).toInt(), item->text(RoomNameColumn)});
    }
    // The edited list is written first, because the link is given the path of the file and not the
    // rooms. If writing fails, nothing is sent.
    if (QString why; !WriteWholeFile(path, ScreenListFiles::RoomListFile(rooms), &why)) {
        Say(GetLanguageText("frmTSDownloadPC", "00760").replace('%', why));
        return;
    }
    if (!link_->UpdateRoomList(path))
        return;
    runningButton_ = bitbtnUpdateRoomList;
    bitbtnUpdateRoomList->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfrmTSDownloadPC::bitbtnDownloadBMPClick()
{
    if (!IsAddressChosen())
        return;
    if (!chkConnect->isChecked()) {
        Say(GetLanguageText("frmTSDownloadPC", "05651"));
        return;
    }
    // The pictures are not stored as part of this call: StoreDownloadedIcons takes them from the
    // link's result once the download is complete.
    if (!link_->DownloadIcons())
        return;
    runningButton_ = bitbtnDownloadBMP;
    bitbtnDownloadBMP->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// ---- What the link reports -------------------------------------------------------------------------------

void TfrmTSDownloadPC::ScreenRefused(TScreenRefusal refusal)
{
    // Each refusal has its own text. LinkFinished leaves out its general message for this outcome,
    // so the user is told once.
    switch (refusal) {
    case TScreenRefusal::ErrorSend:
        Say(GetLanguageText("frmTSDownloadPC", "05652"));
        break;
    case TScreenRefusal::Error:
        Say(GetLanguageText("frmTSDownloadPC", "05653"));
        break;
    case TScreenRefusal::NoThanks:
        Say(GetLanguageText("frmTSDownloadPC", "05654"));
        break;
    }
}

void TfrmTSDownloadPC::LinkFinished(const TLinkResult& result)
{
    // A question whether to stop it has nothing left to stop.
    stopQuestion_.Withdraw();
    // A time-out or cancel closes the connection, also one still being made (which tells no disconnection).
    chkConnect->setChecked(link_->IsOpen());
    // Button and cursor are released before the messages below, which wait for the user.
    OperationEnded();
    const bool completed = result.Outcome == TLinkOutcome::Completed;
    // Time-outs, bad replies and the like are told here with the link's reason. A cancel was the
    // user's own wish, and ScreenRefused has already told a refusal.
    if (!completed && result.Outcome != TLinkOutcome::Cancelled && result.Outcome != TLinkOutcome::ScreenRefused)
        Say(GetLanguageText("frmTSDownloadPC", "00760").replace('%', result.Detail));
    switch (result.Operation) {
    case TLinkOperation::RoomListRead:
        // The list shows whatever the file holds, also after a cancel; the room choice only a whole list.
        if (completed || listTarget_ == TRoomListTarget::RoomList)
            ShowRoomList(listTarget_);
        break;
    // An incomplete room is dropped, so a room of the same name in the project stays as it is.
    case TLinkOperation::RoomDownload:
        if (completed)
            StoreDownloadedRoom(result);
        break;
    case TLinkOperation::RoomListUpdate:
        if (completed)
            Say(GetLanguageText("frmTSDownloadPC", "05655"));
        break;
    case TLinkOperation::IconDownload:
        if (completed)
            StoreDownloadedIcons(result);
        break;
    // Operations that this window does not start need no step of their own.
    default:
        break;
    }
}

void TfrmTSDownloadPC::StoreDownloadedRoom(const TLinkResult& result)
{
    // The form follows what the link found out about the screen, because the received
    // configuration must be read in the way that kind of screen writes it.
    const RoomDownloadStore::TConfigForm form =
        result.IsIniScreen ? RoomDownloadStore::TConfigForm::Ini : RoomDownloadStore::TConfigForm::Text;
    if (!RoomDownloadStore::StoreReceivedRoom(downloadingRoom_, result.RoomConfig, result.RoomPicture, form,
                                              replacedRoom_)) {
        Say(GetLanguageText("frmTSDownloadPC", "00761"));
        return;
    }
    // The bar is set to 100 only after the room has been stored; when storing fails, it stays
    // where the transfer left it.
    ShowProgress(100);
    isRoomDownloaded_ = true;
    Say(GetLanguageText("frmTSDownloadPC", "05659"));
}

void TfrmTSDownloadPC::StoreDownloadedIcons(const TLinkResult& result)
{
    // A list without a single line would empty the library: it counts as no list.
    const bool found = !result.IconList.trimmed().isEmpty();
    QList<RoomDownloadStore::TReceivedIconPicture> pictures;
    for (const TReceivedScreenFile& picture : result.IconPictures)
        pictures.append({picture.Name, picture.Bytes});
    // found is tested first, so StoreReceivedIcons is not called with an empty list, and the
    // messages below can tell a missing list from a failed store.
    const bool stored = found && RoomDownloadStore::StoreReceivedIcons(result.IconList, pictures);
    if (!found)
        Say(GetLanguageText("frmTSDownloadPC", "05669"));
    else if (!stored)
        Say(GetLanguageText("frmTSDownloadPC", "00762"));
    // The designer shows the new icons on its tool bar and in the open room.
    if (auto* designer = qobject_cast<TfrmEditImage*>(parentWidget())) {
        if (stored)
            designer->LoadIconToolBar();
        designer->lsvRoomsSelectItem();
    }
    // Success is told last, when the designer behind the message already shows the new icons.
    if (stored)
        Say(GetLanguageText("frmTSDownloadPC", "05659"));
}

void RegisterTSDownloadWindow()
{
    RegisterFormOf<TfrmTSDownloadPC>(QStringLiteral("frmTSDownloadPC"));
}
