/*
 * Sends the HVAC page's reads and writes to a panel, one operation code per function. Each
 * function assembles its payload, cut to the length the model takes, and passes it to
 * RunPanelRequest, whose result it returns. Most go through RunAir, and some option writes through
 * RunAirWrite; the object read and write build their request themselves because they also manage
 * shared reply variables. ModifySignINBase and ModifyAirTempSensors take their data from the
 * shared AirSignInBase and AirTempSensors, which must hold the wanted values before the call.
 */
#include "devices/panel/protocol/zanPanelAirRequests.h"

#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelBlockRequest.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr int TempSensorBytes = 25;

// Every HVAC request watches the refusal as a read does (public/99917).
bool RunAir(quint8 subNetID, quint8 deviceID, quint16 op, const char* errorTag, const QByteArray& payload = {})
{
    // Several functions pass the same error tag, so the operation code, not the tag, tells two
    // requests apart.
    return RunPanelRequest(
        PanelBlockRequest(subNetID, deviceID, op, TPanelRequestVariant::ReadWithRefusal, errorTag, payload));
}

// The option writes whose reply is released whatever it says: a refusal status in its first byte ends them.
bool RunAirWrite(quint8 subNetID, quint8 deviceID, quint16 op, const char* errorTag, const QByteArray& data,
                 int first, int count)
{
    // The window of count bytes starts at index first of data, which lets a caller hand over its
    // whole buffer even when the leading byte is not to be sent.
    TPanelRequest request =
        PanelDataRequest(subNetID, deviceID, op, TPanelRequestVariant::ReadWithRefusal, errorTag, data, first, count);
    request.RefusalEcho = QByteArray();
    return RunPanelRequest(request);
}

int SignInBaseLength(quint16 deviceType)
{
    // The long panels are tested first, so a type that IsLongHVACPanel accepts gets 6 bytes
    // whatever the line below says.
    if (IsLongHVACPanel(deviceType))
        return 6;
    return deviceType == 88 ? 5 : 4;
}

bool IsSixByteModePanel(quint16 deviceType)
{
    switch (deviceType) {
    case 78: case 79: case 82: case 83: case 84: case 88: case 604: case 605:
        return true;
    default:
        return false;
    }
}

int ModeBlockLength(quint16 deviceType)
{
    // This test also comes before the six-byte list: a type found in both would take 8 bytes. The
    // result never exceeds the eight values SaveAirSetTem receives.
    if (IsLongHVACPanel(deviceType))
        return 8;
    return IsSixByteModePanel(deviceType) ? 6 : 5;
}

QByteArray PowerSavePayload(quint8 value, quint8 second, quint16 deviceType)
{
    // The second value reaches types 86 and 149 only. Type 87 also takes two bytes, but its second
    // is 0 whatever the caller passes, and the other models take a single byte.
    if (deviceType == 86 || deviceType == 149)
        return BytesOf({value, second});
    if (deviceType == 87)
        return BytesOf({value, 0});
    return BytesOf({value});
}

} // namespace

bool ReadSignINBase(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE0E4, "(ReadTestPanelRemark)");
}

bool ModifySignINBase(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    // Copies the first 4, 5 or 6 bytes of the shared array, depending on the model; type 88 takes
    // 5 unless it counts as a long panel. The array must therefore hold at least 6.
    const QByteArray block(reinterpret_cast<const char*>(AirSignInBase.data()), SignInBaseLength(deviceType));
    return RunAir(subNetID, deviceID, 0xE0E6, "(ReadTestPanelRemark)", block);
}

bool ReadAirConnState(quint8 subNetID, quint8 deviceID, quint8 objectNo)
{
    return RunAir(subNetID, deviceID, 0xE0E8, "(SaveAirSetTem)", BytesOf({objectNo}));
}

bool SaveAirSetConn(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d)
{
    return RunAir(subNetID, deviceID, 0xE0EA, "(SaveAirSetConn)", BytesOf({a, b, c, d}));
}

bool ReadAirSetTem(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE0EC, "(ReadTestPanelRemark)");
}

bool SaveAirSetTem(quint8 subNetID, quint8 deviceID, const std::array<quint8, 8>& values, quint16 deviceType)
{
    // Only the leading 5, 6 or 8 values are sent; on the shorter models the rest of the array is
    // ignored without notice.
    const QByteArray block(reinterpret_cast<const char*>(values.data()), ModeBlockLength(deviceType));
    return RunAir(subNetID, deviceID, 0xE0EE, "(SaveAirSetTem)", block);
}

bool ReadAirSetConn(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE0F0, "(ReadTestPanelRemark)");
}

bool SaveAirRouteState(quint8 subNetID, quint8 deviceID, quint8 value)
{
    return RunAir(subNetID, deviceID, 0xE0F2, "(SaveAirRouteState)", BytesOf({value}));
}

bool ReadAirObjInfo(quint8 subNetID, quint8 deviceID, quint8 type, quint8 order)
{
    // The payload is the key of one object, its type and its order number, the same pair that the
    // reply must echo.
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, 0xE0F4, TPanelRequestVariant::ReadWithRefusal,
                                              "(ReadAirObjInfo)", BytesOf({type, order}));
    // Runs before every send, not just the first, so echoes left by an earlier object or attempt
    // are wiped before the next answer is awaited. The requested key is published in AirObjReqNo
    // and AirObjReqNo2 at the same moment, which keeps request and echo variables in step.
    request.BeforeEachSend = [type, order] {
        AirObjReqNo = type;
        AirObjReqNo2 = order;
        AirObjReplyNo = TPanelRequest::NoEcho;
        AirObjReplyNo2 = TPanelRequest::NoEcho;
    };
    // Both halves of the key must match: an answer about an object of the same type or the same number is
    // another object. The reply code also has to be seen, so that an object keyed 255/255 is not taken as read
    // before its answer.
    request.IsReplied = [type, order] {
        return LastReplyCommand == 0xE0F5 && AirObjReplyNo == type && AirObjReplyNo2 == order;
    };
    return RunPanelRequest(request);
}

