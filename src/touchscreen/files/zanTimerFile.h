#pragma once
// The timer file of the touch screen (Timer/TIMER, no extension): the position and time zone, the groups with
// their members, the day modes with their time points, and which modes the holidays, rest days and working days
// take. Built from the timer tables with bound statements.

#include <QByteArray>
#include <QString>
#include <optional>

namespace TimerFile {

// The file's bytes; nothing when a statement fails.
std::optional<QByteArray> Content();
// Writes the file to the path, whole or not at all; false when reading or writing fails, with why it could not be
// written (other/06100) in *error. Whether an existing file may be replaced is the caller's question.
bool Write(const QString& path, QString* error = nullptr);

} // namespace TimerFile
