/*
 * Gets a single whole number from a designer table: the next free number of a column or a count of
 * rows. Both build an aggregate expression and share one query function, which gives nothing when
 * a name is refused or the query fails.
 */
#include "touchscreen/design/zanDesignerRows.h"

namespace {

std::optional<qint64> DesignerAggregate(const QString& expression, const QString& table, const QString& where,
                                        const TSqlParams& params)
{
    // Names cannot be bound as parameters, so they are checked before they go into the statement;
    // values belong in `params`.
    if (!IsPlainSqlName(table))
        return std::nullopt;
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select %1 from %2%3").arg(expression, table, where), params)
        || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

} // namespace

std::optional<qint64> NextDesignerNumber(const QString& table, const QString& column, const QString& where,
                                         const TSqlParams& params)
{
    if (!IsPlainSqlName(column))
        return std::nullopt;
    // One above the highest, gaps not filled: 1, 2 and 5 give 6. Without matching rows max is
    // null, and coalesce makes the result 1.
    return DesignerAggregate(QStringLiteral("coalesce(max(%1), 0) + 1").arg(column), table, where, params);
}

std::optional<qint64> CountDesignerRows(const QString& table, const QString& where, const TSqlParams& params)
{
    return DesignerAggregate(QStringLiteral("count(*)"), table, where, params);
}
