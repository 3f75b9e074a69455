/*
 * Writes the remark of a single key, to panels with 0xE006 and to IR receivers with 0xD93C. Both
 * build their payload in a function handed to RunDeviceRequest and share the time-out text and
 * error tag.
 */
#include "comm/requests/zanKeyRemarkRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"

namespace {

constexpr int PanelRemarkTryMs = 500;   // panels answer at once; a silent one should not hold the dialog long

QString GiveUpText()
{
    return GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00971"));
}

const QString RemarkErrorTag = QStringLiteral("(TfrmMain.ModifyChnsRemark)");

} // namespace

bool ModifyPanelKeyRemark(quint8 subNetID, quint8 deviceID, quint8 key, quint8 remoteIndex, bool withRemoteIndex,
                          const QString& remark)
{
    return RunDeviceRequest(
        [&] {
            // With key 3 and remote index 2 the payload is 3, the 20 remark bytes, then 2; without
            // the index it ends after 21 bytes.
            QByteArray payload = BytesOf({key}) + RemarkField(remark);
            if (withRemoteIndex)
                payload.append(char(remoteIndex));
            // The key is passed as the echo, so an answer that names another key beside its status
            // is not taken for this write's.
            TBusRequest request = RefusableWrite(DeviceRequest(subNetID, deviceID, 0xE006, payload), BytesOf({key}),
                                                 TStatusPlace::Open);
            request.TimeoutMs = PanelRemarkTryMs;
            return request;
        },
        {.Name = QStringLiteral("ModifyPanelKeyRemark"), .TimeoutText = GiveUpText(), .ErrorTag = RemarkErrorTag});
}

bool ModifyRemote305KeyRemark(quint8 subNetID, quint8 deviceID, quint8 keyIndex, const QString& remark)
{
    return RunDeviceRequest(
        [&] {
            // The echo is the key index as sent, counted from 0, so it must stay the same byte as
            // the payload's first.
            return RefusableWrite(DeviceRequest(subNetID, deviceID, 0xD93C, BytesOf({keyIndex}) + RemarkField(remark)),
                                  BytesOf({keyIndex}), TStatusPlace::Open);
        },
        {.Name = QStringLiteral("ModifyRemote305KeyRemark"), .TimeoutText = GiveUpText(),
         .ErrorTag = RemarkErrorTag});
}
