/*
 * Reads and edits the appliances and their codes with SQL on the project database. Every public
 * function tests PublicConnection first, and a closed database gives an empty list, no value or
 * false, just as a missing row does. Lists go through Entries, and single codes are read with a
 * join that needs both the code and its appliance. Storing a code, adding an appliance and
 * deleting one run in a transaction because each combines several statements; the other edits are
 * single statements.
 */
#include "mainwindow/zanLearnedCodeLibrary.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>

namespace {

// Columns are read by position, so the select must give the ID first and the name second. A failed
// statement returns the same empty list as a table without rows.
std::vector<TIRLibraryEntry> Entries(const QString& sql, const TSqlParams& params)
{
    std::vector<TIRLibraryEntry> entries;
    if (!PublicConnection.isOpen())
        return entries;
    TCachedQuery query;
    if (!RunStatement(query, sql, params))
        return entries;
    while (query.next())
        entries.push_back({query.value(0).toInt(), query.value(1).toString()});
    return entries;
}

} // namespace

std::vector<TIRLibraryEntry> IRLibraryEquipment()
{
    // The ID settles the order of appliances that share a name, so the list does not shuffle
    // between calls.
    return Entries(QStringLiteral("select ID, Remark from tblRemoteDevice order by Remark, ID"), {});
}

std::vector<TIRLibraryEntry> IRLibraryCodes(int equipmentID)
{
    return Entries(QStringLiteral("select ID, Remark from tblRemoteCode where RemoteDeviceID=? order by ID"),
                   {equipmentID});
}

// Both IDs must fit together: a code ID that belongs to another appliance gives nothing, and so
// does a code whose appliance row is gone.
std::optional<TIRLibraryCode> IRLibraryCodeOf(int codeID, int equipmentID)
{
    if (!PublicConnection.isOpen())
        return std::nullopt;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select tblRemoteCode.Code, tblRemoteCode.QtyPack from tblRemoteCode "
                                     "inner join tblRemoteDevice on tblRemoteCode.RemoteDeviceID=tblRemoteDevice.ID "
                                     "where tblRemoteCode.ID=? and tblRemoteDevice.ID=?"),
                      {codeID, equipmentID})
        || !query.next())
        return std::nullopt;
    return TIRLibraryCode{query.value(0).toString(), query.value(1).toInt()};
}

// Neither name has to be unique. If appliances 2 and 5 are both called "TV" and both hold "Power",
// the code under 2 is taken; if only 5 holds it, the join finds it there.
std::optional<TIRLibraryCode> IRLibraryCodeNamed(const QString& applianceRemark, const QString& codeRemark)
{
    if (!PublicConnection.isOpen())
        return std::nullopt;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select tblRemoteCode.Code, tblRemoteCode.QtyPack from tblRemoteCode "
                                     "inner join tblRemoteDevice on tblRemoteCode.RemoteDeviceID=tblRemoteDevice.ID "
                                     "where tblRemoteCode.Remark=? and tblRemoteDevice.Remark=? "
                                     "order by tblRemoteDevice.ID, tblRemoteCode.ID limit 1"),
                      {codeRemark, applianceRemark})
        || !query.next())
        return std::nullopt;
    return TIRLibraryCode{query.value(0).toString(), query.value(1).toInt()};
}

// Takes the lowest ID of that name whether or not the appliance has codes, so it can differ from
// the appliance in which IRLibraryCodeNamed finds its code.
std::optional<int> IRLibraryApplianceID(const QString& remark)
{
    if (!PublicConnection.isOpen())
        return std::nullopt;
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select ID from tblRemoteDevice where Remark=? order by ID limit 1"),
                      {remark})
        || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

bool IRLibraryHasCodeNamed(int equipmentID, const QString& remark)
{
    return PublicConnection.isOpen()
           && IsExsitData(QStringLiteral("select ID from tblRemoteCode where RemoteDeviceID=? and Remark=?"),
                          {equipmentID, remark});
}

namespace {

// A code is numbered within its appliance (largest + 1, 1 for the first). The project's table keys codes by
// their number alone, so a number another appliance's code holds already is not free: the code then takes the
// table's next free number instead, so that storing never fails on it.
int NextCodeID(int equipmentID)
{
    // With codes 1 to 3 in this appliance, own is 4. If another appliance holds 4 and the largest
    // number in the table is 9, the code gets 10.
    const int own = GetIntFrmSQL(QStringLiteral("select coalesce(max(ID), 0) + 1 as NextID from tblRemoteCode "
                                                "where RemoteDeviceID=?"),
                                 QStringLiteral("NextID"), {equipmentID});
    if (!IsExsitData(QStringLiteral("select ID from tblRemoteCode where ID=?"), {own}))
        return own;
    // Largest plus one over the whole table, so no row can hold it; gaps left by deleted codes are
    // not filled.
    return GetIntFrmSQL(QStringLiteral("select coalesce(max(ID), 0) + 1 as NextID from tblRemoteCode"),
                        QStringLiteral("NextID"));
}

} // namespace

