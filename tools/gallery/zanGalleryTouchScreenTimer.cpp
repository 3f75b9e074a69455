/*
 * Shows the touch screen's timer window on two of its pages, the group members and the position.
 * Both views rest on GalleryTimerGroups, which stores the groups, the members of the second one
 * and the coordinates in a single pass, so either view may be built first. A failed setup leaves
 * the window as it was constructed.
 */
#include "tools/gallery/zanGalleryTouchScreenTimer.h"

#include "foundation/database/zanDBAccess.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitTimerGroupsPage.h"
#include "touchscreen/timer/zanTimerStore.h"

#include <QComboBox>
#include <iterator>

namespace {

// Two groups; the second, "Lobby", holds a scene, a switch, a curtain with a run time and two panel controls.
// Made once per run.
bool GalleryTimerGroups()
{
    // The outcome is stored, success or failure, so the groups are not added again for the second
    // view.
    static const bool made = [] {
        // The remark is saved only once the groups exist, because it belongs to group 2.
        if (!TTimerStore::AddGroups(2) || !TTimerStore::SaveGroupRemark(2, QStringLiteral("Lobby")))
            return false;
        const int members[][5] = {{0, 1, 3, 0, 0}, {2, 4, 255, 0, 0}, {4, 1, 80, 1, 30}, {14, 4, 24, 0, 0},
                                  {14, 15, 2, 1, 0}};   // kind, first, second, minutes, seconds
        // MemberID counts from 1 and DeviceID from 11. The third entry, {4, 1, 80, 1, 30}, becomes
        // member 3 on device 13 with kind 4, parameters 1 and 80, and a run time of 1 minute 30
        // seconds.
        for (int n = 0; n < int(std::size(members)); ++n) {
            const auto& m = members[n];
            ExecSQL(QStringLiteral("insert into tblGraphicsMember(GroupID,MemberID,SubNetID,DeviceID,KindID,"
                                   "FirstParameter,SecondParameter,RunTimeMinute,RunTimeSecond) "
                                   "values(2,?,1,?,?,?,?,?,?)"),
                    {n + 1, 11 + n, m[0], m[1], m[2], m[3], m[4]});
        }
        // The update has no where clause and so changes existing rows only; its result becomes the
        // result of the whole setup.
        return ExecSQL(QStringLiteral("update tblGraphicsTimeZone set LatitudeSign='+',Latitude=31,LatitudeMinute=14,"
                                      "LongitudeSign='+',Longitude=121,LongitudeMinute=28,TimeZone='8.00'"));
    }();
    return made;
}

} // namespace

std::vector<TGalleryView> TouchScreenTimerViews()
{
    return {GalleryViewOf<TfrmEditTouchScreen>("frmEditTouchScreen", "group-members",
                                               [](TfrmEditTouchScreen* window) {
                                                   if (!GalleryTimerGroups())
                                                       return;
                                                   // Brings up the group list before the page's
                                                   // controls are used below.
                                                   window->ShowGroupListTS();
                                                   auto* groups = window->PageAs<TTimerGroupsPage>(
                                                       TTouchScreenTimerPage::Groups);
                                                   // Index 1 is the second entry, the group that has
                                                   // members.
                                                   groups->cboGroup->setCurrentIndex(1);
                                                   // Setting the index in code does not emit Qt's
                                                   // activated signal, so the handler is called
                                                   // outright.
                                                   groups->cboGroupClick();
                                               }),
            GalleryViewOf<TfrmEditTouchScreen>("frmEditTouchScreen", "position", [](TfrmEditTouchScreen* window) {
                // This page needs the coordinates, which the same setup writes along with the
                // groups.
                if (GalleryTimerGroups())
                    window->ShowPage(TTouchScreenTimerPage::Position);
            })};
}
