#include "devices/sensor/backup/zanSensorBackup.h"

#include "backup/zanBackupCopy.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "devices/sensor/backup/zanSensorBackupTables.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/backup/zanSensorDownload.h"
#include "devices/sensor/backup/zanSensorUpload.h"
#include "foundation/zanLookup.h"
#include "foundation/zanWorkTable.h"

namespace {

constexpr quint8 SwitchSensorArea = 8;

bool ReadSensorForBackup(const TBackupDevice& device, bool /*selective*/, const TShowBackupStep& show)
{
    show("00087");
    if (device.Cancelled())
        return false;
    return device.DeviceArea == SwitchSensorArea ? BackupSwitchSensor(device) : BackupLinearitySensor(device);
}

bool WriteSensorFromBackup(const TBackupDevice& t, QSqlDatabase backup, const QString& key, const TShowBackupStep& show)
{
    show("00049");
    return t.DeviceArea == SwitchSensorArea
               ? DownloadSwitchSensor(backup, key, t.SubNetID, t.DeviceID, RestoreWindowCaller, t.DeviceType)
               : DownloadLinearitySensor(backup, key, t.SubNetID, t.DeviceID, RestoreWindowCaller, t.DeviceType);
}

bool Read12SensorForBackup(const TBackupDevice& device, bool /*selective*/, const TShowBackupStep& show)
{
    show("00087");
    return !device.Cancelled() && Backup12ChannelSensor(device);
}

bool Write12SensorFromBackup(const TBackupDevice& t, QSqlDatabase backup, const QString& key,
                             const TShowBackupStep& show)
{
    show("00049");
    return Download12ChnsSensor(backup, key, t.SubNetID, t.DeviceID, RestoreWindowCaller, t.DeviceType, t.Capacity);
}

// Inputs beyond the target type's: its inputs, and on 94 and 116 the analog inputs up to 13.
QString InputsOutOfRange(QSqlDatabase backup, const QString& key, quint16 deviceType)
{
    const int lastInput = HasAnalogInputs(deviceType) ? LastAnalogInput : GetMaxValueFrmDeviceType(deviceType) - 1;
    for (const char* table : {"tmp12SensorOnOffInfo", "tmp12SensorObjectInfo"})
        if (!BackupRows(backup, QStringLiteral("select OnOffID from %1 where DIndex=? and OnOffID>? limit 1")
                                    .arg(QLatin1String(table)),
                        {DIndexParam(key), lastInput})
                 .empty())
            return QLatin1String(table);
    return {};
}

} // namespace

TRestoreChecks SensorRestoreChecks(int /*channelCount*/)
{
    constexpr int ByteMax = BackupByteMax;
    constexpr int WordMax = BackupWordMax;
    TRestoreChecks checks;
    checks.TextColumns = {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}, {"Remark", 0, 0}}},
                          {"tmpSensorTypeInfo", {{"DIndex", 0, 0}}},
                          {"tmpSensorBlockInfo", {{"DIndex", 0, 0}}},
                          {"tmpSensorObjectInfo", {{"DIndex", 0, 0}}}};
    checks.Ranges = {
        {"tmpDevice",
         {{"SensorLocalControl", 0, ByteMax}, {"SensorSensitivity", 0, ByteMax}, {"TouchoffAgain", 0, ByteMax},
          {"MaxLevel", 0, WordMax}, {"ChangeValue", 0, ByteMax}, {"JumpinessValue", 0, ByteMax}}},
        {"tmpSensorTypeInfo",
         {{"SensorType", 0, ByteMax}, {"ActionType", 0, ByteMax}, {"DelayTime", 0, WordMax},
          {"ReportDelay", 0, WordMax}}},
        {"tmpSensorBlockInfo",
         {{"BlockID", 0, ByteMax}, {"SensorType", 0, ByteMax}, {"LevelStart", 0, WordMax},
          {"IsHadUpdatedLevel", 0, 1}}},
        {"tmpSensorObjectInfo",
         {{"ObjectID", 0, ByteMax}, {"BlockID", 0, ByteMax}, {"SensorType", 0, ByteMax}, {"SubNetID", 0, ByteMax},
          {"DeviceID", 0, ByteMax}, {"Kind", 0, ByteMax}, {"FirstParameter", 0, ByteMax},
          {"SecondParameter", 0, ByteMax}, {"RunTimeMinute", 0, ByteMax}, {"RunTimeSecond", 0, ByteMax}}}};
    return checks;
}

TRestoreChecks TwelveSensorRestoreChecks(int /*channelCount*/)
{
    constexpr int ByteMax = BackupByteMax;
    TRestoreChecks checks;
    checks.TextColumns = {
        {"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}, {"Remark", 0, 0}}},
        {"tmp12SensorOnOffInfo", {{"DIndex", 0, 0}, {"Remark", 0, 0}, {"EnableChn", 0, 0}, {"EnableEng", 0, 0}}},
        {"tmp12SensorObjectInfo", {{"DIndex", 0, 0}}}};
    checks.Ranges = {
        {"tmpDevice", {{"KeyLock", 0, ByteMax}, {"TouchoffAgain", 0, ByteMax}}},
        {"tmp12SensorOnOffInfo",
         {{"OnOffID", 0, ByteMax}, {"Status", 0, InputAnalogState}, {"Mode", 0, ByteMax}, {"SwitchType", 0, ByteMax},
          {"lowLimite", 0, ByteMax}, {"HighLimite", 0, ByteMax}}},
        {"tmp12SensorObjectInfo",
         {{"OnOffID", 0, ByteMax}, {"Status", 0, InputAnalogState}, {"ObjectID", 0, ByteMax},
          {"ObjType", 0, ByteMax}, {"SubNetID", 0, ByteMax}, {"DeviceID", 0, ByteMax},
          {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax}, {"RunTimeMinute", 0, ByteMax},
          {"RunTimeSecond", 0, ByteMax}}}};
    checks.OutOfRangeTable = InputsOutOfRange;
    return checks;
}

void RegisterSensorBackup()
{
    TBackupHandler sensors;
    sensors.ReadDevice = ReadSensorForBackup;
    sensors.CopySteps = {{"00010", {CopyDeviceToBackup, CopySensorTablesToBackup}}};
    sensors.RestoreChecks = SensorRestoreChecks;
    sensors.WriteDevice = WriteSensorFromBackup;
    RegisterBackupHandler({8, 15}, sensors);

    TBackupHandler twelve;
    twelve.ReadDevice = Read12SensorForBackup;
    twelve.CopySteps = {{"00010", {CopyDeviceToBackup, Copy12SensorTablesToBackup}}};
    twelve.RestoreChecks = TwelveSensorRestoreChecks;
    twelve.WriteDevice = Write12SensorFromBackup;
    RegisterBackupHandler({16}, twelve);
}
