/*
 * Describes the sensor tables by name, columns and sort order and hands them one after another to
 * CopyBackupRows with the device's DIndex and the backup connection. SensorTable builds a
 * description; the two public functions keep theirs as local statics and pass pointers to
 * CopyEachTable. That ends with false at the first table that reports a failed insert, so rows of
 * the tables before it may already be in the backup and the caller has to settle its transaction
 * on the answer.
 */
#include "devices/sensor/backup/zanSensorBackupTables.h"

#include "backup/zanBackupTables.h"

#include <initializer_list>

namespace {

TBackupTable SensorTable(const char* table, std::initializer_list<const char*> columns, const char* order)
{
    TBackupTable description{QLatin1String(table), {}, {}, QLatin1String(order)};
    // A column is given by its name alone; whatever else its entry holds keeps its default.
    for (const char* column : columns)
        description.Columns.push_back({QLatin1String(column)});
    return description;
}

bool CopyEachTable(std::initializer_list<const TBackupTable*> tables, const QString& dIndex, QSqlDatabase backup)
{
    for (const TBackupTable* table : tables)
        if (CopyBackupRows(*table, dIndex, backup, TOnFailedInsert::Stop).Failed != 0)
            return false;
    return true;
}

} // namespace

bool CopySensorTablesToBackup(const QString& dIndex, QSqlDatabase backup)
{
    // Built once, on the first call. The description holds no DIndex, so the same one serves every
    // device.
    static const TBackupTable types =
        SensorTable("tmpSensorTypeInfo",
                    {"SensorType", "DIndex", "ActionType", "DelayTime", "ReportDelay", "IsHadUpdatedDelayTime",
                     "IsHadUpdatedReportDelay"},
                    "SensorType,ActionType");
    static const TBackupTable blocks =
        SensorTable("tmpSensorBlockInfo", {"BlockID", "SensorType", "DIndex", "LevelStart", "IsHadUpdatedLevel"},
                    "SensorType,BlockID");
    static const TBackupTable targets =
        SensorTable("tmpSensorObjectInfo",
                    {"ObjectID", "BlockID", "SensorType", "DIndex", "SubNetID", "DeviceID", "Kind", "FirstParameter",
                     "SecondParameter", "RunTimeMinute", "RunTimeSecond", "IsHadUpdated"},
                    "SensorType,BlockID,ObjectID");
    return CopyEachTable({&types, &blocks, &targets}, dIndex, backup);
}

bool Copy12SensorTablesToBackup(const QString& dIndex, QSqlDatabase backup)
{
    static const TBackupTable inputs =
        SensorTable("tmp12SensorOnOffInfo",
                    {"DIndex", "OnOffID", "Status", "Remark", "Mode", "SwitchType", "EnableChn", "EnableEng",
                     "lowLimite", "HighLimite"},
                    "OnOffID,Status");
    static const TBackupTable targets =
        SensorTable("tmp12SensorObjectInfo",
                    {"DIndex", "OnOffID", "Status", "ObjectID", "ObjType", "SubNetID", "DeviceID", "FirstParameter",
                     "SecondParameter", "RunTimeMinute", "RunTimeSecond", "IsHadUpdated"},
                    "OnOffID,Status,ObjectID");
    return CopyEachTable({&inputs, &targets}, dIndex, backup);
}
