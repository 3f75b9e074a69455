/*
 * Builds the requests to room-division controllers and runs them until they are answered, refused
 * or given up. A typical function checks its numbers, picks operation code and payload layout by
 * device type, and hands the request to RunDivisionRequest, which sets the common reporting. Where
 * the answer must be matched, a BeforeEachSend hook leaves the key, or key and target, in CurObjNo
 * and CurSubObjNo for the reply entry to compare. Input that fails a check ends in Refuse before
 * anything is sent.
 */
#include "devices/room/division/zanRoomDivisionRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"

#include <functional>

namespace {

bool IsCombination(quint16 deviceType)
{
    return deviceType == DivisionCombinationType;
}

// Input the device could not take is not sent: the user learns why at once.
bool Refuse()
{
    ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99982")));
    return false;
}

// The encoder puts a stand-in for what the code page lacks, so a text that does not come back whole is not one.
bool IsBusText(const QString& text)
{
    return BusBytesToText(TextToBusBytes(text)) == text;
}

// `tag`: the error box's tag after the message (empty: the message alone).
bool RunDivisionRequest(const QString& tag, TBusRequest request)
{
    // Lets a refusal noted by the reply entry end the request instead of using up the remaining
    // tries.
    request.StopOnReplyFail = true;
    TDeviceRequestReport report;
    report.TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
    report.MainCaption = false;
    report.ErrorTag = tag;
    // The lambda holds the request by reference, so it must not be kept beyond this call.
    return RunDeviceRequest([&request] { return request; }, report);
}

const QString ReadTag = QStringLiteral("()");

} // namespace

bool ReadDivisionDeviceValid(quint8 subNetID, quint8 deviceID)
{
    return RunDivisionRequest(ReadTag, DeviceRequest(subNetID, deviceID, 0xE201));
}

bool ModifyDivisionDeviceValid(quint8 subNetID, quint8 deviceID, quint8 valid)
{
    return RunDivisionRequest({}, DeviceRequest(subNetID, deviceID, 0xE203, BytesOf({valid})));
}

bool ReadDivisionGroupInfo(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 combination)
{
    // The group variant has a single grouping, so the combination argument is neither checked nor
    // sent.
    if (!IsCombination(deviceType))
        return RunDivisionRequest(ReadTag, DeviceRequest(subNetID, deviceID, 0xE205));
    if (!InDivisionRange(combination, 1, DivisionCombinations))
        return Refuse();
    return RunDivisionRequest(ReadTag, DeviceRequest(subNetID, deviceID, 0xE460, BytesOf({combination})));
}

bool ModifyDivisionGroup(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QByteArray& data)
{
    const bool combination = IsCombination(deviceType);
    // The length is compared first because at(0) needs at least one byte; a group payload has no
    // combination number to check.
    if (data.size() != (combination ? DivisionCombinationGroupBytes : DivisionGroupBytes)
        || (combination && !InDivisionRange(quint8(data.at(0)), 1, DivisionCombinations)))
        return Refuse();
    return RunDivisionRequest(ReadTag, DeviceRequest(subNetID, deviceID, combination ? 0xE462 : 0xE207, data));
}

bool ReadDivisionGroupRemark(quint8 subNetID, quint8 deviceID, quint8 number, quint16 deviceType)
{
    const bool combination = IsCombination(deviceType);
    // The number is a combination on type 200 and a panel on the others, so 12 passes for the
    // first and is refused for the second.
    if (!InDivisionRange(number, 1, combination ? DivisionCombinations : DivisionGroupPanels))
        return Refuse();
    return RunDivisionRequest(ReadTag,
                              DeviceRequest(subNetID, deviceID, combination ? 0xE46C : 0xE21C, BytesOf({number})));
}

bool ModifyDivisionGroupRemark(quint8 subNetID, quint8 deviceID, quint8 combination, const QString& remark)
{
    if (!InDivisionRange(combination, 1, DivisionCombinations) || !IsBusText(remark))
        return Refuse();
    return RunDivisionRequest(QStringLiteral("(TfrmMain.ModifyDivisionGroupRemark)"),
                              DeviceRequest(subNetID, deviceID, 0xE46E, BytesOf({combination}) + RemarkField(remark)));
}

bool ReadDivisionPanelRemark(quint8 subNetID, quint8 deviceID, quint8 combination, quint8 panel)
{
    if (!InDivisionRange(combination, 1, DivisionCombinations) || !InDivisionRange(panel, 1, DivisionCombinationPanels))
        return Refuse();
    return RunDivisionRequest(ReadTag, DeviceRequest(subNetID, deviceID, 0xE470, BytesOf({combination, panel})));
}

bool ReadDivisionKeyMode(quint8 subNetID, quint8 deviceID, quint8 combination, quint16 deviceType)
{
    if (!IsCombination(deviceType))
        return RunDivisionRequest(ReadTag, DeviceRequest(subNetID, deviceID, 0xE214));
    if (!InDivisionRange(combination, 1, DivisionCombinations))
        return Refuse();
    return RunDivisionRequest(ReadTag, DeviceRequest(subNetID, deviceID, 0xE464, BytesOf({combination})));
}

