/*
 * Holds the SQL for the screen address table and turns a typed address into its stored form. Each
 * method is one statement with no state kept between calls. Add and Modify do not look for a
 * duplicate themselves, so a caller that wants none has to ask Exists first.
 */
#include "touchscreen/link/zanScreenAddressStore.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"

#include <QStringList>

QList<TScreenAddress> TScreenAddressStore::List()
{
    QList<TScreenAddress> addresses;
    TCachedQuery query;
    // A failed read gives an empty list, the same as a project without addresses.
    if (!RunStatement(query, QStringLiteral("select ID, IP, Remark from tblGraphicsIPInfo order by ID"), {}))
        return addresses;
    while (query.next())
        addresses << TScreenAddress{query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()};
    return addresses;
}

// With no exceptID, -1 is compared instead, which rules out no row as long as no ID is -1.
bool TScreenAddressStore::Exists(const QString& ip, std::optional<int> exceptID)
{
    TCachedQuery query;
    // A failed look-up counts as taken, so that nothing is written on it.
    return !RunStatement(query, QStringLiteral("select 1 from tblGraphicsIPInfo where IP=? and ID<>? limit 1"),
                         {ip, exceptID.value_or(-1)})
           || query.next();
}

bool TScreenAddressStore::Add(const QString& ip, const QString& remark)
{
    return ExecSQL(QStringLiteral("insert into tblGraphicsIPInfo(IP,Remark) values(?,?)"), {ip, remark});
}

bool TScreenAddressStore::Modify(int id, const QString& ip, const QString& remark)
{
    return ExecSQL(QStringLiteral("update tblGraphicsIPInfo set IP=?,Remark=? where ID=?"), {ip, remark, id});
}

bool TScreenAddressStore::Delete(int id)
{
    return ExecSQL(QStringLiteral("delete from tblGraphicsIPInfo where ID=?"), {id});
}

std::optional<QString> ScreenAddressFromFields(const QString& typed)
{
    const QStringList fields = typed.split('.');
    QStringList address;
    // Four fields are read whatever was typed: a missing one is checked as empty text, and
    // anything from a fifth on is ignored.
    for (int n = 0; n < 4; ++n) {
        const QString field = fields.value(n).trimmed();
        if (!IsNumericOrNA(field, true, 0, 254, true))
            return std::nullopt;
        // "N/A" passes the check above but is no address field: the same check without it says so.
        if (field == QLatin1String("N/A")) {
            IsNumericInRange(field, true, 0, 254, true);
            return std::nullopt;
        }
        address << QString::number(StrToIntDef(field, 0));
    }
    return address.join('.');
}
