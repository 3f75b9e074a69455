/*
 * Sends the switch sensors' bus requests in two ways. Fixed payloads go straight to
 * SendSensorRequest or ReadSensorWithContext, while target records and universal switches hand
 * RunSensorRequest a function that builds the request. A target is packed in one of three layouts,
 * chosen by device type and the shared flag IsObjectNewLayout, which must be set before the call.
 * The universal switch writes also set a shared number before each send, because their replies are
 * matched against it.
 */
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"

#include "comm/frames/zanTargetBytes.h"
#include "comm/frames/zanFrame.h"
#include "comm/frames/zanSwitchStatusFrames.h"
#include "devices/sensor/protocol/zanSensorReplyFrame.h"
#include "devices/sensor/protocol/zanSensorRequestForm.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr quint16 NewLayoutTargetType = 305;
// These lengths are given to CheckedRecord beside the bytes built, so adding a field to a record
// means changing its length here too.
constexpr int ShortTargetLength = 7;
constexpr int NewLayoutTargetLength = 9;
constexpr int TargetLength = 10;

// 2 minutes 30 seconds gives 150, sent as 00 96. The largest input, 255 and 255, gives 15555, so
// the 16 bits cannot overflow.
quint16 RunTime(const TSensorTargetWrite& t)
{
    return quint16(t.Minutes * 60 + t.Seconds);
}

// block, object, address, parameters, run time, kind: the new layout's record.
QByteArray NewLayoutTargetRecord(const TSensorTargetWrite& t)
{
    // Six single bytes, two of run time and one of kind make the nine. The sensor type is not part
    // of this layout, unlike the other two.
    return CheckedRecord(BytesOf({t.Block, t.ObjectID, t.SubNetID, t.DeviceID, t.FirstParameter, t.SecondParameter}) +
                             WordBytes(RunTime(t)) + char(t.Kind),
                         NewLayoutTargetLength);
}

// Both conditions are needed: type 305 with the flag clear is written with the ten-byte record by
// ModifySensorBlockObjectInfo.
bool IsNewLayoutCall(quint16 deviceType)
{
    return deviceType == NewLayoutTargetType && IsObjectNewLayout;
}

// Clears IsObjectNewLayout however the target write ends.
struct TNewLayoutEnd {
    ~TNewLayoutEnd() { IsObjectNewLayout = false; }
};

} // namespace

bool ReadSensorDelayTime(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    // The form is filled by position here, so it relies on Name and TimeoutText being the first
    // two fields of TSensorRequestForm.
    return ReadSensorWithContext(subNetID, deviceID, 0xD818, contextCode,
                                 {"ReadSensorDelayTime", SensorNoAnswerText()});
}

bool ModifySensorDelay(quint8 subNetID, quint8 deviceID, quint16 delaySeconds)
{
    // The delay goes out as two bytes, high byte first: 300 seconds is 01 2C.
    return SendSensorRequest(subNetID, deviceID, 0xD80C, WordBytes(delaySeconds),
                             AsRefusableWrite({"ModifySensorDelay", SensorNotConfirmedText()}));
}

bool ReadSensorReportDelayTime(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return ReadSensorWithContext(subNetID, deviceID, 0xD824, contextCode,
                                 {"ReadSensorReportDelayTime", SensorNoAnswerText()});
}

bool ModifySensorReportDelay(quint8 subNetID, quint8 deviceID, quint16 delaySeconds)
{
    return SendSensorRequest(subNetID, deviceID, 0xD822, WordBytes(delaySeconds),
                             {.Name = "ModifySensorReportDelay", .TimeoutText = SensorNotConfirmedText(),
                              .WatchRefusal = true});
}

bool ReadSensorSensitivity(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    // showMessage changes only the time-out text; the request sent and the result returned are the
    // same either way.
    return ReadSensorWithContext(subNetID, deviceID, 0xD828, contextCode,
                                 {"ReadSensorSensitivity", showMessage ? SensorNoAnswerText() : QString()});
}

bool ModifySensorSensitivity(quint8 subNetID, quint8 deviceID, quint8 sensitivity)
{
    return SendSensorRequest(subNetID, deviceID, 0xD826, BytesOf({sensitivity}),
                             AsRefusableWrite({"ModifySensorSensitivity", SensorNotConfirmedText()}));
}

bool ReadTouchoffAgain(quint8 subNetID, quint8 deviceID)
{
    return SendSensorRequest(subNetID, deviceID, 0xD82C, {},
                             {.Name = "ReadTouchoffAgain", .TimeoutText = SensorNoAnswerText(), .WatchRefusal = true});
}

bool ModifyTouchOffAgain(quint8 subNetID, quint8 deviceID, quint8 retrigger)
{
    return SendSensorRequest(subNetID, deviceID, 0xD82A, BytesOf({retrigger}),
                             {.Name = "ModifyTouchOffAgain", .TimeoutText = SensorNoAnswerText(),
                              .WatchRefusal = true});
}

