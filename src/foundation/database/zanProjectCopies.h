#pragma once
// The copies of a project kept beside it before an upgrade: "<file>.step<N>.bak", N being the step the project
// was at. A copy is never overwritten; a start that tries the same upgrade again on the same project finds its
// copy already kept and adds none, so failing starts do not fill the folder with copies.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The name the next copy of a project at `step` gets: "<file>.step<N>.bak", or "<file>.step<N>.<k>.bak" when
// copies of that step are already kept.
QString BackupPathForStep(const QString& databaseFile, int step);

// Keeps a consistent copy of the open database `db` of `databaseFile` at `step` (VACUUM INTO, whatever its
// journal still holds). When a kept copy of that step holds the same bytes, that copy serves and no file is
// added. *copyPath gets the copy's path; false with a reason in *error when the copy cannot be made.
bool KeepStepCopy(QSqlDatabase db, const QString& databaseFile, int step, QString* copyPath, QString* error);

// The copies kept beside the project, by step and then in the order they were made; none, with the reason in
// *error, when the project's folder cannot be read.
QStringList KeptCopies(const QString& databaseFile, QString* error = nullptr);
