#include "foundation/database/zanWorkTable.h"

#include "foundation/catalogue/zanTargetRunTime.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanError.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanTmpDeviceRow.h"

#include <QSqlQuery>
#include <vector>

namespace {

// One control target as the sensor object replies carry it.
struct TSensorObject {
    quint8 SubNetID = 0;        // the replying device
    quint8 DeviceID = 0;
    int SensorType = 0;
    quint8 BlockID = 0;
    quint8 ObjectID = 0;
    quint8 TargetSubNetID = 0;
    quint8 TargetDeviceID = 0;
    quint8 Kind = 0;
    quint8 FirstParameter = 0;
    quint8 SecondParameter = 0;
    int RunTimeMinute = 0;
    int RunTimeSecond = 0;
};

// The bytes of a frame that may be read: the given length, never more than the buffer holds.
std::size_t UsableLength(std::span<const quint8> frame, int length)
{
    return std::min<std::size_t>(frame.size(), static_cast<std::size_t>(std::max(length, 0)));
}

// Kind 3 is the invalid target: kinds a device type cannot have are stored as 3.
constexpr quint8 InvalidKind = 3;

// False for a run time no target row holds: the object is not stored.
bool SetRunTime(TSensorObject& object, quint8 high, quint8 low)
{
    const std::optional<TTargetRunTime> runTime = TargetRunTimeOfSeconds(high * 256 + low);
    if (!runTime)
        return false;
    object.RunTimeMinute = runTime->Minutes;
    object.RunTimeSecond = runTime->Seconds;
    return true;
}

quint8 SensorKind(quint8 kind, quint16 deviceType)
{
    const bool invalid = kind == 255 || (deviceType == 96 && kind > 7) || (deviceType == 120 && kind > 6)
                         || ((deviceType == 122 || deviceType == 123) && kind > 7 && kind != 14 && kind != 17);
    return invalid ? InvalidKind : kind;
}

// Upserts the target under (DIndex of the replying device, sensor type, block, object). Sensor object replies
// also mark the row as a receive target; the remote sensor's own targets leave that mark alone.
bool StoreSensorObject(const TSensorObject& object, bool markReceiveTarget)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(object.SubNetID), QString::number(object.DeviceID),
                                       QString(), dIndex);
    if (dIndex.isEmpty())
        return false;
    const TSqlParams key{DIndexParam(dIndex), object.SensorType, object.BlockID, object.ObjectID};
    const TSqlParams values{object.TargetSubNetID, object.TargetDeviceID, object.Kind,
                            object.FirstParameter, object.SecondParameter, object.RunTimeMinute,
                            object.RunTimeSecond};
    const QString receiveMark = markReceiveTarget ? QStringLiteral(",Is305ReceiveTarget=1") : QString();
    if (IsExsitData(QStringLiteral("select DIndex from tmpSensorObjectInfo"
                                   " where DIndex=? and SensorType=? and BlockID=? and ObjectID=?"),
                    key)) {
        return ExecSQL(QStringLiteral("update tmpSensorObjectInfo set SubNetID=?,DeviceID=?,Kind=?,FirstParameter=?,"
                                      "SecondParameter=?,RunTimeMinute=?,RunTimeSecond=?,IsHadUpdated=1%1"
                                      " where DIndex=? and SensorType=? and BlockID=? and ObjectID=?")
                           .arg(receiveMark),
                       values + key);
    }
    return ExecSQL(QStringLiteral("insert into tmpSensorObjectInfo(SubNetID,DeviceID,Kind,FirstParameter,"
                                  "SecondParameter,RunTimeMinute,RunTimeSecond,DIndex,SensorType,BlockID,ObjectID,"
                                  "IsHadUpdated,Is305ReceiveTarget) values(?,?,?,?,?,?,?,?,?,?,?,1,%1)")
                       .arg(markReceiveTarget ? 1 : 0),
                   values + key);
}

// The model text under which a found device is kept: the type's model name in the active language.
QString SearchedModelOf(quint16 deviceType)
{
    const QString model = GetModelFrmDeviceType(deviceType);
    return model.isEmpty() ? QStringLiteral("Unknown equipment") : model;
}

} // namespace

QVariant DIndexParam(const QString& dIndex)
{
    bool ok = false;
    const qlonglong value = dIndex.trimmed().toLongLong(&ok);
    return ok ? QVariant(value) : QVariant(dIndex);
}

