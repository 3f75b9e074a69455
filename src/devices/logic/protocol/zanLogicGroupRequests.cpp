#include "devices/logic/protocol/zanLogicGroupRequests.h"

#include "comm/zanDeviceRequestForm.h"
#include "comm/zanFrame.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanProfileIni.h"
#include "foundation/zanProgramDir.h"
#include "foundation/zanProgramState.h"
#include "foundation/zanReplyState.h"

namespace {

// Kinds whose two time bytes are a count and a value of their own, not a run time.
bool HasTwoTimeBytes(quint8 kind)
{
    return kind == 12 || kind == 16;
}

void CacheGroupRemark(quint16 groupNo, const QString& remark)
{
    TProfileIni cache(UserFilePath(UserFile::LogicGroupRemarks));
    cache.WriteString(QStringLiteral("REMARK%1").arg(groupNo), QStringLiteral("REMARK"), remark);
}

} // namespace

QByteArray LogicGroupRemarkPayload(quint16 groupNo, const QString& remark)
{
    return WordBytes(groupNo) + LogicRemarkField(remark);
}

bool ModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark)
{
    const bool written = RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xDA32, LogicGroupRemarkPayload(groupNo, remark));
            request.BeforeEachSend = [groupNo] { CurObjNo = groupNo; };
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false,
         .ErrorTag = QStringLiteral("(ModifyLogicGroupRemark)")});
    if (written && !IsAppClosing)
        CacheGroupRemark(groupNo, remark);
    return written;
}

QByteArray LogicControlledMemberPayload(quint16 groupNo, quint8 memberNo, const TTargetBytes& t)
{
    const QByteArray time = HasTwoTimeBytes(t.Kind) ? BytesOf({t.Third, t.Fourth})
                                                    : WordBytes(quint16(t.Third * 60 + t.Fourth));
    return WordBytes(groupNo) + BytesOf({memberNo, t.Kind, t.SubNetID, t.DeviceID, t.First, t.Second}) + time;
}

bool ModifyLogicControlledMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                 const TTargetBytes& target)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xDA1E,
                                                LogicControlledMemberPayload(groupNo, memberNo, target));
            request.BeforeEachSend = [groupNo, memberNo] {
                CurObjNo = groupNo;
                CurSubObjNo = memberNo;
            };
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false,
         .ErrorTag = QStringLiteral("(ModifyLogicControlledMember)")});
}