bool ModifySensorBlockInfo(quint8 subNetID, quint8 deviceID, quint8 sensorType, quint8 block, quint8 mode,
                           quint16 startLevel)
{
    // Five bytes in all; a start level of 500 ends the record with 01 F4.
    return SendSensorRequest(subNetID, deviceID, 0xD808, BytesOf({sensorType, block, mode}) + WordBytes(startLevel),
                             {.Name = "ModifySensorBlockInfo", .TimeoutText = SensorNotConfirmedText(), .WatchRefusal = true});
}

bool ModifySensorBlockObjectInfo(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TSensorTargetWrite& target)
{
    // This must stay a named local. A temporary would be destroyed at the end of its own statement
    // and clear the flag before the builder below reads it; as a local it lasts until the request
    // has ended.
    const TNewLayoutEnd clearsNewLayout;
    return RunSensorRequest(
        [&] {
            const TSensorTargetWrite& t = target;
            if (IsNewLayoutCall(deviceType))
                return DeviceRequest(subNetID, deviceID, 0xD98C, NewLayoutTargetRecord(t));
            const QByteArray head = BytesOf({t.SensorType, t.Block, t.ObjectID, t.SubNetID, t.DeviceID});
            // The short record has no byte for the kind and no run time. The kind sits in the top
            // two bits of the first parameter's byte: kind 2 with parameter 5 gives 2 x 64 + 5 =
            // 133. The two can be told apart only for kinds 0 to 3 and parameters 0 to 63.
            if (HasShortTargetRecord(deviceType))
                return DeviceRequest(
                    subNetID, deviceID, 0xD80A,
                    CheckedRecord(head + BytesOf({quint8(t.FirstParameter + t.Kind * 64), t.SecondParameter}),
                                  ShortTargetLength));
            // Five head bytes, two parameters, two of run time and one of kind make the ten.
            return DeviceRequest(subNetID, deviceID, 0xD80A,
                                 CheckedRecord(head + BytesOf({t.FirstParameter, t.SecondParameter}) +
                                                   WordBytes(RunTime(t)) + char(t.Kind),
                                               TargetLength));
        },
        {.Name = "ModifySensorBlockObjectInfo", .TimeoutText = SensorNotConfirmedText(), .WatchRefusal = true});
}

bool ModifySensorObjectInfoNew(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TSensorTargetWrite& target)
{
    // The layout test stands inside the builder so that its exception is raised within
    // RunSensorRequest, which shows the error and returns false instead of letting it reach the
    // caller. No guard clears the flag here, so several targets can be written under one setting.
    return RunSensorRequest(
        [&] {
            // Only type 305 in the new-layout mode has this record; anything else would go out as an empty frame.
            if (!IsNewLayoutCall(deviceType))
                throw EZanError(QStringLiteral("Device type %1 has no new-layout target record").arg(deviceType));
            return DeviceRequest(subNetID, deviceID, 0xD98C, NewLayoutTargetRecord(target));
        },
        {.Name = "ModifySensorObjectInfoNew", .TimeoutText = SensorNotConfirmedText(), .WatchRefusal = true});
}

bool ReadUniversalSwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint16 contextCode)
{
    // The context code goes to the frame builder, since this request is not made through
    // ReadSensorWithContext.
    return RunSensorRequest(
        [&] { return SwitchStatusReadRequest(subNetID, deviceID, switchNo, contextCode); },
        {"ReadUniversalSwitchStatus", SensorNoAnswerText()});
}

bool ModifyUniversalSwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status)
{
    return RunSensorRequest(
        [&] {
            TBusRequest request = SwitchStatusWriteRequest(subNetID, deviceID, switchNo, status);
            // The number is copied into the callback, which is stored in the request and runs
            // after this builder has returned. Setting it before each send restores it if
            // something else changed it between two sends.
            request.BeforeEachSend = [switchNo] { CurSwitchNo = switchNo; };
            return request;
        },
        // Not the lower limits' words the design lends it: the write not confirmed, named by what runs.
        {"ModifyUniversalSwitchStatus", SensorNotConfirmedText()});
}

bool ModifyMotionSensorObjectEnable(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status)
{
    return RunSensorRequest(
        [&] {
            TBusRequest request = SwitchStatusWriteRequest(subNetID, deviceID, switchNo, status);
            // The frame is that of ModifyUniversalSwitchStatus, but the number goes into
            // CurSensorBlockNo. Setting the other field would leave this reply to be matched
            // against an old number.
            request.BeforeEachSend = [switchNo] { CurSensorBlockNo = switchNo; };
            return request;
        },
        {"ModifyMotionSensorObjectEnable", SensorNoAnswerText()});
}