bool ModifyDivisionKeyMode(quint8 subNetID, quint8 deviceID, const QByteArray& modes, quint8 combination,
                           quint16 deviceType)
{
    if (!IsCombination(deviceType)) {
        // Sixteen modes cover one group and 32 cover two; the length is not compared with the
        // device's group count here.
        if (modes.size() != DivisionGroupKeys && modes.size() != DivisionKeys)
            return Refuse();
        return RunDivisionRequest({}, DeviceRequest(subNetID, deviceID, 0xE216, modes));
    }
    if (modes.size() != DivisionKeys || !InDivisionRange(combination, 1, DivisionCombinations))
        return Refuse();
    // The combination goes ahead of the modes, so counted from 0 the mode of key 1 is byte 1 and
    // that of key 32 is byte 32.
    return RunDivisionRequest({}, DeviceRequest(subNetID, deviceID, 0xE466, BytesOf({combination}) + modes));
}

bool ReadDivisionKeyRemark(quint8 subNetID, quint8 deviceID, quint8 key, quint16 deviceType, quint8 combination)
{
    const bool combined = IsCombination(deviceType);
    // The combination matters only on type 200; for other types the argument is neither checked
    // nor sent.
    if (!InDivisionRange(key, 1, DivisionKeys) || (combined && !InDivisionRange(combination, 1, DivisionCombinations)))
        return Refuse();
    return RunDivisionRequest(ReadTag, combined ? DeviceRequest(subNetID, deviceID, 0xE474, BytesOf({combination, key}))
                                                : DeviceRequest(subNetID, deviceID, 0xE210, BytesOf({key})));
}

bool ModifyDivisionKeyRemark(quint8 subNetID, quint8 deviceID, quint8 key, const QString& remark, quint16 deviceType,
                             quint8 combination)
{
    const bool combined = IsCombination(deviceType);
    // The remark is tested before RemarkField encodes it, so a text the code page would alter is
    // refused, not sent changed.
    if (!InDivisionRange(key, 1, DivisionKeys) || (combined && !InDivisionRange(combination, 1, DivisionCombinations))
        || !IsBusText(remark))
        return Refuse();
    TBusRequest request = combined
                              ? DeviceRequest(subNetID, deviceID, 0xE476, BytesOf({combination, key}) + RemarkField(remark))
                              : DeviceRequest(subNetID, deviceID, 0xE212, BytesOf({key}) + RemarkField(remark));
    // The group variant's answer carries the key; the combination variant's carries nothing to compare.
    const quint16 echo = combined ? DivisionCombinationType : key;
    // Runs before each try, not once, so the number compared is this request's own at every send.
    request.BeforeEachSend = [echo] { CurObjNo = echo; };
    return RunDivisionRequest({}, request);
}

bool ReadDivisionKeyMember(quint8 subNetID, quint8 deviceID, quint8 key, quint8 objectNo, quint16 deviceType,
                           quint8 combination)
{
    const bool combined = IsCombination(deviceType);
    if (!InDivisionRange(key, 1, DivisionKeys) || !InDivisionRange(objectNo, 1, DivisionKeyTargets)
        || (combined && !InDivisionRange(combination, 1, DivisionCombinations)))
        return Refuse();
    // The combination read sets no expected numbers, as the reply entry does not compare them for
    // type 200.
    if (combined)
        return RunDivisionRequest(QStringLiteral("(ReadDivisionKeyMember)"),
                                  DeviceRequest(subNetID, deviceID, 0xE468, BytesOf({combination, key, objectNo})));
    TBusRequest request = DeviceRequest(subNetID, deviceID, 0xE218, BytesOf({key, objectNo}));
    request.BeforeEachSend = [key, objectNo] {
        CurObjNo = key;
        CurSubObjNo = objectNo;
    };
    return RunDivisionRequest(QStringLiteral("(ReadDivisionKeyMember)"), request);
}

QByteArray DivisionKeyMemberPayload(const TDivisionKeyMember& m)
{
    // Minutes and seconds travel as one 16-bit count, high byte first: 5 minutes 0 seconds is 300,
    // sent as 0x01 0x2C.
    const int seconds = m.Minutes * 60 + m.Seconds;
    QByteArray payload;
    // Selector carries the combination and goes in front on type 200, moving each later byte by
    // one: Key is byte 0 on group devices and byte 1 here.
    if (IsCombination(m.DeviceType))
        payload.append(char(m.Selector));
    // The order of this list is the order on the bus, so it must not be rearranged.
    for (const quint8 byte : {m.Key, m.ObjectNo, m.Kind, m.SubNetID, m.DeviceID, m.First, m.Second})
        payload.append(char(byte));
    payload.append(char((seconds >> 8) & 0xFF));
    payload.append(char(seconds & 0xFF));
    return payload;
}

bool ModifyDivisionKeyMember(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member)
{
    if (!InDivisionRange(member.Key, 1, DivisionKeys) || !InDivisionRange(member.ObjectNo, 1, DivisionKeyTargets))
        return Refuse();
    // DivisionKeyMemberPayload makes the same choice by device type, so code and layout have to
    // change together.
    const quint16 op = IsCombination(member.DeviceType) ? 0xE46A : 0xE21A;
    TBusRequest request = DeviceRequest(subNetID, deviceID, op, DivisionKeyMemberPayload(member));
    // The member is copied into the hook, so each send uses its own copy and not the caller's
    // object.
    request.BeforeEachSend = [member] {
        CurObjNo = member.Key;
        CurSubObjNo = member.ObjectNo;
    };
    return RunDivisionRequest({}, request);
}
