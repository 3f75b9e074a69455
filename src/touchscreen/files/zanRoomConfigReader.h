#pragma once
// Reads a room configuration file received from a touch screen (either form) into the rows of a room the download
// has just made: its objects, its six scenes and their targets. The whole file is checked first: a value that is
// not a whole number in range refuses the file with a message, and the rows are then written in one transaction,
// so a file is read whole or not at all.

#include <QByteArray>

namespace RoomConfigReader {

bool ReadIniForm(int roomID, const QByteArray& bytes);
bool ReadTextForm(int roomID, const QByteArray& bytes);

} // namespace RoomConfigReader
