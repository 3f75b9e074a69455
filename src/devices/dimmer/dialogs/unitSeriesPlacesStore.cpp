/*
 * Reads and writes the rows that mirror a module's sequences, in the tmp tables of the working
 * data and the tbl tables of the project. Each statement is keyed by DIndex, mostly together with
 * zone and sequence number, and DIndexParam turns the key text into the bound value. The functions
 * hold no state between calls. The selection rule at the end works on plain flags and touches no
 * table.
 */
#include "devices/dimmer/dialogs/unitSeriesPlacesStore.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

#include <algorithm>

bool SetTmpSeriesStatus(const QString& dIndex, int zone, int sequence, quint8 status, bool withStatus)
{
    // A blank key is refused before any statement is built.
    if (dIndex.trimmed().isEmpty())
        return false;
    const QString note = GetSeriesNoteFrmStatus(status);
    if (withStatus)
        return ExecSQL(QStringLiteral("update tmpSeries set SeriesStatusNote=?,SeriesStatus=? where DIndex=? and "
                                      "ZoneIndex=? and SeriesIndex=?"),
                       {note, status, DIndexParam(dIndex), zone, sequence});
    return ExecSQL(QStringLiteral("update tmpSeries set SeriesStatusNote=? where DIndex=? and ZoneIndex=? and "
                                  "SeriesIndex=?"),
                   {note, DIndexParam(dIndex), zone, sequence});
}

bool DeleteSeriesFromTmp(const QString& dIndex, int zone, int sequence)
{
    if (dIndex.trimmed().isEmpty())
        return false;
    const TSqlParams key{DIndexParam(dIndex), zone, sequence};
    // The && keeps the sequence row when its steps could not be deleted, so no steps are left
    // behind without their sequence.
    return ExecSQL(QStringLiteral("delete from tmpStep where DIndex=? and ZoneIndex=? and SeriesIndex=?"), key)
           && ExecSQL(QStringLiteral("delete from tmpSeries where DIndex=? and ZoneIndex=? and SeriesIndex=?"), key);
}

int StoredSeriesCount(const QString& dIndex, int zone, int status)
{
    QString count;
    GetSearchResultFrmDB(QStringLiteral("select Count(*) as RowCount from tblSeries where DIndex=? and ZoneIndex=? "
                                        "and Status=?"),
                         QStringLiteral("RowCount"), QString(), count, {DIndexParam(dIndex), zone, status});
    // If the lookup leaves the text empty, toInt gives 0, the same as no rows found.
    return count.toInt();
}

int StoredSeriesOfDevice(const QString& dIndex)
{
    QString count;
    GetSearchResultFrmDB(QStringLiteral("select Count(*) as RowCount from tblSeries where DIndex=?"),
                         QStringLiteral("RowCount"), QString(), count, {DIndexParam(dIndex)});
    return count.toInt();
}

bool AddStoredSeries(const QString& dIndex, int zone, int first, int count)
{
    const QVariant device = DIndexParam(dIndex);
    return RunInTransaction([&] {
        // With first 4 and count 3 the numbers 4, 5 and 6 are tried. A count of 0 inserts nothing
        // and still succeeds.
        for (int k = first; k < first + count; ++k) {
            // Skipping stored numbers keeps their existing data, and lets the same range be added
            // again without duplicates.
            if (IsExsitData(QStringLiteral("select DIndex from tblSeries where DIndex=? and ZoneIndex=? and "
                                           "SeriesIndex=?"),
                            {device, zone, k}))
                continue;
            if (!ExecSQL(QStringLiteral("insert into tblSeries(SeriesIndex,ZoneIndex,DIndex,Mode,QtyTotalStep,"
                                        "RunTimes,Status) values(?,?,?,0,0,1,1)"),
                         {k, zone, device}))
                return false;
        }
        return true;
    });
}

bool IsDeleteSelectionValid(const std::vector<bool>& checked)
{
    // Checks {no, no, yes, yes} pass, while {no, yes, no, yes} fail at the gap after the first
    // checked item. An empty list or one without checks fails because the first find already
    // reaches the end.
    const auto firstChecked = std::find(checked.begin(), checked.end(), true);
    return firstChecked != checked.end() && std::find(firstChecked, checked.end(), false) == checked.end();
}
