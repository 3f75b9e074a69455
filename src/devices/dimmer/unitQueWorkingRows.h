#pragma once
// The zones of a module as the zone and channel pages list them, from the working tables (tmpZone) or from a
// zone configuration reply.

#include "devices/dimmer/unitQueResults.h"

#include <QSqlRecord>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class TZanStringGrid;

// The zones the module reported, in their order.
std::vector<QSqlRecord> ModuleZones(const QString& dIndex);
// The stored remark of one zone (its "Remark" field); nothing when it has not been read.
std::optional<QSqlRecord> ZoneRemark(const QString& dIndex, const QString& zone);
// A zone list: the count, then one row per zone (number, channels).
void ListZones(TZanStringGrid* grid, QLabel* count, const std::vector<QSqlRecord>& zones);
// The same from a zone configuration reply; without zones the grid keeps one empty row.
void ShowZoneConfigInGrid(const TZoneConfigResult& zones, TZanStringGrid* grid, QLabel* count);
