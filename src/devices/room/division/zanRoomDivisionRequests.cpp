#include "devices/room/division/zanRoomDivisionRequests.h"

#include "comm/zanDeviceRequestForm.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanReplyState.h"

QByteArray DivisionKeyMemberPayload(const TDivisionKeyMember& m)
{
    const int seconds = m.Minutes * 60 + m.Seconds;
    QByteArray payload;
    if (m.DeviceType == DivisionCombinationType)
        payload.append(char(m.Selector));
    for (const quint8 byte : {m.Key, m.ObjectNo, m.Kind, m.SubNetID, m.DeviceID, m.First, m.Second})
        payload.append(char(byte));
    payload.append(char((seconds >> 8) & 0xFF));
    payload.append(char(seconds & 0xFF));
    return payload;
}

bool ModifyDivisionKeyMember(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member)
{
    const quint16 op = member.DeviceType == DivisionCombinationType ? 0xE46A : 0xE21A;
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, op, DivisionKeyMemberPayload(member));
            request.BeforeEachSend = [member] {
                CurObjNo = member.Key;
                CurSubObjNo = member.ObjectNo;
            };
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false});
}
