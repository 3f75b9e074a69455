/*
 * Reads and writes a device's configuration, reads its version and sends raw frames. The
 * configuration functions choose among three frame forms by newProtocol and channelCount, and like
 * the version read they leave waiting and reporting to RunDeviceRequest. SendWithoutReply goes
 * straight to SendAddBuf and catches its own errors. Data shorter than the asked length throws
 * before anything is sent.
 */
#include "comm/requests/zanDeviceRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "comm/transport/zanSendAddBuf.h"

namespace {

constexpr int ChannelsOfOldZoneReply = 240;   // the new-protocol model that still answers the old way
constexpr quint16 KeyFunctionDialogContext = 19;

// The first `count` bytes of the data; throws when the caller gave fewer.
QByteArray Leading(const QByteArray& data, int count)
{
    // QByteArray::left would quietly return a shorter array, and the frame would go out short.
    // Surplus bytes are dropped: count 4 of 6 bytes gives the first 4.
    if (count < 0 || count > data.size())
        throw EZanError(QStringLiteral("%1 data bytes asked for, %2 given").arg(count).arg(data.size()));
    return data.left(count);
}

} // namespace

bool ReadDeviceConfig(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool newProtocol, int channelCount)
{
    return RunDeviceRequest(
        [&] {
            // Starts as the old-protocol read with an empty payload; the new protocol replaces
            // payload and operation code below.
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0x0004, contextCode);
            if (newProtocol) {
                request.Payload = BytesOf({0, 0});
                request.IsLong = true;
                if (channelCount == ChannelsOfOldZoneReply) {
                    request.Op = 0x100E;
                    // This model is asked with 0x100E but answers with the old protocol's 0x0005,
                    // so the expected reply has to be named.
                    request.ReplyOp = 0x0005;
                } else {
                    request.Op = 0x1100;
                }
            }
            // Stopping applies to context 19 alone; a stopped read then returns true from
            // RunDeviceRequest.
            request.StopOnCancelRead = contextCode == KeyFunctionDialogContext;
            return request;
        },
        {.Name = QStringLiteral("ReadDeviceConfig"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00924")),
         .MainCaption = false});
}

bool ModifyDeviceConfig(quint8 subNetID, quint8 deviceID, const QByteArray& data, quint8 zoneCount,
                        int channelCount, bool newProtocol)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request;
            if (!newProtocol) {
                // The old form repeats the address in the payload and sends exactly channelCount
                // data bytes: 6 channels make 3 + 6 = 9 bytes.
                request = DeviceRequest(subNetID, deviceID, 0x0006,
                                        BytesOf({subNetID, deviceID, zoneCount}) + Leading(data, channelCount));
            } else if (channelCount == ChannelsOfOldZoneReply) {
                // The data goes out whole here; zoneCount is not sent.
                request = DeviceRequest(subNetID, deviceID, 0x100F, data);
                request.ReplyOp = 0x0007;
            } else {
                // The length counts its own two bytes and the zone count as well: 512 data bytes
                // give 515, sent as 02 03. The most that fits is 65532 data bytes.
                const int n = int(data.size()) + 3;
                if (n > 0xFFFF)
                    throw EZanError(QStringLiteral("%1 data bytes do not fit one frame").arg(data.size()));
                request = DeviceRequest(subNetID, deviceID, 0x1102,
                                        BytesOf({quint8(n >> 8), quint8(n & 0xFF), zoneCount}) + data);
            }
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QStringLiteral("ModifyDeviceConfig"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00961"))});
}

bool ReadDeviceVersion(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xEFFD, contextCode);
            request.StopOnReplyFail = true;
            // The version is a 22-byte text: an answer of the status 0xF5 alone is the device's refusal.
            request.RefusalEcho = QByteArray();
            return request;
        },
        {.Name = QString(), .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"))});
}

bool SendWithoutReply(quint8 subNetID, quint8 deviceID, quint16 op, int length, const QByteArray& payload,
                      bool isLong)
{
    try {
        // Cut before the shared state is touched, so a payload that is too short changes nothing
        // and sends nothing.
        const QByteArray bytes = Leading(payload, length);
        // A raw send never takes over the reply state of a request that is waiting.
        if (!IsRequestPending()) {
            CurContextCode = 0;
            CurSubNetID = subNetID;
            CurDeviceID = deviceID;
        }
        // The frame goes out whether or not another request is waiting; true means that the send
        // raised no error, not that the device took it.
        SendAddBuf(bytes, op, subNetID, deviceID, isLong);
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.SendWithoutReply)"));
        return false;
    }
}
