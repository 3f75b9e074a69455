#include "tools/gallery/zanGalleryTouchScreenRooms.h"

#include "touchscreen/design/unitEditRoomListNO.h"
#include "touchscreen/design/unitEditRoomName.h"
#include "touchscreen/design/unitModifyIconOfCurObject.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QListWidget>

namespace {

// The room "Lobby.jpg" with a lamp (icon 1) as object 0; made once per run.
int GalleryLobby()
{
    static const int room = [] {
        const std::optional<int> id = TRoomStore::NewRoom(QStringLiteral("Lobby.jpg"));
        if (id)
            TRoomStore::PlaceObject(*id, 0, 20, 20, 1);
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
                                                     dialog->ReceiveValueFrmSrcForm(GalleryLobby(),
                                                                                    QStringLiteral("Lobby"), 1, 0);
                                                     dialog->lsv->setCurrentRow(7);
                                                 }),
        GalleryViewOf<TfrmEditRoomListNO>("frmEditRoomListNO", "entry-3", [](TfrmEditRoomListNO* dialog) {
            dialog->ReceiveValueFrmSrcForm(QStringLiteral("3"), QStringLiteral("Lobby"));
        }),
    };
}
