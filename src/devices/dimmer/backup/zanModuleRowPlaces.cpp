#include "devices/dimmer/backup/zanModuleRowPlaces.h"

#include "backup/zanDownload.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreFields.h"
#include "backup/zanRestoreRowPlaces.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesStore.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanWorkTable.h"

#include <algorithm>
#include <set>

namespace {

// Rows numbered from 1 to a count their owner row keeps: a zone's channels (ChnsNO to the zone's QtyChns), a
// sequence's steps (StepIndex to its QtyTotalStep).
struct TNumberedRows {
    const char* Owner;
    const char* Count;
    std::vector<const char*> By;   // the columns that tie a row to its owner
    const char* Table;
    const char* Number;
};

// The first row of an owner numbered beyond its count (other/00403) or the first number from 1 to the count that
// no row holds (other/00431); an owner without a count is passed over.
QString NumberedRowsAmiss(QSqlDatabase backup, const QString& key, const TNumberedRows& numbered)
{
    QStringList by;
    QStringList tie;
    for (const char* column : numbered.By) {
        by << QLatin1String(column);
        tie << QStringLiteral("%1=?").arg(QLatin1String(column));
    }
    const QVariantList device{DIndexParam(key)};
    for (const QSqlRecord& owner : BackupRows(backup,
                                              QStringLiteral("select %1, %2 from %3 where DIndex=? and %2 is not null "
                                                             "order by rowid")
                                                  .arg(by.join(QLatin1Char(',')), QLatin1String(numbered.Count),
                                                       QLatin1String(numbered.Owner)),
                                              device)) {
        TBackupRowKey row;
        QVariantList ownerKey;
        for (int i = 0; i < by.size(); ++i) {
            row.emplace_back(by[i], owner.value(i));
            ownerKey << owner.value(i);
        }
        const int count = owner.value(int(by.size())).toInt();
        const QString number = QLatin1String(numbered.Number);
        std::set<int> held;
        for (const QSqlRecord& numberedRow :
             BackupRows(backup,
                        QStringLiteral("select %1 from %2 where DIndex=? and %3 order by rowid")
                            .arg(number, QLatin1String(numbered.Table), tie.join(QStringLiteral(" and "))),
                        device + ownerKey)) {
            const int n = numberedRow.value(0).toInt();
            if (n < 1 || n > count) {
                row.emplace_back(number, numberedRow.value(0));
                return BackupValueOutside(QLatin1String(numbered.Table), number, BackupRowKeyName(row),
                                          BackupFieldForm({numbered.Number, 1, double(count)}));
            }
            held.insert(n);
        }
        // The first number missing is at most one past the rows held, however large the count.
        const int last = std::min<qint64>(count, qint64(held.size()) + 1);
        for (int n = 1; n <= last; ++n)
            if (!held.contains(n)) {
                row.emplace_back(number, n);
                return BackupRowMissing(QLatin1String(numbered.Table), row);
            }
    }
    return {};
}

// The scene row of every level row: a level row without it is a scene the restore would leave out.
QString SceneOfLevelsMissing(QSqlDatabase backup, const QString& key)
{
    const QVariantList device{DIndexParam(key)};
    const auto rows = BackupRows(
        backup,
        QStringLiteral("select ZoneIndex, QueIndex from tmpQueBright where DIndex=? and not exists (select 1 from "
                       "tmpQue where tmpQue.DIndex=? and tmpQue.ZoneIndex=tmpQueBright.ZoneIndex and "
                       "tmpQue.QueIndex=tmpQueBright.QueIndex) order by rowid limit 1"),
        device + device);
    if (rows.empty())
        return {};
    return BackupRowMissing(QStringLiteral("tmpQue"), {{QStringLiteral("ZoneIndex"), rows.front().value(0)},
                                                       {QStringLiteral("QueIndex"), rows.front().value(1)}});
}

} // namespace

int ModuleZonePlaces(quint8 deviceArea, int channels)
{
    return std::min(TZoneDivision::HighestZoneNumber(deviceArea, channels), channels);
}

int ModuleSequencePlaces(quint8 deviceArea, quint16 deviceType, int channels)
{
    constexpr int RelaySequences = 2;
    constexpr quint16 SixSequenceModule = 602;
    constexpr int SixSequences = 6;
    if (deviceArea == DeviceArea::Relay)
        return RelaySequences;
    if (DeviceTypeIsOnlyOneZoneHasSeries(deviceType))
        return deviceType == SixSequenceModule ? SixSequences : channels;
    return SeriesPlacesOfDevice;
}

std::vector<TBackupRowPlaces> ModuleRowPlaces(quint8 deviceArea, quint16 deviceType, int channels)
{
    const int zones = ModuleZonePlaces(deviceArea, channels);
    const int scenes = GetMaxQueNum(deviceArea, deviceType, quint16(channels));
    const int sequences = ModuleSequencePlaces(deviceArea, deviceType, channels);
    const int steps = SequenceStepLimit(deviceArea, deviceType, channels);
    const auto zone = BackupPlaces("ZoneIndex", 1, zones);
    const auto channel = BackupPlaces("ChnsIndex", 1, channels);
    const auto scene = BackupPlaces("QueIndex", 0, scenes);
    const auto sequence = BackupPlaces("SeriesIndex", 1, sequences);
    return {{"tmpZone", {"ZoneIndex"}, {zone}},
            {"tmpChns", {"ChnsIndex"}, {channel}},
            // A channel of no zone is in zone 0.
            {"tmpChns",
             {"ZoneIndex", "ChnsNO"},
             {BackupPlaces("ZoneIndex", 0, zones), BackupPlaces("ChnsNO", 1, channels)}},
            {"tmpChnsDistributeTable", {"DimmerIndex"}, {BackupPlaces("DimmerIndex", 1, ModuleWiredPositions)}},
            {"tmpKeyFun", {"KeyIndex"}, {BackupPlaces("KeyIndex", 0, HotelFireTargets - 1)}},
            {"tmpQue", {"ZoneIndex", "QueIndex"}, {zone, scene}},
            {"tmpQueBright", {"ZoneIndex", "QueIndex", "ChnsIndex"}, {zone, scene, channel}},
            {"tmpSeries", {"ZoneIndex", "SeriesIndex"}, {zone, sequence}},
            {"tmpStep",
             {"ZoneIndex", "SeriesIndex", "StepIndex"},
             {zone, sequence, BackupPlaces("StepIndex", 1, steps)}}};
}

QString ModuleRowsMissing(QSqlDatabase backup, const QString& key)
{
    // A sequence left out keeps its steps, which the restore does not send.
    for (const TNumberedRows& numbered :
         {TNumberedRows{"tmpZone", "QtyChns", {"ZoneIndex"}, "tmpChns", "ChnsNO"},
          TNumberedRows{"tmpSeries", "QtyTotalStep", {"ZoneIndex", "SeriesIndex"}, "tmpStep", "StepIndex"}})
        if (QString amiss = NumberedRowsAmiss(backup, key, numbered); !amiss.isEmpty())
            return amiss;
    return SceneOfLevelsMissing(backup, key);
}
