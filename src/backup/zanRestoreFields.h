#pragma once
// Whether a backup's value goes out whole into the field the restore writes it to (zanRestoreChecks.h), and how
// a refusal words what the field takes.

#include "backup/zanRestoreChecks.h"

#include <QString>
#include <QVariant>

// Whether the value, of the storage class SQLite gives it ("integer", "real", "text", "blob"), fits the field: a
// whole number where the field holds whole numbers (a fraction would be sent cut), within the field's limits, a
// text within its bytes, the joined pieces each a whole number in range and as many as the field holds. A null
// value is the null rule's (TBackupNull), not the field's.
bool FitsBackupField(const TBackupColumnRange& field, const QString& storageClass, const QVariant& value);

// What the field takes, as a refusal words it (other/00404 to 00407, 00414).
QString BackupFieldForm(const TBackupColumnRange& field);
