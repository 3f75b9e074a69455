/*
 * Fills three room dialogs and the screen download window with sample data. The renaming and icon
 * dialogs share the stored room from GalleryLobby, while the list-number dialog takes plain
 * strings and touches no store. The download window gets a stored address for its combo box, but
 * its room list is written straight into the widgets, so no screen has to answer.
 */
#include "tools/gallery/zanGalleryTouchScreenRooms.h"

#include "touchscreen/design/unitEditRoomListNO.h"
#include "touchscreen/design/unitEditRoomName.h"
#include "touchscreen/design/unitModifyIconOfCurObject.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/link/unitTSDownloadPC.h"
#include "touchscreen/link/zanDownloadAddressCombo.h"
#include "touchscreen/link/zanScreenAddressStore.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

namespace {

// The room "Lobby.jpg" with a lamp (icon 1) as object 0; made once per run.
int GalleryLobby()
{
    // The static keeps both dialogs on one room, whichever of them is built first.
    static const int room = [] {
        PrepareDesignerFolders();   // the icon pictures the dialog shows
        const std::optional<int> id = TRoomStore::NewRoom(QStringLiteral("Lobby.jpg"));
        if (id)
            TRoomStore::PlaceObject(*id, 0, 20, 20, 1);
        // 0 stands for a room that could not be made; the callers pass it on to their dialogs
        // unchecked.
        return id.value_or(0);
    }();
    return room;
}

} // namespace

std::vector<TGalleryView> TouchScreenRoomViews()
{
    return {
        GalleryViewOf<TfrmEditRoomName>("frmEditRoomName", "lobby", [](TfrmEditRoomName* dialog) {
            dialog->ReceiveValueFrmSrcForm(GalleryLobby(), QStringLiteral("Lobby"));
        }),
        GalleryViewOf<TfrmModifyIconOfCurObject>("frmModifyIconOfCurObject", "curtain-chosen",
                                                 [](TfrmModifyIconOfCurObject* dialog) {
                                                     // The closing 1 and 0 match the lamp placed by
                                                     // GalleryLobby: icon 1, object 0.
                                                     dialog->ReceiveValueFrmSrcForm(GalleryLobby(),
                                                                                    QStringLiteral("Lobby"), 1, 0);
                                                     // Rows count from zero, so this is the eighth entry;
                                                     // it is set after the dialog has received its
                                                     // values.
                                                     dialog->lsv->setCurrentRow(7);
                                                 }),
        GalleryViewOf<TfrmEditRoomListNO>("frmEditRoomListNO", "entry-3", [](TfrmEditRoomListNO* dialog) {
            dialog->ReceiveValueFrmSrcForm(QStringLiteral("3"), QStringLiteral("Lobby"));
        }),
        // The room list of a screen as read, the second entry selected.
        GalleryViewOf<TfrmTSDownloadPC>("frmTSDownloadPC", "room-list", [](TfrmTSDownloadPC* window) {
            // Checked first so that running this setup again does not add the address twice.
            if (!TScreenAddressStore::Exists(QStringLiteral("127.0.0.4")))
                TScreenAddressStore::Add(QStringLiteral("127.0.0.4"), QStringLiteral("Hall screen"));
            // Comes after the address is stored, so that the combo box can offer it.
            FillDownloadAddressCombo(window->cboIP);
            // The tree and the combo box are filled in the same order, so an index means the same
            // room in both. The numbers need not be consecutive: "5" is simply the third entry.
            for (const auto& [number, name] : {std::pair{"1", "Lobby"}, std::pair{"2", "Office"}, std::pair{"5", "Den"}}) {
                auto* item = new QTreeWidgetItem(window->lsvRoomList);
                item->setText(0, QLatin1String(number));
                item->setText(1, QLatin1String(name));
                window->cboRoom->addItem(QLatin1String(name));
            }
            // Index 1 is the entry numbered "2", "Office".
            window->lsvRoomList->setCurrentItem(window->lsvRoomList->topLevelItem(1));
        }),
    };
}
