#include "mainwindow/zanFamilyTmpData.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanWorkTable.h"

#include <initializer_list>

namespace {

// The rows to clear: one device's, or every row.
struct TRowFilter {
    QString Where;
    TSqlParams Params;
};

TRowFilter FilterOf(bool oneDevice, const QString& dIndex)
{
    if (!oneDevice)
        return {};
    return {QStringLiteral(" where DIndex=?"), {DIndexParam(dIndex)}};
}

// Deletes the filtered rows of each table that has some. False on the first failed statement.
bool DeleteRowsOf(std::initializer_list<const char*> tables, const TRowFilter& filter)
{
    for (const char* table : tables) {
        const QString name = QLatin1String(table);
        if (!HasRows(QStringLiteral("select DIndex from %1%2 limit 1").arg(name, filter.Where), filter.Params))
            continue;
        if (!ExecSQL(QStringLiteral("delete from %1%2").arg(name, filter.Where), filter.Params))
            return false;
    }
    return true;
}

} // namespace

void ClearTimerTmpData(bool keepDeviceRows, bool oneDevice, const QString& dIndex)
{
    const TRowFilter filter = FilterOf(oneDevice, dIndex);
    try {
        RunInTransaction([&] {
            if (!DeleteRowsOf({"tmpGroupMember", "tmpGroup", "tmpGroupInDayMode", "tmpCondition", "tmpSensorGroup",
                               "tmpDayMode", "tmpDayDtl", "tmpDay", "tmpSeason", "tmpFeastTable", "tmpFeast",
                               "tmpRestDayTable", "tmpTimerInfo"},
                              filter)
                || !ExecSQL(QStringLiteral("delete from tmpOverDayTable") + filter.Where, filter.Params))
                return false;
            if (!keepDeviceRows)
                return DeleteRowsOf({"tmpChannel", "tmpDevice"}, filter);
            return ExecSQL(QStringLiteral("update tmpChannel set IsHadUpdatedEnable=0,IshadUpdatedRemark=0")
                               + filter.Where,
                           filter.Params)
                   && ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedCountGroup=0") + filter.Where,
                              filter.Params);
        });
    } catch (const std::exception&) {
        // Working tables that cannot be cleared are read again on the next refresh.
    }
}

void Clear485To232TmpData(bool, bool oneDevice, const QString& dIndex)
{
    const TRowFilter filter = FilterOf(oneDevice, dIndex);
    try {
        RunInTransaction([&] {
            return DeleteRowsOf({"tmp485To232SwitchOfGroupInfo", "tmp485To232GroupInfo",
                                 "tmp485To232SwitchBaseInfo", "tmp485To232BoundRate"},
                                filter);
        });
    } catch (const std::exception&) {
        // As above.
    }
}
