// The backup engine's switch and linear sensor reads.

#include "devices/sensor/backup/zanSensorUpload.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanUpload.h"
#include "devices/sensor/backup/zanSensorBackupGuard.h"
#include "devices/sensor/backup/zanSensorBackupTables.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanWorkTable.h"

#include <optional>

namespace {

// From this type on the block read is left out and the targets are asked under sensor type 0.
constexpr quint16 FirstSwitchTypeWithoutBlocks = 125;

void StepSensorProgress(const TBackupDevice& d)
{
    StepBackupProgress(d.StepsProgress, 1);
}

// The device's sensor rows of an earlier read go first (its type rows too: the backup holds what this read
// brought and nothing older).
bool ClearSensorRows(const TBackupDevice& d)
{
    return ClearSensorTmpTables(false, false, d.DIndex, false);
}

// The sensor type the block replies stored; none when no block was answered.
std::optional<quint8> StoredSensorType(const TBackupDevice& d)
{
    // Whether a row exists is asked first, so that an absent block stays distinct from a stored
    // sensor type 0.
    const TSqlParams key{DIndexParam(d.DIndex)};
    if (!HasRows(QLatin1String(SensorTypeOfBlocksSql), key))
        return std::nullopt;
    return quint8(GetIntFrmSQL(QLatin1String(SensorTypeOfBlocksSql), QStringLiteral("SensorType"), key));
}

// The targets of one block in the device's object range (the window counts them from 1, the bus from 0).
bool ReadBlockTargets(const TBackupDevice& d, quint8 sensorType, quint8 block, bool stepProgress)
{
    // Objects 1 to 10 of the window are asked as 0 to 9. A range whose last object lies before its
    // first asks nothing and returns true.
    for (int object = d.FirstObject - 1; object <= d.LastObject - 1; ++object) {
        if (d.Cancelled()
            || !ReadRemoteSensorTarget(d.SubNetID, d.DeviceID, d.DeviceType, sensorType, block, quint8(object),
                                       BackupReadContext))
            return false;
        // The step depends on the object's number, not on how many were read: objects 3 to 8 go
        // out as 2 to 7 and move the bar once, at 5. Each block starts afresh, unlike the running
        // count of the restore.
        if (stepProgress && object % SensorTargetsAProgressStep == 0)
            StepSensorProgress(d);
    }
    return true;
}

bool ReadSwitchSensor(const TBackupDevice& d)
{
    const quint8 net = d.SubNetID;
    const quint8 id = d.DeviceID;
    // The clearing has to come before the first request, since the replies fill the same working
    // tables and a later clearing would take their rows away.
    if (!ClearSensorRows(d) || !ReadUniversalSwitchStatus(net, id, SwitchSensorEnableSwitch, BackupReadContext))
        return false;
    StepSensorProgress(d);
    if (DeviceTypeIsHasSensorSensitivity(d.DeviceType)) {
        if (!ReadSensorSensitivity(net, id, BackupReadContext, true))
            return false;
        // Inside the type test, so the bar moves only for a request that was made.
        StepSensorProgress(d);
    }
    if (DeviceTypeIsHasSensorReTrigger(d.DeviceType)) {
        if (!ReadTouchoffAgain(net, id))
            return false;
        StepSensorProgress(d);
    }
    // Stays 0 for the types that skip the block read below.
    quint8 sensorType = 0;
    if (d.DeviceType < FirstSwitchTypeWithoutBlocks) {
        if (!ReadSensorBlockInfo(net, id, 0, BackupReadContext, true))
            return false;
        // The sensor type is known only once the block reply is stored, which is why block 0 is
        // read ahead of the targets. No stored row ends the backup, as the targets could not be
        // asked under the right type.
        const std::optional<quint8> stored = StoredSensorType(d);
        if (!stored)
            return false;
        sensorType = *stored;
        StepSensorProgress(d);
    }
    if (!ReadSensorDelayTime(net, id, BackupReadContext))
        return false;
    StepSensorProgress(d);
    if (!ReadSensorReportDelayTime(net, id, BackupReadContext))
        return false;
    StepSensorProgress(d);
    // Block 1 is asked only after every target of block 0 in the range was read.
    return ReadBlockTargets(d, sensorType, 0, true) && ReadBlockTargets(d, sensorType, 1, true);
}

// Works through the settings, the eight block levels and then the targets, and leaves change value
// and jumpiness to the end. Any false on the way ends it with the rows read so far still in the
// working tables.
bool ReadLinearSensor(const TBackupDevice& d)
{
    const quint8 net = d.SubNetID;
    const quint8 id = d.DeviceID;
    if (!ClearSensorRows(d) || !ReadUniversalSwitchStatus(net, id, LinearSensorEnableSwitch, BackupReadContext)
        || !ReadSensorMaxLevel(net, id, BackupReadContext) || !ReadSensorBlockInfo(net, id, 0, BackupReadContext, true))
        return false;
    // The target reads further down need this type, so a sensor that left no block row ends here,
    // before the loops begin.
    const std::optional<quint8> sensorType = StoredSensorType(d);
    if (!sensorType)
        return false;
    // The cancel is looked at before each block here, and before each target inside
    // ReadBlockTargets.
    for (quint8 block = 0; block < LinearSensorBlocks; ++block)
        if (d.Cancelled() || !ReadSensorBlockInfo(net, id, block, BackupReadContext, true))
            return false;
    // The targets wait until all block levels are in; `false` keeps them from moving the progress
    // bar.
    for (quint8 block = 0; block < LinearSensorBlocks; ++block)
        if (!ReadBlockTargets(d, *sensorType, block, false))
            return false;
    return ReadSensorChangeValue(net, id, BackupReadContext) && ReadJumpinessValue(net, id, BackupReadContext);
}

} // namespace

bool BackupSwitchSensor(const TBackupDevice& device)
{
    // A cancel, a failed read and an exception all come back as false; the guard shows a message
    // for the exception alone.
    return GuardedSensorBackupStep("(BackupSwitchSensor)", [&] { return ReadSwitchSensor(device); });
}

bool BackupLinearitySensor(const TBackupDevice& device)
{
    return GuardedSensorBackupStep("(BackupLinearitySensor)", [&] { return ReadLinearSensor(device); });
}
