// The room designer window (see unitEditImage.h): creation, the room list, opening a room, placing, selecting,
// dragging and deleting objects, and the tool bar. The commands that open other windows and the room's own
// commands: unitEditImageCommands.cpp.

#include "touchscreen/design/unitEditImage.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/design/zanObjectImage.h"
#include "touchscreen/design/zanObjectInfo.h"
#include "touchscreen/design/zanRoomNames.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanWindowMenuBar.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The room list's columns.
enum RoomColumn { RoomIDColumn = 1, RoomPicNameColumn = 2, RemarkColumn = 3 };

} // namespace

// Creates the controls, lays them out, fills the room list and the tool bar, and only then
// connects the handlers, so that filling them does not set off the user's commands.
TfrmEditImage::TfrmEditImage(QWidget* owner) : TZanFormOf<QDialog>(owner, DesignerFormName)
{
    BuildMenus();
    lblRoomPicName = NewControl<QLabel>("lblRoomPicName", this);
    editRoomPicName = NewControl<QLineEdit>("editRoomPicName", this);
    bitbtnSearchRoom = NewControl<QPushButton>("bitbtnSearchRoom", this);
    lsvRooms = NewControl<QTreeWidget>("lsvRooms", this);
    grpImage = NewControl<QFrame>("grpImage", this);
    grpImage->setFrameShape(QFrame::NoFrame);
    imgRoom = NewControl<QLabel>("imgRoom", grpImage);
    imgRoom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A QLabel has no signal for a mouse press, so presses on the room picture are caught in
    // eventFilter.
    imgRoom->installEventFilter(this);
    scrbox = NewControl<QScrollArea>("scrbox", this);
    tobarLamp = NewControl<QToolBar>("tobarLamp", nullptr);
    tobarLamp->setIconSize(QSize(32, 32));
    // The tool bar is created without a parent, as the scroll area takes ownership of the widget
    // it is given.
    scrbox->setWidget(tobarLamp);
    // The scroll area leaves the tool bar's size alone, so LoadIconToolBar has to adjust it after
    // filling it; otherwise icons outside the old size could not be scrolled to.
    scrbox->setWidgetResizable(false);
    toolButtons = new QButtonGroup(this);
    toolButtons->setExclusive(false);   // a pressed button can be released, leaving no tool
    BuildInfoLabels();
    bitbtnSetQue = NewControl<QPushButton>("bitbtnSetQue", this);
    bitbtnClose = NewCloseButton(this);
    // Enter in the search field searches once, through the field alone.
    for (QPushButton* button : {bitbtnSearchRoom, bitbtnSetQue})
        button->setAutoDefault(false);
    stabar = new TWindowStatusBar(this, "stabar", {400}, 0);

    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    // The picture starts at the corner of its frame. Stored object positions count from the
    // picture, so ShowRoomObjects can use them unchanged as positions in grpImage, the parent of
    // both.
    imgRoom->move(0, 0);
    SetUpListView(lsvRooms, {QString(), QStringLiteral("RoomID"), QStringLiteral("RoomPicName"),
                             QStringLiteral("Remark")});
    lsvRooms->setSelectionMode(QAbstractItemView::SingleSelection);
    // A list of room captions: the number, picture name and remark ride along in hidden columns.
    lsvRooms->setHeaderHidden(true);
    for (int column : {RoomIDColumn, RoomPicNameColumn, RemarkColumn})
        lsvRooms->setColumnHidden(column, true);
    // The designer's folders and its shipped icons on first use; without them the list marks every picture
    // missing and the tool bar stays empty, and the status bar says why.
    QString folderError;
    const bool folders = PrepareDesignerFolders(&folderError);
    stabar->SetPanelText(0, folders ? GetLanguageText("frmEditImage", "05410") : folderError);
    // Puts the window into the state without a room, with the picture hidden and the captions
    // empty, before the list is first filled.
    CloseRoom();
    ShowRooms(QString());
    LoadIconToolBar();
    ConnectHandlers();
}

