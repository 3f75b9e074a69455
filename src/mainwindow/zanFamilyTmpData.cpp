/*
 * Builds a where clause with its matching parameters, then applies the pair unchanged to each
 * table's test and delete.
 */
#include "mainwindow/zanFamilyTmpData.h"

#include "foundation/database/zanWorkTable.h"

TWorkingRowFilter WorkingRowFilter(bool oneDevice, const QString& dIndex)
{
    if (!oneDevice)
        return {};
    return {QStringLiteral(" where DIndex=?"), {DIndexParam(dIndex)}};
}

bool DeleteWorkingRows(std::initializer_list<const char*> tables, const TWorkingRowFilter& filter)
{
    for (const char* table : tables) {
        const QString name = QLatin1String(table);
        if (!HasRows(QStringLiteral("select DIndex from %1%2 limit 1").arg(name, filter.Where), filter.Params))
            continue;
        // Tables earlier in the list are already cleared when this fails, so the caller must roll
        // its transaction back.
        if (!ExecSQL(QStringLiteral("delete from %1%2").arg(name, filter.Where), filter.Params))
            return false;
    }
    return true;
}
