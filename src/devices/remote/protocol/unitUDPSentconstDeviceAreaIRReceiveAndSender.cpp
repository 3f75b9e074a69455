#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"

#include "comm/frames/zanTargetBytes.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/remote/protocol/zanRemoteDeviceTypes.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr int SettingsRecordBytes = 9;

// [0, logic function from 0, half, the half's 10 text bytes]
QByteArray LogicRemarkHalf(quint8 half)
{
    if (half > 1)
        throw EZanError(QStringLiteral("A logic remark has no half %1").arg(half));
    QByteArray payload = BytesOf({0, quint8(CurLogicNo - 1), half});
    const std::size_t first = LogicRemarkTextStart + std::size_t(half) * RemoteRemarkHalfBytes;
    for (std::size_t i = first; i < first + RemoteRemarkHalfBytes; ++i)
        payload += char(LogicRemarkBuf[i]);
    return payload;
}

} // namespace

bool ReadSensorBlockObjectInfoD814(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 sensorType,
                                   quint8 block, quint8 target, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] {
            const QByteArray payload =
                HasShortTargetRecord(deviceType) ? BytesOf({block, target}) : BytesOf({sensorType, block, target});
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xD814, contextCode, payload);
            request.BeforeEachSend = [=] {
                CurObjNo = block;
                CurSubObjNo = target;
            };
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false,
         .ClosingIsSuccess = false,
         .ErrorTag = QStringLiteral("(TfrmMain.ReadSensorBlockObjectInfo)")});
}

bool ModifyRemoteRemark(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark, quint16 deviceType)
{
    return RunDeviceRequest(
        [&] {
            if (HasWholeRemoteRemark(deviceType)) {
                // The device's status follows the item it repeats; a refusal ends the write at once.
                TBusRequest whole = DeviceRequest(subNetID, deviceID, 0xDB08, RemarkField(remark) + char(item));
                whole.StopOnReplyFail = true;
                return whole;
            }
            const QByteArray half = LogicRemarkHalf(item);
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xD988, half);
            // The device repeats [0, function, half] and then says done or refused: a refused half is a failure
            // at once, so that nothing after it is written.
            request.RefusalEcho = half.left(3);
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00989")),
         .ResetAfter = false,
         .ErrorTag = QStringLiteral("(TfrmMain.ModifyDeviceRemark)")});
}

bool Remote305InTotalDB04(quint8 subNetID, quint8 deviceID, const QByteArray& bytes)
{
    return RunDeviceRequest(
        [&] {
            if (bytes.size() < SettingsRecordBytes)
                throw EZanError(QStringLiteral("The settings record has %1 bytes where %2 are due")
                                    .arg(bytes.size())
                                    .arg(SettingsRecordBytes));
            // The device repeats the record's item before its status. The security sensors' reply unit takes
            // only a whole record, so their refusal is read here: it ends the write at once on every device.
            const QByteArray record = bytes.left(SettingsRecordBytes);
            TBusRequest request = RefusableWrite(DeviceRequest(subNetID, deviceID, 0xDB04, record), record.left(1));
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849")),
         .ErrorTag = QStringLiteral("(TfrmsetRemote305InTotal)")});
}