// Creates the menus with empty texts, which SetFormCaptions fills in. It comes first in the
// constructor so that the actions exist for every later step. The two pop-up menus belong to the
// window and are attached elsewhere, one to the room list and the other to each object image.
void TfrmEditImage::BuildMenus()
{
    const auto item = [](QMenu* menu, const char* name) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        return action;
    };
    const auto menu = [](QMenu* owner, const char* name) {
        owner->setObjectName(QLatin1String(name));
        return owner;
    };
    MainMenu = new TWindowMenuBar(this, "MainMenu");
    mnuFile = menu(MainMenu->addMenu(QString()), "mnuFile");
    mnuitemOpenNew = item(mnuFile, "mnuitemOpenNew");
    mnuitemExit = item(mnuFile, "mnuitemExit");
    mnuEdit = menu(MainMenu->addMenu(QString()), "mnuEdit");
    mnuitemEditTiimer = item(mnuEdit, "mnuitemEditTiimer");
    mnuitemAlterRoomPic = item(mnuEdit, "mnuitemAlterRoomPic");
    mnuitemSetLampProperty = item(mnuEdit, "mnuitemSetLampProperty");
    mnuitemDeleteLamp = item(mnuEdit, "mnuitemDeleteLamp");
    mnuitemSetIcon = item(mnuEdit, "mnuitemSetIcon");
    mnuTransfer = menu(MainMenu->addMenu(QString()), "mnuTransfer");
    mnuitemPCToTouch = item(mnuTransfer, "mnuitemPCToTouch");
    mnuitemDownload = item(mnuTransfer, "mnuitemDownload");
    mnuBackup = menu(MainMenu->addMenu(QString()), "mnuBackup");
    mnuitemDataBK = item(mnuBackup, "mnuitemDataBK");
    mnuitemDataRestore = item(mnuBackup, "mnuitemDataRestore");
    pomnuEditLamp = menu(new QMenu(this), "pomnuEditLamp");
    pomnuitemSetLampProperty = item(pomnuEditLamp, "pomnuitemSetLampProperty");
    pomnuitemSetAllLampProperty = item(pomnuEditLamp, "pomnuitemSetAllLampProperty");
    pomnuitemModifyIconOfCurObject = item(pomnuEditLamp, "pomnuitemModifyIconOfCurObject");
    pomnuitemDeleteLamp = item(pomnuEditLamp, "pomnuitemDeleteLamp");
    pomnuitemDeleteAll = item(pomnuEditLamp, "pomnuitemDeleteAll");
    pomnuEditRoom = menu(new QMenu(this), "pomnuEditRoom");
    pomnuitemEditRoomRemark = item(pomnuEditRoom, "pomnuitemEditRoomRemark");
    pomnuitemDeleteRoom = item(pomnuEditRoom, "pomnuitemDeleteRoom");
}

// Each pair is a caption and its value label. A value label added here for an object must also be
// added to ClearObjectCaptions, or it would keep the data of the object before.
void TfrmEditImage::BuildInfoLabels()
{
    const auto pair = [this](QLabel*& caption, QLabel*& value, const char* captionName, const char* valueName) {
        caption = NewControl<QLabel>(captionName, this);
        value = NewControl<QLabel>(valueName, this);
    };
    pair(lblCurRoomID, lblCurRoomIDValue, "lblCurRoomID", "lblCurRoomIDValue");
    pair(lblLampID, lblLampIDValue, "lblLampID", "lblLampIDValue");
    pair(lblX, lblXValue, "lblX", "lblXValue");
    pair(lblY, lblYValue, "lblY", "lblYValue");
    pair(lblSubNetID, lblSubNetIDValue, "lblSubNetID", "lblSubNetIDValue");
    pair(lblDeviceID, lblDeviceIDValue, "lblDeviceID", "lblDeviceIDValue");
    pair(lblChnsID, lblChnsIDValue, "lblChnsID", "lblChnsIDValue");
    pair(lblBright, lblBrightValue, "lblBright", "lblBrightValue");
    pair(lblOnRunTime, lblOnRunTimeValue, "lblOnRunTime", "lblOnRunTimeValue");
    pair(lblOffTime, lblOffTimeValue, "lblOffTime", "lblOffTimeValue");
    pair(lblLampRemark, lblLampRemarkValue, "lblLampRemark", "lblLampRemarkValue");
    pair(lblSwitchID, lblSwitchIDValue, "lblSwitchID", "lblSwitchIDValue");
    pair(lblSwitchStatus, lblSwitchStatusValue, "lblSwitchStatus", "lblSwitchStatusValue");
}

