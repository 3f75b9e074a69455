/*
 * Checks a password, lays it out as the module's fixed field and builds the two payloads that
 * carry it. The payload functions do not check anything themselves, so callers pass the text
 * through AcceptNewSecuPassword first.
 */
#include "devices/security/newer/pages/unitNewSecuPasswords.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <algorithm>

namespace {

constexpr char PasswordCommand = char(0xF8);

// Space (0x20) up to "~" (0x7E); control characters and DEL (0x7F) are out.
bool IsPrintableAscii(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() < 0x7F;
}

} // namespace

TNewSecuPasswordFault NewSecuPasswordFault(const QString& password)
{
    if (password.isEmpty())
        return TNewSecuPasswordFault::Empty;
    // Tested before the length, so a seven-character password containing "é" is reported as
    // NotAscii, not TooLong.
    if (!std::all_of(password.begin(), password.end(), IsPrintableAscii))
        return TNewSecuPasswordFault::NotAscii;
    if (password.size() > NewSecuPasswordLength)
        return TNewSecuPasswordFault::TooLong;
    return TNewSecuPasswordFault::None;
}

QByteArray NewSecuPasswordField(const QString& password)
{
    // "abcd" becomes 61 62 63 64 00 00. The cut to six also keeps the padding count below from
    // going negative.
    QByteArray field = password.toLatin1().left(NewSecuPasswordLength);
    field.append(NewSecuPasswordLength - field.size(), '\0');
    return field;
}

QByteArray NewSecuClearPayload(const QString& password)
{
    return PasswordCommand + NewSecuPasswordField(password);
}

QByteArray NewSecuPasswordChangePayload(const QString& current, const QString& next)
{
    return PasswordCommand + NewSecuPasswordField(current) + NewSecuPasswordField(next);
}

bool AcceptNewSecuPassword(const QString& password, const QString& caption)
{
    switch (NewSecuPasswordFault(password)) {
    case TNewSecuPasswordFault::TooLong:
        ShowMessageBox(GetLanguageText("frmNewSecu", "00100"), caption);
        return false;
    case TNewSecuPasswordFault::NotAscii:
        ShowMessageBox(GetLanguageText("frmNewSecu", "00101"), caption);
        return false;
    // Empty lands here as well and returns true.
    default: return true;
    }
}
