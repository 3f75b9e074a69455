#pragma once
// Renaming a room: its picture name (RoomPicName) and the picture file in the room pictures' folder together.

#include <QString>

// The room's picture takes the name `newBaseName` (trimmed) followed by the extension of its current name
// ("Hall.jpg" renamed "Garden" becomes "Garden.jpg"). Refused with a message when the room is gone, the name is
// no safe file name or longer than TRoomStore::MaxPictureBaseName bus bytes, or a room or another file in the
// pictures' folder already has it (the room's own name included). The file is renamed first and the row after
// it; a row that cannot be written puts the file back, so a failure leaves both as they were. The new picture
// name, or an empty text.
QString RenameRoomPicture(int roomID, const QString& newBaseName);
