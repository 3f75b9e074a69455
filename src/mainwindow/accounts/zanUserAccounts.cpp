/*
 * Reads and writes the accounts in tblRight. The reads go through Run, which throws EZanError when
 * the statement fails, while the writes go through Execute, which reports failure as false;
 * DefaultLogInName is the exception among the reads and answers with an empty name. CheckLogIn
 * also writes: after a password match it may replace the stored value by a fresh hash before it
 * judges the rights.
 */
#include "mainwindow/accounts/zanUserAccounts.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/program/zanPasswordHash.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanProjectSalts.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

void Run(QSqlQuery& query, const QString& sql, const TSqlParams& params)
{
    QString error;
    if (!RunStatement(query, sql, params, &error))
        throw EZanError(error);
}

// The error text is dropped here, so a caller learns only that the write failed.
bool Execute(const QString& sql, const TSqlParams& params)
{
    TCachedQuery query;
    return RunStatement(query, sql, params);
}

// The stored PSW against the typed password: a hash is verified, a password kept in the clear by an older
// program is compared exactly.
bool PasswordMatches(const QString& password, const QString& stored)
{
    if (IsPasswordHash(stored))
        return VerifyPasswordHash(password, stored);
    return stored == password;
}

bool StorePasswordHash(const QString& userName, const QString& password)
{
    return Execute(QStringLiteral("update tblRight set PSW=? where UserName=?"), {HashPassword(password), userName});
}

bool Flag(const QSqlQuery& query, int column)
{
    return query.value(column).toInt() != 0;
}

} // namespace

TLogInCheck CheckLogIn(const QString& userName, const QString& password, TUserRights& rights)
{
    TCachedQuery query;
    Run(query, QStringLiteral("select PSW, IsAdmin, IsCanRead, IsCanEdit, IsCurrent from tblRight where UserName=?"),
        {userName});
    if (!query.next())
        return TLogInCheck::NoSuchAccount;
    const QString stored = query.value(0).toString();
    // Leaves before `rights` is touched, so the caller's value is unchanged unless the password
    // matched.
    if (!PasswordMatches(password, stored))
        return TLogInCheck::NoSuchAccount;
    // The order must follow both the members of TUserRights and the select list: column 0 is PSW,
    // so the rights start at column 1.
    rights = {Flag(query, 1), Flag(query, 2), Flag(query, 3), Flag(query, 4)};
    // Ends the select before the updates below write to the same table.
    query.finish();
    // A matching password that was held in the clear must become a hash now; if that fails, the
    // log-in ends with an exception although `rights` is already filled.
    if (!IsPasswordHash(stored) && !StorePasswordHash(userName, password))
        throw EZanError(QStringLiteral("The password of the account could not be stored as a hash."));
    // The shipped account's first log-in gives its hash a salt of the project's own (the shipped hash still
    // verifies when that write fails).
    if (HasShippedSalt(stored))
        StorePasswordHash(userName, password);
    // These tests come after the password is stored again, so a refused account gets its new hash
    // too. An account that is neither current nor allowed to read is reported as NotCurrent.
    if (!rights.IsCurrent)
        return TLogInCheck::NotCurrent;
    if (!rights.IsCanRead)
        return TLogInCheck::CannotRead;
    return TLogInCheck::Accepted;
}

QString DefaultLogInName()
{
    TCachedQuery query;
    // A failed query and an empty table look the same to the caller: no name is offered and
    // nothing is thrown.
    if (!RunStatement(query, QStringLiteral("select UserName from tblDefaultLogIn limit 1"), {}) || !query.next())
        return {};
    return query.value(0).toString().trimmed();
}

QStringList AccountNames()
{
    TCachedQuery query;
    Run(query, QStringLiteral("select UserName from tblRight order by UserName"), {});
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool AccountExists(const QString& userName)
{
    TCachedQuery query;
    Run(query, QStringLiteral("select UserName from tblRight where UserName=? limit 1"), {userName});
    return query.next();
}

bool AddAccount(const QString& userName, const QString& password)
{
    return Execute(QStringLiteral("insert into tblRight (UserName, PSW) values (?, ?)"),
                   {userName, HashPassword(password)});
}

std::optional<TUserRights> ReadAccountRights(const QString& userName)
{
    TCachedQuery query;
    Run(query, QStringLiteral("select IsAdmin, IsCanRead, IsCanEdit, IsCurrent from tblRight where UserName=?"),
        {userName});
    if (!query.next())
        return std::nullopt;
    // Without PSW in the select list the rights start at column 0, one lower than in CheckLogIn.
    return TUserRights{Flag(query, 0), Flag(query, 1), Flag(query, 2), Flag(query, 3)};
}

bool SaveAccountRights(const QString& userName, const TUserRights& rights)
{
    // The values are bound by position, so their order must match the question marks, with the
    // name last for the where clause.
    return Execute(QStringLiteral("update tblRight set IsAdmin=?, IsCanRead=?, IsCanEdit=?, IsCurrent=? where UserName=?"),
                   {int(rights.IsAdmin), int(rights.IsCanRead), int(rights.IsCanEdit), int(rights.IsCurrent), userName});
}

bool DeleteAccount(const QString& userName)
{
    return Execute(QStringLiteral("delete from tblRight where UserName=?"), {userName});
}

TPasswordChange ChangeAccountPassword(const QString& userName, const QString& oldPassword, const QString& newPassword)
{
    TCachedQuery query;
    Run(query, QStringLiteral("select PSW from tblRight where UserName=?"), {userName});
    if (!query.next())
        return TPasswordChange::NoSuchAccount;
    const QString stored = query.value(0).toString();
    query.finish();
    // An old password still held in the clear is accepted as well; the write below then replaces
    // it by the hash of the new one.
    if (!PasswordMatches(oldPassword, stored))
        return TPasswordChange::WrongOldPassword;
    return StorePasswordHash(userName, newPassword) ? TPasswordChange::Changed : TPasswordChange::Failed;
}
