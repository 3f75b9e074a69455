#pragma once
// The accounts of tblRight. Names and passwords reach SQL only as bound values and compare exactly; passwords
// are stored as salted hashes (zanPasswordHash). A row of an older project that still holds its password in
// the clear is accepted once and then holds the hash. Database failures throw EZanError.

#include <QString>
#include <QStringList>
#include <optional>

struct TUserRights {
    bool IsAdmin = false;
    bool IsCanRead = false;
    bool IsCanEdit = false;
    bool IsCurrent = false;
};

enum class TLogInCheck {
    Accepted,
    NoSuchAccount,   // no account with that name and password
    NotCurrent,      // the account is not valid
    CannotRead,      // the account may not read
};

// Checks a name and password; `rights` holds the account's rights when the password matched.
TLogInCheck CheckLogIn(const QString& userName, const QString& password, TUserRights& rights);

// The account the login dialog offers (tblDefaultLogIn); empty when none is set.
QString DefaultLogInName();

QStringList AccountNames();   // in name order
bool AccountExists(const QString& userName);
// A new account with the table's default rights; false when the statement failed.
bool AddAccount(const QString& userName, const QString& password);
std::optional<TUserRights> ReadAccountRights(const QString& userName);
bool SaveAccountRights(const QString& userName, const TUserRights& rights);
bool DeleteAccount(const QString& userName);

enum class TPasswordChange {
    Changed,
    NoSuchAccount,
    WrongOldPassword,
    Failed,
};
TPasswordChange ChangeAccountPassword(const QString& userName, const QString& oldPassword,
                                      const QString& newPassword);
