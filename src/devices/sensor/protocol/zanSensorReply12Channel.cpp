// The replies of the 12-channel sensors (device area 16) that carry their inputs: switch types, modes, remarks,
// close delays, targets and analog limits, stored in tmp12SensorOnOffInfo and tmp12SensorObjectInfo.

#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/protocol/zanSensorReplyFrame.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/catalogue/zanTargetRunTime.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanReplyState.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

constexpr quint8 SwitchState = 1;   // the row of an input that keeps its switch type and mode
constexpr quint8 AnalogState = 2;   // the row of an input that keeps its analog enable and limits

TSensorColumns InputKey(const QVariant& dIndex, quint8 input, quint8 state)
{
    return {{"DIndex", dIndex}, {"OnOffID", input}, {"Status", state}};
}

// One value of input i (from 1) at p(i), for each of the type's inputs (MaxValue); p0 is the status.
int InputCount(const TSensorReply& r)
{
    return GetMaxValueFrmDeviceType(r.SourceType());
}

quint8 SwitchTypeOf(quint16 deviceType, quint8 value)
{
    constexpr quint8 InvalidSwitchType = 255;
    if (deviceType == 113)
        return value > 6 ? InvalidSwitchType : value;
    return value > 1 ? 0 : value;
}

void StoreSwitchTypes(const TSensorReply& r)
{
    const int inputs = InputCount(r);
    if (!r.Has(std::max(inputs, 0)))
        return;
    r.Seen();
    const QVariant key = r.KeyByType();
    if (MultiSensorSwitchTypes.size() < std::size_t(inputs))
        MultiSensorSwitchTypes.resize(std::size_t(inputs));
    for (int i = 1; i <= inputs; ++i) {
        const quint8 switchType = SwitchTypeOf(r.SourceType(), r.P(i));
        MultiSensorSwitchTypes[std::size_t(i - 1)] = switchType;
        if (!key.isNull()
            && !UpsertSensorRow("tmp12SensorOnOffInfo", InputKey(key, quint8(i - 1), SwitchState),
                                {{"SwitchType", switchType}}, "IsHadUpdatedSwitchType"))
            return;
    }
}

// The status p0 of a reply whose data follows it: false (the data is not stored) unless it is 0xF8; a refusal
// is recorded.
bool IsDone(const TSensorReply& r)
{
    if (r.P(0) == SensorRefused)
        r.Refuse();
    return r.P(0) == SensorDone;
}

void StoreModes(const TSensorReply& r)
{
    const int inputs = InputCount(r);
    if (!r.Has(r.P(0) == SensorDone ? std::max(inputs, 0) : 0))
        return;
    r.Seen();
    if (!IsDone(r))
        return;
    const QVariant key = r.KeyByType();
    if (key.isNull())
        return;
    for (int i = 1; i <= inputs; ++i) {
        const quint8 mode = r.P(i) > 1 ? 0 : r.P(i);
        UpsertSensorRow("tmp12SensorOnOffInfo", InputKey(key, quint8(i - 1), SwitchState), {{"Mode", mode}},
                        "IsHadUpdatedMode");
    }
}

// Only the remark read (context 320) stores: p1 input, p2 state, p3..p22 the remark.
void StoreRemark(const TSensorReply& r)
{
    if (r.Context != TwelveSensorRemarkContext) {
        r.Seen();
        return;
    }
    if (!r.Has(r.P(0) == SensorDone ? 2 + RemarkBusBytes : 0))
        return;
    r.Seen();
    if (!IsDone(r))
        return;
    ReplyEchoNo1 = r.P(1);
    ReplyEchoNo2 = r.P(2);
    const std::span<const quint8> bytes(reinterpret_cast<const quint8*>(r.Frame.constData()),
                                        std::size_t(r.Frame.size()));
    Reply12SensorRemark = GetRemark(bytes, 3, RemarkBusBytes);
    const QVariant key = r.KeyByType();
    if (!key.isNull()
        && !UpsertSensorRow("tmp12SensorOnOffInfo", InputKey(key, r.P(1), r.P(2)),
                            {{"Remark", Reply12SensorRemark}}, "IsHadUpdatedRemark"))
        r.Refuse();
}

