/*
 * Reads a module's zones and their remarks from tmpZone and turns rows, levels, times and cells
 * into the texts and numbers that pages show or save. The two grid fillers write the same two
 * columns, one from stored rows and the other from a configuration reply, so a page can use either
 * source with one layout. QueSaverTarget goes the other way and turns the chosen combo texts into
 * bound values for a statement. Nothing is kept between calls: rows are returned by value, and the
 * grids, labels and combos belong to the caller.
 */
#include "devices/dimmer/pages/unitQueWorkingRows.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <cmath>

namespace {

constexpr int ZoneColumn = 1;
constexpr int ChannelCountColumn = 3;

} // namespace

std::vector<QSqlRecord> ModuleZones(const QString& dIndex)
{
    return ReadQueRecords(QStringLiteral("select * from tmpZone where DIndex=? and IsQueCtrl=1 order by ZoneIndex"),
                          {DIndexParam(dIndex)});
}

std::optional<QSqlRecord> StoredZoneRemark(const QString& dIndex, const QString& zone)
{
    // The IsUpdatedRemark condition separates a remark that was read and is empty, which gives a
    // row, from one that was not read, which gives none.
    std::vector<QSqlRecord> rows =
        ReadQueRecords(QStringLiteral("select Remark from tmpZone where DIndex=? and ZoneIndex=? and IsQueCtrl=1"
                                      " and IsUpdatedRemark=1"),
                       {DIndexParam(dIndex), DIndexParam(zone)});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

void ListZones(TZanStringGrid* grid, QLabel* count, const std::vector<QSqlRecord>& zones)
{
    count->setText(QString::number(zones.size()));
    // Row 0 is the title row, so 4 zones need 5 rows and zones[0] lands in row 1.
    grid->SetRowCount(int(zones.size()) + 1);
    for (int r = 1; r <= int(zones.size()); ++r) {
        const QSqlRecord& zone = zones[std::size_t(r - 1)];
        grid->SetCells(ZoneColumn, r, zone.value(QStringLiteral("ZoneIndex")).toString());
        grid->SetCells(ChannelCountColumn, r, zone.value(QStringLiteral("QtyChns")).toString());
    }
}

void ShowZoneConfigInGrid(const TZoneConfigResult& zones, TZanStringGrid* grid, QLabel* count)
{
    count->setText(QString::number(zones.Zones));
    // The rows are emptied: the row count is first cut to the title row.
    grid->SetRowCount(1);
    grid->SetRowCount(zones.Zones == 0 ? 2 : zones.Zones + 1);
    int row = 0;
    for (const TZoneConfigResult::TRow& zone : zones.Rows) {
        ++row;
        grid->SetCells(ZoneColumn, row, zone.Zone);
        grid->SetCells(ChannelCountColumn, row, zone.Channels);
    }
}

QString QueFieldTimeText(const QSqlRecord& row, const char* minute, const char* second, const char* tenth)
{
    // Without a tenths column the time gets 0 tenths, and the flag passed to QueTimeText tells it
    // that there are none to show.
    const TQueTime time{QueFieldNumber(row, minute), QueFieldNumber(row, second), tenth ? QueFieldNumber(row, tenth) : 0};
    return QueTimeText(time, tenth != nullptr);
}

QString QueFieldText(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toString();
}

int QueFieldNumber(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toInt();
}

QString QueLevel512Text(int level, quint8 showStyle)
{
    // Outside show style 1 the level counts as a share of 255: 128 gives 50.196 and shows as 50,
    // 255 shows as 100.
    return QString::number(showStyle == 1 ? level : int(std::nearbyint(level * 100.0 / 255.0)));
}

std::optional<TQueSaverTarget> QueSaverTarget(const QComboBox* devices, const QComboBox* zones)
{
    const QString device = devices->currentText().trimmed();
    if (device.isEmpty())
        return std::nullopt;
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(GetSubString(device, 1, "-"), GetSubString(device, 2, "-"),
                                       GetSubString(device, 3, "-"), dIndex);
    const QString zone = GetSubString(zones->currentText(), 1, "-");
    if (dIndex.trimmed().isEmpty() || zone.isEmpty())
        return std::nullopt;
    return TQueSaverTarget{DIndexParam(dIndex), DIndexParam(zone)};
}

std::optional<int> QueCellNumber(const QString& cell)
{
    return TextToInt(GetSubString(cell, 1, "-"));
}

int NumberIn(const QString& cell)
{
    return QueCellNumber(cell).value_or(0);
}

bool HasQueRow(const QString& sql, const QVariantList& params)
{
    TCachedQuery query;
    QString error;
    // A failed statement has to throw here, because returning false would read as "no such row".
    if (!RunStatement(query, sql, params, &error))
        throw EZanError(error);
    return query.next();
}

std::optional<QSqlRecord> FirstQueRecord(const QString& sql, const QVariantList& params)
{
    // The whole result is read before the first row is taken, so the select should be narrow.
    std::vector<QSqlRecord> rows = ReadQueRecords(sql, params);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

QString QueZoneItem(const QSqlRecord& zone)
{
    return QueFieldText(zone, "ZoneIndex") + "-" + QueFieldText(zone, "Remark");
}