bool SaveAirObjInfoToDevice(quint8 subNetID, quint8 deviceID, const TAirObjRecord& object)
{
    // Nine bytes in all: type, order, kind, sub-net, device, then the four parameters. This is the
    // order in which the object reply carries them after its status byte, so a record is written
    // in the layout it is read in.
    QByteArray record = BytesOf({object.Type, object.Order, object.Kind, object.SubNetID, object.DeviceID});
    record.append(reinterpret_cast<const char*>(object.Parms.data()), qsizetype(object.Parms.size()));
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, 0xE0F6, TPanelRequestVariant::ReadWithRefusal,
                                              "(SaveAirObjInfoToDevice)", record);
    // The confirmation variables are shared, so they are cleared on both sides of the request:
    // before each send, so that an old confirmation is not left standing, and once more
    // afterwards.
    const auto clearConfirmation = [] {
        RecConfirmSubNetID = TPanelRequest::NoEcho;
        RecConfirmDeviceID = TPanelRequest::NoEcho;
    };
    request.BeforeEachSend = clearConfirmation;
    const bool done = RunPanelRequest(request);
    // Done whether or not the request succeeded, so the next user of these variables finds no
    // trace of this write; the result was saved beforehand for that reason.
    clearConfirmation();
    return done;
}

bool ReadBroadAirInfo(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE0F8, "(ReadAirObjInfo)");
}

bool SaveBroadAirInfo(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c)
{
    return RunAir(subNetID, deviceID, 0xE0FA, "(SaveBroadAirInfo)", BytesOf({a, b, c}));
}

bool ReadAirBmpDefOrSet(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE11A, "(ReadAirBmpDefOrSet)");
}

bool SaveAirBmpDefOrSet(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    // Only the first three bytes of data belong to this write; anything after them stays behind.
    return RunAirWrite(subNetID, deviceID, 0xE11C, "(SaveAirBmpDefOrSet)", data, 0, 3);
}

bool ReadAirOptionTemType(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE120, "(ReadAirOptionTemType)");
}

bool ModifilyAirTemTypeOption(quint8 subNetID, quint8 deviceID, quint8 value)
{
    return RunAirWrite(subNetID, deviceID, 0xE122, "(ModifilyAirTemTypeOption)", BytesOf({value}), 0, 1);
}

bool ReadAirOptionControl(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE124, "(ReadAirOptionControl)");
}

bool ModifilyAirControlOption(quint8 subNetID, quint8 deviceID, const QByteArray& data, quint16 deviceType)
{
    // The window begins at index 1, so byte 0 of data is not part of the write: bytes 1-11 go to
    // long panels and bytes 1-10 to the others. Callers must keep the values in that one-based
    // position.
    const int count = IsLongHVACPanel(deviceType) ? 11 : 10;
    return RunAirWrite(subNetID, deviceID, 0xE126, "(ModifilyAirControlOption)", data, 1, count);
}

bool ReadAirTimeType(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0xE128, "(ReadAirTimeType)");
}

bool SaveAirTimeType(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    return RunAirWrite(subNetID, deviceID, 0xE12A, "(SaveAirTimeType)", data, 0, 2);
}

bool ReadAirOptionTemTypeIR(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0x1900, "(ReadAirOptionTemType)");
}

bool ModifyAirControlOptionIR(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    // Sends data whole, with no model-dependent length and no offset, unlike
    // ModifilyAirControlOption. It also runs through RunAir, so the refusal handling that
    // RunAirWrite changes stays as PanelBlockRequest set it.
    return RunAir(subNetID, deviceID, 0x1902, "(ModifilyAirControlOption)", data);
}

bool ReadAirIRAutoControl(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0x1906, "(ReadAirIRAutoControl)");
}

bool SetAirIRAutoControl(quint8 subNetID, quint8 deviceID, quint8 value)
{
    return RunAir(subNetID, deviceID, 0x1908, "(SetAirIRAutoControl)", BytesOf({value}));
}

bool ReadAirPowerSave(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0x190F, "(SaveAirRouteState)");
}

bool ModifyAirPowerSave(quint8 subNetID, quint8 deviceID, quint8 value, quint8 second, quint16 deviceType)
{
    // The caller may pass second for any model; PowerSavePayload decides whether it is sent. With
    // value 1 and second 5, type 86 gets 1, 5, type 87 gets 1, 0, and type 88 gets just 1.
    return RunAir(subNetID, deviceID, 0x1911, "(SaveAirRouteState)", PowerSavePayload(value, second, deviceType));
}

bool ReadAirTempSensors(quint8 subNetID, quint8 deviceID)
{
    return RunAir(subNetID, deviceID, 0x1913, "(ReadAirOptionTemType)");
}

bool ModifyAirTempSensors(quint8 subNetID, quint8 deviceID)
{
    QByteArray sensors;
    // The array is used from index 1: elements 1 to 25 are sent and element 0 is skipped, so it
    // needs at least 26 elements. Starting at 0 would shift every value by one place in the panel.
    for (std::size_t i = 1; i <= TempSensorBytes; ++i)
        sensors.append(char(AirTempSensors[i]));
    return RunAir(subNetID, deviceID, 0x1915, "(ModifilyAirTemTypeOption)", sensors);
}
