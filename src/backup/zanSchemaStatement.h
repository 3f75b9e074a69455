#pragma once
// A statement of a database file's schema (the sql column of sqlite_schema) read as SQLite reads it, without
// running it: what it makes, the name it gives, and its words outside quotes and comments. A keyword inside a
// quoted name, a text or a comment is no word, so a name that spells "check" is not taken for a constraint and a
// constraint cannot hide behind a comment.

#include <QString>
#include <QStringList>

enum class TSchemaStatementKind { Other, Table, VirtualTable, Index, View, Trigger };

struct TSchemaStatement {
    TSchemaStatementKind Kind = TSchemaStatementKind::Other;
    QString Name;        // as SQLite takes it: unquoted, the schema's name left off
    QStringList Words;   // the unquoted words in their order, in upper case
    // For an index: its keys are column names alone (each perhaps with COLLATE and ASC or DESC), so none of them
    // can be an expression. False when the text does not show that plainly (SQLite itself then says).
    bool PlainKeys = false;
};

// The statement read from its text; Kind Other for a text that is no CREATE of a table, index, view or trigger.
TSchemaStatement ReadSchemaStatement(const QString& sql);
