/*
 * Reads and replaces the screen credential, which is kept in the table row with ID 1.
 */
#include "touchscreen/link/zanScreenCredential.h"

#include "foundation/database/zanDBAccess.h"

namespace ScreenCredential {

std::optional<QString> Value()
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select Credential from tblTouchScreenCredential where ID=1"), {})
        || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool SetValue(const QString& credential)
{
    if (credential.isEmpty() || credential.contains(QLatin1Char(',')))
        return false;
    // This changes the row but does not add one, so row 1 has to exist already.
    return ExecSQL(QStringLiteral("update tblTouchScreenCredential set Credential=? where ID=1"), {credential});
}

} // namespace ScreenCredential
