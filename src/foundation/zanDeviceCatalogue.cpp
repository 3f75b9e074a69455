/*
 * Caches the defDeviceType table in one function-local static, so that lookups by type run no
 * query once it is loaded. Both lookups load on demand; NoteCatalogueChanged merely drops the
 * Loaded flag, and the old maps stay until the next lookup refills them.
 */
#include "foundation/zanDeviceCatalogue.h"
#include "foundation/zanPublicConnection.h"


#include <QHash>
#include <QSqlQuery>

namespace {

struct TCatalogue {
    bool Loaded = false;
    QHash<quint16, int> AreaOfType;
    QHash<quint16, TCatalogueTexts> TextsOfType;
};

TCatalogue& Catalogue()
{
    static TCatalogue catalogue;
    return catalogue;
}

void Load(TCatalogue& catalogue)
{
    catalogue.AreaOfType.clear();
    catalogue.TextsOfType.clear();
    if (!PublicConnection.isOpen())
        return;
    QSqlQuery query(PublicConnection);
    if (!query.exec(QStringLiteral(
            "select DeviceType, DeviceArea, Model, ModelEng, DescribeInChn, DescribeInEng from defDeviceType")))
        return;
    while (query.next()) {
        const auto type = quint16(query.value(0).toUInt());
        catalogue.AreaOfType.insert(type, query.value(1).toInt());
        catalogue.TextsOfType.insert(type, {query.value(2).toString().trimmed(), query.value(3).toString().trimmed(),
                                            query.value(4).toString().trimmed(), query.value(5).toString().trimmed()});
    }
    // Reached only after the rows are read: with a closed connection or a failed query the flag
    // stays false, and the next lookup tries again.
    catalogue.Loaded = true;
}

} // namespace

int CatalogueDeviceArea(quint16 deviceType)
{
    TCatalogue& catalogue = Catalogue();
    if (!catalogue.Loaded)
        Load(catalogue);
    return catalogue.AreaOfType.value(deviceType, 0);
}

std::optional<TCatalogueTexts> CatalogueTexts(quint16 deviceType)
{
    TCatalogue& catalogue = Catalogue();
    if (!catalogue.Loaded)
        Load(catalogue);
    if (!catalogue.Loaded)
        return std::nullopt;
    // A type that is not listed gives default-constructed texts; nullopt is kept for a catalogue
    // that could not be loaded.
    return catalogue.TextsOfType.value(deviceType);
}

void NoteCatalogueChanged()
{
    Catalogue().Loaded = false;
}

void NoteCatalogueStatement(const QString& sql)
{
    if (!Catalogue().Loaded || !sql.contains(QLatin1String("defDeviceType"), Qt::CaseInsensitive))
        return;
    // The first word decides: a select naming the table keeps the cache, "update defDeviceType
    // ..." drops it.
    const QString head = sql.trimmed().left(7).toLower();
    if (!head.startsWith(QLatin1String("select")))
        NoteCatalogueChanged();
}
