/*
 * Reads a module's zones from tmpZone and writes zone lists into a string grid and its count
 * label. ModuleZones supplies the records ListZones shows, while ShowZoneConfigInGrid shows an
 * already decoded configuration without touching the table. Both fill the number and channel count
 * columns and leave column 2 alone.
 */
#include "devices/dimmer/unitQueWorkingRows.h"

#include "devices/dimmer/unitRecQueStore.h"
#include "foundation/zanWorkTable.h"
#include "ui/zanStringGrid.h"

#include <QLabel>

namespace {

constexpr int ZoneColumn = 1;
constexpr int ChannelCountColumn = 3;

} // namespace

std::vector<QSqlRecord> ModuleZones(const QString& dIndex)
{
    return ReadQueRecords(QStringLiteral("select * from tmpZone where DIndex=? and IsQueCtrl=1 order by ZoneIndex"),
                          {DIndexParam(dIndex)});
}

// No value means the zone has no row or its remark has not been read yet; a remark that was read
// but is empty still returns a record.
std::optional<QSqlRecord> ZoneRemark(const QString& dIndex, const QString& zone)
{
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
    // No zones still leave one blank row under the titles, whereas ListZones then keeps the title
    // row only: 0 gives 2 rows here, 4 gives 5.
    grid->SetRowCount(zones.Zones == 0 ? 2 : zones.Zones + 1);
    int row = 0;
    for (const TZoneConfigResult::TRow& zone : zones.Rows) {
        ++row;
        grid->SetCells(ZoneColumn, row, zone.Zone);
        grid->SetCells(ChannelCountColumn, row, zone.Channels);
    }
}
