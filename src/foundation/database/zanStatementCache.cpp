#include "foundation/database/zanStatementCache.h"

#include "foundation/database/zanDiskFailure.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlDriver>
#include <QSqlError>

#include <unordered_map>

namespace {

// More texts than this (numbers formatted into the text make many): the one unused the longest goes.
constexpr qsizetype MaxKeptStatements = 256;

struct TKeptStatement {
    QSqlQuery Query;
    quint64 LastUse = 0;
};

struct TStatementCache {
    const QSqlDriver* Driver = nullptr;   // the connection the statements belong to
    // A map that never copies its values: a query object is meant to be moved, not copied.
    std::unordered_map<QString, TKeptStatement> Statements;
    quint64 Uses = 0;
};

TStatementCache& Cache()
{
    static TStatementCache cache;
    return cache;
}

// The statements belong to the connection of `driver` from now on.
void UseConnection(TStatementCache& cache, const QSqlDriver* driver)
{
    if (cache.Driver == driver)
        return;
    cache.Statements.clear();
    cache.Driver = driver;
}

void DropLeastRecentlyUsed(TStatementCache& cache)
{
    auto oldest = cache.Statements.begin();
    for (auto it = cache.Statements.begin(); it != cache.Statements.end(); ++it)
        if (it->second.LastUse < oldest->second.LastUse)
            oldest = it;
    if (oldest != cache.Statements.end())
        cache.Statements.erase(oldest);
}

// Keeps the statement the query object held, under its own text, unless one of that text is kept already.
void Park(TStatementCache& cache, QSqlQuery& query)
{
    const QString text = query.lastQuery();
    if (text.isEmpty() || cache.Statements.contains(text))
        return;
    if (qsizetype(cache.Statements.size()) >= MaxKeptStatements)
        DropLeastRecentlyUsed(cache);
    query.finish();
    cache.Statements.emplace(text, TKeptStatement{std::move(query), ++cache.Uses});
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
    UseConnection(cache, db.driver());
    query.finish();
    if (query.lastQuery() != sql) {
        QSqlQuery kept;
        if (const auto found = cache.Statements.find(sql); found != cache.Statements.end()) {
            kept = std::move(found->second.Query);
            cache.Statements.erase(found);
        }
        Park(cache, query);
        query = kept.lastQuery() == sql ? std::move(kept) : QSqlQuery(db);
    }
    // A kept statement that fails is prepared afresh once: a failed statement changes nothing, and the second
    // run reports the driver's own message. Not one the disk refused: SQLite may have rolled the open transaction back
    // with it, and the second run would then write outside it.
    if (query.lastQuery() == sql) {
        if (BindAndRun(query, params))
            return true;
        if (IsDiskFailure(query.lastError())) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    query = QSqlQuery(db);
    bool ok = query.prepare(sql) && BindAndRun(query, params);
    if (!ok && error)
        *error = query.lastError().text();
    return ok;
}

void ReturnStatement(QSqlQuery& query)
{
    // A query of a database that closed meanwhile, or of another one, keeps nothing.
    if (!PublicConnection.isOpen() || query.driver() != PublicConnection.driver())
        return;
    TStatementCache& cache = Cache();
    UseConnection(cache, query.driver());
    Park(cache, query);
}

void ClearStatementCache()
{
    Cache().Statements.clear();
    Cache().Driver = nullptr;
}

TCachedQuery::TCachedQuery() : QSqlQuery(PublicConnection)
{
}

// A TCachedQuery is never moved from nor copied into another query object (a model that keeps the rows gets a
// plain QSqlQuery): its statement would go back into the cache while someone else still reads it.
TCachedQuery::~TCachedQuery()
{
    ReturnStatement(*this);
}