namespace {

struct TFoundDeviceRow {
    QString Where;
    TSqlParams Params;
};

// The row of a device that answered: by its address and its model's name in this language, or the row in use
// when a window works on the device (that row may name the model in another language, and the device's answers
// must not list it a second time).
TFoundDeviceRow FoundDeviceRow(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    const QString inUse = TmpDeviceRowInUseAt(subNetID, deviceID, deviceType);
    if (!inUse.isEmpty())
        return {QStringLiteral(" where DIndex=?"), {DIndexParam(inUse)}};
    return {QStringLiteral(" where SubNetID=? and DeviceID=? and Model=?"),
            {subNetID, deviceID, SearchedModelOf(deviceType)}};
}

} // namespace

void SaveSearchedDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 switchID, quint8 switchPort,
                        bool hasRemark, const QString& remark, bool isOnLine)
{
    const QString model = SearchedModelOf(deviceType);
    try {
        const auto [where, address] = FoundDeviceRow(subNetID, deviceID, deviceType);
        if (IsExsitData(QStringLiteral("select DIndex from tmpDevice") + where + QStringLiteral(" limit 1"), address)) {
            if (hasRemark)
                ExecSQLOnQuery(PublicQuery5,
                               QStringLiteral("update tmpDevice set Remark=?,SwitchID=?,SwitchPort=?,"
                                              "IsHadUpdatedRemark=1,IsOnLine=1") + where,
                               TSqlParams{remark, switchID, switchPort} + address);
            return;
        }
        RunInTransaction([&] {
            QString index;
            GetNextIndexTop1(QStringLiteral("tmpDevice"), QStringLiteral("DIndex"), index);
            if (index.isEmpty())
                return false;
            return ExecSQL(QStringLiteral("insert into tmpDevice(DIndex,SubNetID,DeviceID,Model,Remark,SwitchID,"
                                          "SwitchPort,DeviceType,IsHadUpdatedRemark,IsOnLine)"
                                          " values(?,?,?,?,?,?,?,?,?,?)"),
                           {index.toLongLong(), subNetID, deviceID, model, remark, switchID, switchPort,
                            deviceType, hasRemark ? 1 : 0, isOnLine ? 1 : 0});
        });
    } catch (const std::exception&) {
        // A device that cannot be stored is found again by the next search.
    }
}

bool MarkSearchedDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    const auto [where, address] = FoundDeviceRow(subNetID, deviceID, deviceType);
    return ExecSQL(QStringLiteral("update tmpDevice set IsSearchDevice=1") + where, address);
}

bool SaveSensorObjectInfo(std::span<const quint8> frame, int length, quint16 deviceType)
{
    const bool shortRecord = deviceType == 80 || deviceType == 81;
    const std::size_t needed = shortRecord ? 16 : 19;
    if (UsableLength(frame, length) < needed)
        return false;
    TSensorObject object;
    object.SubNetID = frame[1];
    object.DeviceID = frame[2];
    object.SensorType = frame[9];
    object.BlockID = frame[10];
    object.ObjectID = frame[11];
    object.TargetSubNetID = frame[12];
    object.TargetDeviceID = frame[13];
    if (shortRecord) {
        // The short record packs the kind into the top two bits of the first parameter and has no run time.
        object.Kind = frame[14] >> 6;
        object.FirstParameter = frame[14] & 0x3F;
        object.SecondParameter = frame[15];
    } else {
        object.FirstParameter = frame[14];
        object.SecondParameter = frame[15];
        if (!SetRunTime(object, frame[16], frame[17]))
            return false;
        object.Kind = SensorKind(frame[18], deviceType);
    }
    try {
        return StoreSensorObject(object, true);
    } catch (const std::exception&) {
        return false;
    }
}

bool SaveRemote305ObjectInfo(std::span<const quint8> frame, int length)
{
    if (UsableLength(frame, length) < 18)
        return false;
    TSensorObject object;
    object.SubNetID = frame[1];
    object.DeviceID = frame[2];
    object.SensorType = 305;
    object.BlockID = frame[9];
    object.ObjectID = frame[10];
    object.TargetSubNetID = frame[11];
    object.TargetDeviceID = frame[12];
    object.FirstParameter = frame[13];
    object.SecondParameter = frame[14];
    if (!SetRunTime(object, frame[15], frame[16]))
        return false;
    object.Kind = frame[17] == 255 || frame[17] > 18 ? InvalidKind : frame[17];
    try {
        return StoreSensorObject(object, false);
    } catch (const std::exception&) {
        return false;
    }
}

