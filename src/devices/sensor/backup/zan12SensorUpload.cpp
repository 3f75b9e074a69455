// The backup engine's 12-channel sensor read.

#include "devices/sensor/backup/zanSensorUpload.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanUpload.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/backup/zanSensorBackupGuard.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

namespace {

// Reads a 12-channel sensor into the backup's working tables, one paced request at a time. The
// device's old rows are cleared first, then come switch types, modes, type 115's key masks, each
// input's remarks and targets, and last the analog inputs. The switch types must arrive before the
// inputs, because the stored type decides whether an input's off state is read at all. An
// unanswered request or a cancel ends the read with false, leaving the rows gathered so far.
constexpr int TwelveSensorPauseMs = 100;
// Asked per state, numbers 0 to 98. With its remark a state takes 100 requests, so the pauses
// alone last 10 seconds, or 20 for a switch with both states.
constexpr int InputTargets = 99;
constexpr int DimmingInputTargets = 4;   // type 113
constexpr int AnalogInputTargets = 10;
constexpr quint8 PushButtonSwitchType = 1;

// Every request is followed by the module's pause; false when it was not answered or the user cancelled.
bool Paced(const TBackupDevice& d, bool answered)
{
    // The request has already run as the caller's argument, so the pause follows it, even after a
    // failure. Testing for a cancel after the pause also catches one made during it.
    PauseOnWaitClock(TwelveSensorPauseMs);
    return answered && !d.Cancelled();
}

quint8 StoredSwitchType(const TBackupDevice& d, quint8 input)
{
    // Finds a value only after the key-type read has filled the input's on-state row.
    return GetByteFrmSQL(
        QStringLiteral("select SwitchType from tmp12SensorOnOffInfo where DIndex=? and OnOffID=? and Status=?"),
        QStringLiteral("SwitchType"), {DIndexParam(d.DIndex), input, InputOnState});
}

// The state's remark (which the restore writes back) and its targets 0..targets - 1.
bool ReadInputState(const TBackupDevice& d, quint8 input, quint8 state, int targets)
{
    if (!Paced(d, Read12SensorOnOffRemark(d.SubNetID, d.DeviceID, input, state, TwelveSensorRemarkContext)))
        return false;
    for (int target = 0; target < targets; ++target)
        if (!Paced(d, Read12SensorObject(d.SubNetID, d.DeviceID, input, state, quint8(target),
                                         TwelveSensorTargetContext)))
            return false;
    return true;
}

// A push button (on type 113 any switch type but 0) has its on state only; a switch both states.
bool ReadInput(const TBackupDevice& d, quint8 input)
{
    const quint8 switchType = StoredSwitchType(d, input);
    const bool dimming = d.DeviceType == 113;
    // Switch type 2, for example, means on state only on type 113, but both states on the other
    // types.
    const bool onStateOnly = dimming ? switchType != 0 : switchType == PushButtonSwitchType;
    const int targets = dimming ? DimmingInputTargets : InputTargets;
    return ReadInputState(d, input, InputOnState, targets) && (onStateOnly || ReadInputState(d, input, InputOffState, targets));
}

// The four flags at the start of RecBuf as a mask, bit b for key b + 1.
quint8 FourFlagsMask()
{
    // Only a byte of exactly 1 sets its bit: 1, 0, 1, 0 gives 1 + 4 = 5. Call it straight after
    // the reply, since RecBuf is shared.
    quint8 mask = 0;
    for (int key = 0; key < 4; ++key)
        if (RecBuf[std::size_t(key)] == 1)
            mask |= quint8(1 << key);
    return mask;
}

bool ReadKeyMasks(const TBackupDevice& d)
{
    if (!Paced(d, Read12SensorKeyEnable(d.SubNetID, d.DeviceID, d.DeviceType)))
        return false;
    // Taken before the re-trigger request, whose reply would replace these flags in RecBuf.
    const quint8 enables = FourFlagsMask();
    if (!Paced(d, Read12SensorRetrigger(d.SubNetID, d.DeviceID)))
        return false;
    const quint8 retriggers = FourFlagsMask();
    // Both masks are stored together, so a failed second read leaves tmpDevice untouched. The
    // restore's WriteKeyMasks reads the same two columns.
    return ExecSQL(QStringLiteral("update tmpDevice set KeyLock=?,TouchoffAgain=? where DIndex=?"),
                   {enables, retriggers, DIndexParam(d.DIndex)});
}

bool ReadAnalogInputs(const TBackupDevice& d)
{
    // Each input costs 12 requests: remark, enable with limits, and ten targets. The targets are
    // asked for under the off state, while the remark uses the analog state.
    for (quint8 input = FirstAnalogInput; input <= LastAnalogInput; ++input) {
        if (!Paced(d, Read12SensorOnOffRemark(d.SubNetID, d.DeviceID, input, InputAnalogState,
                                              TwelveSensorRemarkContext))
            || !Paced(d, Read12SensorEnableHighLow(d.SubNetID, d.DeviceID, input)))
            return false;
        for (int target = 0; target < AnalogInputTargets; ++target)
            if (!Paced(d, Read12SensorObject(d.SubNetID, d.DeviceID, input, InputOffState, quint8(target),
                                             TwelveSensorTargetContext)))
                return false;
    }
    return true;
}

bool Read12ChannelSensor(const TBackupDevice& d)
{
    // Only this device's rows: other sensors' rows stay for their open editors.
    if (!ClearBackupWorkingRows(d, {QStringLiteral("tmp12SensorObjectInfo"), QStringLiteral("tmp12SensorOnOffInfo")})
        || !Paced(d, ReadMultiSensorKeyType(d.SubNetID, d.DeviceID, BackupReadContext, true)))
        return false;
    StepBackupProgress(d.StepsProgress, 2);
    if (!Paced(d, Read12SensorMode(d.SubNetID, d.DeviceID, BackupReadContext)))
        return false;
    StepBackupProgress(d.StepsProgress, 2);
    if (d.DeviceType == 115 && !ReadKeyMasks(d))
        return false;
    // Capacity counts channels, not input numbers; InputOfChannel translates each one for the
    // device type.
    for (int channel = 0; channel < d.Capacity; ++channel) {
        if (!ReadInput(d, InputOfChannel(d.DeviceType, channel)))
            return false;
        StepBackupProgress(d.StepsProgress, 3);
    }
    // Types without analog inputs are finished here and report success.
    return !HasAnalogInputs(d.DeviceType) || ReadAnalogInputs(d);
}

} // namespace

bool Backup12ChannelSensor(const TBackupDevice& device)
{
    return GuardedSensorBackupStep("(Backup12ChannelSensor)", [&] { return Read12ChannelSensor(device); });
}
