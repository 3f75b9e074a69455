#include "mainwindow/accounts/zanProjectSalts.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanPasswordHash.h"
#include "foundation/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserAccounts.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The service password the MAC editor has always been unlocked with (the circuit monitors' restart of the
// current measurement has the same one); the project keeps only its hashes.
const QString ShippedMACServicePassword = QStringLiteral("58417760495");

// The first row's first column, or an empty text.
QString FirstValue(const QString& sql, const TSqlParams& params = {})
{
    TCachedQuery query;
    if (!RunStatement(query, sql, params) || !query.next())
        return QString();
    return query.value(0).toString();
}

// Replaces the stored hash when it is a hash of the shipped password; true also when there is nothing to do.
bool Resalt(const QString& stored, const QString& shippedPassword, const QString& update, TSqlParams key)
{
    if (stored.isEmpty() || !VerifyPasswordHash(shippedPassword, stored))
        return true;
    return ExecSQL(update, TSqlParams{HashPassword(shippedPassword)} + key);
}

} // namespace

bool GiveShippedSecretsOwnSalts()
{
    try {
        return RunInTransaction([] {
            const QString offered = DefaultLogInName();
            const bool accountDone =
                offered.isEmpty()
                || Resalt(FirstValue(QStringLiteral("select PSW from tblRight where UserName=?"), {offered}), offered,
                          QStringLiteral("update tblRight set PSW=? where UserName=?"), {offered});
            return accountDone
                   && Resalt(FirstValue(QStringLiteral("select PSW from tblMACModifyPassword limit 1")),
                             ShippedMACServicePassword, QStringLiteral("update tblMACModifyPassword set PSW=?"), {})
                   && Resalt(FirstValue(QStringLiteral("select PSW from tblCurrentInitPassword limit 1")),
                             ShippedMACServicePassword, QStringLiteral("update tblCurrentInitPassword set PSW=?"), {});
        });
    } catch (const std::exception&) {
        return false;
    }
}