// The entries for an object's settings and its deletion stand in both the menu bar and the pop-up
// menu. They share their texts, the pop-up ones with dots added, so a changed text shows in both
// places.
void TfrmEditImage::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditImage", "05300"));
    const auto dots = [](const QString& text) { return text + QStringLiteral("..."); };
    mnuFile->setTitle(GetLanguageText("frmEditImage", "05301"));
    mnuitemOpenNew->setText(GetLanguageText("frmEditImage", "05302"));
    mnuitemExit->setText(GetLanguageText("frmEditImage", "05303"));
    mnuEdit->setTitle(GetLanguageText("frmEditImage", "05304"));
    mnuitemEditTiimer->setText(GetLanguageText("frmEditImage", "05306"));
    mnuitemAlterRoomPic->setText(GetLanguageText("frmEditImage", "05307"));
    mnuitemSetLampProperty->setText(GetLanguageText("frmEditImage", "05346"));
    mnuitemDeleteLamp->setText(GetLanguageText("frmEditImage", "05347"));
    mnuitemSetIcon->setText(GetLanguageText(QStringLiteral("frmSetTSIcon"), QStringLiteral("00025")));
    mnuTransfer->setTitle(GetLanguageText("frmEditImage", "05308"));
    mnuitemPCToTouch->setText(GetLanguageText("frmEditImage", "05309"));
    mnuitemDownload->setText(GetLanguageText("frmEditImage", "05310"));
    mnuBackup->setTitle(GetLanguageText("frmEditImage", "05311"));
    mnuitemDataBK->setText(GetLanguageText("frmEditImage", "05312"));
    mnuitemDataRestore->setText(GetLanguageText("frmEditImage", "05313"));
    pomnuitemEditRoomRemark->setText(GetLanguageText("frmEditImage", "05344"));
    pomnuitemDeleteRoom->setText(GetLanguageText("frmEditImage", "05345"));
    pomnuitemSetLampProperty->setText(dots(GetLanguageText("frmEditImage", "05346")));
    pomnuitemDeleteLamp->setText(dots(GetLanguageText("frmEditImage", "05347")));
    pomnuitemSetAllLampProperty->setText(GetLanguageText("frmEditImage", "05348"));
    pomnuitemDeleteAll->setText(GetLanguageText("frmEditImage", "05349"));
    pomnuitemModifyIconOfCurObject->setText(GetLanguageText("frmEditImage", "05350"));
}

// A menu entry and its twin in the pop-up menu lead to the same handler, so a command has to work
// from either place and find its object through the window's state.
void TfrmEditImage::ConnectHandlers()
{
    connect(mnuitemExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuitemOpenNew, &QAction::triggered, this, &TfrmEditImage::mnuitemOpenNewClick);
    connect(mnuitemAlterRoomPic, &QAction::triggered, this, &TfrmEditImage::mnuitemAlterRoomPicClick);
    connect(mnuitemEditTiimer, &QAction::triggered, this, &TfrmEditImage::mnuitemEditTiimerClick);
    connect(mnuitemSetLampProperty, &QAction::triggered, this, &TfrmEditImage::pomnuitemSetLampPropertyClick);
    connect(mnuitemDeleteLamp, &QAction::triggered, this, &TfrmEditImage::pomnuitemDeleteLampClick);
    connect(mnuitemSetIcon, &QAction::triggered, this, &TfrmEditImage::mnuitemSetIconClick);
    connect(mnuitemPCToTouch, &QAction::triggered, this, &TfrmEditImage::mnuitemPCToTouchClick);
    connect(mnuitemDownload, &QAction::triggered, this, &TfrmEditImage::mnuitemDownloadClick);
    // One method opens both windows; the flag is true for the backup and false for the restore.
    connect(mnuitemDataBK, &QAction::triggered, this, [this] { OpenBackupWindow(true); });
    connect(mnuitemDataRestore, &QAction::triggered, this, [this] { OpenBackupWindow(false); });
    connect(pomnuitemSetLampProperty, &QAction::triggered, this, &TfrmEditImage::pomnuitemSetLampPropertyClick);
    connect(pomnuitemSetAllLampProperty, &QAction::triggered, this,
            &TfrmEditImage::pomnuitemSetAllLampPropertyClick);
    connect(pomnuitemModifyIconOfCurObject, &QAction::triggered, this,
            &TfrmEditImage::pomnuitemModifyIconOfCurObjectClick);
    connect(pomnuitemDeleteLamp, &QAction::triggered, this, &TfrmEditImage::pomnuitemDeleteLampClick);
    connect(pomnuitemDeleteAll, &QAction::triggered, this, &TfrmEditImage::N6Click);
    connect(pomnuitemEditRoomRemark, &QAction::triggered, this, &TfrmEditImage::pomnuitemEditRoomRemarkClick);
    connect(pomnuitemDeleteRoom, &QAction::triggered, this, &TfrmEditImage::pomnuitemDeleteRoomClick);
    connect(bitbtnSearchRoom, &QPushButton::clicked, this, &TfrmEditImage::bitbtnSearchRoomClick);
    connect(editRoomPicName, &QLineEdit::returnPressed, this, &TfrmEditImage::bitbtnSearchRoomClick);
    connect(bitbtnSetQue, &QPushButton::clicked, this, &TfrmEditImage::bitbtnSetQueClick);
    connect(lsvRooms, &QTreeWidget::itemSelectionChanged, this, &TfrmEditImage::lsvRoomsSelectItem);
    PopUpOnRightClick(lsvRooms, pomnuEditRoom);
    // The cast holds because LoadIconToolBar adds only QToolButton objects to the group. A
    // released button clears the tool only if no other button is down.
    connect(toolButtons, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* button, bool down) {
        if (down)
            ChooseTool(static_cast<QToolButton*>(button));
        else if (toolButtons->checkedButton() == nullptr)
            tool_.reset();
    });
}

