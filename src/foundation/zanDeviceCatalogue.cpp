#include "foundation/zanDeviceCatalogue.h"
#include "foundation/zanPublicConnection.h"


#include <QHash>
#include <QSqlQuery>

namespace {

struct TCatalogue {
    bool Loaded = false;
    QHash<quint16, int> AreaOfType;
};

TCatalogue& Catalogue()
{
    static TCatalogue catalogue;
    return catalogue;
}

void Load(TCatalogue& catalogue)
{
    catalogue.AreaOfType.clear();
    if (!PublicConnection.isOpen())
        return;
    QSqlQuery query(PublicConnection);
    if (!query.exec(QStringLiteral("select DeviceType, DeviceArea from defDeviceType")))
        return;
    while (query.next())
        catalogue.AreaOfType.insert(quint16(query.value(0).toUInt()), query.value(1).toInt());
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

void NoteCatalogueChanged()
{
    Catalogue().Loaded = false;
}

void NoteCatalogueStatement(const QString& sql)
{
    if (!Catalogue().Loaded || !sql.contains(QLatin1String("defDeviceType"), Qt::CaseInsensitive))
        return;
    const QString head = sql.trimmed().left(7).toLower();
    if (!head.startsWith(QLatin1String("select")))
        NoteCatalogueChanged();
}
