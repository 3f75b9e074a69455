/*
 * Walks a select's result row by row through a visitor; an empty result still counts as success.
 */
#include "touchscreen/files/zanScreenFileRows.h"

bool ForEachScreenRow(const QString& sql, const TSqlParams& params,
                      const std::function<void(const QSqlRecord&)>& visit)
{
    TCachedQuery query;
    if (!RunStatement(query, sql, params))
        return false;
    while (query.next())
        visit(query.record());
    return true;
}
