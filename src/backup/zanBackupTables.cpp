/*
 * Describes the working tables a device backup copies and does the copying from those
 * descriptions. Each description gives a table's columns, an extra condition and an order; the
 * select and the insert are both built from it, so one column list governs what is read and what
 * is written. CopyBackupRows then moves the rows of one device, one at a time, from the working
 * tables into the backup's connection and counts the outcome. The descriptions are built at first
 * use and shared from then on.
 */
#include "backup/zanBackupTables.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using TKind = TBackupColumn::TKind;

std::vector<TBackupColumn> Values(const QStringList& names)
{
    std::vector<TBackupColumn> columns;
    for (const QString& name : names)
        columns.push_back({name});
    return columns;
}

// Takes the list by value and appends to that copy, so the added columns come last in both
// statements.
std::vector<TBackupColumn> Plus(std::vector<TBackupColumn> columns, std::initializer_list<TBackupColumn> more)
{
    columns.insert(columns.end(), more);
    return columns;
}

// Constant columns are included, one mark for each column, so a mark's position equals the
// column's index in the table. Wiring gives "insert into
// tmpChnsDistributeTable(DIndex,ChnsIndex,DimmerIndex) values (?,?,?)".
QString InsertText(const TBackupTable& table)
{
    QStringList names;
    QStringList marks;
    for (const TBackupColumn& column : table.Columns) {
        names << column.Name;
        marks << QStringLiteral("?");
    }
    return QStringLiteral("insert into %1(%2) values (%3)").arg(table.Table, names.join(','), marks.join(','));
}

// Constant columns are left out, since their values come from the description and not from the
// row. The result therefore can have fewer columns than the insert has marks, and BindRow must
// make up the difference.
QString SelectText(const TBackupTable& table)
{
    QStringList names;
    for (const TBackupColumn& column : table.Columns)
        if (column.Kind != TKind::Constant)
            names << column.Name;
    // The condition follows the mark directly, so it must bring its own leading space and "and":
    // Sequences gives "where DIndex=? and SeriesStatus=1". It must add no mark of its own, because
    // only the device's index is bound.
    QString sql = QStringLiteral("select %1 from %2 where DIndex=?%3").arg(names.join(','), table.Table, table.Condition);
    if (!table.Order.isEmpty())
        sql += QStringLiteral(" order by ") + table.Order;
    if (table.FirstRowOnly)
        sql += QStringLiteral(" limit 1");
    return sql;
}

// Walks two positions: i counts the insert's marks, source the selected columns, and source stands
// still at a constant. In Keys the constants are columns 5 and 6, so LightingInfo is bound at mark
// 7 from selected column 5. The column order here must stay that of SelectText and InsertText, or
// values land in the wrong columns.
void BindRow(QSqlQuery& insert, const TBackupTable& table, const QSqlQuery& row)
{
    int source = 0;
    for (int i = 0; i < int(table.Columns.size()); ++i) {
        const TBackupColumn& column = table.Columns[size_t(i)];
        switch (column.Kind) {
        case TKind::Value:
            insert.bindValue(i, row.value(source++));
            break;
        case TKind::Flag:
            // Stores a plain 1 or 0 whatever form the working table holds; a null becomes 0.
            insert.bindValue(i, row.value(source++).toBool() ? 1 : 0);
            break;
        case TKind::Constant:
            insert.bindValue(i, column.Constant);
            break;
        }
    }
}

} // namespace

