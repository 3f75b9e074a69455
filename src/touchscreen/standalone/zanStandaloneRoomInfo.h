#pragma once
// What the stand-alone designer keeps of a room while it is open: its icon count per tool and its scenes, taken
// from the room's icons in slot order.

#include <QList>
#include <QString>
#include <array>

struct TRmIcon;

struct TRoomInfo {
    static constexpr int MostScenes = 8;

    QString Name;
    std::array<int, 10> IconCounts{};             // by tool
    int SceneCount = 0;                           // 0 to MostScenes
    std::array<int, MostScenes> SceneNumbers{};   // each scene's IDInRm: its icon's slot + 1
    std::array<QString, MostScenes> SceneNames;   // each scene icon's name

    // The place of the scene among the room's scenes (0 to 7); MostScenes when the room has no such scene.
    int ScenePlace(int idInRm) const;
};

// The room's counts and scenes from its icons, given in slot order: each icon counts for its tool, and each scene
// icon, up to eight of them, becomes the next scene.
TRoomInfo RoomInfoOf(const QString& name, const QList<TRmIcon>& icons);
