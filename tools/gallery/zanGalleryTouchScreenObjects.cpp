/*
 * Shows one dialog class in two modes, over all objects of a room and over a single one. Both
 * views share a room whose object rows are inserted by SQL rather than through TRoomStore, because
 * the rows also carry device, channel and switch values.
 */
#include "tools/gallery/zanGalleryTouchScreenObjects.h"

#include "foundation/database/zanDBAccess.h"
#include "touchscreen/design/unitEditAllLamp.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QTableWidget>

namespace {

// A room "Lounge" with a lamp, a curtain, an IR appliance and an air conditioner. Made once per run.
std::optional<int> GalleryObjectRoom()
{
    // Runs on the first call only, so both views work on the same room and its rows are inserted
    // once.
    static const std::optional<int> room = []() -> std::optional<int> {
        const std::optional<int> id = TRoomStore::NewRoom(QStringLiteral("Lounge.jpg"));
        if (!id)
            return std::nullopt;
        // icon, device, channel or switch, level or state
        const int objects[][4] = {{1, 12, 3, 80}, {7, 13, 2, 1}, {10, 14, 9, 1}, {13, 15, 4, 24}};
        // The last two numbers are each bound twice, as channel and level and again as switch and
        // state. The lamp {1, 12, 3, 80} is stored with ChnsID 3, ChnsBright 80, SwitchID 3 and
        // SwitchStatus 80.
        for (int n = 0; n < 4; ++n)
            ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,LampRemark,SubNetID,"
                                   "DeviceID,ChnsID,ChnsBright,SwitchID,SwitchStatus,RunTimeSecondOn) "
                                   "values(?,?,?,'Lamp',1,?,?,?,?,?,3)"),
                    {*id, n, objects[n][0], objects[n][1], objects[n][2], objects[n][3], objects[n][2],
                     objects[n][3]});
        return id;
    }();
    return room;
}

TGalleryView ObjectPropertyView(const char* name, bool oneObject)
{
    return GalleryViewOf<TfrmEditAllLamp>(QStringLiteral("frmEditAllLamp"), QLatin1String(name),
                                          [oneObject](TfrmEditAllLamp* dialog) {
        if (const std::optional<int> room = GalleryObjectRoom()) {
            // 3 is the LampID of the air conditioner, the fourth row inserted when counting from
            // zero.
            dialog->ReceiveValueFrmSrcForm(*room, QStringLiteral("Lounge"), oneObject, 3);
            dialog->strgrd->selectRow(0);
        }
    });
}

} // namespace

std::vector<TGalleryView> TouchScreenObjectViews()
{
    return {ObjectPropertyView("all-objects", false), ObjectPropertyView("air-conditioner", true)};
}
