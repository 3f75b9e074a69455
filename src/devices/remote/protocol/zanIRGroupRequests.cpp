/*
 * Builds the requests for the control object and the key groups and passes each to RunIRRequest,
 * whose result goes back to the caller unchanged. Watched fills in what they all share, and
 * ControlKeys adds the reply state that the control object's key requests expect. The functions
 * differ in op, payload, texts and whether ItemBytes is set. Byte arguments go into the payload as
 * given, without a range check here.
 */
#include "devices/remote/protocol/zanIRGroupRequests.h"

#include "comm/frames/zanFrame.h"
#include "devices/remote/protocol/zanIRRequestForm.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanLanguage.h"

namespace {

// Shared by 0xD960, 0xD962 and 0xD964, so the tag alone does not tell these requests apart.
const QString ControlKeysTag = QStringLiteral("(TfrmMain.ReadRemoteHowManyKeys)");
const QString AirControlTag = QStringLiteral("(ReadNewAirControl)");
// Carried by both 0xD976 and 0xE3D0, although neither function bears this name.
const QString GroupEnableTag = QStringLiteral("(ReadStatusForMainEnable)");

// A watched request with its payload bytes.
TIRRequest Watched(quint16 op, QByteArray payload, QString timeoutText, QString tag)
{
    // The payload lambda holds its own copy of the bytes: the request is used after this
    // function's parameters are gone, so a capture by reference would dangle.
    return {.Op = op,
        .Payload = [payload] { return payload; },
        .TimeoutText = std::move(timeoutText),
        .WatchRefusal = true,
        .ErrorTag = std::move(tag)};
}

// The control object's key requests expect the type given and clear the echo of the logic status.
TIRRequest ControlKeys(quint16 op, QByteArray payload, QString timeoutText, quint16 deviceType)
{
    TIRRequest request = Watched(op, std::move(payload), std::move(timeoutText), ControlKeysTag);
    // The two values are assigned inside the callback, so merely building the request leaves the
    // shared reply state alone.
    request.Expect = [deviceType] {
        CurDeviceType = deviceType;
        IRSenderKeyCount = 0;
    };
    return request;
}

} // namespace

bool ReadRemoteD962(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    return RunIRRequest(subNetID, deviceID,
        ControlKeys(
            0xD962, {}, GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849")), deviceType));
}

bool ReadRemoteD964(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    return RunIRRequest(subNetID, deviceID,
        ControlKeys(
            0xD964, {}, GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03850")), deviceType));
}

bool ModifyRemoteD960(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 which, quint8 value)
{
    // The key selector goes first and its value second: which 1 with value 5 gives the bytes 01
    // 05. ItemBytes below counts from the front, so this order must stay.
    TIRRequest request = ControlKeys(0xD960, BytesOf({which, value}),
        GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03850")), deviceType);
    request.ItemBytes = 1;   // which of the control object's keys
    return RunIRRequest(subNetID, deviceID, request);
}

bool ReadNewAirControlD970(quint8 subNetID, quint8 deviceID)
{
    // Watched sets no Expect, so CurDeviceType keeps what was there before. The caller must have
    // it naming the right type already; the same holds for 0xD972 and 0xD974.
    return RunIRRequest(subNetID, deviceID,
        Watched(0xD970, {}, GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")), AirControlTag));
}

bool ModifyNewAirControlD972(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2)
{
    return RunIRRequest(subNetID, deviceID,
        Watched(0xD972, BytesOf({value1, value2}), GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            AirControlTag));
}

bool ReadNewAirControlD974(quint8 subNetID, quint8 deviceID)
{
    return RunIRRequest(subNetID, deviceID,
        Watched(0xD974, {}, GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")), AirControlTag));
}

bool ReadRemoteEditGroupTime(quint8 subNetID, quint8 deviceID, quint8 groupIndex)
{
    return RunIRRequest(subNetID, deviceID,
        Watched(0xD96E, BytesOf({groupIndex}), GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            QStringLiteral("(ReadRemoteEditGroupTime)")));
}

bool ModifilyRemoteEditGroupTime(quint8 subNetID, quint8 deviceID, quint8 groupIndex, quint8 time)
{
    // Group 2 with time 30 travels as 02 1E. The group has to stay in front, because ItemBytes
    // marks one leading byte as the item.
    TIRRequest request = Watched(0xD96C, BytesOf({groupIndex, time}),
        GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
        QStringLiteral("(ModifilyRemoteEditGroupTime)"));
    request.ItemBytes = 1;   // the group
    return RunIRRequest(subNetID, deviceID, request);
}

bool ReadRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 keyIndex)
{
    return RunIRRequest(subNetID, deviceID,
        Watched(0xD968, BytesOf({keyIndex}), GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            QStringLiteral("(ReadRemoteEditGroup)")));
}

bool ModifilyRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 group, quint8 value, quint8 keyIndex)
{
    // Here the key comes last, behind group and value, unlike the read 0xD968, where it is the
    // only byte: group 2, value 1, key 5 gives 02 01 05.
    return RunIRRequest(subNetID, deviceID,
        Watched(0xD966, BytesOf({group, value, keyIndex}),
            GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            QStringLiteral("(ModifilyRemoteEditGroup)")));
}

bool DeleteRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 keyIndex)
{
    TIRRequest request = Watched(0xD976, BytesOf({keyIndex}),
        GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")), GroupEnableTag);
    request.ItemBytes = 1;   // the key, which may be 0xF5 itself
    return RunIRRequest(subNetID, deviceID, request);
}

bool SendRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 group, quint8 value, quint8 byte3, quint8 byte4)
{
    // The four arguments travel in parameter order, one byte each; the reply waited for is 0xE3D1.
    return RunIRRequest(subNetID, deviceID,
        Watched(0xE3D0, BytesOf({group, value, byte3, byte4}),
            GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")), GroupEnableTag));
}
