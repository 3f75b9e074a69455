// The restore of switch and linear sensors.

#include "devices/sensor/backup/zanSensorDownload.h"

#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "comm/frames/zanTargetBytes.h"
#include "devices/sensor/backup/zanSensorBackupGuard.h"
#include "devices/sensor/backup/zanSensorBackupTables.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanWorkTable.h"

#include <optional>

namespace {

// The sensor the restore writes into.
struct TSensorTarget {
    quint8 SubNetID;
    quint8 DeviceID;
    quint8 Caller;
    // Decides which optional settings are sent and whether targets are picked by sensor type.
    quint16 DeviceType;
};

// An absent row comes back as an empty optional, and both writers then end with false before their
// first request.
std::optional<QSqlRecord> DeviceRow(QSqlDatabase backup, const QString& key)
{
    const auto rows = BackupRows(backup, QStringLiteral("select * from tmpDevice where DIndex=? limit 1"),
                                 {DIndexParam(key)});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// The targets of one block as the backup holds them (TargetsOfBlockSql), each with its own run time and under the
// sensor type it was read with; `written` counts them over the blocks, the progress moving on at 0, 5, 10, ...
bool WriteBlockTargets(QSqlDatabase backup, const QString& key, const TSensorTarget& t, quint8 sensorType,
                       quint8 block, int* written)
{
    // The last bound value switches the sensor type test off or on. With blocks of type 3, a
    // target stored under type 0 is still selected when 1 is bound; with 0 bound, `SensorType=?`
    // alone decides and that target stays behind.
    const auto rows = BackupRows(backup, QLatin1String(TargetsOfBlockSql),
                                 {DIndexParam(key), block, sensorType, HasShortTargetRecord(t.DeviceType) ? 1 : 0});
    for (const QSqlRecord& row : rows) {
        // The cancel is looked at before each target, so a stop falls between two requests and the
        // targets already confirmed stay on the sensor.
        if (IsRestoreCancelled(t.Caller))
            return false;
        // Kept apart because it goes into the request and also decides the first parameter: kind 5
        // with a stored 12 sends 255, kind 1 with 12 sends 12.
        const quint8 kind = ByteOf(row, "Kind");
        const TSensorTargetWrite target{
            .SensorType = ByteOf(row, "SensorType"),
            .Block = block,
            .ObjectID = ByteOf(row, "ObjectID"),
            .SubNetID = ByteOf(row, "SubNetID"),
            .DeviceID = ByteOf(row, "DeviceID"),
            .Kind = kind,
            .FirstParameter = SentFirstParameter(kind, ByteOf(row, "FirstParameter")),
            .SecondParameter = ByteOf(row, "SecondParameter"),
            .Minutes = ByteOf(row, "RunTimeMinute"),
            .Seconds = ByteOf(row, "RunTimeSecond"),
        };
        if (!ModifySensorBlockObjectInfo(t.SubNetID, t.DeviceID, t.DeviceType, target))
            return false;
        // The count goes up after a confirmed write and carries over from block to block. With 7
        // targets in block 0 and 5 in block 1 the numbers run from 0 to 11, and the bar moves at
        // 0, 5 and 10. A null pointer turns both the counting and the steps off.
        if (written && (*written)++ % SensorTargetsAProgressStep == 0)
            StepRestoreProgress(t.Caller, 1);
    }
    return true;
}

// Settings go out first and targets last, each request only after the one before it returned true.
bool WriteSwitchSensor(QSqlDatabase backup, const QString& key, const TSensorTarget& t)
{
    const std::optional<QSqlRecord> device = DeviceRow(backup, key);
    // The test for the row has to stay in front: it keeps the dereference in the same condition
    // from being reached without one.
    if (!device
        || !ModifyUniversalSwitchStatus(t.SubNetID, t.DeviceID, SwitchSensorEnableSwitch,
                                        ByteOf(*device, "SensorLocalControl")))
        return false;
    StepRestoreProgress(t.Caller, 1);
    if (DeviceTypeIsHasSensorSensitivity(t.DeviceType)
        && !ModifySensorSensitivity(t.SubNetID, t.DeviceID, ByteOf(*device, "SensorSensitivity")))
        return false;
    // This step and the next one stand outside the type tests, so a type with neither sensitivity
    // nor re-trigger moves the bar as far as one with both.
    StepRestoreProgress(t.Caller, 1);
    if (DeviceTypeIsHasSensorReTrigger(t.DeviceType)
        && !ModifyTouchOffAgain(t.SubNetID, t.DeviceID, ByteOf(*device, "TouchoffAgain")))
        return false;
    StepRestoreProgress(t.Caller, 1);
    // The delays are kept in the device's row of sensor type 0 and action type 1, where the delay replies put them.
    for (const QSqlRecord& delays :
         BackupRows(backup, QStringLiteral("select ReportDelay, DelayTime from tmpSensorTypeInfo where DIndex=? and %1"
                                           " limit 1")
                                .arg(QLatin1String(SensorDelayRowSql)),
                    {DIndexParam(key)})) {
        // The select gives at most one row, so this body runs once or not at all; without the row
        // neither delay is sent and the restore goes on to the targets. The cast keeps a value
        // whole only within 0..65535, as 65536 would go out as 0.
        if (!ModifySensorReportDelay(t.SubNetID, t.DeviceID, quint16(IntOf(delays, "ReportDelay"))))
            return false;
        StepRestoreProgress(t.Caller, 1);
        if (!ModifySensorDelay(t.SubNetID, t.DeviceID, quint16(IntOf(delays, "DelayTime"))))
            return false;
        StepRestoreProgress(t.Caller, 1);
    }
    // A backup without block rows gives 0 here, which is also the sensor type the backup read asks
    // targets under when it skips the blocks.
    const quint8 sensorType = BackupSensorTypeOfBlocks(backup, key);
    int written = 0;
    return WriteBlockTargets(backup, key, t, sensorType, 0, &written)
           && WriteBlockTargets(backup, key, t, sensorType, 1, &written);
}

// The levels go out before the targets, and change value and jumpiness come last, so a cancel or
// failure among the targets leaves those two unsent. No progress step is made here.
bool WriteLinearSensor(QSqlDatabase backup, const QString& key, const TSensorTarget& t)
{
    const std::optional<QSqlRecord> device = DeviceRow(backup, key);
    if (!device
        || !ModifyUniversalSwitchStatus(t.SubNetID, t.DeviceID, LinearSensorEnableSwitch,
                                        ByteOf(*device, "SensorLocalControl")))
        return false;
    if (IsCode81Or91(t.DeviceType)
        && !ModifySensorMaxLevel(t.SubNetID, t.DeviceID, quint16(IntOf(*device, "MaxLevel"))))
        return false;
    const quint8 sensorType = BackupSensorTypeOfBlocks(backup, key);
    // Only blocks marked IsHadUpdatedLevel=1 have their level sent; for the others no level
    // request goes out.
    const auto blocks = BackupRows(backup,
                                   QStringLiteral("select BlockID, LevelStart from tmpSensorBlockInfo where DIndex=?"
                                                  " and SensorType=? and IsHadUpdatedLevel=1 order by BlockID"),
                                   {DIndexParam(key), sensorType});
    for (const QSqlRecord& block : blocks)
        if (!ModifySensorBlockInfo(t.SubNetID, t.DeviceID, sensorType, ByteOf(block, "BlockID"),
                                   SensorBlockPlainMode, quint16(IntOf(block, "LevelStart"))))
            return false;
    // All eight blocks are gone through, whether or not their level was sent above. A block
    // without targets selects no rows and counts as done.
    for (quint8 block = 0; block < LinearSensorBlocks; ++block)
        if (!WriteBlockTargets(backup, key, t, sensorType, block, nullptr))
            return false;
    return ModifySensorChangeValue(t.SubNetID, t.DeviceID, ByteOf(*device, "ChangeValue"))
           && ModifySensorJumpinessValue(t.SubNetID, t.DeviceID, ByteOf(*device, "JumpinessValue"));
}

} // namespace

// Rows are ordered by block before sensor type: with block 0 under type 4 and block 1 under type 2
// the answer is 4. The row checks call this too, so they judge a backup by the same type the
// restore sends.
quint8 BackupSensorTypeOfBlocks(QSqlDatabase backup, const QString& key)
{
    const auto rows = BackupRows(backup, QLatin1String(SensorTypeOfBlocksSql), {DIndexParam(key)});
    return rows.empty() ? 0 : ByteOf(rows.front(), "SensorType");
}

bool DownloadSwitchSensor(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 caller,
                          quint16 deviceType)
{
    // The braces below fill TSensorTarget in the order of its members, so moving a member there
    // changes which value it receives here. An exception from a select or a request ends as false
    // under the name given.
    return GuardedSensorBackupStep("(DownloadSwitchSensor)", [&] {
        return WriteSwitchSensor(backup, key, {subNetID, deviceID, caller, deviceType});
    });
}

bool DownloadLinearitySensor(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID,
                             quint8 caller, quint16 deviceType)
{
    return GuardedSensorBackupStep("(DownloadLinearitySensor)", [&] {
        return WriteLinearSensor(backup, key, {subNetID, deviceID, caller, deviceType});
    });
}