// Only the close-delay read (context 321) stores. Types 114 and 115: p1 input, p2 state, p3-p4 seconds; the
// others: p1 input, p2-p3 seconds, state 0.
void StoreCloseDelay(const TSensorReply& r)
{
    if (r.Context != TwelveSensorCloseDelayContext) {
        r.Seen();
        return;
    }
    const bool withState = r.SourceType() == 114 || r.SourceType() == 115;
    if (!r.Has(r.P(0) == SensorDone ? (withState ? 4 : 3) : 0))
        return;
    r.Seen();
    if (!IsDone(r))
        return;
    const quint8 state = withState ? r.P(2) : 0;
    const int seconds = withState ? r.Word(3) : r.Word(2);
    const QVariant key = r.KeyByType();
    if (!key.isNull())
        UpsertSensorRow("tmp12SensorOnOffInfo", InputKey(key, r.P(1), state),
                        {{"CloseDelayMinute", quint8(seconds / 60)}, {"CloseDelaySecond", seconds % 60}},
                        "IsHadUpdatedDelay");
}

// The analog inputs of types 94 and 116 (inputs 4 and up) show their targets in the window's analog grid.
bool IsAnalogInput(quint16 deviceType, quint8 input)
{
    return (deviceType == 94 || deviceType == 116) && input > 3;
}

// Only the target read (context 322) stores: p1 input, p2 state, p3 object, p4 kind, p5-p6 the target's
// address, p7-p8 its parameters, p9-p10 its run time.
void StoreInputTarget(const TSensorReply& r)
{
    if (r.Context != TwelveSensorTargetContext) {
        r.Seen();
        return;
    }
    if (!r.Has(r.P(0) == SensorDone ? 10 : 0))
        return;
    r.Seen();
    if (!IsDone(r))
        return;
    ReplyEchoNo1 = r.P(1);
    ReplyEchoNo2 = r.P(2);
    ReplyEchoNo3 = r.P(3);
    const QVariant key = r.KeyByAddress();
    const std::optional<TTargetRunTime> runTime = TargetRunTimeOfSeconds(r.Word(9));
    if (key.isNull() || !runTime
        || !UpsertSensorRow("tmp12SensorObjectInfo",
                            {{"DIndex", key}, {"OnOffID", r.P(1)}, {"Status", r.P(2)}, {"ObjectID", r.P(3)}},
                            {{"ObjType", r.P(4)},
                             {"SubNetID", r.P(5)},
                             {"DeviceID", r.P(6)},
                             {"FirstParameter", r.P(7)},
                             {"SecondParameter", r.P(8)},
                             {"RunTimeMinute", runTime->Minutes},
                             {"RunTimeSecond", runTime->Seconds}},
                            "IsHadUpdated"))
        return;
    if (ITwelveChannelSensorLink* window = TwelveChannelSensorLink())
        window->RedrawTarget(IsAnalogInput(r.SourceType(), r.P(1)), r.P(1), r.P(2), r.P(3));
}

// The four-byte record at payload byte `at`: channel, enable (0xF8 valid), low and high limit in tenths. Only
// an analog row that the program already keeps is updated.
void StoreAnalogLimits(const TSensorReply& r, int at)
{
    const QVariant key = r.KeyByType();
    if (key.isNull())
        return;
    const bool valid = r.P(at + 1) == SensorDone;
    ExecSQL(QStringLiteral("update tmp12SensorOnOffInfo set EnableChn=?,EnableEng=?,LowLimite=?,HighLimite=?"
                           " where DIndex=? and OnOffID=? and Status=?"),
            {valid ? QStringLiteral("有效") : QStringLiteral("无效"),
             valid ? QStringLiteral("Valid") : QStringLiteral("Invalid"), r.P(at + 2), r.P(at + 3), key, r.P(at),
             AnalogState});
}

// Type 94 sends the record alone, type 116 a status before it; other types' answers are not theirs to read.
void StoreAnalogLimitsReply(const TSensorReply& r)
{
    if (r.SourceType() == 94) {
        if (!r.Has(3))
            return;
        r.Seen();
        StoreAnalogLimits(r, 0);
    } else if (r.SourceType() == 116) {
        if (!r.Has(r.P(0) == SensorDone ? 4 : 0))
            return;
        r.StrictStatusAt(0);
        if (r.P(0) == SensorDone)
            StoreAnalogLimits(r, 1);
    }
}

const std::map<quint16, TSensorReplyHandler>& TwelveChannelHandlers()
{
    static const std::map<quint16, TSensorReplyHandler> handlers = {
        {0xD206, StoreSwitchTypes}, {0xD231, StoreModes},       {0xD211, StoreRemark},
        {0xD219, StoreCloseDelay},  {0xD21D, StoreInputTarget}, {0xD933, StoreAnalogLimitsReply},
    };
    return handlers;
}

} // namespace

TSensorReplyHandler Sensor12ChannelHandler(quint16 op)
{
    const auto found = TwelveChannelHandlers().find(op);
    return found == TwelveChannelHandlers().end() ? nullptr : found->second;
}