namespace BackupTable {

// At most one row is copied, even if the working table holds several for the same DIndex.
const TBackupTable& Device()
{
    static const TBackupTable table{
        "tmpDevice",
        Values({"DIndex", "SeriesID", "SubNetID", "DeviceID", "DeviceType", "Model", "MAC", "IP", "RouteIP", "IPMAC1",
                "IPMAC2", "IPMAC3", "IPMAC4", "IPMAC5", "IPMAC6", "Port", "QtyRedLevel", "QtyGreenLevel", "DMXChannels",
                "DMXPort", "MaxLevel", "ChangeValue", "Remark", "JumpinessValue", "TouchoffAgain", "BusTo232TransType",
                "KeyLock", "DMXChannelStartAddr", "SensorSensitivity", "SensorLocalControl", "TmpACarea"}),
        {},
        {},
        true};
    return table;
}

const TBackupTable& Zone()
{
    static const TBackupTable table{
        "tmpZone",
        Plus(Values({"ZoneIndex", "DIndex", "QtyChns", "Remark", "PowerOnResumeTypeFlag", "PowerOnResumeQue"}),
             {{"IsHadSeriesForKorvex", TKind::Flag}}),
        {},
        {}};
    return table;
}

const TBackupTable& Channels()
{
    static const TBackupTable table{
        "tmpChns",
        Values({"ChnsIndex", "ZoneIndex", "DIndex", "ChnsNO", "Remark", "QtyLoadType", "QtyLowLimit", "QtyHighLimit",
                "QtyMaxLevel", "QtyTurnOnDelayTime", "QtyPowerOnDelayTime", "QtyChnsDistribute",
                "QtyChnsChangeAttribute", "CurtainStartDelay", "CurtainCloseDelay"}),
        {},
        "ZoneIndex,ChnsIndex"};
    return table;
}

const TBackupTable& Wiring()
{
    static const TBackupTable table{"tmpChnsDistributeTable", Values({"DIndex", "ChnsIndex", "DimmerIndex"}), {},
                                    "ChnsIndex"};
    return table;
}

// Reads the same tmpKeyFun rows as PanelKeyFunctions but leaves out the note and object texts and
// the update mark. A device's copy should use one of the two, as using both would insert the same
// rows twice.
const TBackupTable& DimmerKeyFunctions()
{
    static const TBackupTable table{
        "tmpKeyFun",
        Values({"KeyFunIndex", "KeyIndex", "DIndex", "KeyFunType", "SubNetID", "DeviceID", "FirstParameter",
                "SecondParameter", "RunTimeMinute", "RunTimeSecond", "RemodeAddrIndex"}),
        {},
        "KeyIndex"};
    return table;
}

const TBackupTable& Scenes()
{
    static const TBackupTable table{
        "tmpQue",
        Values({"QueIndex", "ZoneIndex", "DIndex", "Remark", "QtyRunTimeMinute", "QtyRunTimeSecond",
                "QtyRunTimeTenthSecond"}),
        {},
        "ZoneIndex,QueIndex"};
    return table;
}

const TBackupTable& SceneLevels()
{
    static const TBackupTable table{"tmpQueBright",
                                    Values({"ChnsIndex", "QueIndex", "ZoneIndex", "DIndex", "QtyBright"}),
                                    {},
                                    "ZoneIndex,QueIndex,ChnsIndex"};
    return table;
}

const TBackupTable& Sequences()
{
    // A released sequence keeps its number but not its memory: only those in use are backed up.
    static const TBackupTable table{
        "tmpSeries",
        Values({"SeriesIndex", "ZoneIndex", "DIndex", "Mode", "QtyTotalStep", "QtyRunTimes", "SeriesStatus",
                "SeriesStatusNote", "Remark"}),
        " and SeriesStatus=1",
        "ZoneIndex,SeriesIndex"};
    return table;
}

const TBackupTable& Steps()
{
    static const TBackupTable table{
        "tmpStep",
        Values({"StepIndex", "SeriesIndex", "ZoneIndex", "DIndex", "QueIndex", "QtyIntervalMinute",
                "QtyIntervalSecond", "QtyIntervalTenthSecond"}),
        {},
        "ZoneIndex,SeriesIndex,StepIndex"};
    return table;
}

const TBackupTable& Keys()
{
    // The restore writes every key's mode and remark: the backup marks both as read.
    static const TBackupTable table{
        "tmpKey",
        {{"KeyIndex"}, {"DIndex"}, {"Remark"}, {"KeyMode"}, {"KeyModeID"},
         {"IsHadUpdatedMode", TKind::Constant, 1}, {"IsHadUpdatedRemark", TKind::Constant, 1}, {"LightingInfo"},
         {"IsSaveStatus"}, {"RemodeAddrIndex"}},
        {},
        {}};
    return table;
}

// The update mark is a constant 1 added at the end; the select does not ask for it, so the working
// row's own value is not carried over.
const TBackupTable& PanelKeyFunctions()
{
    static const TBackupTable table{
        "tmpKeyFun",
        Plus(Values({"KeyFunIndex", "KeyIndex", "DIndex", "KeyFunTypeNote", "ObjDeviceInfo", "ObjFirstLevelInfo",
                     "ObjSecondLevelInfo", "KeyFunType", "SubNetID", "DeviceID", "FirstParameter", "SecondParameter",
                     "RunTimeMinute", "RunTimeSecond", "RemodeAddrIndex"}),
             {{"IsHadUpdated", TKind::Constant, 1}}),
        {},
        "KeyIndex,KeyFunIndex"};
    return table;
}

const TBackupTable& AirObjects()
{
    static const TBackupTable table{
        "tmpAirObjInfo",
        Values({"DIndex", "OrderID", "Type", "SubNetID", "DeviceID", "ObjType", "Parm1", "Parm2", "Parm3", "Parm4"}),
        {},
        "Type"};
    return table;
}

} // namespace BackupTable

// Starts no transaction itself, so rows inserted before a failure stay until the caller rolls
// back. With Stop the count holds at most one failure; otherwise each refused row is counted and
// the next one is tried.
TBackupCopyCount CopyBackupRows(const TBackupTable& table, const QString& dIndex, QSqlDatabase backup,
                                TOnFailedInsert onFailure)
{
    TBackupCopyCount count;
    TCachedQuery rows;
    // The rows are only stepped through once with next(), so Qt need not keep those already
    // passed.
    rows.setForwardOnly(true);
    QSqlQuery insert(backup);
    // The insert is prepared once and bound anew for each row. If either statement cannot be set
    // up, nothing was copied, and the single failure keeps this apart from a device that simply
    // has no rows, which gives 0 and 0.
    if (!RunStatement(rows, SelectText(table), {DIndexParam(dIndex)}) || !insert.prepare(InsertText(table))) {
        count.Failed = 1;
        return count;
    }
    while (rows.next()) {
        BindRow(insert, table, rows);
        if (insert.exec()) {
            ++count.Inserted;
            continue;
        }
        ++count.Failed;
        if (onFailure == TOnFailedInsert::Stop)
            break;
    }
    // Stopping early leaves the select with unread rows; finishing it releases the statement
    // instead of leaving it active.
    rows.finish();
    insert.finish();
    return count;
}
