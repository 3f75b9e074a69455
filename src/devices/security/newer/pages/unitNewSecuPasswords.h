#pragma once
// The newer module's password as its history clear (0x014A) and password change (0x0278) carry it: a field of
// six bytes, the characters as typed and zeros behind them. The module compares bytes, so a password is at most
// six printable ASCII characters: a longer one would be cut and one outside ASCII has no single byte, and either
// would set or try a password other than the one the user typed. The program keeps no password.

#include <QByteArray>
#include <QString>

enum class TNewSecuPasswordFault { None, Empty, TooLong, NotAscii };

inline constexpr int NewSecuPasswordLength = 6;

TNewSecuPasswordFault NewSecuPasswordFault(const QString& password);

// The six-byte field of a password without fault.
QByteArray NewSecuPasswordField(const QString& password);
// 0x014A [0xF8, password (6)].
QByteArray NewSecuClearPayload(const QString& password);
// 0x0278 [0xF8, current password (6), new password (6)].
QByteArray NewSecuPasswordChangePayload(const QString& current, const QString& next);

// Tells a long or non-ASCII password (frmNewSecu/00100, 00101) under `caption`; true when it has no such fault.
// An empty one is the caller's to tell, as its text differs between the actions.
bool AcceptNewSecuPassword(const QString& password, const QString& caption);
