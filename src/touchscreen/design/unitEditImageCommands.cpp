// The room designer's commands that open other windows by name (each made with the designer as its owner, so
// that it takes input while the modal designer runs) and the commands on the room and its objects that ask first.

#include "touchscreen/design/unitEditImage.h"

#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerWindowEntries.h"
#include "touchscreen/design/zanObjectImage.h"
#include "touchscreen/design/zanRoomNames.h"
#include "touchscreen/pictures/zanRoomPictures.h"
#include "ui/forms/zanFormOnPage.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTreeWidget>

// Creates the window by its registered name and runs it. A QDialog blocks in exec() until it
// closes, so the caller's next line sees what the user did; any other widget is only shown and the
// call returns at once. True means the window was opened, not that the user accepted it: the
// result of exec() is dropped.
bool TfrmEditImage::ShowModalWindow(const QString& formName, const std::function<void(QWidget&)>& prepare)
{
    QWidget* window = CreateRegisteredForm(formName, this);
    if (!window) {
        ShowFormNotAvailable(formName);
        return false;
    }
    // The designer is the parent and would otherwise keep every closed window until it is
    // destroyed itself. After exec() the dialog is therefore gone, and neither this method nor a
    // caller may touch it again.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A plain widget with a parent would be drawn inside the designer; this flag makes it a
    // top-level window.
    window->setWindowFlag(Qt::Window);
    window->setWindowModality(Qt::ApplicationModal);
    // Must come before exec(), which does not return until the dialog closes; the values would
    // otherwise arrive too late.
    if (prepare)
        prepare(*window);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return true;
    }
    window->show();
    return true;
}

QString TfrmEditImage::OpenRoomName() const
{
    // Derived from the picture name at each call; empty when no room is open.
    return openRoom_ ? RoomNameFromPicture(openRoom_->RoomPicName) : QString();
}

void TfrmEditImage::OpenBackupWindow(bool backup)
{
    ShowBackupWindowOnPage(backup ? TBackupWindow::Backup : TBackupWindow::Restore, BackupTouchScreenPage, this);
}

void TfrmEditImage::mnuitemOpenNewClick()
{
    // Works without an open room, unlike the change of picture below.
    NewRoomFromPicture(*this);
}

void TfrmEditImage::mnuitemAlterRoomPicClick()
{
    if (!NeedOpenRoom(GetLanguageText("frmEditImage", "05332")))
        return;
    NewPictureForRoom(*this);
}

void TfrmEditImage::mnuitemEditTiimerClick()
{
    ShowModalWindow(QStringLiteral("frmEditTouchScreen"));
}

void TfrmEditImage::mnuitemPCToTouchClick()
{
    ShowModalWindow(QStringLiteral("frmPCToTouchScreen"));
}

void TfrmEditImage::mnuitemDownloadClick()
{
    // The download may have made rooms: the list shows them afterwards.
    if (ShowModalWindow(QStringLiteral("frmTSDownloadPC")))
        bitbtnSearchRoomClick();
}

void TfrmEditImage::mnuitemSetIconClick()
{
    // Cleared first, so that a true left by an earlier window cannot cause a reload here. The same
    // pattern guards the icon and room name commands below.
    IsHadSaved = false;
    if (ShowModalWindow(QStringLiteral("frmSetTSIcon")) && IsHadSaved)
        LoadIconToolBar();
}

void TfrmEditImage::bitbtnSetQueClick()
{
    if (!NeedOpenRoom(GetLanguageText("frmEditImage", "05332")))
        return;
    // The lambda dereferences openRoom_, which the check above guarantees; it runs inside
    // ShowModalWindow, before the user can change anything.
    ShowModalWindow(QStringLiteral("frmEditImageQue"), [this](QWidget& window) {
        // A window without this interface still opens, just without the room's values.
        if (auto* entry = dynamic_cast<IRoomWindowEntry*>(&window))
            entry->ReceiveValueFrmSrcForm(openRoom_->RoomID, OpenRoomName());
    });
}

void TfrmEditImage::pomnuitemSetLampPropertyClick()
{
    if (!NeedOpenRoom(GetLanguageText("frmEditImage", "05332")))
        return;
    // The side panel shows the last object of a room just opened, which nobody pressed: say what is needed.
    if (!currentLamp_) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05352"));
        return;
    }
    ReleaseToolButtons();
    ShowModalWindow(QStringLiteral("frmEditAllLamp"), [this](QWidget& window) {
        if (auto* entry = dynamic_cast<IEditAllLampEntry*>(&window))
            entry->ReceiveValueFrmSrcForm(openRoom_->RoomID, OpenRoomName(), true, *currentLamp_);
    });
}

