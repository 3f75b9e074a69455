/*
 * Builds the HVAC controllers' requests and runs them to their outcome. Reads and writes go
 * through RunAirRequest, which adds the stop on refusal, the time-out text and the error tag; the
 * status poll goes through RunPollRead instead. Two calls also depend on shared state:
 * ModifyAirConditionAuto sets CurSwitchNo, and a broadcast write sends what the caller has put
 * into AirBroadcastTempWrite.
 */
#include "devices/room/hvac/unitUDPSentCONST_DEVICE_AREA_AIRCONDITION.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

enum class TTimeoutText { Status, Broadcast };
constexpr TTimeoutText StatusTimeout = TTimeoutText::Status;
constexpr TTimeoutText BroadcastTimeout = TTimeoutText::Broadcast;

QString TimeoutMessage(TTimeoutText text)
{
    return text == TTimeoutText::Status ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"))
                                        : GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959"));
}

bool RunAirRequest(const char* name, const TBusRequest& built, TTimeoutText timeout, bool resetAfter = true)
{
    TBusRequest request = built;
    // The device's refusal is final: sending again would only be refused again.
    request.StopOnReplyFail = true;
    TDeviceRequestReport report;
    report.TimeoutText = TimeoutMessage(timeout);
    report.MainCaption = false;
    report.ResetAfter = resetAfter;
    report.ErrorTag = QStringLiteral("(%1)").arg(QLatin1String(name));
    // The lambda refers to the local request, so it must not be kept beyond this call. Each time
    // it is called it gives the same request, with the bytes taken when it was built.
    return RunDeviceRequest([&request] { return request; }, report);
}

} // namespace

bool ReadAirConditionStatus(quint8 subNetID, quint8 deviceID)
{
    return RunAirRequest("ReadAirConditionStatus", DeviceRequest(subNetID, deviceID, 0xEC50), StatusTimeout);
}

// Uses the same op as ReadAirConditionStatus, so the reply entry handles both answers alike.
TPollRead PollAirConditionStatus(quint8 subNetID, quint8 deviceID)
{
    return RunPollRead(DeviceRequest(subNetID, deviceID, 0xEC50));
}

// The value is sent as given; keeping it within 18 to 32 is up to the caller.
bool ModifyAirConditionTemperature(quint8 subNetID, quint8 deviceID, quint8 temperature)
{
    return RunAirRequest("ModifyAirConditionTemperature",
                         DeviceRequest(subNetID, deviceID, 0xEC52, BytesOf({temperature})), StatusTimeout);
}

bool ModifyAirConditionMode(quint8 subNetID, quint8 deviceID, quint8 fanSpeed, quint8 coolHeat)
{
    return RunAirRequest("ModifyAirConditionMode",
                         DeviceRequest(subNetID, deviceID, 0xEC54, BytesOf({fanSpeed, coolHeat})), StatusTimeout);
}

bool ModifyAirConditionAuto(quint8 subNetID, quint8 deviceID, quint8 value)
{
    // The dispatcher takes a switch answer that names CurSwitchNo itself; set it before the first send.
    CurSwitchNo = AirConditionAutoSwitchNo;
    // Automatic goes out as the bytes 1 and 0xFF, manual as 1 and 0x00.
    return RunAirRequest("ModifyAirConditionAuto",
                         DeviceRequest(subNetID, deviceID, 0xE01C, BytesOf({AirConditionAutoSwitchNo, value})),
                         StatusTimeout);
}

// A read carries no data and leaves its result in AirBroadcastTempRead, which the caller should
// use only after true.
bool ReadModifyTemperatureBroadcast(quint8 subNetID, quint8 deviceID, TBroadcastAccess access)
{
    if (access == TBroadcastAccess::Read)
        return RunAirRequest("ReadModifyTemperatureBroadcast", DeviceRequest(subNetID, deviceID, 0xE0F8),
                             BroadcastTimeout, false);
    // The byte order is fixed by the bus: broadcasting on to device 1/20 with "+2" goes out as 1,
    // 1, 20, 12.
    const TAirBroadcastTempWrite& w = AirBroadcastTempWrite;
    return RunAirRequest(
        "ReadModifyTemperatureBroadcast",
        DeviceRequest(subNetID, deviceID, 0xE0FA,
                      BytesOf({w.Enable, w.TargetSubNetID, w.TargetDeviceID, w.CompensationCode})),
        BroadcastTimeout, false);
}