// ---- Room list and opening a room -----------------------------------------------------------------------------

void TfrmEditImage::bitbtnSearchRoomClick()
{
    // Serves both the button and Enter in the field. With an empty field it makes the same call as
    // the constructor does for the first list.
    ShowRooms(editRoomPicName->text().trimmed());
}

// Rebuilds the list and opens the room at the position selected before. If no room was selected,
// none is opened and the window goes to its closed state.
void TfrmEditImage::ShowRooms(const QString& search)
{
    const QList<QTreeWidgetItem*> selected = lsvRooms->selectedItems();
    // The position has to be taken before clear, which deletes the items. It is kept by place and
    // not by room number, so after a room leaves the list the next one moves into the selection.
    const int selectedIndex = selected.isEmpty() ? -1 : lsvRooms->indexOfTopLevelItem(selected.first());
    // clear and setSelected would otherwise run lsvRoomsSelectItem in the middle of the rebuild
    // and open rooms needlessly.
    const QSignalBlocker quiet(lsvRooms);
    lsvRooms->clear();
    const QList<TRoomListEntry> rooms = TRoomStore::ListRooms(search);
    for (const TRoomListEntry& room : rooms) {
        QString caption = GetLanguageText("frmEditImage", "05323") + QString::number(room.RoomID) + QLatin1Char(' ')
                          + GetLanguageText("frmEditImage", "05343") + RoomListLabel(room.RoomPicName);
        // A room whose picture is gone stays listed, so that nothing of it is lost by a renamed file.
        if (room.PictureMissing)
            caption += QStringLiteral(" ") + GetLanguageText("frmEditImage", "05351");
        auto* item = new QTreeWidgetItem(lsvRooms);
        item->setText(0, caption);
        // Sub-items count from 0 after the caption, while the column constants count the caption
        // as column 0, hence the minus 1 here and in lsvRoomsSelectItem.
        SetSubItem(item, RoomIDColumn - 1, QString::number(room.RoomID));
        SetSubItem(item, RoomPicNameColumn - 1, room.RoomPicName);
        SetSubItem(item, RemarkColumn - 1, room.Remark);
    }
    if (!rooms.isEmpty()) {
        // Held to the last entry when the list has become shorter: position 5 in a list of 3 rooms
        // selects position 2.
        if (selectedIndex >= 0)
            lsvRooms->topLevelItem(std::min(selectedIndex, int(rooms.size()) - 1))->setSelected(true);
    } else if (!search.isEmpty()) {
        // A search without a hit closes the room and selects the text, ready to be typed over. An
        // empty list without a search shows no message and falls through to the call below, which
        // closes the room as well.
        CloseRoom();
        ShowMessageBox(GetLanguageText("frmEditImage", "05338"));
        editRoomPicName->setFocus();
        editRoomPicName->selectAll();
        return;
    }
    // The selection set quietly above opens its room now, once.
    lsvRoomsSelectItem();
}

