/*
 * Runs the SQL behind the lamp sub-types: one row in defDMXLampSubType, one row per channel in
 * defDMXChnsPropertyOfCurSubType and the addresses in defDMXStartAddr. The writes that touch
 * several tables run inside RunInTransaction, where a lambda that returns false abandons the whole
 * change. The questions about a taken name, a taken channel count or an existing address are
 * separate queries that the writes do not repeat, so a caller who depends on them has to ask
 * first. Bound values must stand in the order of the question marks, which differs between
 * statements.
 */
#include "devices/dimmer/dmx/zanDMXLampLibrary.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanFamilyHelpers.h"

#include <QSqlQuery>

namespace {

// Appends " and DMXLampSubType<>?" with its value when a code is to be left out.
QString Except(const QString& sql, TSqlParams& params, std::optional<int> exceptCode)
{
    // Without a code every row counts, as for a new sub-type; an existing one passes its own code,
    // or its unchanged name would be found as taken.
    if (!exceptCode)
        return sql;
    // Goes to the end of the list because its question mark is the last one in the statement.
    params << *exceptCode;
    return sql + " and DMXLampSubType<>?";
}

// Works inside the caller's transaction: false at the first failed insert makes the caller's
// lambda fail, which also takes back the rows already inserted. An empty list gives true, and the
// number of rows is not compared with the sub-type's QtyChns.
bool InsertChannelRows(int lampType, int code, const QList<TDMXChannelRow>& rows)
{
    for (const TDMXChannelRow& row : rows)
        if (!ExecSQL(QStringLiteral("insert into defDMXChnsPropertyOfCurSubType"
                                    "(DMXChnsNO,DMXLampSubType,DMXLampType,ChangeLevel,DMXPropertyID) "
                                    "values(?,?,?,?,?)"),
                     {row.ChnsNO, code, lampType, row.ChangeLevel, row.PropertyID}))
            return false;
    return true;
}

} // namespace

bool IsSubTypeNameTaken(const QString& name, std::optional<int> exceptCode)
{
    TSqlParams params{name};
    // Built before the query call because Except also extends params; " limit 1" can follow only
    // after the added condition.
    const QString sql = Except(QStringLiteral("select DMXLampSubType from defDMXLampSubType where Remark=?"), params,
                               exceptCode);
    return IsExsitData(sql + " limit 1", params);
}

bool IsQtyChnsTaken(int lampType, int qtyChns, std::optional<int> exceptCode)
{
    // For 12 channels, lamp type 3 and excepted code 5 the bound values end up as 12, 3, 5.
    TSqlParams params{qtyChns, lampType};
    const QString sql = Except(
        QStringLiteral("select DMXLampSubType from defDMXLampSubType where QtyChns=? and DMXLampType=?"), params,
        exceptCode);
    return IsExsitData(sql + " limit 1", params);
}

// A failed statement or a stored code that is no number gives -1 too, the same value a
// TDMXChannelRow starts with.
int DMXPropertyCodeOf(const QString& name)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select DMXPropertyID from defDMXProperty where Remark=?"), {name})
        || !query.next())
        return -1;
    bool ok = false;
    const int code = query.value(0).toInt(&ok);
    return ok ? code : -1;
}

std::optional<int> SaveNewSubType(int lampType, const QString& name, int qtyChns, const QList<TDMXChannelRow>& rows)
{
    std::optional<int> saved;
    const bool committed = RunInTransaction([&] {
        QString next;
        // The next code arrives as text; if it is not a number, the lambda returns false before
        // anything is inserted.
        GetNextIndexTop1(QStringLiteral("defDMXLampSubType"), QStringLiteral("DMXLampSubType"), next);
        const std::optional<int> code = TextToInt(next);
        if (!code
            || !ExecSQL(QStringLiteral("insert into defDMXLampSubType(DMXLampSubType,DMXLampType,QtyChns,Remark) "
                                       "values(?,?,?,?)"),
                        {*code, lampType, qtyChns, name})
            || !InsertChannelRows(lampType, *code, rows))
            return false;
        saved = code;
        return true;
    });
    // The code was noted before the commit, so it counts only if the transaction as a whole
    // succeeded.
    return committed ? saved : std::nullopt;
}

// Channel rows are replaced, not compared: going from 12 channels to 8 leaves no rows 9 to 12
// behind. The delete has to come before the inserts, and the && chain stops at the first failure.
bool ModifySubType(int lampType, int code, const QString& name, int qtyChns, const QList<TDMXChannelRow>& rows)
{
    return RunInTransaction([&] {
        return ExecSQL(QStringLiteral("update defDMXLampSubType set QtyChns=?,Remark=? "
                                      "where DMXLampSubType=? and DMXLampType=?"),
                       {qtyChns, name, code, lampType})
               && ExecSQL(QStringLiteral("delete from defDMXChnsPropertyOfCurSubType "
                                         "where DMXLampSubType=? and DMXLampType=?"),
                          {code, lampType})
               && InsertChannelRows(lampType, code, rows);
    });
}

