/*
 * Builds the scene and sequence requests and passes each to RunDeviceRequest as a lambda that
 * makes the frame, plus its options. PreviewQue is the exception: it hands its bytes straight to
 * SendAddBuf and waits for nothing. The layout is decided inside each builder, where newProtocol
 * widens the scene number to two bytes and a channel count of QueBigChannelMax selects other
 * operation codes. The remark and scene writes leave ExceptionIsSuccess unset, while the other
 * waiting requests set it.
 */
#include "devices/dimmer/protocol/zanQueRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/text/zanError.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "comm/transport/zanSendAddBuf.h"

bool ReadSeriesLeftCountRoom(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    // The context code goes along with the request here, unlike in the other requests of this
    // group, so the reply can be matched to the dialog that asked.
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xF070, contextCode); },
        {.Name = QStringLiteral("ReadSeriesLeftCountRoom"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00932")),
         .ExceptionIsSuccess = true});
}

bool ResumeSeries(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, bool showMessage)
{
    return RunDeviceRequest(
        [&] { return DeviceRequest(subNetID, deviceID, 0xF06E, BytesOf({zone, sequence})); },
        {.Name = QStringLiteral("ResumeSeries"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00936"))
                                    : QString(),
         .ExceptionIsSuccess = true});
}

bool PreviewQue(quint8 subNetID, quint8 deviceID, const QByteArray& levels, bool newProtocol, int channelCount)
{
    try {
        // The old layout is tested first, so channelCount has no effect on it; with the new layout
        // only a count of exactly QueBigChannelMax leads to 0x1120.
        const quint16 op = !newProtocol ? 0xF074 : channelCount == QueBigChannelMax ? 0x1120 : 0x100C;
        // A preview sent while another request waits leaves that request's expected source alone.
        if (!IsRequestPending()) {
            // These two globals name the module whose replies are expected. Overwriting them
            // during another request's wait would make that request miss its own reply, hence the
            // pending check around them.
            CurSubNetID = subNetID;
            CurDeviceID = deviceID;
        }
        // The last argument follows the layout: new-layout previews go out as a long frame,
        // old-layout ones as a normal frame.
        SendAddBuf(levels, op, subNetID, deviceID, newProtocol);
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.PreviewQue)"));
        return true;
    }
}

bool EndPreviewQue(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, bool showMessage,
                   bool newProtocol, int channelCount)
{
    return RunDeviceRequest(
        [&] {
            // The old layout has room for one scene byte and uses 0xF076 for every model, so the
            // channel count is looked at only after this return.
            if (!newProtocol)
                return DeviceRequest(subNetID, deviceID, 0xF076, BytesOf({zone, quint8(scene & 0xFF)}));
            const quint16 op = channelCount == QueBigChannelMax ? 0x1122 : 0xF076;
            // Scene 300 travels as 01 2C after the zone byte.
            return DeviceRequest(subNetID, deviceID, op, BytesOf({zone}) + WordBytes(scene));
        },
        {.Name = QStringLiteral("EndPreviewQue"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00950"))
                                    : QString(),
         .ExceptionIsSuccess = true});
}

bool ModifyQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint16 scene, const QString& remark,
                     bool newProtocol)
{
    return RunDeviceRequest(
        [&] {
            // The same scene bytes serve twice below, in the payload and in the prefix handed to
            // RefusableWrite, so both must keep the layout's width: two bytes in the new one, one
            // in the old.
            const QByteArray sceneBytes = newProtocol ? WordBytes(scene) : BytesOf({quint8(scene & 0xFF)});
            return RefusableWrite(
                DeviceRequest(subNetID, deviceID, 0xF026, BytesOf({zone}) + sceneBytes + RemarkField(remark)),
                BytesOf({zone}) + sceneBytes, TStatusPlace::Open);
        },
        {.Name = QStringLiteral("ModifyQueRemark"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00968"))});
}

bool ModifyQueOfZone(quint8 subNetID, quint8 deviceID, int channelCount, quint8 zone, quint16 scene,
                     quint8 minutes, quint8 seconds, const QByteArray& levels, bool newProtocol, quint8 tenths)
{
    return RunDeviceRequest(
        [&] {
            if (!newProtocol) {
                // The cut and the padding below both take this count as a length, so a negative
                // one is stopped first. The throw happens inside the builder and thus reaches
                // RunDeviceRequest's error handling, which makes the write fail.
                if (channelCount < 0)
                    throw EZanError(QStringLiteral("%1 levels asked for").arg(channelCount));
                // The zone's levels lead; the places after them up to the channel count carry 0.
                const quint16 time = quint16(minutes * 60 + seconds);
                // The time is in whole seconds and tenths are dropped: 1:05.3 is sent as 65, bytes
                // 00 41. With 4 levels and a channel count of 6, left() keeps all 4 and
                // leftJustified adds two zero bytes; with 8 levels, the last two are cut.
                return StopOnRefusal(DeviceRequest(subNetID, deviceID, 0x0008,
                                                   BytesOf({zone, quint8(scene & 0xFF)}) + WordBytes(time)
                                                       + levels.left(channelCount).leftJustified(channelCount, '\0')));
            }
            // The new layout counts in tenths: 1:05.3 gives 600 + 50 + 3 = 653, bytes 02 8D.
            const quint16 tenthsOfSecond = quint16(minutes * 600 + seconds * 10 + tenths);
            // Five bytes precede the levels (zone 1, scene 2, time 2), so 48 levels make a body of
            // 53 and a leading count of 00 35. The count has only two bytes, which is why a larger
            // body is refused instead of being sent with a wrapped length.
            const QByteArray body = BytesOf({zone}) + WordBytes(scene) + WordBytes(tenthsOfSecond) + levels;
            // The count is that of the bytes after it: the payload length less its own two bytes.
            if (body.size() > 0xFFFF)
                throw EZanError(QStringLiteral("%1 level bytes do not fit one frame").arg(levels.size()));
            const bool is512 = channelCount == QueBigChannelMax;
            TBusRequest request = DeviceRequest(subNetID, deviceID, is512 ? 0x111A : 0x1001,
                                                WordBytes(quint16(body.size())) + body);
            request.IsLong = true;
            // The reply code is set by hand because the 0x1001 write is confirmed with 0x0009, the
            // same code that confirms the old layout's write, and not with a neighbour of its own
            // code.
            request.ReplyOp = is512 ? 0x111B : 0x0009;
            request.StopOnReplyFail = true;   // the scene's confirmation flags a refusal (0xF5)
            return request;
        },
        {.Name = QStringLiteral("ModifyQueOfZone"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00980"))});
}
