// The restore of 12-channel sensors.

#include "devices/sensor/backup/zanSensorDownload.h"

#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "devices/sensor/backup/zanSensorBackupGuard.h"
#include "devices/sensor/backup/zanSensorBackupValues.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

#include <vector>

namespace {

// Sends a backed-up 12-channel sensor's rows back to the device, one write request after another.
// The state rows are read once and serve two steps, first the remarks and analog limits, then the
// switch types and modes; type 115's key masks and the inputs' targets are queried separately
// afterwards. The first step that returns false ends the chain, and what was written before it
// stays on the device. A cancel is looked for here only between targets, and it gives the same
// false as a failed write.
constexpr quint8 AnalogInputsTargetCount = 14;   // the inputs whose targets 94 and 116 keep

// The 12-channel sensor the restore writes into.
struct TTwelveSensorTarget {
    // Download12ChnsSensor fills these fields by position, so their order matters: the first three
    // share one type, and a swap would still compile.
    quint8 SubNetID;
    quint8 DeviceID;
    // Used here only for progress steps and the cancel check; it is not passed to the write
    // requests.
    quint8 Caller;
    quint16 DeviceType;
};

// An analog row's enable text names a valid channel when it stands for the ID 1 of defValid, in either language.
bool IsValidChannelText(const QSqlRecord& row)
{
    // Blank text is turned down before the query, so it cannot match a catalogue row whose note is
    // blank too.
    const auto valid = [](const QString& text) {
        return !text.isEmpty()
               && HasRows(QStringLiteral("select ID from defValid where ID<>0 and (NoteInChn=? or NoteInEng=?)"),
                          {text, text});
    };
    return valid(row.value(QStringLiteral("EnableEng")).toString().trimmed())
           || valid(row.value(QStringLiteral("EnableChn")).toString().trimmed());
}

// A limit in tenths as the limit write takes it: "x.y".
QString LimitText(int tenths)
{
    // Integer division and remainder: 255 gives "25.5" and 7 gives "0.7". The value must not be
    // negative, as the remainder would carry its own minus sign.
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// The remarks of every input state the backup read (a state without one is left as the device has it), and the
// analog rows' enable and limits.
bool WriteInputRows(const std::vector<QSqlRecord>& rows, const TTwelveSensorTarget& t)
{
    for (const QSqlRecord& row : rows) {
        const quint8 input = ByteOf(row, "OnOffID");
        const quint8 state = ByteOf(row, "Status");
        // Only a null remark is skipped; an empty one that is not null is still written.
        if (!row.isNull(QStringLiteral("Remark"))
            && !Modify12SensorOnOffRemark(t.SubNetID, t.DeviceID, input, state, row.value(QStringLiteral("Remark")).toString()))
            return false;
        // Enable and both limits go out in one request, and only from an analog input's
        // analog-state row. An enable text that the catalogue does not know sends the channel as
        // invalid.
        if (HasAnalogInputs(t.DeviceType) && input >= FirstAnalogInput && state == InputAnalogState
            && !Modify12SensorEnableHighLow(t.SubNetID, t.DeviceID, input,
                                            IsValidChannelText(row) ? AnalogChannelValid : AnalogChannelInvalid,
                                            LimitText(IntOf(row, "lowLimite")), LimitText(IntOf(row, "HighLimite"))))
            return false;
    }
    return true;
}

// Switch types and modes of every input, from the rows of its on state (where the replies keep them).
bool WriteSwitchTypesAndModes(const std::vector<QSqlRecord>& rows, const TTwelveSensorTarget& t)
{
    const std::size_t inputs = GetMaxValueFrmDeviceType(t.DeviceType);
    // Both lists start at 0, so an input without an on-state row goes out with switch type 0 and
    // mode 0.
    std::vector<quint8> switchTypes(inputs, 0);
    std::vector<quint8> modes(inputs, 0);
    for (const QSqlRecord& row : rows) {
        const std::size_t input = ByteOf(row, "OnOffID");
        // The bound keeps a stored OnOffID inside both lists. Off-state rows are passed over
        // because their empty values would overwrite those of the on state.
        if (ByteOf(row, "Status") != InputOnState || input >= inputs)
            continue;
        switchTypes[input] = ByteOf(row, "SwitchType");
        modes[input] = ByteOf(row, "Mode");
    }
    if (!Modify12SensorSwitchType(t.SubNetID, t.DeviceID, t.DeviceType, switchTypes))
        return false;
    StepRestoreProgress(t.Caller, 1);
    return Modify12SensorMode(t.SubNetID, t.DeviceID, t.DeviceType, modes);
}

// Undoes the backup's FourFlagsMask: bit 0 becomes the first flag, so mask 5 gives 1, 0, 1, 0.
// Higher bits are dropped.
TFourFlags FlagsOfMask(int mask)
{
    TFourFlags flags{};
    for (std::size_t key = 0; key < flags.size(); ++key)
        flags[key] = quint8((mask >> key) & 1);
    return flags;
}

bool WriteKeyMasks(QSqlDatabase backup, const QString& key, const TTwelveSensorTarget& t)
{
    const auto device = BackupRows(backup, QStringLiteral("select KeyLock, TouchoffAgain from tmpDevice where DIndex=?"
                                                          " limit 1"),
                                   {DIndexParam(key)});
    // A backup without the device's row counts as a failure, and front() is reached only once a
    // row is known to exist.
    return !device.empty()
           && Modify12SensorKeyEnable(t.SubNetID, t.DeviceID, t.DeviceType, FlagsOfMask(IntOf(device.front(), "KeyLock")))
           && Modify12SensorRetrigger(t.SubNetID, t.DeviceID, FlagsOfMask(IntOf(device.front(), "TouchoffAgain")));
}

bool WriteInputTargets(QSqlDatabase backup, const QString& key, const TTwelveSensorTarget& t, int channelCount)
{
    // Types with analog inputs use the fixed count and ignore channelCount, so that the loop takes
    // in their analog inputs as well.
    const int channels = HasAnalogInputs(t.DeviceType) ? AnalogInputsTargetCount : channelCount;
    int written = 0;
    for (int channel = 0; channel < channels; ++channel) {
        const quint8 input = InputOfChannel(t.DeviceType, channel);
        // An input without target rows sends nothing, so its targets on the device stay as they
        // are.
        const auto rows = BackupRows(backup,
                                     QStringLiteral("select * from tmp12SensorObjectInfo where DIndex=? and OnOffID=?"
                                                    " order by ObjectID, Status"),
                                     {DIndexParam(key), input});
        for (const QSqlRecord& row : rows) {
            if (IsRestoreCancelled(t.Caller))
                return false;
            const quint8 kind = ByteOf(row, "ObjType");
            if (!Modify12SensorObjectInfo(t.SubNetID, t.DeviceID, input, ByteOf(row, "Status"), ByteOf(row, "ObjectID"),
                                          ByteOf(row, "SubNetID"), ByteOf(row, "DeviceID"), kind,
                                          SentFirstParameter(kind, ByteOf(row, "FirstParameter")),
                                          ByteOf(row, "SecondParameter"), ByteOf(row, "RunTimeMinute"),
                                          ByteOf(row, "RunTimeSecond"), t.DeviceType, 0))
                return false;
            // The count runs on across all inputs. The test comes before the increment, so the
            // first target moves the bar at once; with a step of 10, the next moves would come at
            // targets 11 and 21.
            if (written++ % SensorTargetsAProgressStep == 0)
                StepRestoreProgress(t.Caller, 1);
        }
    }
    return true;
}

bool Write12ChannelSensor(QSqlDatabase backup, const QString& key, const TTwelveSensorTarget& t, int channelCount)
{
    const auto rows = BackupRows(backup,
                                 QStringLiteral("select * from tmp12SensorOnOffInfo where DIndex=?"
                                                " order by OnOffID, Status"),
                                 {DIndexParam(key)});
    // The order is fixed by the short-circuit: each step runs only when the one before it
    // succeeded. Types other than 115 pass the mask step as done.
    return WriteInputRows(rows, t) && WriteSwitchTypesAndModes(rows, t)
           && (t.DeviceType != 115 || WriteKeyMasks(backup, key, t)) && WriteInputTargets(backup, key, t, channelCount);
}

} // namespace

bool Download12ChnsSensor(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 caller,
                          quint16 deviceType, int channelCount)
{
    return GuardedSensorBackupStep("(Download12ChnsSensor)", [&] {
        return Write12ChannelSensor(backup, key, {subNetID, deviceID, caller, deviceType}, channelCount);
    });
}
