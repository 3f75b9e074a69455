/*
 * Shows the scene window and the dialogs opened from it, all on one stored room. GallerySceneRoom
 * builds the data in dependent steps: room, objects, own targets, outside targets, then the values
 * of one outside target and the scene's remarks. Two templates cover the dialogs, one for those
 * that take a scene number and one for those that take the scene window's grid. When the room
 * could not be made, each view appears without data.
 */
#include "tools/gallery/zanGalleryTouchScreenScenes.h"

#include "foundation/database/zanDBAccess.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/scenes/unitAddChnsOfQue.h"
#include "touchscreen/scenes/unitAddObjectInTS.h"
#include "touchscreen/scenes/unitEditImageQue.h"
#include "touchscreen/scenes/unitEditObjectOfTS.h"
#include "touchscreen/scenes/unitEditQueRemarkInTS.h"
#include "touchscreen/scenes/unitEditSceneType.h"
#include "touchscreen/scenes/zanSceneStore.h"
#include "ui/grids/zanStringGrid.h"

namespace {

// A room "Den" with a lamp, a curtain and an air conditioner; scene 1 holds the lamp and the air conditioner as
// own targets, a filled outside target and an empty one. Made once per run.
std::optional<int> GallerySceneRoom()
{
    // Kept for the whole run, since a second pass would add another room with its own objects and
    // targets.
    static const std::optional<int> room = []() -> std::optional<int> {
        const std::optional<int> id = TRoomStore::NewRoom(QStringLiteral("Den.jpg"));
        if (!id)
            return std::nullopt;
        const int objects[][4] = {{1, 12, 3, 0}, {7, 13, 0, 2}, {13, 14, 0, 0}};   // icon, device, channel, switch
        // The curtain {7, 13, 0, 2} becomes LampID 1 with DeviceID 13, ChnsID 0 and SwitchID 2.
        for (int n = 0; n < 3; ++n)
            ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,SubNetID,DeviceID,"
                                   "ChnsID,SwitchID) values(?,?,?,1,?,?,?)"),
                    {*id, n, objects[n][0], objects[n][1], objects[n][2], objects[n][3]});
        // Scene 1 has no targets yet, so all three objects should be offered. Removing index 1
        // drops the curtain and leaves the lamp and the air conditioner; the size check keeps
        // removeAt off a list of another length.
        QList<TRoomObjectTarget> own = SceneStore::ObjectsNotInScene(*id, 1);
        if (own.size() == 3)
            own.removeAt(1);
        // Own targets go in before the outside ones. The update below picks its row by ObjectID 3,
        // so it relies on this order to reach an outside target.
        SceneStore::AddOwnTargets(*id, 1, own);
        SceneStore::AddOutsideTargets(*id, 1, 2);
        // Only this one row is given values; the other outside target stays as AddOutsideTargets
        // left it.
        ExecSQL(QStringLiteral("update tblGraphicsChnsInfoOfCurQue set Kind=0,SubNetID=1,DeviceID=20,"
                               "FirstParameter=1,SecondParameter=3,RunTimeMinute=0,RunTimeSecond=0 "
                               "where RoomID=? and QueID=1 and ObjectID=3"),
                {*id});
        SceneStore::SaveSceneRemarks(*id, {{1, QStringLiteral("Evening"), QStringLiteral("Off")}});
        return id;
    }();
    return room;
}

// Works for any dialog whose ReceiveValueFrmSrcForm takes the room, its name and a scene number;
// here that is scene 1, the one GallerySceneRoom fills.
template <typename TDialog>
TGalleryView SceneTargetDialogView(const char* formName)
{
    return GalleryViewOf<TDialog>(QLatin1String(formName), QStringLiteral("scene-1"), [](TDialog* dialog) {
        if (const std::optional<int> room = GallerySceneRoom())
            dialog->ReceiveValueFrmSrcForm(*room, QStringLiteral("Den"), 1);
    });
}

// Works for dialogs that take the room and a scene grid and have a Grid member of their own.
template <typename TDialog>
TGalleryView SceneRowsDialogView(const char* formName)
{
    return GalleryViewOf<TDialog>(QLatin1String(formName), QStringLiteral("room-scenes"), [](TDialog* dialog) {
        if (const std::optional<int> room = GallerySceneRoom()) {
            // The dialog copies the scene grid of the scene window it is opened from.
            TfrmEditImageQue scenes;
            // The scene window must load the room first, otherwise the grid handed over next would
            // not hold its scenes. The window is never shown and ends with this block.
            scenes.ReceiveValueFrmSrcForm(*room, QStringLiteral("Den"));
            dialog->ReceiveValueFrmSrcForm(*room, scenes.strgrdQue);
            dialog->Grid->selectRow(0);
        }
    });
}

} // namespace

std::vector<TGalleryView> TouchScreenSceneViews()
{
    // The scene window comes first and loads the room directly; the templates supply the other
    // five views.
    return {GalleryViewOf<TfrmEditImageQue>("frmEditImageQue", "scene-targets",
                                            [](TfrmEditImageQue* window) {
                                                if (const std::optional<int> room = GallerySceneRoom())
                                                    window->ReceiveValueFrmSrcForm(*room, QStringLiteral("Den"));
                                            }),
            SceneTargetDialogView<TfrmAddChnsOfQue>("frmAddChnsOfQue"),
            SceneTargetDialogView<TfrmEditObjectOfTS>("frmEditObjectOfTS"),
            SceneTargetDialogView<TfrmAddObjectInTS>("frmAddObjectInTS"),
            SceneRowsDialogView<TfrmEditQueRemarkInTS>("frmEditQueRemarkInTS"),
            SceneRowsDialogView<TfrmEditSceneType>("frmEditSceneType")};
}