// A failed statement and a missing row both give nullopt, so a caller cannot tell them apart.
std::optional<TDMXSubType> ReadSubType(int lampType, int code)
{
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select Remark, QtyChns from defDMXLampSubType "
                                     "where DMXLampSubType=? and DMXLampType=?"),
                      {code, lampType})
        || !query.next())
        return std::nullopt;
    return TDMXSubType{query.value(0).toString(), query.value(1).toInt()};
}

// The inner join drops a channel whose property code is not in defDMXProperty, so the list can be
// shorter than QtyChns. It is also empty when the statement fails.
QList<TDMXChannelShown> ReadSubTypeChannels(int lampType, int code)
{
    QList<TDMXChannelShown> channels;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select DMXChnsNO, ChangeLevel, defDMXProperty.Remark "
                                     "from defDMXChnsPropertyOfCurSubType inner join defDMXProperty "
                                     "on defDMXChnsPropertyOfCurSubType.DMXPropertyID=defDMXProperty.DMXPropertyID "
                                     "where DMXLampSubType=? and DMXLampType=? order by DMXChnsNO"),
                      {code, lampType}))
        return channels;
    while (query.next())
        channels.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString()});
    return channels;
}

// Asking tblSubTypeMaterial is enough for details saved by SaveMaterialDtlLevels, which makes sure
// of a row there before it stores a detail.
bool SubTypeHasMaterials(int lampType, int code)
{
    return IsExsitData(QStringLiteral("select MaterialID from tblSubTypeMaterial "
                                      "where DMXLampType=? and DMXLampSubType=? limit 1"),
                       {lampType, code});
}

bool DeleteSubType(int lampType, int code)
{
    // Levels and details of materials first, the sub-type itself last.
    static const char* const tables[] = {"tblDMXChnsOfMaterialDtl", "tblSubTypeMaterialDtl", "tblSubTypeMaterial",
                                         "defDMXChnsPropertyOfCurSubType", "defDMXStartAddr", "defDMXLampSubType"};
    // One statement text serves all six tables, so a table added to the list needs both key
    // columns. Table names cannot be bound and are joined in from the constants above.
    return RunInTransaction([&] {
        for (const char* table : tables)
            if (!ExecSQL("delete from " + QLatin1String(table) + " where DMXLampType=? and DMXLampSubType=?",
                         {lampType, code}))
                return false;
        return true;
    });
}

QList<int> StartAddressesOf(int lampType, int code)
{
    QList<int> addresses;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select DMXStartAddr from defDMXStartAddr "
                                     "where DMXLampSubType=? and DMXLampType=? order by DMXStartAddr"),
                      {code, lampType}))
        return addresses;
    while (query.next())
        addresses.append(query.value(0).toInt());
    return addresses;
}

// The zone comes as text: " 2 " is looked up as 2, while text that is no number gives false
// without a query, since && stops before *zone is read.
bool IsZoneChannel(const QString& dIndex, const QString& zoneNo, int channel)
{
    const std::optional<int> zone = TextToInt(zoneNo.trimmed());
    return zone && IsExsitData(QStringLiteral("select ChnsIndex from tmpChns "
                                              "where DIndex=? and ZoneIndex=? and ChnsIndex=? limit 1"),
                               {DIndexParam(dIndex), *zone, channel});
}

bool HasStartAddress(int lampType, int code, int address)
{
    return IsExsitData(QStringLiteral("select DMXStartAddr from defDMXStartAddr "
                                      "where DMXLampSubType=? and DMXLampType=? and DMXStartAddr=? limit 1"),
                       {code, lampType, address});
}

// Inserts without looking for an existing row; HasStartAddress answers that beforehand.
bool AddStartAddress(int lampType, int code, int address)
{
    return ExecSQL(QStringLiteral("insert into defDMXStartAddr(DMXStartAddr,DMXLampSubType,DMXLampType) values(?,?,?)"),
                   {address, code, lampType});
}

bool DeleteStartAddress(int lampType, int code, int address)
{
    return ExecSQL(QStringLiteral("delete from defDMXStartAddr "
                                  "where DMXLampType=? and DMXLampSubType=? and DMXStartAddr=?"),
                   {lampType, code, address});
}

// The remark starts empty and stays so unless the read fills it. The quint8 parameters limit both
// codes to 0 to 255, unlike the int codes used elsewhere here.
QString GetLampSubTypeNoteFrmLampSubType(quint8 lampType, quint8 lampSubType)
{
    QString remark;
    ReadFieldOrReport(QStringLiteral("select Remark from defDMXLampSubType where DMXLampType=? and DMXLampSubType=?"),
                      QStringLiteral("Remark"), {lampType, lampSubType},
                      QStringLiteral("(TfrmMain.GetLampSubTypeNoteFrmLampSubType)"), remark);
    return remark;
}
