/*
 * Sets up two kinds of picture of the room designer: the live window on a sample room, and a sheet
 * assembled from grabbed images of its menus. The window view depends on GalleryRoom, which writes
 * the room and its objects through TRoomStore and the picture into the designer's picture folder,
 * and it must do so before the window searches for rooms. The menu sheet doesn't use that room; it
 * shows a short-lived designer of its own and keeps just pixmaps of it.
 */
#include "tools/gallery/zanGalleryTouchScreen.h"

#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanObjectImage.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A room "Lounge" on a drawn picture with a lamp, a curtain and an air conditioner; made once per run.
std::optional<int> GalleryRoom()
{
    // A failure is remembered too: once the lambda has returned nullopt, later calls get nullopt
    // again without another attempt.
    static const std::optional<int> room = []() -> std::optional<int> {
        if (!PrepareDesignerFolders())
            return std::nullopt;
        QImage picture(624, 377, QImage::Format_RGB32);
        picture.fill(QColor(0xE8, 0xE0, 0xD0));
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 300, 624, 77), QColor(0xA0, 0x80, 0x60));
        painter.fillRect(QRect(420, 40, 160, 180), QColor(0x90, 0xB8, 0xE0));
        // Ends painting before save() reads the image.
        painter.end();
        const std::optional<int> id = TRoomStore::NewRoom(QStringLiteral("Lounge.jpg"));
        // The file name has to match the one given to NewRoom, since that name is what ties the
        // stored room to its picture.
        if (!id || !picture.save(UserFilePath(UserFile::DesignerRoomPictures) + QStringLiteral("/Lounge.jpg"), "JPG"))
            return std::nullopt;
        // Icons 1, 7 and 13 of the built-in library: a lamp, a curtain and an air conditioner.
        const int objects[][3] = {{120, 60, 1}, {470, 100, 7}, {300, 250, 13}};
        // The loop index becomes the object number, so the lamp is object 0 and the curtain, {470,
        // 100, 7}, is object 1 with icon 7.
        for (int n = 0; n < 3; ++n)
            TRoomStore::PlaceObject(*id, n, objects[n][0], objects[n][1], objects[n][2]);
        return id;
    }();
    return room;
}

} // namespace

std::vector<TGalleryView> TouchScreenViews()
{
    return {GalleryViewOf<TfrmEditImage>("frmEditImage", "room-open", [](TfrmEditImage* window) {
        if (!GalleryRoom())
            return;
        window->bitbtnSearchRoomClick();
        window->lsvRooms->setCurrentItem(window->lsvRooms->topLevelItem(0));
        // value(0) gives a null pointer when there is no entry 0, in which case the window is
        // shown with nothing selected.
        if (TObjectImage* lamp = window->ObjectImages().value(0))
            lamp->SetSelected(true);
    })};
}

std::vector<TGalleryWidgetView> TouchScreenMenuViews()
{
    return {{"frmEditImage-menus", [] {
                 auto* sheet = new QWidget;
                 auto* rows = new QVBoxLayout(sheet);
                 auto* menus = new QHBoxLayout;
                 // Lives on the stack and is gone when the lambda returns, so the sheet may hold
                 // grabbed pixmaps but no widget of the designer.
                 TfrmEditImage designer;
                 designer.show();
                 const auto picture = [](QWidget* widget) {
                     auto* label = new QLabel;
                     label->setPixmap(widget->grab());
                     label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                     return label;
                 };
                 rows->addWidget(picture(designer.MainMenu));
                 for (QMenu* menu : {designer.mnuFile, designer.mnuEdit, designer.mnuTransfer, designer.mnuBackup}) {
                     // These menus are never popped up here, so they are styled and sized by hand
                     // before the grab.
                     menu->ensurePolished();
                     menu->adjustSize();
                     menus->addWidget(picture(menu));
                 }
                 menus->addStretch();
                 // The labels get the sheet as their parent here, when their layout joins the
                 // sheet's own.
                 rows->addLayout(menus);
                 rows->addStretch();
                 sheet->adjustSize();
                 return sheet;
             }}};
}
