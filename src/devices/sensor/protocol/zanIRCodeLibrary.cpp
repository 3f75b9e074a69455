/*
 * Runs the library's queries on the shared project connection and copies the rows into plain
 * values, so callers hold no open query. A closed connection, a failed statement and an empty
 * table all give the same empty result.
 */
#include "devices/sensor/protocol/zanIRCodeLibrary.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanPublicConnection.h"

#include <QSqlQuery>

namespace {

std::vector<TIRLibraryEntry> Entries(const QString& sql, const TSqlParams& params)
{
    std::vector<TIRLibraryEntry> entries;
    if (!PublicConnection.isOpen())
        return entries;
    TCachedQuery query;
    if (!RunStatement(query, sql, params))
        return entries;
    // Columns are read by position, so each statement passed in must select ID first and Remark
    // second.
    while (query.next())
        entries.push_back({query.value(0).toInt(), query.value(1).toString()});
    return entries;
}

} // namespace

std::vector<TIRLibraryEntry> IRLibraryEquipment()
{
    // The ID settles the order of pieces with equal names.
    return Entries(QStringLiteral("select ID, Remark from tblRemoteDevice order by Remark, ID"), {});
}

std::vector<TIRLibraryEntry> IRLibraryCodes(int equipmentID)
{
    return Entries(QStringLiteral("select ID, Remark from tblRemoteCode where RemoteDeviceID=? order by ID"),
                   {equipmentID});
}

std::optional<TIRLibraryCode> IRLibraryCodeOf(int codeID, int equipmentID)
{
    if (!PublicConnection.isOpen())
        return std::nullopt;
    TCachedQuery query;
    // The join demands both IDs: code 7 of equipment 2, asked for with equipment 3, gives nothing.
    // The row is fetched only after the statement succeeded.
    if (!RunStatement(query,
                      QStringLiteral("select tblRemoteCode.Code, tblRemoteCode.QtyPack from tblRemoteCode "
                                     "inner join tblRemoteDevice on tblRemoteCode.RemoteDeviceID=tblRemoteDevice.ID "
                                     "where tblRemoteCode.ID=? and tblRemoteDevice.ID=?"),
                      {codeID, equipmentID})
        || !query.next())
        return std::nullopt;
    return TIRLibraryCode{query.value(0).toString(), query.value(1).toInt()};
}
