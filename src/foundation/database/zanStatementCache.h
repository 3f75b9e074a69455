#pragma once
// Statements of the project database prepared once. SQLite spends much of a small statement's time parsing
// it; the statements that run for every reply are the same few texts, so the database helpers keep each text's
// prepared statement and only bind and run it again.
//
// A caller's query object takes the prepared statement of the text it runs (its previous statement goes back
// into the cache), so it reads the rows, the error and the last text as before. A statement in use by another
// object (rows not finished) is not shared: that run prepares its own. A function's own query (TCachedQuery)
// gives its statement back when it ends. When more texts come than are kept, the one unused the longest goes.

#include "foundation/database/zanDBAccess.h"

// Runs sql with the values bound on `query`, which must belong to `db`: a prepared statement of the same text is
// reused when one is kept. False with the driver's message in *error.
bool RunCachedStatement(const QSqlDatabase& db, QSqlQuery& query, const QString& sql, const TSqlParams& params,
                        QString* error);
// Keeps the statement the query holds (a query of the project database that ends).
void ReturnStatement(QSqlQuery& query);
// Drops every kept statement; called before the connection closes.
void ClearStatementCache();
