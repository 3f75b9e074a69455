#include "foundation/zanStatementCache.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>

namespace {

// More texts than this (numbers formatted into the text make many) empty the cache and it fills again.
constexpr qsizetype MaxKeptStatements = 256;

struct TStatementCache {
    const QSqlDriver* Driver = nullptr;   // the connection the statements belong to
    QHash<QString, QSqlQuery> Statements;
};

TStatementCache& Cache()
{
    static TStatementCache cache;
    return cache;
}

// Keeps the statement the query object held, under its own text, unless one of that text is kept already.
void Park(TStatementCache& cache, QSqlQuery& query)
{
    const QString text = query.lastQuery();
    if (text.isEmpty() || cache.Statements.contains(text))
        return;
    if (cache.Statements.size() >= MaxKeptStatements)
        cache.Statements.clear();
    query.finish();
    cache.Statements.insert(text, std::move(query));
}

bool BindAndRun(QSqlQuery& query, const TSqlParams& params)
{
    for (qsizetype i = 0; i < params.size(); ++i)
        query.bindValue(int(i), params[i]);
    return query.exec();
}

} // namespace

bool RunCachedStatement(const QSqlDatabase& db, QSqlQuery& query, const QString& sql, const TSqlParams& params,
                        QString* error)
{
    TStatementCache& cache = Cache();
    if (cache.Driver != db.driver()) {
        cache.Statements.clear();
        cache.Driver = db.driver();
    }
    query.finish();
    if (query.lastQuery() != sql) {
        QSqlQuery kept = cache.Statements.take(sql);
        Park(cache, query);
        query = kept.lastQuery() == sql ? std::move(kept) : QSqlQuery(db);
    }
    // A kept statement that fails is prepared afresh once: a failed statement changes nothing, and the second
    // run reports the driver's own message.
    if (query.lastQuery() == sql && BindAndRun(query, params))
        return true;
    query = QSqlQuery(db);
    bool ok = query.prepare(sql) && BindAndRun(query, params);
    if (!ok && error)
        *error = query.lastError().text();
    return ok;
}

void ClearStatementCache()
{
    Cache().Statements.clear();
    Cache().Driver = nullptr;
}
