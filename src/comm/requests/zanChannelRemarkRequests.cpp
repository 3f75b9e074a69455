#include "comm/requests/zanChannelRemarkRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

bool ModifyChnsRemark(quint8 subNetID, quint8 deviceID, quint16 channel, const QString& remark, bool twoByteChannel)
{
    return RunDeviceRequest(
        [&] {
            const QByteArray number = twoByteChannel ? WordBytes(channel) : BytesOf({quint8(channel)});
            // The dimmer's reply unit reads the channel first, its status behind it; the curtain controllers' unit
            // and the load output test take the answer whatever it holds, so there the status may also come first.
            // 0xF5 beside the channel, or alone, is a refusal, whatever step takes the answer as done.
            TBusRequest request = RefusableWrite(
                DeviceRequest(subNetID, deviceID, 0xF010, number + RemarkField(remark)), number, TStatusPlace::Open);
            request.BeforeEachSend = [channel] {
                CurObjNo = channel;
                CurChnsNo = channel;
            };
            return request;
        },
        {.Name = QStringLiteral("ModifyChnsRemark"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00970"))});
}

TBusRequest ChnsRemarkReadRequest(quint8 subNetID, quint8 deviceID, quint16 channel, quint16 contextCode,
                                  bool twoByteChannel)
{
    const QByteArray number = twoByteChannel ? WordBytes(channel) : BytesOf({quint8(channel & 0xFF)});
    TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xF00E, contextCode, number);
    request.BeforeEachSend = [channel] { CurChnsNo = channel; };
    request.IsReplied = [channel] { return QueReplyChnsNo == channel; };
    return request;
}

bool ReadCurtainChnsRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] { return ChnsRemarkReadRequest(subNetID, deviceID, channel, contextCode, false); },
        {.Name = QStringLiteral("ReadCurtainChnsRemark"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00927"))});
}
