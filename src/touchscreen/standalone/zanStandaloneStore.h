#pragma once
// The stand-alone designer's icons and scene targets in its database (TDModule, opened by the caller). Every
// value is bound; a write of several rows runs in one transaction. Input that does not fit (a room name that is
// no safe file name, a number or a name outside its list) is refused with a message before anything is written.

#include "touchscreen/standalone/zanStandaloneRows.h"

#include <QList>
#include <QString>
#include <optional>

struct TUVSwitch;

// A scene of a room as the room file lists it.
struct TRoomScene {
    int IDInRm = 0;
    QString SceRemark;
};

// A special scene that has targets.
struct TSpecialScene {
    int Number = 0; // 1 to 8
    QString SceRemark;
};

namespace StandaloneStore {

inline constexpr int Slots = 26;        // icon slots 0 to 25
inline constexpr int MostTargets = 100; // targets of one scene, numbered 1 to 100
inline constexpr int SpecialScenes = 8;
inline constexpr int MostScenesOfRoom = 8;
// The longest name or remark the designer stores, in characters.
inline constexpr int MostNameLength = 100;

// The RmName of special scene n: "Mode" n.
QString SpecialSceneName(int number);
// The special scene's number of an RmName ("Mode3" gives 3, letter case ignored); nothing for a room's name.
std::optional<int> SpecialSceneNumber(const QString& rmName);
// Why the text cannot name a room: it must be one safe file name and may not be the name of the room list or of
// a special scene's file, since rooms become files beside them. Empty when it can.
QString RoomNameFault(const QString& name);

// ---- Icons ----

// The reads give nothing when the database is not open or a read fails.
std::optional<QList<TRmIcon>> RoomIcons(const QString& room); // in LampID order
std::optional<TRmIcon> RoomIcon(const QString& room, int slot);
// A new icon of the tool in the room: the smallest free slot, sub-net 1, device = the room's icon count after
// adding, the tool's control type, named "Device " slot + 1. Refused with a message when the room holds the most
// icons of that tool or no slot is free. The stored icon, or nothing.
std::optional<TRmIcon> AddIcon(const QString& room, int tool);
// Stores the icon's values over its row, or as a new row. LampIconName is always the tool's name.
bool SaveIcon(const TRmIcon& icon);
// Stores the UV switch list of a DVD, PA or TV icon.
bool SaveUVSwitches(const QString& room, int slot, const QList<TUVSwitch>& items);
// Deletes the icon; a scene icon takes its scene's targets with it, so that no later icon in its slot finds them.
bool DeleteIcon(const QString& room, int slot);
// Deletes every icon of the room and the targets of its scenes.
bool DeleteAllIcons(const QString& room);

// ---- Scenes ----

// The targets of one scene in ObjNo order.
std::optional<QList<TSceneInfo>> SceneTargets(const QString& rmName, int idInRm);
// The scenes of a room that have targets, in IDInRm order.
std::optional<QList<TRoomScene>> RoomScenes(const QString& room);
// The special scenes that have targets, in number order.
std::optional<QList<TSpecialScene>> StoredSpecialScenes();
// Replaces the scene's targets by these, named `sceneName`, in one transaction. Refused with a message when the
// scene key, the name or a target does not fit (more than 100 targets, a number twice, a value outside its
// list); then nothing changes. A run time is kept for a light only.
bool SaveScene(const TSceneKey& key, const QString& sceneName, const QList<TSceneInfo>& targets);
bool DeleteSceneTarget(const QString& rmName, int idInRm, int objNo);
bool DeleteScene(const QString& rmName, int idInRm);

// ---- Rooms (the room list calls these) ----

// Moves a room's icons and scene targets to its new name; the caller runs it in its transaction.
bool RenameRoomRows(const QString& oldName, const QString& newName);
// Deletes a room's icons and scene targets; the caller runs it in its transaction.
bool DeleteRoomRows(const QString& room);

} // namespace StandaloneStore
