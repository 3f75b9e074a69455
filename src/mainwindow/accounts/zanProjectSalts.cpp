#include "mainwindow/accounts/zanProjectSalts.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanPasswordHash.h"

#include <QStringList>
#include <QVariant>

namespace {

// The salts of the hashes in the schema's step files: the offered account's (step 1) and the service password's
// (step 1, and its copy in step 14). A test fails on a shipped hash whose salt is not listed here.
const QStringList& ShippedSalts()
{
    static const QStringList salts{QStringLiteral("FzW5eQOYWb9EMKc3RmNVzQ=="),
                                   QStringLiteral("z0ymdV+5l7AePAYpqobDgw==")};
    return salts;
}

} // namespace

bool HasShippedSalt(const QString& stored)
{
    return IsPasswordHash(stored) && ShippedSalts().contains(stored.section('$', 2, 2));
}

bool VerifyProjectSecret(const QString& table, const QString& typed)
{
    if (!IsPlainSqlName(table))
        return false;
    TCachedQuery query;
    if (!RunStatement(query, "select PSW from " + table + " limit 1", {}) || !query.next())
        return false;
    const QString stored = query.value(0).toString();
    query.finish();
    if (!VerifyPasswordHash(typed, stored))
        return false;
    if (HasShippedSalt(stored))
        ExecSQL("update " + table + " set PSW=? where PSW=?", {HashPassword(typed), stored});
    return true;
}
