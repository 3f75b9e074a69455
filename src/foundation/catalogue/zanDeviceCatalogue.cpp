/*
 * Keeps one copy of defDeviceType in memory and answers lookups by device type from it. Each
 * lookup goes through LoadedCatalogue, which reads the whole table when the copy is not marked as
 * loaded, and then through RowOf, which supplies an empty row for unlisted types. The flag columns
 * are found by name at load time and packed into one bit mask per type. NoteCatalogueChanged only
 * clears the mark, so the next lookup pays for the reload.
 */
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringMatcher>

namespace {

// The capability columns kept, at most one bit each of a type's flags.
constexpr int MaxFlagColumns = 64;

struct TCatalogueRow {
    int Area = 0;
    TCatalogueTexts Texts;
    QString MaxValue;
    quint64 Flags = 0;   // bit n: the capability column FlagColumns[n] holds 1
};

// Rows and FlagBit belong together: a row's Flags can be read only with the bit numbers given out
// in the same load.
struct TCatalogue {
    bool Loaded = false;
    QHash<quint16, TCatalogueRow> Rows;
    QHash<QString, int> FlagBit;   // capability column -> its bit
};

// A static inside the function is built on the first call, so lookups work whatever the order in
// which other files set up their globals.
TCatalogue& Catalogue()
{
    static TCatalogue catalogue;
    return catalogue;
}

// A column the table lacks has index -1 and reads as empty text, so an older or smaller table
// still loads.
QString TrimmedText(const QSqlQuery& query, int field)
{
    return field < 0 ? QString() : query.value(field).toString().trimmed();
}

void Load(TCatalogue& catalogue)
{
    // The old content goes first; otherwise types or columns removed from the table would survive
    // a reload.
    catalogue.Rows.clear();
    catalogue.FlagBit.clear();
    if (!PublicConnection.isOpen())
        return;
    QSqlQuery query(PublicConnection);
    // The rows are read once from start to end, so the driver need not keep them for moving back.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from defDeviceType")))
        return;
    const QSqlRecord columns = query.record();
    const auto field = [&columns](const char* name) { return columns.indexOf(QLatin1String(name)); };
    const int typeField = field("DeviceType");
    const int areaField = field("DeviceArea");
    const int model = field("Model");
    const int modelEng = field("ModelEng");
    const int describeInChn = field("DescribeInChn");
    const int describeInEng = field("DescribeInEng");
    const int maxValue = field("MaxValue");
    std::vector<int> flagFields;
    // Columns past the 64th "Is" column get no bit. CatalogueFlag then reports nothing for them
    // and HasCapability asks the database instead.
    for (int i = 0; i < columns.count() && int(flagFields.size()) < MaxFlagColumns; ++i)
        if (columns.fieldName(i).startsWith(QLatin1String("Is"))) {
            catalogue.FlagBit.insert(columns.fieldName(i), int(flagFields.size()));
            flagFields.push_back(i);
        }
    while (query.next()) {
        TCatalogueRow row;
        row.Area = query.value(areaField).toInt();
        row.Texts = {TrimmedText(query, model), TrimmedText(query, modelEng), TrimmedText(query, describeInChn),
                     TrimmedText(query, describeInEng)};
        row.MaxValue = TrimmedText(query, maxValue);
        // As the flag tests' "<column>=1" selects.
        for (std::size_t bit = 0; bit < flagFields.size(); ++bit)
            if (query.value(flagFields[bit]).toDouble() == 1.0)
                row.Flags |= quint64(1) << bit;
        // Keyed by the type number; if the table lists a type twice, the row read last replaces
        // the earlier one.
        catalogue.Rows.insert(quint16(query.value(typeField).toUInt()), row);
    }
    // Set only after the rows were read. Each early return above leaves it false, so the next
    // lookup tries again, for example once the database is open.
    catalogue.Loaded = true;
}

// The catalogue, loaded when it is not; null while it cannot be read.
const TCatalogue* LoadedCatalogue()
{
    TCatalogue& catalogue = Catalogue();
    if (!catalogue.Loaded)
        Load(catalogue);
    return catalogue.Loaded ? &catalogue : nullptr;
}

// The type's row; an empty one for a type the catalogue does not list.
const TCatalogueRow& RowOf(const TCatalogue& catalogue, quint16 deviceType)
{
    // Static because a reference to it is returned and must outlive the call. Its area 0, empty
    // texts and zero flags are the answers for an unlisted type.
    static const TCatalogueRow unlisted;
    const auto row = catalogue.Rows.constFind(deviceType);
    return row == catalogue.Rows.cend() ? unlisted : *row;
}

} // namespace

int CatalogueDeviceArea(quint16 deviceType)
{
    const TCatalogue* catalogue = LoadedCatalogue();
    return catalogue ? RowOf(*catalogue, deviceType).Area : 0;
}

std::optional<TCatalogueTexts> CatalogueTexts(quint16 deviceType)
{
    const TCatalogue* catalogue = LoadedCatalogue();
    if (!catalogue)
        return std::nullopt;
    return RowOf(*catalogue, deviceType).Texts;
}

std::optional<bool> CatalogueFlag(quint16 deviceType, QLatin1StringView column)
{
    const TCatalogue* catalogue = LoadedCatalogue();
    if (!catalogue)
        return std::nullopt;
    // The hash compares names exactly, so the column must be spelled in the same letter case as
    // the database reports it.
    const auto bit = catalogue->FlagBit.constFind(QString(column));
    if (bit == catalogue->FlagBit.cend())
        return std::nullopt;
    // Shifts the wanted bit to the lowest place and masks the rest. With Flags 10 (binary 1010),
    // bit 3 gives 1 and bit 2 gives 0.
    return (RowOf(*catalogue, deviceType).Flags >> *bit & 1) != 0;
}

std::optional<QString> CatalogueMaxValue(quint16 deviceType)
{
    const TCatalogue* catalogue = LoadedCatalogue();
    if (!catalogue)
        return std::nullopt;
    return RowOf(*catalogue, deviceType).MaxValue;
}

void NoteCatalogueChanged()
{
    Catalogue().Loaded = false;
}

void NoteCatalogueStatement(const QString& sql)
{
    static const QStringMatcher catalogueTable(QStringLiteral("defDeviceType"), Qt::CaseInsensitive);
    // The mark is tested first because it is cheap: when nothing is loaded there is nothing to
    // invalidate, and the statement text need not be searched.
    if (Catalogue().Loaded && MayWriteTable(sql, catalogueTable))
        NoteCatalogueChanged();
}