void TfrmEditImage::pomnuitemSetAllLampPropertyClick()
{
    if (!NeedOpenRoom(GetLanguageText("frmEditImage", "05332")))
        return;
    // Same window as for a single object, told apart by the false flag. With no current object 0
    // is passed, which is also a valid image index, so the number alone does not say whether one
    // was pressed.
    ShowModalWindow(QStringLiteral("frmEditAllLamp"), [this](QWidget& window) {
        if (auto* entry = dynamic_cast<IEditAllLampEntry*>(&window))
            entry->ReceiveValueFrmSrcForm(openRoom_->RoomID, OpenRoomName(), false, currentLamp_.value_or(0));
    });
}

void TfrmEditImage::pomnuitemModifyIconOfCurObjectClick()
{
    if (!openRoom_ || !currentLamp_)
        return;
    IsHadSaved = false;
    const bool shown = ShowModalWindow(QStringLiteral("frmModifyIconOfCurObject"), [this](QWidget& window) {
        if (auto* entry = dynamic_cast<IModifyObjectIconEntry*>(&window))
            entry->ReceiveValueFrmSrcForm(openRoom_->RoomID, OpenRoomName(),
                                          TRoomStore::ObjectIconID(openRoom_->RoomID, *currentLamp_), *currentLamp_);
    });
    // Opening the room again renumbers its objects, so the current object is lost here.
    if (shown && IsHadSaved)
        ShowRoomObjects();
}

void TfrmEditImage::pomnuitemEditRoomRemarkClick()
{
    if (!NeedOpenRoom(GetLanguageText("2006-09-09", "00002")))
        return;
    IsHadSaved = false;
    const bool shown = ShowModalWindow(QStringLiteral("frmEditRoomName"), [this](QWidget& window) {
        if (auto* entry = dynamic_cast<IRoomWindowEntry*>(&window))
            entry->ReceiveValueFrmSrcForm(openRoom_->RoomID, OpenRoomName());
    });
    if (shown && IsHadSaved)
        bitbtnSearchRoomClick();
}

void TfrmEditImage::pomnuitemDeleteLampClick()
{
    if (!openRoom_ || !currentLamp_)
        return;
    if (!AskYesNo(this, GetLanguageText("frmEditImage", "05339")))
        return;
    ReleaseToolButtons();
    // The store goes first: if it refuses, the image stays visible and the object stays current.
    if (!TRoomStore::DeleteObject(openRoom_->RoomID, *currentLamp_))
        return;
    // The others keep their numbers until the room is opened again; the hidden image keeps its place in the
    // array, so the next object placed takes the next number.
    if (TObjectImage* image = images_.value(*currentLamp_))
        image->hide();
    // Reset only after the lookup above, which uses the number as index. Example: with images 0, 1
    // and 2, deleting 1 leaves three entries, so the next object becomes 3.
    currentLamp_.reset();
    imgRoomClick();
}

void TfrmEditImage::N6Click()
{
    // Although the whole room is emptied, an object must be current; otherwise nothing happens and
    // no message appears.
    if (!openRoom_ || !currentLamp_)
        return;
    if (!AskYesNo(this, GetLanguageText("TouchScreen", "00003")))
        return;
    ReleaseToolButtons();
    if (!TRoomStore::DeleteAllObjects(openRoom_->RoomID))
        return;
    ClearObjectImages();
    currentLamp_.reset();
    imgRoomClick();
}

void TfrmEditImage::pomnuitemDeleteRoomClick()
{
    pomnuitemDeleteRoom->setEnabled(false);
    TWaitCursor wait;
    // Enables the action again on every way out, including a refused question or a failed delete.
    const auto enableAgain = qScopeGuard([this] { pomnuitemDeleteRoom->setEnabled(true); });
    if (!NeedOpenRoom(GetLanguageText("frmEditImage", "05340")))
        return;
    if (!AskYesNo(this, GetLanguageText("frmEditImage", "05341")))
        return;
    if (!TRoomStore::DeleteRoom(openRoom_->RoomID))
        return;
    // The search text and the selection belong to the old list; they are cleared before it is
    // filled with all rooms, since ShowRooms tries to keep the selected row.
    editRoomPicName->clear();
    lsvRooms->clearSelection();
    CloseRoom();
    ShowRooms(QString());
}
