#pragma once
// What a backup file may hold: the tables and indexes this program writes into its backups, that is tables of
// plain columns (a type, a key, a default, "not null", a collation) and indexes of plain columns. Anything else
// in a file runs when the file is read or checked: a view's select, a trigger, a virtual table's module, a
// generated column's expression, a CHECK constraint, an index's expression or condition. A restore refuses such a
// file before it reads a row or checks a page; only the text of the schema and what SQLite says of the tables'
// columns and the indexes' keys are read, and none of it is run.

#include <QSqlDatabase>
#include <QString>

// The refusal (other/00470 naming the first such thing in the schema's order, other/00394 when the schema itself
// cannot be read), or an empty text for a file this program could have written.
QString BackupSchemaRefusal(QSqlDatabase backup);
