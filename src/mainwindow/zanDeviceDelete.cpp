#include "mainwindow/zanDeviceDelete.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlDatabase>
#include <QStringList>

namespace {

// The tables of one device's rows by area, without their tmp/tbl prefix, in the order they are emptied.
QStringList DeviceTables(quint8 area)
{
    switch (area) {
    case 1:
        return {"QueBright", "Que", "Step", "Series", "Chns", "Zone"};
    case 6:
    case 7:
        return {"QueBright", "Que", "Chns", "Zone"};
    case 2:
        return {"KeyFun", "Key", "Panel"};
    case 14:
        return {"KeyFun", "Key"};
    default:
        return {};
    }
}

// Working tables only: the timer's (the device row is among them), the RS232/485 converter's and the
// 12-channel sensors' (a new device may get a deleted one's DIndex and must not find its rows).
QStringList WorkingOnlyTables(quint8 area)
{
    switch (area) {
    case 4:
        return {"tmpGroupMember", "tmpGroup", "tmpGroupInDayMode", "tmpCondition", "tmpSensorGroup", "tmpDayMode",
                "tmpDayDtl", "tmpDay", "tmpSeason", "tmpFeastTable", "tmpFeast", "tmpRestDayTable", "tmpTimerInfo",
                "tmpOverDayTable", "tmpChannel", "tmpDevice"};
    case 11:
        return {"tmp485To232SwitchOfGroupInfo", "tmp485To232GroupInfo", "tmp485To232SwitchBaseInfo",
                "tmp485To232BoundRate"};
    case 16:
        return {"tmp12SensorObjectInfo", "tmp12SensorOnOffInfo"};
    default:
        return {};
    }
}

// Working tables whose rows are kept by DIndex whichever kind of table is asked for.
QStringList SharedWorkingTables(quint8 area)
{
    switch (area) {
    case 13:
        return {"tmpRemoteKeyInfo"};
    case 20:
        return {"tmpDivisionObject", "tmpDivisionKey", "tmpDivisionGroupDtl", "tmpDivisionGroup"};
    default:
        return {};
    }
}

bool TableExists(const QString& table)
{
    return PublicConnection.tables().contains(table, Qt::CaseInsensitive);
}

// Deletes the device's rows of one table; a table that does not exist holds none.
bool DeleteRows(const QString& table, const QString& dIndex)
{
    if (!TableExists(table))
        return true;
    return ExecSQL(QStringLiteral("delete from %1 where DIndex=?").arg(table), {DIndexParam(dIndex)});
}

bool DeleteDeviceRows(quint8 area, bool deleteDevice, const QString& dIndex, bool workingTables)
{
    const QString prefix = workingTables ? QStringLiteral("tmp") : QStringLiteral("tbl");
    for (const QString& table : DeviceTables(area))
        if (!DeleteRows(prefix + table, dIndex))
            return false;
    if (workingTables) {
        for (const QString& table : WorkingOnlyTables(area))
            if (!DeleteRows(table, dIndex))
                return false;
        if ((area == 8 || area == 15) && !ClearSensorTmpTables(false, deleteDevice, dIndex, false))
            return false;
    }
    for (const QString& table : SharedWorkingTables(area))
        if (!DeleteRows(table, dIndex))
            return false;
    return !deleteDevice || DeleteRows(prefix + QStringLiteral("Device"), dIndex);
}

} // namespace

bool DeleteQueData(quint8 deviceArea, bool deleteDevice, const QString& dIndex, bool workingTables)
{
    try {
        return RunInTransaction([&] { return DeleteDeviceRows(deviceArea, deleteDevice, dIndex, workingTables); });
    } catch (const std::exception&) {
        return false;
    }
}