// Opens the selected room from the data kept in the item's hidden columns, without asking the
// store for the list again.
void TfrmEditImage::lsvRoomsSelectItem()
{
    TWaitCursor wait;
    const QList<QTreeWidgetItem*> selected = lsvRooms->selectedItems();
    if (selected.isEmpty()) {
        CloseRoom();
        return;
    }
    const QTreeWidgetItem* item = selected.first();
    TRoomListEntry room;
    room.RoomID = SubItem(item, RoomIDColumn - 1).toInt();
    room.RoomPicName = SubItem(item, RoomPicNameColumn - 1);
    room.Remark = SubItem(item, RemarkColumn - 1);
    // Must come before openRoom_ is set, since CloseRoom resets it. ShowRoomObjects then reads the
    // room from openRoom_, so it has to be set by that call.
    CloseRoom();
    openRoom_ = room;
    lblCurRoomIDValue->setText(QString::number(room.RoomID));
    ShowRoomObjects();
}

// Brings the window back to no room and no current object. The chosen tool is left alone, so a
// tool button that is down still serves for the next room opened.
void TfrmEditImage::CloseRoom()
{
    ClearObjectImages();
    openRoom_.reset();
    currentLamp_.reset();
    lblCurRoomIDValue->clear();
    ClearObjectCaptions();
    imgRoom->clear();
    imgRoom->hide();
}

// Slots may be null, as the position in images_ is the object's number and numbers may have gaps;
// deleting a null pointer does nothing. The images are deleted at once, so a plain pointer to one
// must not be used afterwards.
void TfrmEditImage::ClearObjectImages()
{
    for (const QPointer<TObjectImage>& image : images_)
        delete image.data();
    images_.clear();
}

// The room number is not cleared here, because it belongs to the open room and not to an object.
void TfrmEditImage::ClearObjectCaptions()
{
    for (QLabel* value : {lblLampIDValue, lblXValue, lblYValue, lblSubNetIDValue, lblDeviceIDValue, lblChnsIDValue,
                          lblBrightValue, lblOnRunTimeValue, lblOffTimeValue, lblLampRemarkValue, lblSwitchIDValue,
                          lblSwitchStatusValue})
        value->clear();
}

// Needs an open room, since openRoom_ is read without a test. If the picture is missing or cannot
// be read, the room stays open but shows neither picture nor objects.
void TfrmEditImage::ShowRoomObjects()
{
    ClearObjectImages();
    // The objects of the room that was open before are not this room's: none is current until one is pressed.
    currentLamp_.reset();
    ClearObjectCaptions();
    const QString picture = FindDesignerFile(UserFile::DesignerRoomPictures, openRoom_->RoomPicName);
    QString error;
    const QImage image = picture.isEmpty() ? QImage() : ReadDesignerPicture(picture, &error);
    if (image.isNull()) {
        imgRoom->hide();
        ShowMessageBox(picture.isEmpty() ? GetLanguageText("frmEditImage", "05337") : error);
        return;
    }
    // The picture has to be in place before any object is created, as CreateObjectImage keeps each
    // object inside PictureArea, which is measured from this pixmap.
    imgRoom->setPixmap(QPixmap::fromImage(image));
    imgRoom->show();
    // No value means that the objects could not be read, which is different from a room with an
    // empty list; in both cases the picture stays on screen.
    const std::optional<QList<TPlacedObject>> objects = TRoomStore::OpenRoomObjects(openRoom_->RoomID);
    if (!objects)
        return;
    for (const TPlacedObject& object : *objects) {
        TObjectImage* shown = CreateObjectImage(object.LampID, IconPicturePath(object.Picture), {object.X, object.Y});
        // Called here for the hint that it puts on the image; it fills the side panel on the way.
        ShowObjectInfo(object.LampID, shown);
    }
}

// ---- Objects --------------------------------------------------------------------------------------------------

