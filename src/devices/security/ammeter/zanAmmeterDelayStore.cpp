/*
 * Keeps the poll delay in a database table: reading makes a missing row first, and saving checks
 * for a row and writes within one transaction.
 */
#include "devices/security/ammeter/zanAmmeterDelayStore.h"

#include "foundation/database/zanDBAccess.h"

namespace {

bool HasDelayRow()
{
    return GetIntFrmSQL(QStringLiteral("select count(*) as N from tmpAmmeterDelay"), QStringLiteral("N")) > 0;
}

} // namespace

int ReadAmmeterPollDelay()
{
    if (!HasDelayRow())
        SaveAmmeterPollDelay(AmmeterFirstDelaySeconds);
    // No order is needed, because a save gives every row the same delay.
    const int seconds = GetIntFrmSQL(QStringLiteral("select Delay from tmpAmmeterDelay limit 1"), QStringLiteral("Delay"));
    // A stored 61 is returned as 2 but stays in the table until the next save.
    return seconds >= AmmeterDelayMinSeconds && seconds <= AmmeterDelayMaxSeconds ? seconds
                                                                                   : AmmeterFirstDelaySeconds;
}

bool SaveAmmeterPollDelay(int seconds)
{
    return RunInTransaction([&] {
        if (HasDelayRow())
            return ExecSQL(QStringLiteral("update tmpAmmeterDelay set Delay=?"), {seconds});
        return ExecSQL(QStringLiteral("insert into tmpAmmeterDelay (Delay) values (?)"), {seconds});
    });
}
