#pragma once
// The project database's schema as numbered steps, and bringing a project up to the program's step.
//
// The schema folder holds one folder per step, step-001, step-002, ...; the numbers run from 1 without a gap and
// the highest is the program's step. A step's *.sql files run in name order. A project records the step it is
// at in PRAGMA user_version. A project made before steps were recorded (user_version 0 with tables) is known
// by its tables: it is at the last step of which it holds every table the step adds (step 1, or step 2 for the
// release that already had the DMX lamp library). Step files whose names hold "-definitions-" carry shipped
// definition rows: they are safe to re-apply and every upgrade applies them again, so a project gets every
// shipped row it lacks while rows it already has (the user's changes included) stay as they are.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QList>

struct TSchemaStep {
    int Number = 0;
    QStringList Files; // paths of its *.sql files, in run order
};

// The steps of schemaDir in order. False with a reason when there is none or the numbers have a gap.
bool ReadSchemaSteps(const QString& schemaDir, QList<TSchemaStep>& steps, QString* error = nullptr);

enum class TProjectUpgrade {
    UpToDate, // nothing to do
    Created,  // an empty database got every step
    Upgraded, // later steps applied after a copy was kept
    Newer,    // made by a newer program: refused, nothing touched
    Damaged,  // not a database SQLite can read, its tables unreadable, or not a project: refused, nothing touched
    Failed    // a step failed: rolled back, the project is as it was (a kept copy stays)
};

// Brings the open database `db` of the file `databaseFile` (":memory:" has no copy) to the last step of
// schemaDir. Only a database that holds nothing (a missing or 0-byte file) gets every step. Before an upgrade the
// project is copied beside itself (KeepStepCopy); the steps then run in one transaction that also records the
// new step. Reads nothing but the step and the table names before it decides, so a refused project is left byte
// for byte. *error gets the reason for Newer, Damaged (one message naming the file as damaged, SQLite's reason
// and the copies kept of it) and Failed.
TProjectUpgrade UpgradeProjectDatabase(QSqlDatabase db, const QString& databaseFile, const QString& schemaDir,
                                       QString* error = nullptr);
// The same with the steps of the schema folder already read (ReadSchemaSteps).
TProjectUpgrade UpgradeProjectDatabase(QSqlDatabase db, const QString& databaseFile, const QList<TSchemaStep>& steps,
                                       QString* error = nullptr);

// The step recorded in the database (PRAGMA user_version); -1 when it cannot be read.
int ProjectStep(QSqlDatabase db);