TObjectImage* TfrmEditImage::CreateObjectImage(int index, const QString& picturePath, const QPoint& topLeft)
{
    // The image becomes a child of grpImage, beside the picture and not inside it, so a press on
    // an object goes to the object and does not reach the picture's event filter.
    auto* image = new TObjectImage(index, picturePath, grpImage);
    // A position outside the picture is moved to its edge on screen only; nothing is stored until
    // the object is dropped after a move.
    image->move(KeepObjectInside(topLeft, PictureArea()));
    PopUpOnRightClick(image, pomnuEditLamp);
    image->OnPressed = [this](TObjectImage& pressed) { SelectObject(pressed); };
    image->OnDragged = [this](TObjectImage& dragged, const QPoint& wanted) { DragObject(dragged, wanted); };
    image->OnReleased = [this](TObjectImage& dropped, bool moved) { DropObject(dropped, moved); };
    // Objects lie on the room picture by design.
    DeclareOverlap(imgRoom, image);
    image->show();
    image->raise();
    // The slot is the object's number, so gaps are filled with null: with 2 slots and index 4 the
    // list grows to 5, and slots 2 and 3 stay empty. The slot should be free, because an image
    // already there would be replaced without being deleted.
    while (images_.size() <= index)
        images_.append(nullptr);
    images_[index] = image;
    return image;
}

// Reads the object from the store each time, so the panel shows what is saved. Needs an open room.
// The captions are cleared first and stay empty if the object cannot be read; without an image
// only the panel is filled.
void TfrmEditImage::ShowObjectInfo(int lampID, TObjectImage* image)
{
    ClearObjectCaptions();
    const std::optional<TObjectInfo> info = ReadObjectInfo(openRoom_->RoomID, lampID, lblSwitchStatus->text());
    if (!info)
        return;
    lblLampIDValue->setText(info->LampID);
    lblXValue->setText(info->X);
    lblYValue->setText(info->Y);
    lblSubNetIDValue->setText(info->SubNetID);
    lblDeviceIDValue->setText(info->DeviceID);
    lblLampRemarkValue->setText(info->LampRemark);
    lblChnsIDValue->setText(info->ChnsID);
    lblBrightValue->setText(info->Bright);
    lblOnRunTimeValue->setText(info->OnRunTime);
    lblOffTimeValue->setText(info->OffTime);
    lblSwitchIDValue->setText(info->SwitchID);
    lblSwitchStatusValue->setText(info->SwitchStatus);
    // The hint separates its lines with carriage return and line feed, and the tool tip gets plain
    // line feeds. replace works in place, so it is applied to a copy.
    if (image)
        image->setToolTip(QString(info->Hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Takes the mark from all images first, so at most one is marked at a time. currentLamp_ remembers
// the object by number and not by pointer.
void TfrmEditImage::SelectObject(TObjectImage& image)
{
    for (const QPointer<TObjectImage>& other : images_)
        if (other)
            other->SetSelected(false);
    currentLamp_ = image.Index();
    ShowObjectInfo(image.Index(), &image);
    image.SetSelected(true);
}

void TfrmEditImage::DragObject(TObjectImage& image, const QPoint& wantedTopLeft)
{
    // Dragging ends placing: with a tool still chosen, the next press on the picture would put a
    // new object there.
    ReleaseToolButtons();
    // Moves the image on screen only; DropObject does the storing when the button is released.
    image.move(KeepObjectInside(wantedTopLeft, PictureArea()));
}

void TfrmEditImage::DropObject(TObjectImage& image, bool moved)
{
    // One write per drop, where the image came to lie, not one per mouse move.
    if (!moved || !openRoom_)
        return;
    // Stored positions count from the picture's corner, while the image's own position counts from
    // the frame, so the picture's offset is taken off.
    const QPoint at = image.pos() - imgRoom->pos();
    // The panel and hint are read again only after a successful write, so that they show the new
    // position.
    if (TRoomStore::MoveObject(openRoom_->RoomID, image.Index(), at.x(), at.y()))
        ShowObjectInfo(image.Index(), &image);
}

// Places an object with the chosen tool and does nothing without one. The tool stays chosen, so
// each further press places another object.
void TfrmEditImage::imgRoomMouseDown(const QPoint& point)
{
    if (!tool_)
        return;
    if (!NeedOpenRoom(GetLanguageText("frmEditImage", "05332")))
        return;
    // The new number is one past the highest slot, and gaps are not filled: with objects 0, 1 and
    // 4 the list has 5 slots and the new object becomes 5.
    const int index = int(images_.size());
    // The object is stored where its image is shown: kept inside the picture.
    const QPoint at = KeepObjectInside(point, PictureArea().translated(-imgRoom->pos()));
    TObjectImage* image = CreateObjectImage(index, tool_->PicturePath, at + imgRoom->pos());
    if (!TRoomStore::PlaceObject(openRoom_->RoomID, index, at.x(), at.y(), tool_->IconID)) {
        // The store said why; an image without its row would take the next object's number.
        images_.removeLast();
        delete image;
        return;
    }
    // A new object has no hint yet; it gets one when it is pressed and SelectObject reads its
    // data.
    image->setToolTip(QString());
}

QRect TfrmEditImage::PictureArea() const
{
    // The picture is shown unscaled: where the control is larger (a larger screen), the objects still stay on
    // the picture the screen shows.
    const QSize picture = imgRoom->pixmap().isNull() ? imgRoom->size() : imgRoom->pixmap().size();
    return QRect(imgRoom->pos(), imgRoom->size().boundedTo(picture));
}

// Runs after a press on the bare picture, also when that press has just placed an object, so a new
// object is not selected until it is pressed itself.
void TfrmEditImage::imgRoomClick()
{
    // The side panel empties with it: the object commands then ask for an object, as before any press.
    currentLamp_.reset();
    ClearObjectCaptions();
    for (const QPointer<TObjectImage>& image : images_)
        if (image)
            image->SetSelected(false);
}

// Only the left button places objects. The position is relative to the picture, as the event was
// sent to that label. The event is then handed on to the base class and not swallowed.
bool TfrmEditImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgRoom && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            imgRoomMouseDown(press->position().toPoint());
            imgRoomClick();
        }
    }
    return TZanFormOf<QDialog>::eventFilter(watched, event);
}

