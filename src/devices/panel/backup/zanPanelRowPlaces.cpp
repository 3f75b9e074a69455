#include "devices/panel/backup/zanPanelRowPlaces.h"

#include "backup/zanRestoreRowPlaces.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"


namespace {

constexpr quint8 KeyPagesArea = 22;
constexpr int KeyPagesOfReceiver = 4;

} // namespace

std::vector<TBackupRowPlaces> PanelRowPlaces(bool paged)
{
    if (paged)
        return {{"tmpKey", {"RemodeAddrIndex", "KeyIndex"}},
                {"tmpKeyFun", {"RemodeAddrIndex", "KeyIndex", "KeyFunIndex"}},
                {"tmpAirObjInfo", {"Type", "OrderID"}}};
    return {{"tmpKey", {"KeyIndex"}},
            {"tmpKeyFun", {"KeyIndex", "KeyFunIndex"}},
            {"tmpAirObjInfo", {"Type", "OrderID"}}};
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
        const int highest = held.empty() ? 0 : *held.rbegin();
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
