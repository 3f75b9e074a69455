/*
 * Builds the rules that say where a panel backup's rows may go, and finds the first gap in its key
 * numbers. PanelRowPlaces joins the key count of the backup reader with the function and HVAC
 * limits built here; some limits carry an SQL condition that looks up the key's mode in tmpKey.
 * PanelKeyMissing queries the backup itself, page by page. The code only selects and keeps no
 * state between calls.
 */
#include "devices/panel/backup/zanPanelRowPlaces.h"

#include "backup/zanRestoreRowPlaces.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "devices/panel/backup/zanPanelUpload.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"

#include <QStringList>
#include <utility>

namespace {

constexpr quint8 KeyPagesArea = 22;
constexpr int KeyPagesOfReceiver = 4;
constexpr int NinetyNineFunctions = 99;
constexpr int CombinationFunctions = 8;
// The keys of modes 8 and 10 have a function 50 besides their first.
constexpr int FunctionFifty = 50;
constexpr const char* FiftyModes = "8,10";

// The combination key modes, as the key-mode table marks them: their keys have eight functions.
QString CombinationKeyModes()
{
    QStringList modes;
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select ID from defKeyMode where IsCombination=1 order by ID"), {}))
        while (query.next())
            modes << QString::number(query.value(0).toInt());
    return modes.join(QLatin1Char(','));
}

// The functions of a key: on most types as many as its mode has, the mode read from the key's own row.
std::vector<TBackupColumnRange> KeyFunctionPlaces(quint16 deviceType, bool paged)
{
    if (DeviceTypeIsHas99KeyObject(deviceType))
        return {BackupPlaces("KeyFunIndex", 1, NinetyNineFunctions)};
    // The mode comes from the key's tmpKey row, on a paged type from the row of the same remote
    // address. The -1 for a key without a row or mode keeps the comparisons below true or false,
    // where a null would make them unknown.
    const QString mode = QStringLiteral("coalesce((select KeyModeID from tmpKey where tmpKey.DIndex=tmpKeyFun.DIndex "
                                        "and tmpKey.KeyIndex=tmpKeyFun.KeyIndex%1 limit 1),-1)")
                             .arg(paged ? QStringLiteral(" and tmpKey.RemodeAddrIndex=tmpKeyFun.RemodeAddrIndex")
                                        : QString());
    const QString notFifty =
        QStringLiteral("not (KeyFunIndex=%1 and %2 in (%3))").arg(FunctionFifty).arg(mode, QLatin1String(FiftyModes));
    const QString combination = QStringLiteral("%1 in (%2)").arg(mode, CombinationKeyModes());
    // The first range has no condition, the narrower two hold only where theirs does. Function 50
    // on a mode 8 key makes notFifty false, so only 1 to 50 applies and it fits; function 30 on
    // the same key still has to fit a narrower range and does not.
    return {BackupPlaces("KeyFunIndex", 1, FunctionFifty),
            BackupPlaces("KeyFunIndex", 1, CombinationFunctions,
                         QStringLiteral("%1 and %2").arg(combination, notFifty)),
            BackupPlaces("KeyFunIndex", 1, 1, QStringLiteral("not %1 and %2").arg(combination, notFifty))};
}

// The HVAC page's objects: items 1 to 55 of kinds 1, 5 and 6, fewer of the others.
std::vector<TBackupColumnRange> AirObjectPlaces()
{
    constexpr int Kinds = 6;
    constexpr int MostItems = 55;
    // These two limits cover all kinds, and the ones added below narrow single kinds: item 5 of
    // kind 4 is within 55 but beyond that kind's own 2.
    std::vector<TBackupColumnRange> places{BackupPlaces("Type", 1, Kinds), BackupPlaces("OrderID", 1, MostItems)};
    for (const auto& [kind, items] : {std::pair{2, 4}, std::pair{3, 4}, std::pair{4, 2}})
        places.push_back(BackupPlaces("OrderID", 1, items, QStringLiteral("Type=%1").arg(kind)));
    return places;
}

} // namespace

std::vector<TBackupRowPlaces> PanelRowPlaces(quint8 deviceArea, quint16 deviceType, int capacity)
{
    const bool paged = deviceArea == KeyPagesArea;
    // The limit is the count the backup reader works with, so a receiver of capacity 8 has at
    // least 2 * 8 = 16 keys on a page.
    const TBackupColumnRange key = BackupPlaces("KeyIndex", 1, PanelBackupKeyCount(deviceArea, deviceType, capacity));
    TBackupRowPlaces keys{"tmpKey", {"KeyIndex"}, {key}};
    TBackupRowPlaces targets{"tmpKeyFun", {"KeyIndex", "KeyFunIndex"}, KeyFunctionPlaces(deviceType, paged)};
    targets.Ranges.push_back(key);
    if (paged)
        for (TBackupRowPlaces* table : {&keys, &targets}) {
            // With the page in front, key 3 of page 0 and key 3 of page 1 are two places; by
            // number alone they would be the same one.
            table->Key.insert(table->Key.begin(), "RemodeAddrIndex");
            table->Ranges.push_back(BackupPlaces("RemodeAddrIndex", 0, KeyPagesOfReceiver - 1));
        }
    return {keys, targets, {"tmpAirObjInfo", {"Type", "OrderID"}, AirObjectPlaces()}};
}

QString PanelKeyMissing(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    if (!PanelRestoresKeyPages(deviceType))
        return {};
    const bool paged = GetDeviceAreaFrmDeviceType(deviceType) == KeyPagesArea;
    const int pages = paged && PanelHasStateSaving(deviceType) ? KeyPagesOfReceiver : 1;
    for (int page = 0; page < pages; ++page) {
        QVariantList values{DIndexParam(key)};
        if (paged)
            values << page;
        const std::set<int> held = BackupNumbersHeld(
            backup,
            QStringLiteral("select KeyIndex from tmpKey where DIndex=?%1")
                .arg(paged ? QStringLiteral(" and RemodeAddrIndex=?") : QString()),
            values);
        // The set is ordered, so its last number is the highest. A page without keys gives 0, the
        // loop does not run and nothing counts as missing.
        const int highest = held.empty() ? 0 : *held.rbegin();
        // With keys 1, 2 and 4 held, highest is 4 and key 3 is reported. Keys after the highest
        // held one are not looked for.
        for (int k = 1; k < highest; ++k) {
            if (held.contains(k))
                continue;
            TBackupRowKey row{{QStringLiteral("KeyIndex"), k}};
            if (paged)
                row.insert(row.begin(), {QStringLiteral("RemodeAddrIndex"), page});
            return BackupRowMissing(QStringLiteral("tmpKey"), row);
        }
    }
    return {};
}
