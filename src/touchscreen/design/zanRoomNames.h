#pragma once
// The names derived from a room's picture name (RoomPicName, "Hall.east.jpg").

#include <QString>

// The room's name, which the dialogs show and the scene window receives: the part before the first ".", trimmed
// ("Hall").
QString RoomNameFromPicture(const QString& roomPicName);
// The room list's label: the picture name with its extension removed ("Hall.east").
QString RoomListLabel(const QString& roomPicName);
// The name of the room's file for the screen in the CFG folder: the picture name in lower case, its first ".bmp"
// removed, followed by ".cfg" ("hall.jpg.cfg", "lobby.cfg" for "Lobby.bmp").
QString RoomConfigFileName(const QString& roomPicName);
