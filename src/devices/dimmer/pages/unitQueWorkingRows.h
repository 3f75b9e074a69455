#pragma once
// The zones of a module as the zone and channel pages list them, from the working tables (tmpZone) or from a
// zone configuration reply.

#include "devices/dimmer/pages/unitQueResults.h"

#include <QSqlRecord>
#include <QVariant>
#include <QString>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class TZanStringGrid;

// The zones the module reported, in their order.
std::vector<QSqlRecord> ModuleZones(const QString& dIndex);
// The stored remark of one zone (its "Remark" field); nothing when it has not been read.
std::optional<QSqlRecord> StoredZoneRemark(const QString& dIndex, const QString& zone);
// A zone list: the count, then one row per zone (number, channels).
void ListZones(TZanStringGrid* grid, QLabel* count, const std::vector<QSqlRecord>& zones);
// The same from a zone configuration reply; without zones the grid keeps one empty row.
void ShowZoneConfigInGrid(const TZoneConfigResult& zones, TZanStringGrid* grid, QLabel* count);
// A field of a working-table row as text or number.
QString QueFieldText(const QSqlRecord& row, const char* column);
int QueFieldNumber(const QSqlRecord& row, const char* column);
// A stored time (minutes, seconds and, when `tenth` names a column, tenths) as the replies show it: "1:05.3",
// "0:00" for none.
QString QueFieldTimeText(const QSqlRecord& row, const char* minute, const char* second, const char* tenth = nullptr);
// A stored level of a 512-channel module: as stored in show style 1, otherwise as a rounded percentage.
QString QueLevel512Text(int level, quint8 showStyle);

// The device and zone a grid saver writes for (the page's device and zone combos); nothing when either is not
// chosen or the device has no working row.
struct TQueSaverTarget {
    QVariant Device;
    QVariant Zone;
};
std::optional<TQueSaverTarget> QueSaverTarget(const QComboBox* devices, const QComboBox* zones);
// A whole number of a grid cell (its first "-" field, so that "3-Relay" or "3-Living room" gives 3).
std::optional<int> QueCellNumber(const QString& cell);
// The number a cell or box holds (its first "-" field), 0 when it holds none.
int NumberIn(const QString& cell);
// Whether the select finds a row (a failed statement throws).
bool HasQueRow(const QString& sql, const QVariantList& params);
// The first row of a select; nothing when it has none.
std::optional<QSqlRecord> FirstQueRecord(const QString& sql, const QVariantList& params);
// A tmpZone row as a zone list's item "zone-remark".
QString QueZoneItem(const QSqlRecord& zone);
