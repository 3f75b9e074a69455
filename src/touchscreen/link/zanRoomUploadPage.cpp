/*
 * Lets the user pick a room and starts or cancels the uploads of a room, the timer file and the
 * icons. FillRooms loads the list and clears the choice; cboRoomClick then stores the chosen room
 * in roomID_ and roomPicName_, which the room upload reads. Each upload click goes through its
 * checks and questions and, when none of them stops it, calls the host's RunTransfer with the kind
 * of upload and the cancel button that belongs to it. The page keeps only a reference to the host,
 * which must live as long as the page is used.
 */
#include "touchscreen/link/zanRoomUploadPage.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomNames.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/link/zanUploadChecks.h"
#include "touchscreen/link/zanUploadHost.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The label loses the picture's extension, so each entry carries the RoomID and the full picture
// name as item data under these two roles.
enum : int { RoomIDRole = Qt::UserRole, RoomPicNameRole };

// The timer file in the designer's Timer folder.
const QString TimerFileName = QStringLiteral("TIMER");

} // namespace

TRoomUploadPage::TRoomUploadPage(IUploadHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("TabSheet1"));
    pages->addTab(this, QString());
    lblRoom = NewControl<QLabel>("lblRoom", this);
    cboRoom = NewControl<QComboBox>("cboRoom", this);
    bitbtnCreateCfgAndUpload = NewDialogButton("bitbtnCreateCfgAndUpload", this);
    bitbtnCancelRoomUpload = NewDialogButton("bitbtnCancelRoomUpload", this);
    bitbtnEditTimerSetup = NewDialogButton("bitbtnEditTimerSetup", this);
    bitbtnCreateTimerAndUpload = NewDialogButton("bitbtnCreateTimerAndUpload", this);
    bitbtnCancelTimerUpload = NewDialogButton("bitbtnCancelTimerUpload", this);
    bitbtnUploadBitmap = NewDialogButton("bitbtnUploadBitmap", this);
    bitbtnCancel = NewDialogButton("bitbtnCancel", this);

    // `activated` is sent only when the user picks an entry, so an index set from code does not
    // change the chosen room.
    connect(cboRoom, &QComboBox::activated, this, &TRoomUploadPage::cboRoomClick);
    connect(bitbtnCreateCfgAndUpload, &QPushButton::clicked, this, &TRoomUploadPage::bitbtnCreateCfgAndUploadClick);
    connect(bitbtnCancelRoomUpload, &QPushButton::clicked, this, &TRoomUploadPage::bitbtnCancelRoomUploadClick);
    connect(bitbtnEditTimerSetup, &QPushButton::clicked, this, &TRoomUploadPage::bitbtnEditTimerSetupClick);
    connect(bitbtnCreateTimerAndUpload, &QPushButton::clicked, this,
            &TRoomUploadPage::bitbtnCreateTimerAndUploadClick);
    connect(bitbtnCancelTimerUpload, &QPushButton::clicked, this, &TRoomUploadPage::bitbtnCancelTimerUploadClick);
    connect(bitbtnUploadBitmap, &QPushButton::clicked, this, &TRoomUploadPage::bitbtnUploadBitmapClick);
    connect(bitbtnCancel, &QPushButton::clicked, this, &TRoomUploadPage::bitbtnCancelClick);
}

// The order matches CancelButtons(): room, timer, icons. The timer setup button is left out since
// it starts no transfer.
QList<QPushButton*> TRoomUploadPage::OperationButtons() const
{
    return {bitbtnCreateCfgAndUpload, bitbtnCreateTimerAndUpload, bitbtnUploadBitmap};
}

QList<QPushButton*> TRoomUploadPage::CancelButtons() const
{
    return {bitbtnCancelRoomUpload, bitbtnCancelTimerUpload, bitbtnCancel};
}

void TRoomUploadPage::FillRooms()
{
    const QSignalBlocker quiet(cboRoom);
    cboRoom->clear();
    for (const TRoomListEntry& room : TRoomStore::ListRooms()) {
        cboRoom->addItem(QString::number(room.RoomID) + QLatin1Char('-') + RoomListLabel(room.RoomPicName));
        cboRoom->setItemData(cboRoom->count() - 1, room.RoomID, RoomIDRole);
        cboRoom->setItemData(cboRoom->count() - 1, room.RoomPicName, RoomPicNameRole);
    }
    // Qt selects the first entry by itself when an empty combo is filled. Index -1 takes that
    // back, and the stored room is cleared with it, so that a room no longer in the list cannot be
    // uploaded.
    cboRoom->setCurrentIndex(-1);
    roomID_.reset();
    roomPicName_.clear();
}

void TRoomUploadPage::cboRoomClick(int index)
{
    // An index out of range keeps the earlier choice.
    if (index < 0 || index >= cboRoom->count())
        return;
    roomID_ = cboRoom->itemData(index, RoomIDRole).toInt();
    roomPicName_ = cboRoom->itemData(index, RoomPicNameRole).toString();
}

void TRoomUploadPage::bitbtnEditTimerSetupClick()
{
    OpenMenuWindow({.FormName = QStringLiteral("frmEditTouchScreen"), .Mode = TWindowOpenMode::Modal}, window());
}

void TRoomUploadPage::bitbtnCreateCfgAndUploadClick()
{
    // The room is checked last, so a user who has chosen none answers the question first and then
    // gets the message.
    if (!host_.CheckIPAndPort() || !host_.Ask(GetLanguageText("frmPCToTouchScreen", "05593")))
        return;
    if (!roomID_) {
        host_.Say(GetLanguageText("other", "00743"));
        return;
    }
    host_.RunTransfer({.Kind = TUploadKind::Room, .RoomID = *roomID_, .RoomPicName = roomPicName_},
                      bitbtnCancelRoomUpload);
}

void TRoomUploadPage::bitbtnCreateTimerAndUploadClick()
{
    if (!host_.Ask(GetLanguageText("frmPCToTouchScreen", "05606")) || !host_.CheckIPAndPort())
        return;
    // Answering no keeps the timer file as it is: nothing is written or sent, and the buttons stay as they were.
    const bool timerExists = !FindDesignerFile(UserFile::DesignerTimer, TimerFileName).isEmpty();
    if (timerExists && !host_.Ask(GetLanguageText("frmPCToTouchScreen", "05592")))
        return;
    host_.RunTransfer({.Kind = TUploadKind::Timer}, bitbtnCancelTimerUpload);
}

void TRoomUploadPage::bitbtnUploadBitmapClick()
{
    // The icon files are checked before the question, so the user is not asked about an upload
    // that this check would stop.
    if (!host_.CheckIPAndPort() || !CheckIconFilesInDB() || !host_.Ask(GetLanguageText("frmPCToTouchScreen", "05620")))
        return;
    host_.RunTransfer({.Kind = TUploadKind::Icons}, bitbtnCancel);
}

void TRoomUploadPage::bitbtnCancelRoomUploadClick()
{
    // CancelTransfer is not told which upload to stop, so this handler and the two below do the
    // same for different buttons.
    if (host_.AskToStop(GetLanguageText("frmPCToTouchScreen", "05607")))
        host_.CancelTransfer();
}

void TRoomUploadPage::bitbtnCancelTimerUploadClick()
{
    if (host_.AskToStop(GetLanguageText("frmPCToTouchScreen", "05607")))
        host_.CancelTransfer();
}

void TRoomUploadPage::bitbtnCancelClick()
{
    if (host_.AskToStop(GetLanguageText("frmPCToTouchScreen", "05607")))
        host_.CancelTransfer();
}
