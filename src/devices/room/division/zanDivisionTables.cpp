/*
 * Gives the room-division pages the device parameter for their statements, the list of combination
 * working tables and a select for one value.
 */
#include "devices/room/division/zanDivisionTables.h"

#include "devices/room/division/zanDivisionState.h"
#include "foundation/database/zanWorkTable.h"

QVariant DivisionDIndexParam()
{
    return DIndexParam(DivDIndex);
}

const QStringList& DivisionCombinationTables()
{
    static const QStringList tables{QStringLiteral("tmpDivisionGroupNEWTemp"), QStringLiteral("tmpDivisionGroupNEW"),
                                    QStringLiteral("tmpDivisionObjectNew"), QStringLiteral("tmpDivisionGroupModeNew")};
    return tables;
}

QVariant FirstTableField(const QString& sql, const TSqlParams& params)
{
    TCachedQuery query;
    // A failed statement and a select without rows look the same to the caller: an invalid
    // QVariant.
    return RunStatement(query, sql, params) && query.next() ? query.value(0) : QVariant();
}
