/*
 * Turns database rows into rows of the device lists. For tmpDevice, ReadDevices copies the result
 * of the shared PublicQuery3 into a vector, and the fill functions then look up each type's model
 * and description and add or refresh rows through AddRow. The stored list instead reads tblDevice
 * joined with the catalogue through its own query. A full refill clears the list before it reads,
 * so a thrown EZanError leaves the list empty; a refill for one device leaves the other rows
 * standing.
 */
#include "mainwindow/zanMainDeviceLists.h"

#include "foundation/database/zanDBAccess.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/text/zanError.h"
#include "ui/grids/zanListView.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/deviceviews/zanOnlineList.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>
#include <QVariant>

namespace {

// The order clause of the code's own choice; nothing that comes from outside reaches it.
QString OrderClause(const TOnLineSort& sort)
{
    // A column name cannot be bound as a parameter, so it is picked from fixed literals. The
    // address order returns early and ignores Descending.
    QString column;
    switch (sort.By) {
    case TOnLineOrder::Address:
        return QStringLiteral(" order by SubNetID, DeviceID");
    case TOnLineOrder::SubNetID:
        column = QStringLiteral("SubNetID");
        break;
    case TOnLineOrder::DeviceID:
        column = QStringLiteral("DeviceID");
        break;
    case TOnLineOrder::Model:
        column = QStringLiteral("Model");
        break;
    case TOnLineOrder::Remark:
        column = QStringLiteral("Remark");
        break;
    }
    return QStringLiteral(" order by ") + column + (sort.Descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

// One tmpDevice row copied out of the query, so that the fill loops no longer depend on
// PublicQuery3.
struct TDeviceRow {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    QString Model;         // the row's own Model column
    QString Remark;
    bool IsOnLine = false;
};

std::vector<TDeviceRow> ReadDevices(const QString& where, const TSqlParams& params, const TOnLineSort& sort)
{
    const QString sql = QStringLiteral("select SubNetID, DeviceID, DeviceType, Model, Remark, IsOnLine from tmpDevice")
                        + where + OrderClause(sort);
    QString error;
    if (!RunStatement(PublicQuery3, sql, params, &error))
        throw EZanError(error);
    std::vector<TDeviceRow> rows;
    // The positions follow the column order of the select above; a column added there belongs at
    // its end, or these numbers must move too.
    while (PublicQuery3.next())
        rows.push_back({quint8(PublicQuery3.value(0).toUInt()), quint8(PublicQuery3.value(1).toUInt()),
                        quint16(PublicQuery3.value(2).toUInt()), PublicQuery3.value(3).toString(),
                        PublicQuery3.value(4).toString(), PublicQuery3.value(5).toInt() != 0});
    // Released before the callers start their lookups for each row, so another statement on this
    // shared query cannot cut their loop short.
    PublicQuery3.finish();
    return rows;
}

// With oneDevice the address is the whole condition and allWhere is ignored. FillSearchResultList
// therefore calls the other overload, because it needs its own condition and the address together.
std::vector<TDeviceRow> ReadDevices(bool oneDevice, quint8 subNetID, quint8 deviceID, const QString& allWhere,
                                    const TOnLineSort& sort)
{
    if (oneDevice)
        return ReadDevices(QStringLiteral(" where SubNetID=? and DeviceID=?"), {subNetID, deviceID}, sort);
    return ReadDevices(allWhere, {}, sort);
}

// The description of the type, or the type's number when the catalogue has none.
QString DescriptionOf(quint16 deviceType)
{
    // A type 450 without a description is listed as "450", so the column still tells unknown types
    // apart.
    const QString description = GetDescribeFrmDeviceType(deviceType);
    return description.isEmpty() ? QString::number(deviceType) : description;
}

// The catalogue's Chinese model name, shown beside the English one.
QString ChineseModelOf(quint16 deviceType)
{
    QString model;
    // Model is renamed to Remark in the select because the result is fetched by that field name.
    GetSearchResultFrmDB(QStringLiteral("select Model as Remark from defDeviceType where DeviceType=?"),
                         QStringLiteral("Remark"), QString(), model, {deviceType});
    return model;
}

QTreeWidgetItem* AddRow(QTreeWidget* list, const QString& caption, int image, const QStringList& subItems)
{
    // Created with the tree as parent, the item is appended at the end and owned by the tree,
    // which deletes it on clear(). The rows therefore stand in the order in which they are added.
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, caption);
    for (int i = 0; i < subItems.size(); ++i)
        SetSubItem(item, i, subItems[i]);
    SetItemImageIndex(item, image);
    return item;
}

} // namespace

TOnLineOrder OnLineOrderOfColumn(int column)
{
    // Column 0 is the caption, so the sortable columns start at 1. The caption and the description
    // column fall back to the address order.
    switch (column) {
    case 1:
        return TOnLineOrder::SubNetID;
    case 2:
        return TOnLineOrder::DeviceID;
    case 3:
        return TOnLineOrder::Model;
    case 4:
        return TOnLineOrder::Remark;
    default:
        return TOnLineOrder::Address;
    }
}

void FillOnLineList(QTreeWidget* list, bool oneDevice, quint8 subNetID, quint8 deviceID, const TOnLineSort& sort)
{
    if (!oneDevice)
        list->clear();
    for (const TDeviceRow& row : ReadDevices(oneDevice, subNetID, deviceID, QString(), sort)) {
        // The model comes from the device type, not from the row's own Model column, and the same
        // text serves to find a listed device, to set its icon and to fill the new row.
        const QString model = GetModelFrmDeviceType(row.DeviceType);
        // This also matters in a full refill: a second tmpDevice row with the same address and
        // model refreshes the first one instead of adding a duplicate.
        if (IsExistOnLineDeviceInLsv(row.SubNetID, row.DeviceID, model, false, QString())) {
            SetDeviceOnlineIcon(row.SubNetID, row.DeviceID, model, true, OnLineImage, true, row.Remark);
            continue;
        }
        QStringList subItems{QString::number(row.SubNetID), QString::number(row.DeviceID), model, row.Remark,
                             DescriptionOf(row.DeviceType)};
        // Added as a sixth sub-item behind the description, so the columns before it keep their
        // places in either language.
        if (LanguageType == 1)
            subItems << ChineseModelOf(row.DeviceType);
        AddRow(list, QString(), row.IsOnLine ? OnLineImage : OffLineImage, subItems);
    }
}

void FillSearchResultList(QTreeWidget* list, bool oneDevice, quint8 subNetID, quint8 deviceID,
                          const TOnLineSort& sort)
{
    if (!oneDevice)
        list->clear();
    // Only devices that answered: at an address two devices share, the one that has not answered yet (known from
    // an earlier search) is listed, on line, when its own answer comes.
    const QString answered = QStringLiteral(" where IsOnLine=1 and IsSearchDevice=1");
    // The address test comes after the fixed conditions, and its two placeholders take subNetID
    // and deviceID in that order.
    const std::vector<TDeviceRow> rows =
        oneDevice ? ReadDevices(answered + QStringLiteral(" and SubNetID=? and DeviceID=?"), {subNetID, deviceID}, sort)
                  : ReadDevices(answered, {}, sort);
    for (const TDeviceRow& row : rows) {
        const QString model = GetModelFrmDeviceType(row.DeviceType);
        // Skipped, not the end: the other devices at a shared address come in the same rows.
        if (oneDevice && IsExistDeviceInLsvForSearchDevice(row.SubNetID, row.DeviceID, model, row.Remark))
            continue;
        AddSearchResultRow(list, row.SubNetID, row.DeviceID, row.Model, row.Remark, row.DeviceType, row.IsOnLine);
        // The main window's on-line list is brought up to date here as well, with the device found
        // by its address and the model of its type.
        SetDeviceOnlineIcon(row.SubNetID, row.DeviceID, model, true, OnLineImage, false, QString());
    }
}

// Takes plain values, not a TDeviceRow, because that type is local to this file and callers
// outside it could not build one.
void AddSearchResultRow(QTreeWidget* list, quint8 subNetID, quint8 deviceID, const QString& model,
                        const QString& remark, quint16 deviceType, bool isOnLine)
{
    AddRow(list, QString(), isOnLine ? OnLineImage : OffLineImage,
           {QString::number(subNetID), QString::number(deviceID), model, remark, DescriptionOf(deviceType)});
}

int FillStoredList(QTreeWidget* list)
{
    list->clear();
    // Only one of two fixed column names goes into the SQL text. Every language other than 0 shows
    // the English description.
    const QString description =
        LanguageType == 0 ? QStringLiteral("DescribeInChn") : QStringLiteral("DescribeInEng");
    TCachedQuery query;
    QString error;
    if (!RunStatement(query,
                      QStringLiteral("select tblDevice.DIndex, tblDevice.SubNetID, tblDevice.DeviceID, "
                                     "defDeviceType.Model as ModelIndef, tblDevice.Remark, defDeviceType.%1 "
                                     "from tblDevice inner join defDeviceType "
                                     "on defDeviceType.DeviceType=tblDevice.DeviceType")
                          .arg(description),
                      {}, &error))
        throw EZanError(error);
    int count = 0;
    while (query.next()) {
        // Field 0 becomes the caption and fields 1 to 5 become sub-items 0 to 4, so field n of the
        // select lands in column n.
        AddRow(list, query.value(0).toString(), StoredImage,
               {query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                query.value(4).toString(), query.value(5).toString()});
        ++count;
    }
    return count;
}
