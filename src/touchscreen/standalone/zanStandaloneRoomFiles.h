#pragma once
// The stand-alone designer's files for its screen, in the user's folder UserFile::StandaloneRoomFiles and in the
// screen's INI dialect: the room list (RoomList.ini), one file per room (<room>.ini: the room, its devices and
// its scenes) and one per special scene (Mode<n>.ini). Each file is made whole from the designer's database
// (TDModule, opened by the caller) and written anew through a temporary file, so no section of a deleted icon or
// target stays and a failed write leaves the file that was there.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TSpecialScene;

namespace StandaloneRoomFiles {

inline const QString RoomListName = QStringLiteral("RoomList.ini");

// The rooms a new room list holds.
QStringList DefaultRooms();

// The room list: [Room] RoomCount and RoomName n; [Mode] ModeCount and Mode k naming the file stem of the k-th
// special scene that has targets ("Mode3" when special scenes 1 and 2 have none).
QByteArray RoomListBytes(const QStringList& rooms, const QList<TSpecialScene>& specialScenes);
// A room's file: [Room] with RoomENName, DeviceCount and SceneCount; [Device01].. one per icon in slot order;
// [Scene1].. one per scene that has targets, in scene-number order, and [Scene<k>Element<m>] per target m.
// Icons and targets the screen has no command for are left out and not counted. Nothing when a read fails.
std::optional<QByteArray> RoomFileBytes(const QString& room);
// Special scene n's file: [Scene<n>] with CommandCount and its elements. Nothing when a read fails.
std::optional<QByteArray> SpecialSceneFileBytes(int number);

// The file name of a room's or special scene's file: the name followed by ".ini".
QString RoomFileName(const QString& room);
// The path of a file of the folder, an existing file of that name in another letter case included; empty when
// the name is no safe file name.
QString FilePath(const QString& fileName);
// Writes the room list with the special scenes stored now, whole or not at all; why it could not in *error.
bool WriteRoomList(const QStringList& rooms, QString* error = nullptr);
// Writes every room's file, every special scene's file (removing the file of a special scene without targets)
// and the room list, each whole or not at all. False at the first failure, with why in *error.
bool WriteAllFiles(const QStringList& rooms, QString* error = nullptr);

} // namespace StandaloneRoomFiles
