/*
 * Runs the requests about a controller's groups by handing RunLogicRequest an operation code, a
 * callable that builds the payload, an error tag and the echo the answer must carry. The two
 * remark functions have a second stage: once the request has succeeded they store the remark in
 * the cache, and the cache's result becomes their own. The two member functions end with the
 * request itself.
 */
#include "devices/logic/protocol/zanLogicGroupRequests.h"

#include "comm/frames/zanFrame.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicRawReply.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "devices/logic/protocol/zanLogicRequest.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"

namespace {

// Called from within the payload callable, so a bad number is refused while RunLogicRequest is
// building the request, before there is a payload to send.
quint8 CheckedMember(quint8 memberNo)
{
    if (memberNo < 1 || memberNo > LogicGroupMemberSlots)
        RefuseLogicRequest(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09110")).arg(memberNo));
    return memberNo;
}

} // namespace

QByteArray LogicGroupRemarkPayload(quint16 groupNo, const QString& remark)
{
    return WordBytes(groupNo) + LogicRemarkField(remark);
}

bool ModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark)
{
    const bool written = RunLogicRequest(subNetID, deviceID, 0xDA32,
                                         [&] { return LogicGroupRemarkPayload(groupNo, remark); },
                                         "(ModifyLogicGroupRemark)", EchoLogicObj(groupNo));
    // Success alone does not prove that an answer came, since a request cut short by closing also
    // reports true. The flag is therefore tested again before the cache is touched.
    if (written && !IsAppClosing)
        return CacheLogicRemark(SetLogicRemarkInCache, TLogicRemarkCache::Groups, groupNo, remark,
                                "(ModifyLogicGroupRemark)");
    return written;
}

bool zanReadLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo)
{
    const bool read = RunLogicRequest(subNetID, deviceID, 0xDA30, [groupNo] { return WordBytes(groupNo); },
                                      "(zanReadLogicGroupRemark)", EchoLogicObj(groupNo));
    // LogicReplyText holds this group's remark only after a real answer; on closing it could be
    // text left by something else, so it must not reach the cache.
    if (read && !IsAppClosing)
        return CacheLogicRemark(RenewLogicRemarkInCache, TLogicRemarkCache::Groups, groupNo, LogicReplyText,
                                "(zanReadLogicGroupRemark)");
    return read;
}

QByteArray LogicControlledMemberPayload(quint16 groupNo, quint8 memberNo, const TTargetBytes& t)
{
    // Both branches give two bytes, so the payload length does not depend on the kind. With Third
    // 2 and Fourth 5, kind 12 sends 2, 5, while another kind sends 2 x 60 + 5 = 125 as 0, 125.
    const QByteArray time = LogicMemberHasTwoTimeBytes(t.Kind) ? BytesOf({t.Third, t.Fourth})
                                                               : WordBytes(quint16(t.Third * 60 + t.Fourth));
    return WordBytes(groupNo) + BytesOf({memberNo, t.Kind, t.SubNetID, t.DeviceID, t.First, t.Second}) + time;
}

bool ModifyLogicControlledMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                 const TTargetBytes& target)
{
    // The target editor saves members row by row: a refused row stops the save at once.
    return RunLogicRequest(subNetID, deviceID,
                           {.Op = 0xDA1E,
                            .Payload = [&] { return LogicControlledMemberPayload(groupNo, memberNo, target); },
                            .ErrorTag = "(ModifyLogicControlledMember)",
                            .Echo = EchoLogicObjAndSub(groupNo, memberNo)});
}

bool zanReadLogicControlledGroupMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                       quint8 raw)
{
    // Must stay a named local: it lives until the request below has returned, whereas an unnamed
    // temporary would end at this line, before the reply is read.
    const TLogicRawReplyScope rawScope(raw);
    return RunLogicRequest(
        subNetID, deviceID, 0xDA1C, [=] { return WordBytes(groupNo) + BytesOf({CheckedMember(memberNo)}); },
        "(zanReadLogicControlledGroupMember)", EchoLogicObjAndSub(groupNo, memberNo));
}

// Kinds whose two time bytes are a count and a value of their own, not a run time.
bool LogicMemberHasTwoTimeBytes(quint8 kind)
{
    return kind == 12 || kind == 16;
}
