// The timer unit's requests on the controlled groups and their members.
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"

#include "comm/frames/zanFrame.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/zanTimerMemberRecord.h"
#include "devices/timer/protocol/zanTimerRequestForm.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/text/zanLanguage.h"

#include <algorithm>

namespace {

// Neither start value can pass for a real echo: group numbers end at 9999 and a group holds at
// most 26 members, so 0xFFFF and 0xFF match no member that can be asked for.
constexpr quint16 NoGroupEchoed = 0xFFFF;
constexpr quint8 NoMemberEchoed = 0xFF;
constexpr int PackedChunk = 15;   // four-byte members a reply of a 101 carries
constexpr int FullChunk = 8;      // seven-byte members

// The fixed tail of an appended member: address 0/0, parameters 1 and 0.
QByteArray NewMemberTail()
{
    return BytesOf({0, 0, 1, 0});
}

} // namespace

bool AddNewTimerGroup(quint8 subNetID, quint8 deviceID, quint16 group, bool showMessage)
{
    return RunTimerRequest(
        "AddNewSeries", GetLanguageText("frmMainZanVelmora", "00934"),
        [&] { return TimerWrite(subNetID, deviceID, 0xD006, WordBytes(group)); }, showMessage);
}

bool AddNewGroupMember(quint8 subNetID, quint8 deviceID, quint16 group, bool showMessage)
{
    return RunTimerRequest(
        "AddNewGroupMember", TimerTimeOutText(),
        [&] { return TimerWrite(subNetID, deviceID, 0xD008, WordBytes(group) + NewMemberTail()); }, showMessage);
}

bool ModifyTimerGroupName(quint8 subNetID, quint8 deviceID, quint16 oldGroup, quint16 newGroup)
{
    // The old number travels first and both are 16-bit words: renumbering group 1 to 300 sends 00
    // 01 01 2C. Both arguments have the same type, so swapping them in a call goes unnoticed by
    // the compiler.
    return RunTimerRequest("ModifyTimerGroupName", TimerNotConfirmedText(), [&] {
        return TimerWrite(subNetID, deviceID, 0xD018, WordBytes(oldGroup) + WordBytes(newGroup));
    });
}

bool DeleteTimerGroupName(quint8 subNetID, quint8 deviceID, quint16 group)
{
    return RunTimerRequest("DeleteTimerGroupName", TimerTimeOutText(),
                           [&] { return TimerWrite(subNetID, deviceID, 0xF71E, WordBytes(group)); });
}

bool ReadGroupRemark(quint8 subNetID, quint8 deviceID, quint16 group)
{
    return RunTimerRequest("ReadGroupRemark", TimerTimeOutText(),
                           [&] { return DeviceRequest(subNetID, deviceID, 0xD082, WordBytes(group)); });
}

bool ReadGroupMemberNew(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex)
{
    return RunTimerRequest("ReadGroupMemberNew", TimerTimeOutText(), [&] {
        TBusRequest request = DeviceRequest(subNetID, deviceID, 0xD086, WordBytes(group) + BytesOf({memberIndex}));
        // Without this reset, echoes left by an earlier read of the same member would already
        // satisfy IsReplied, and the wait would end before the new reply came.
        request.BeforeEachSend = [] {
            TimerReplyGroupNo = NoGroupEchoed;
            TimerReplyMemberNo = NoMemberEchoed;
        };
        // Both must match: the reply for another member (or the same member of another group) is not the one
        // asked for.
        request.IsReplied = [group, memberIndex] {
            return TimerReplyGroupNo == group && TimerReplyMemberNo == memberIndex;
        };
        return request;
    });
}

QByteArray DeleteGroupMemberPayload(quint16 group, quint8 memberIndex, const TTargetBytes& member,
                                    quint16 deviceType)
{
    // The three leading bytes are followed by 4 bytes for a packed member or 7 for a full one,
    // which gives the payload of 7 or 10 bytes.
    return WordBytes(group) + BytesOf({memberIndex}) + TimerMemberBytes(member, IsPackedMemberType(deviceType));
}

bool DeleteGroupMember(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex,
                       const TTargetBytes& member, quint16 deviceType, bool showMessage)
{
    return RunTimerRequest(
        "DeleteGroupMember", GetLanguageText("frmMainZanVelmora", "00982"),
        [&] {
            return TimerWrite(subNetID, deviceID, 0xD01C,
                              DeleteGroupMemberPayload(group, memberIndex, member, deviceType));
        },
        showMessage);
}

bool ReadTimerGroupMembers(quint8 subNetID, quint8 deviceID, quint16 group, quint16 deviceType)
{
    bool result = false;
    try {
        // The count has to come first, because it fills TimerGroupMemberCount, from which the
        // chunks below are worked out.
        result = ReadCountGroupMember(subNetID, deviceID, group);
        if (!result)
            return false;
        // Copied once, so the loop's end and the size of the last chunk rest on the same number
        // while further replies arrive.
        const int count = TimerGroupMemberCount;
        // The last chunk asks only for what is left. With 25 members a 101 is asked for 15 from 0
        // and 10 from 15; with 26 members another type is asked for 8 from 0, 8 and 16, then 2
        // from 24.
        const int chunk = IsPackedMemberType(deviceType) ? PackedChunk : FullChunk;
        // Chunk after chunk until the count is read: one reply carries no more than a chunk.
        for (int first = 0; first < count && result; first += chunk)
            result = ReadGroupMember(subNetID, deviceID, group, quint8(first), quint8(std::min(chunk, count - first)));
        return result;
    } catch (const std::exception&) {
        // An exception during the count leaves false here; one during a later chunk leaves true
        // from the step before it, although not every member was read.
        return result;
    }
}
