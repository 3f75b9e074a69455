/*
 * Condenses a room's icons into counts per tool and a short table of scenes, in which a scene's
 * place is then found by its number.
 */
#include "touchscreen/standalone/zanStandaloneRoomInfo.h"

#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"

// The header writes the size as 10; a change in the number of tools stops the build here.
static_assert(std::tuple_size_v<decltype(TRoomInfo::IconCounts)> == StandaloneLists::ToolCount);

int TRoomInfo::ScenePlace(int idInRm) const
{
    for (int place = 0; place < SceneCount; ++place)
        if (SceneNumbers[size_t(place)] == idInRm)
            return place;
    return MostScenes;
}

TRoomInfo RoomInfoOf(const QString& name, const QList<TRmIcon>& icons)
{
    TRoomInfo info;
    info.Name = name;
    for (const TRmIcon& icon : icons) {
        if (icon.LampIconToolID < 0 || icon.LampIconToolID >= StandaloneLists::ToolCount)
            continue;
        ++info.IconCounts[size_t(icon.LampIconToolID)];
        if (icon.LampIconToolID == StandaloneLists::Scene && info.SceneCount < TRoomInfo::MostScenes) {
            // Slots count from 0 and scene numbers from 1: slot 4 is scene 5.
            info.SceneNumbers[size_t(info.SceneCount)] = icon.LampID + 1;
            info.SceneNames[size_t(info.SceneCount)] = icon.LampRemark;
            ++info.SceneCount;
        }
    }
    return info;
}
