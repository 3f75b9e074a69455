/*
 * Sends the motion sensors' bus requests. Each function packs its arguments into a payload,
 * chooses an operation code and a request form, and returns the result of SendSensorRequest. The
 * two helpers build the forms, and some writes pass the plain one through AsRefusableWrite. Values
 * that a read brings back are left in shared reply fields, so the return value tells only how the
 * request ended.
 */
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"

#include "comm/frames/zanFrame.h"
#include "devices/sensor/protocol/zanSensorRequestForm.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr quint8 ShortTimeOn = 128;

// The form without a refusal watch; RefusalForm has one.
TSensorRequestForm PlainForm(const char* name)
{
    // Fields not named in the braces, such as WatchRefusal, keep the defaults of
    // TSensorRequestForm.
    return {.Name = name, .TimeoutText = SensorNoAnswerText()};
}

TSensorRequestForm RefusalForm(const char* name)
{
    return {.Name = name, .TimeoutText = SensorNoAnswerText(), .WatchRefusal = true};
}

} // namespace

bool ReadMotionSensorMode(quint8 subNetID, quint8 deviceID)
{
    // The field is zeroed so that a read without an answer does not leave an earlier sensor's mode
    // to be taken for this one's.
    return SendSensorRequest(subNetID, deviceID, 0xD930, {}, RefusalForm("ReadMotionSensorMode"),
                             [] { MotionSensorMode = 0; });
}

bool ModifyMotionSensorWorkMode(quint8 subNetID, quint8 deviceID, quint8 mode)
{
    return SendSensorRequest(subNetID, deviceID, 0xD936, BytesOf({mode}), RefusalForm("ModifyMotionSensorWorkMode"));
}

bool ReadSensorTargetValidBits(quint8 subNetID, quint8 deviceID, quint8 block)
{
    return SendSensorRequest(subNetID, deviceID, 0xD93E, BytesOf({block}), RefusalForm("ReadSensorTargetValidBits"));
}

bool ModifyMotionSensorMainSubTable(quint8 subNetID, quint8 deviceID, quint8 row, quint8 valid, quint8 mainSubNetID,
                                    quint8 mainDeviceID)
{
    return SendSensorRequest(subNetID, deviceID, 0xD95C, BytesOf({row, valid, mainSubNetID, mainDeviceID}),
                             AsRefusableWrite(PlainForm("ModifyMotionSensorMainSubTable")));
}

bool ReadMotionSensorMainSubTable(quint8 subNetID, quint8 deviceID, quint8 row)
{
    // The row is captured by value, so the callback has its own copy each time it runs for a
    // repeated send.
    return SendSensorRequest(subNetID, deviceID, 0xD95E, BytesOf({row}), RefusalForm("ReadMotionSensorMainSubTable"),
                             [row] { CurObjNo = row; });
}

bool ModifySensorShortTime(quint8 subNetID, quint8 deviceID, quint8 shortTime)
{
    return SendSensorRequest(subNetID, deviceID, 0xD944, BytesOf({shortTime}), PlainForm("ModifySensorShortTime"));
}

bool ReadSensorShortTime(quint8 subNetID, quint8 deviceID)
{
    return SendSensorRequest(subNetID, deviceID, 0xD946, {}, RefusalForm("ReadSensorShortTime"));
}

bool ModifySensorShortTimeStatus(quint8 subNetID, quint8 deviceID, bool on)
{
    // Both branches are quint8, so the conditional stays a byte and does not become an int inside
    // the braces.
    return SendSensorRequest(subNetID, deviceID, 0xD948, BytesOf({on ? ShortTimeOn : quint8(0)}),
                             AsRefusableWrite(PlainForm("ModifySensorShortTimeStatus")));
}

bool ReadSensorShortTimeStatus(quint8 subNetID, quint8 deviceID)
{
    return SendSensorRequest(subNetID, deviceID, 0xD94A, {}, RefusalForm("ReadSensorShortTimeStatus"));
}

bool ModifyMotionSensorMode(quint8 subNetID, quint8 deviceID, bool on, quint8 time)
{
    // Two payload bytes: on with a time of 30 goes out as 01 1E. The long-time function below uses
    // the same code with three bytes, so the caller must choose by device type.
    return SendSensorRequest(subNetID, deviceID, 0xD94C, BytesOf({quint8(on ? 1 : 0), time}),
                             AsRefusableWrite(PlainForm("ModifyMotionSensorMode")));
}

bool ModifyMotionSensorModeLongTime(quint8 subNetID, quint8 deviceID, bool on, quint16 time)
{
    // The time takes two bytes, high byte first, so values above 255 fit: on with 300 goes out as
    // 01 01 2C.
    return SendSensorRequest(subNetID, deviceID, 0xD94C, BytesOf({quint8(on ? 1 : 0)}) + WordBytes(time),
                             AsRefusableWrite(PlainForm("ModifyMotionSensorModeLongTime")));
}

bool ReadReadyModeFlag(quint8 subNetID, quint8 deviceID)
{
    return SendSensorRequest(subNetID, deviceID, 0xD94E, {}, RefusalForm("ReadReadyModeFlag"));
}

bool ModifyReadyModeRowValue(quint8 subNetID, quint8 deviceID, quint8 row, quint8 value)
{
    return SendSensorRequest(subNetID, deviceID, 0xD950, BytesOf({row, value}), RefusalForm("ModifyReadyModeRowValue"));
}

bool ReadTimeForCanUseOrNo(quint8 subNetID, quint8 deviceID, quint8 what)
{
    return SendSensorRequest(subNetID, deviceID, 0xD952, BytesOf({what}), RefusalForm("ReadTimeForCanUseOrNo"));
}
