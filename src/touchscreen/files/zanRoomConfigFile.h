#pragma once
// The configuration file of one room as the touch screen reads it: the room's objects and its scenes with their
// targets, in the INI form of current screens or the line-based text form of older ones (same file name for
// both). Built from the project tables with bound statements; nothing is written when a read fails.

#include <QByteArray>
#include <QString>
#include <optional>

namespace RoomConfigFile {

// The file's bytes; nothing when a statement fails.
std::optional<QByteArray> IniForm(int roomID);
std::optional<QByteArray> TextForm(int roomID);

// Writes one form to the path, whole or not at all; false when reading or writing fails, with why it could not be
// written (other/06100) in *error.
bool WriteIniForm(int roomID, const QString& path, QString* error = nullptr);
bool WriteTextForm(int roomID, const QString& path, QString* error = nullptr);

} // namespace RoomConfigFile
