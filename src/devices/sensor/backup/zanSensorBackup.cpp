#include "devices/sensor/backup/zanSensorBackup.h"

#include "backup/zanBackupCopy.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDownload.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanObjectRange.h"
#include "backup/zanRestoreRowPlaces.h"
#include "devices/sensor/backup/zanSensorBackupTables.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/backup/zanSensorDownload.h"
#include "devices/sensor/backup/zanSensorRowPlaces.h"
#include "devices/sensor/backup/zanSensorUpload.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

namespace {

constexpr quint16 KeyMaskSensorType = 115;   // keeps its key-enable and re-trigger masks in tmpDevice
constexpr int TwelveSensorMaskMax = 15;      // four keys' flags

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

// A switch sensor's restore writes both delays from the row the delay replies fill: a backup without that row
// (its action type emptied, say) would leave them out without a word.
QString SwitchSensorLacksDelayRow(QSqlDatabase backup, const QString& key, quint16 /*deviceType*/)
{
    if (BackupRows(backup, QStringLiteral("select 1 from tmpSensorTypeInfo where DIndex=? and %1 limit 1")
                               .arg(QLatin1String(SensorDelayRowSql)),
                   {DIndexParam(key)})
            .empty())
        return BackupRowMissing(QStringLiteral("tmpSensorTypeInfo"),
                                {{QStringLiteral("SensorType"), 0}, {QStringLiteral("ActionType"), 1}});
    return {};
}

} // namespace

TRestoreChecks SensorRestoreChecks(int /*channelCount*/, quint16 deviceType)
{
    constexpr int ByteMax = BackupByteMax;
    constexpr int WordMax = BackupWordMax;
    const bool switchSensor = GetDeviceAreaFrmDeviceType(deviceType) == SwitchSensorArea;
    const TBackupNull sensitivity = NullRefusedWhen(switchSensor && DeviceTypeIsHasSensorSensitivity(deviceType));
    const TBackupNull retrigger = NullRefusedWhen(switchSensor && DeviceTypeIsHasSensorReTrigger(deviceType));
    const TBackupNull maxLevel = NullRefusedWhen(!switchSensor && IsCode81Or91(deviceType));
    const TBackupNull switchOnly = NullRefusedWhen(switchSensor);
    const TBackupNull linear = NullRefusedWhen(!switchSensor);
    // The other type rows keep no delays, and a switch sensor's blocks no level.
    constexpr TBackupNull sometimes = TBackupNull::Allowed;
    TRestoreChecks checks;
    checks.TextColumns = {{"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}}},
                          {"tmpSensorTypeInfo", {{"DIndex", 0, 0}}},
                          {"tmpSensorBlockInfo", {{"DIndex", 0, 0}}},
                          {"tmpSensorObjectInfo", {{"DIndex", 0, 0}}}};
    checks.Ranges = {
        {"tmpDevice",
         {{"SensorLocalControl", 0, ByteMax}, {"SensorSensitivity", 0, ByteMax, sensitivity},
          {"TouchoffAgain", 0, ByteMax, retrigger}, {"MaxLevel", 0, WordMax, maxLevel},
          {"ChangeValue", 0, ByteMax, linear}, {"JumpinessValue", 0, ByteMax, linear}}},
        {"tmpSensorTypeInfo",
         {{"DelayTime", 0, WordMax, sometimes}, {"ReportDelay", 0, WordMax, sometimes},
          {"DelayTime", 0, WordMax, switchOnly, QLatin1String(SensorDelayRowSql)},
          {"ReportDelay", 0, WordMax, switchOnly, QLatin1String(SensorDelayRowSql)}}},
        {"tmpSensorBlockInfo",
         {{"LevelStart", 0, WordMax, sometimes}, {"IsHadUpdatedLevel", 0, 1, linear},
          {"LevelStart", 0, WordMax, linear, QStringLiteral("IsHadUpdatedLevel=1")}}},
        // A target's sensor type is a place of the target but on the types with the short record (SensorRowPlaces).
        {"tmpSensorObjectInfo",
         {{"SensorType", 0, ByteMax}, {"SubNetID", 0, ByteMax}, {"DeviceID", 0, ByteMax}, {"Kind", 0, ByteMax},
          {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax}, {"RunTimeMinute", 0, ByteMax},
          {"RunTimeSecond", 0, ByteMax}}}};
    // Type rows, blocks and targets by the places the sensor has.
    checks.Places = SensorRowPlaces(deviceType);
    checks.OutOfRange = SensorTypesDisagree;
    checks.OwnRefusal = switchSensor ? SwitchSensorLacksDelayRow : LinearSensorLacksBlock;
    return checks;
}

TRestoreChecks TwelveSensorRestoreChecks(int channelCount, quint16 deviceType)
{
    constexpr int ByteMax = BackupByteMax;
    const TBackupNull masks = NullRefusedWhen(deviceType == KeyMaskSensorType);
    const TBackupNull limits = NullRefusedWhen(HasAnalogInputs(deviceType));
    // A switch type and a mode are kept on an input's on state, limits on the analog rows: the other rows (an
    // input's off state) leave them empty.
    constexpr TBackupNull sometimes = TBackupNull::Allowed;
    const QString onState = QStringLiteral("Status=%1 and OnOffID<%2")
                                .arg(int(InputOnState))
                                .arg(int(GetMaxValueFrmDeviceType(deviceType)));
    const QString analog =
        QStringLiteral("Status=%1 and OnOffID>=%2").arg(int(InputAnalogState)).arg(int(FirstAnalogInput));
    TRestoreChecks checks;
    checks.TextColumns = {
        {"tmpDevice", {{"DIndex", 0, 0}, {"DeviceType", 0, 0}}},
        {"tmp12SensorOnOffInfo", {{"DIndex", 0, 0}, {"EnableChn", 0, 0}, {"EnableEng", 0, 0}}},
        {"tmp12SensorObjectInfo", {{"DIndex", 0, 0}}}};
    // Type 115's key-enable and re-trigger masks go out as four flags, bit b for key b + 1: the other rows keep
    // whatever a byte holds, which is not sent.
    const double maskMax = deviceType == KeyMaskSensorType ? TwelveSensorMaskMax : ByteMax;
    checks.Ranges = {
        {"tmpDevice", {{"KeyLock", 0, maskMax, masks}, {"TouchoffAgain", 0, maskMax, masks}}},
        {"tmp12SensorOnOffInfo",
         {BackupTextColumn("Remark"), {"Mode", 0, ByteMax, sometimes},
          {"SwitchType", 0, ByteMax, sometimes}, {"lowLimite", 0, ByteMax, sometimes},
          {"HighLimite", 0, ByteMax, sometimes}, {"SwitchType", 0, ByteMax, TBackupNull::Refused, onState},
          {"Mode", 0, ByteMax, TBackupNull::Refused, onState}, {"lowLimite", 0, ByteMax, limits, analog},
          {"HighLimite", 0, ByteMax, limits, analog}}},
        {"tmp12SensorObjectInfo",
         {{"ObjType", 0, ByteMax}, {"SubNetID", 0, ByteMax}, {"DeviceID", 0, ByteMax},
          {"FirstParameter", 0, ByteMax}, {"SecondParameter", 0, ByteMax}, {"RunTimeMinute", 0, ByteMax},
          {"RunTimeSecond", 0, ByteMax}}}};
    // Input states and targets by the inputs, states and objects the sensor has.
    checks.Places = TwelveSensorRowPlaces(deviceType, channelCount);
    checks.OwnRefusal = TwelveSensorLacksInput;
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
