#pragma once
// Paste Room of the stand-alone designer: a new room at the end of the list with a copy of another room's icons,
// scene targets and file.

class QString;
class TStandaloneRooms;

// Adds room `to` with copies of room `from`'s icons and scene targets, in one transaction with the room list,
// once its room file, when it has one, is copied whole. False, after a message, when the name does not fit or is
// taken, the file cannot be read or written (named with the reason), or a write fails; then nothing changes.
bool CopyStandaloneRoom(TStandaloneRooms& rooms, const QString& from, const QString& to);