// ---- Tool bar -------------------------------------------------------------------------------------------------

void TfrmEditImage::LoadIconToolBar()
{
    // The tool refers to an icon that the rebuild may no longer offer, so it is dropped before the
    // buttons are deleted.
    tool_.reset();
    // buttons returns a copy of the list, so removing from the group inside the loop does not
    // disturb it.
    for (QAbstractButton* button : toolButtons->buttons()) {
        toolButtons->removeButton(button);
        delete button;
    }
    tobarLamp->clear();
    for (const TToolIcon& icon : TRoomStore::ToolBarIcons()) {
        auto* button = new QToolButton(tobarLamp);
        button->setObjectName(QStringLiteral("tobtnIcon%1").arg(icon.IconID));
        button->setCheckable(true);
        // The two properties carry what ChooseTool needs to build the placing tool; their names
        // must be the same in both places.
        button->setProperty("IconID", icon.IconID);
        button->setProperty("PicturePath", icon.PicturePath);
        // The icon is stretched to the 32 x 32 of the tool bar without keeping its proportions. A
        // null image stays null when scaled, so that button appears without a picture.
        const QImage picture = ReadDesignerPicture(icon.PicturePath)
                                   .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        button->setIcon(QIcon(QPixmap::fromImage(picture)));
        tobarLamp->addWidget(button);
        toolButtons->addButton(button);
    }
    tobarLamp->adjustSize();
}

void TfrmEditImage::ChooseTool(QToolButton* button)
{
    // Unchecking buttons below would call the buttonToggled handler again, once for each of them,
    // and it could reset the tool while it is being chosen.
    const QSignalBlocker quiet(toolButtons);
    if (!openRoom_) {
        // Without an open room the button must not stay down, as it would show a tool that is not
        // chosen.
        button->setChecked(false);
        tool_.reset();
        ShowMessageBox(GetLanguageText("frmEditImage", "05333"));
        return;
    }
    // The group is not exclusive, so the other buttons have to be released here to keep one tool
    // at a time.
    for (QAbstractButton* other : toolButtons->buttons())
        if (other != button)
            other->setChecked(false);
    tool_ = TPlacingTool{button->property("IconID").toInt(), button->property("PicturePath").toString()};
}

void TfrmEditImage::ReleaseToolButtons()
{
    // With the signals blocked the buttonToggled handler does not run, so tool_ has to be reset
    // here as well.
    const QSignalBlocker quiet(toolButtons);
    for (QAbstractButton* button : toolButtons->buttons())
        button->setChecked(false);
    tool_.reset();
}

// The caller passes its own message, so the user learns which action needs a room; the caller must
// stop when this returns false.
bool TfrmEditImage::NeedOpenRoom(const QString& message) const
{
    if (openRoom_)
        return true;
    ShowMessageBox(message);
    return false;
}

void RegisterEditImageWindow()
{
    RegisterFormOf<TfrmEditImage>(QStringLiteral("frmEditImage"));
}
