#pragma once
// The program folder: the folder of the executable, which holds the data folders (Database/, language/, Chn/,
// Eng/, Icon/, ...). Tests point it at the built program folder.

#include <QString>

QString ProgramDir();
void SetProgramDir(const QString& dir);

// The path of a file given relative to the program folder with '/' separators ("Database/Environment.db").
QString ProgramFilePath(const QString& relative);

// A name that came from outside (a database row, a device, a peer) is usable as one file name inside a folder
// only when it has no separator and is not "." or ".." nor contains "..".
bool IsSafeFileName(const QString& name);
