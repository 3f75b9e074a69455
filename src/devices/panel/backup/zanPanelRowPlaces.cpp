#include "devices/panel/backup/zanPanelRowPlaces.h"

#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreRowPlaces.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

#include <set>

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
        std::set<int> held;
        QVariantList values{DIndexParam(key)};
        if (paged)
            values << page;
        for (const QSqlRecord& row :
             BackupRows(backup,
                        QStringLiteral("select KeyIndex from tmpKey where DIndex=?%1")
                            .arg(paged ? QStringLiteral(" and RemodeAddrIndex=?") : QString()),
                        values))
            held.insert(row.value(0).toInt());
        const int highest = held.empty() ? 0 : *held.rbegin();
        for (int k = 1; k < highest; ++k) {
            if (held.contains(k))
                continue;
            std::vector<std::pair<QString, QVariant>> name{{QStringLiteral("KeyIndex"), k}};
            QStringList columns{QStringLiteral("KeyIndex")};
            if (paged) {
                name.insert(name.begin(), {QStringLiteral("RemodeAddrIndex"), page});
                columns.prepend(QStringLiteral("RemodeAddrIndex"));
            }
            return BackupRowMissing(QStringLiteral("tmpKey"), BackupRowKeyName(name), columns);
        }
    }
    return {};
}