bool StoreIRLibraryCode(int equipmentID, const QString& remark, const TIRLibraryCode& code)
{
    if (!PublicConnection.isOpen())
        return false;
    // The name test, the choice of a number and the write share one transaction, since the number
    // is only good as long as no other code is inserted in between.
    return RunInTransaction([&] {
        // Overwriting keeps the code's ID, so whatever refers to the code by number still finds
        // it. Should the appliance hold the name twice, both rows get the new code.
        if (IRLibraryHasCodeNamed(equipmentID, remark))
            return ExecSQL(QStringLiteral("update tblRemoteCode set Code=?, QtyPack=? where RemoteDeviceID=? and "
                                          "Remark=?"),
                           {code.Code, code.QtyPack, equipmentID, remark});
        return ExecSQL(QStringLiteral("insert into tblRemoteCode (ID, Remark, Code, QtyPack, RemoteDeviceID) "
                                      "values (?, ?, ?, ?, ?)"),
                       {NextCodeID(equipmentID), remark, code.Code, code.QtyPack, equipmentID});
    });
}

bool IsIRApplianceNameUsed(const QString& remark)
{
    return PublicConnection.isOpen()
           && IsExsitData(QStringLiteral("select ID from tblRemoteDevice where Remark=?"), {remark});
}

std::optional<int> AddIRLibraryAppliance(const QString& remark)
{
    if (!PublicConnection.isOpen())
        return std::nullopt;
    std::optional<int> added;
    RunInTransaction([&] {
        // Appliances 1, 2 and 5 give 6; once 5 is deleted the next one is 3. A number used again
        // brings no old codes along, because DeleteIRLibraryAppliance removes them with the
        // appliance.
        const int id = GetIntFrmSQL(QStringLiteral("select coalesce(max(ID), 0) + 1 as NextID from tblRemoteDevice"),
                                    QStringLiteral("NextID"));
        if (!ExecSQL(QStringLiteral("insert into tblRemoteDevice (ID, Remark) values (?, ?)"), {id, remark}))
            return false;
        // Set only after the insert succeeded, so a failed statement leaves the result without a
        // value.
        added = id;
        return true;
    });
    return added;
}

bool RenameIRLibraryAppliance(int equipmentID, const QString& remark)
{
    // The update does not look whether the name is taken; a caller that wants unique names asks
    // IsIRApplianceNameUsed first.
    return PublicConnection.isOpen()
           && ExecSQL(QStringLiteral("update tblRemoteDevice set Remark=? where ID=?"), {remark, equipmentID});
}

bool DeleteIRLibraryAppliance(int equipmentID)
{
    // The codes go first, and a failure there skips the appliance. Codes left without their
    // appliance would no longer be found by the joined reads, yet would still occupy their
    // numbers.
    return PublicConnection.isOpen() && RunInTransaction([&] {
               return ExecSQL(QStringLiteral("delete from tblRemoteCode where RemoteDeviceID=?"), {equipmentID})
                      && ExecSQL(QStringLiteral("delete from tblRemoteDevice where ID=?"), {equipmentID});
           });
}

// The code's own row is left out, so confirming a rename with the name unchanged is not reported
// as a clash.
bool IsIRCodeNameUsedByOther(int equipmentID, int codeID, const QString& remark)
{
    return PublicConnection.isOpen()
           && IsExsitData(QStringLiteral("select ID from tblRemoteCode where RemoteDeviceID=? and Remark=? and ID<>?"),
                          {equipmentID, remark, codeID});
}

// The appliance is part of the condition, so a code ID that belongs to another appliance renames
// nothing.
bool RenameIRLibraryCode(int equipmentID, int codeID, const QString& remark)
{
    return PublicConnection.isOpen()
           && ExecSQL(QStringLiteral("update tblRemoteCode set Remark=? where RemoteDeviceID=? and ID=?"),
                      {remark, equipmentID, codeID});
}

// The remaining codes keep their numbers. A gap in the middle stays open, while the number of a
// deleted last code can be given out again by NextCodeID.
bool DeleteIRLibraryCode(int equipmentID, int codeID)
{
    return PublicConnection.isOpen()
           && ExecSQL(QStringLiteral("delete from tblRemoteCode where RemoteDeviceID=? and ID=?"),
                      {equipmentID, codeID});
}