bool ClearSensorTmpTables(bool allDevices, bool deleteDevice, const QString& dIndex, bool keepTypeRows)
{
    const QString suffix = allDevices ? QString() : QStringLiteral(" where DIndex=?");
    const TSqlParams params = allDevices ? TSqlParams{} : TSqlParams{DIndexParam(dIndex)};
    auto hasRows = [&](const QString& table) {
        QString found;
        GetSearchResultFrmDB("select DIndex from " + table + suffix + " limit 1", QStringLiteral("DIndex"), QString(),
                             found, params);
        return !found.isEmpty();
    };
    // All of it or nothing: a half-emptied set would pair a device's blocks with another read's targets.
    try {
        return RunInTransaction([&] {
            if (hasRows(QStringLiteral("tmpSensorObjectInfo"))
                && !ExecSQL("delete from tmpSensorObjectInfo" + suffix, params))
                return false;
            if (hasRows(QStringLiteral("tmpSensorBlockInfo"))
                && !ExecSQL("delete from tmpSensorBlockInfo" + suffix, params))
                return false;
            if (hasRows(QStringLiteral("tmpSensorTypeInfo"))
                && !ExecSQL(keepTypeRows ? "update tmpSensorTypeInfo set IsHadUpdatedDelayTime=0" + suffix
                                         : "delete from tmpSensorTypeInfo" + suffix,
                            params))
                return false;
            return ExecSQL(deleteDevice ? "delete from tmpDevice" + suffix
                                        : "update tmpDevice set IsHadUpdatedSensorType=0,IsHadUpdatedMaxLevel=0,"
                                          "IsHadUpdatedChangeValue=0,IsHadUpdatedJumpinessValue=0"
                                              + suffix,
                           params);
        });
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// Tables named like working tables that keep their rows between runs: the scenes chosen for backups.
const QStringList& KeptTmpTables()
{
    static const QStringList tables{QStringLiteral("tmpNeedBKDevice"), QStringLiteral("tmpNeedBKQue")};
    return tables;
}

// The tables that hold a row, asked with one statement for up to 200 tables (SQLite takes 500 parts of a compound
// select): a statement per table cost a start more than the clearing it saves. False when a name is not a plain
// name or a statement fails.
bool TablesWithRows(const QStringList& tables, QStringList& withRows)
{
    QStringList tests;
    for (const QString& table : tables) {
        if (!IsPlainSqlName(table))
            return false;
        tests << QStringLiteral("select '%1' where exists (select 1 from %1)").arg(table);
    }
    for (qsizetype first = 0; first < tests.size(); first += 200) {
        TCachedQuery query;
        if (!RunStatement(query, tests.mid(first, 200).join(QStringLiteral(" union all ")), {}))
            return false;
        while (query.next())
            withRows << query.value(0).toString();
    }
    return true;
}

} // namespace

QStringList WorkingTables()
{
    // Code-to-text tables named like working tables hold shipped definition rows (a NoteInChn column); the
    // backup's scene choices are kept from run to run. One statement reads them all: start-up runs this.
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select m.name from sqlite_master m where m.type='table' and m.name like 'tmp%' "
                                     "and not exists (select 1 from pragma_table_info(m.name) c "
                                     "where c.name like 'NoteInChn') order by m.name"),
                      {}))
        return {};
    QStringList tables;
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (!KeptTmpTables().contains(table, Qt::CaseInsensitive))
            tables << table;
    }
    return tables;
}

bool ClearWorkingTables()
{
    try {
        if (!RunInTransaction([] {
                // An empty table is left alone: clearing it would still write its pages (and a new project's
                // tables are all empty).
                QStringList withRows;
                if (!TablesWithRows(WorkingTables(), withRows))
                    return false;
                for (const QString& table : withRows)
                    if (!ClearTable(table))
                        return false;
                return true;
            }))
            return false;
        // The row in use is gone with the others; its DIndex is handed out again.
        UseTmpDeviceRow(QString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool AddSubNetIDIfMissing(const QString& subNetID)
{
    const QString tag = QStringLiteral("(TfrmMain.ModifySubNetIDAndDeviceIDForPic)");
    bool ok = false;
    const int value = subNetID.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 255) {
        ShowErrorBox(QStringLiteral("'%1' is not a sub-net ID (0 to 255)").arg(subNetID), tag);
        return false;
    }
    try {
        if (HasRows(QStringLiteral("select SubNetID from defSubNetID where SubNetID=?"), {value}))
            return true;
        return ExecSQL(QStringLiteral("insert into defSubNetID(SubNetID) values (?)"), {value});
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), tag);
        return false;
    }
}

bool RenameFoundDevicesToLanguage()
{
    TCachedQuery types;
    if (!RunStatement(types, QStringLiteral("select distinct DeviceType from tmpDevice"), {}))
        return false;
    std::vector<quint16> found;
    while (types.next())
        found.push_back(quint16(types.value(0).toUInt()));
    bool renamed = true;
    for (quint16 deviceType : found)
        renamed = ExecSQL(QStringLiteral("update tmpDevice set Model=? where DeviceType=?"),
                          {SearchedModelOf(deviceType), deviceType})
                  && renamed;
    return renamed;
}
