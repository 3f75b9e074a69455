/*
 * Builds and sends the read and write requests of the HAI and CM converters and unpacks the CM
 * settings a reply leaves behind. Each request puts its bytes together and hands them to
 * SendHaiCm, which sets CurObjNo where an item is given and waits in SendAndWaitReply. The bool
 * tells only how the wait ended. The values of a read are in the shared RecBuf, so a caller has to
 * take them out, for CM settings with CMSettingsFromRecBuf, before another reply replaces them.
 */
#include "devices/converter/eib/zanHaiCmRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

namespace {

constexpr int HaiRemarkFieldBytes = 20;
constexpr int CMSettingsPayloadBytes = 14;

bool SendHaiCm(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, const QString& caption,
               int item = -1)
{
    // Set before sending, because SendAndWaitReply returns only once the wait is over; without an
    // item CurObjNo keeps its earlier value.
    if (item >= 0)
        CurObjNo = quint16(item);
    return SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), op, false, QString(), caption, 0);
}

QByteArray ZeroFilledRemark(const QString& remark)
{
    // Starting from zeros is what zero-fills a short remark; the CM remarks go through RemarkField
    // instead.
    std::array<quint8, HaiRemarkFieldBytes> field{};
    DecomposeRemark2(remark, field, 0, HaiRemarkFieldBytes);
    // The length is passed explicitly, as without it the byte array would end at the first zero
    // byte.
    return QByteArray(reinterpret_cast<const char*>(field.data()), HaiRemarkFieldBytes);
}

QByteArray CMSettingsPayload(const TCMSettings& s)
{
    // All four option slots of a group are sent whatever its count says, which keeps CountB at
    // byte 9 and the total at 5 + 4 + 1 + 4 = 14.
    QByteArray payload = BytesOf({s.Number, quint8(s.Enabled ? 1 : 0), s.Address1, s.Address2, s.CountA});
    for (quint8 option : s.OptionsA)
        payload += char(option);
    payload += char(s.CountB);
    for (quint8 option : s.OptionsB)
        payload += char(option);
    return payload;
}

} // namespace

bool ReadHaiTarget(quint8 subNetID, quint8 deviceID, quint8 category, quint8 number, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x0238, BytesOf({category, number, 0}), caption, number);
}

bool ReadHaiButtons(quint8 subNetID, quint8 deviceID, quint8 unit, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x0238, BytesOf({HaiButtons, unit}), caption, unit);
}

bool ModifyHaiButtons(quint8 subNetID, quint8 deviceID, quint8 unit, const THaiButtons& buttons,
                      const QString& caption)
{
    // Two leading bytes and ten buttons of five bytes make 52. No item is passed to SendHaiCm, so
    // CurObjNo stays as it was.
    QByteArray payload = BytesOf({HaiButtons, unit});
    for (const THaiButton& b : buttons)
        payload += BytesOf({quint8(b.Broadcast ? 1 : 0), b.SubNetID, b.DeviceID, b.SwitchNo, 1});
    return SendHaiCm(subNetID, deviceID, 0x023A, payload, caption);
}

bool ReadHaiRemark(quint8 subNetID, quint8 deviceID, quint8 category, quint8 number, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x023C, BytesOf({category, number}), caption, number);
}

bool ReadHaiButtonRemark(quint8 subNetID, quint8 deviceID, quint8 unit, quint8 button, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x023C, BytesOf({HaiButtons, unit, button}), caption, unit);
}

bool ModifyHaiRemark(quint8 subNetID, quint8 deviceID, quint8 category, quint8 number, const QString& remark,
                     const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x023E, BytesOf({category, number}) + ZeroFilledRemark(remark), caption,
                     category);
}

bool ModifyHaiButtonRemark(quint8 subNetID, quint8 deviceID, quint8 unit, quint8 button, const QString& remark,
                           const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x023E, BytesOf({HaiButtons, unit, button}) + ZeroFilledRemark(remark),
                     caption, HaiButtons);
}

bool ReadCMSettings(quint8 subNetID, quint8 deviceID, quint8 number, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x0240, BytesOf({number}), caption, number);
}

bool ModifyCMSettings(quint8 subNetID, quint8 deviceID, const TCMSettings& settings, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x0242, CMSettingsPayload(settings), caption, settings.Number);
}

TCMSettings CMSettingsFromRecBuf()
{
    // Any nonzero byte 1 reads as enabled and is written back as 1.
    TCMSettings s{.Number = RecBuf[0], .Enabled = RecBuf[1] != 0, .Address1 = RecBuf[2], .Address2 = RecBuf[3],
                  .CountA = RecBuf[4], .CountB = RecBuf[9]};
    for (int k = 0; k < CMOptionsPerGroup; ++k) {
        s.OptionsA[std::size_t(k)] = RecBuf[std::size_t(5 + k)];
        s.OptionsB[std::size_t(k)] = RecBuf[std::size_t(10 + k)];
    }
    // The last index read is 10 + 3 = 13; the build stops if the group size changes without the
    // payload length.
    static_assert(CMSettingsPayloadBytes == 10 + CMOptionsPerGroup);
    return s;
}

bool ReadCMRemark(quint8 subNetID, quint8 deviceID, quint8 number, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x0244, BytesOf({number}), caption, number);
}

bool ModifyCMRemark(quint8 subNetID, quint8 deviceID, quint8 number, const QString& remark, const QString& caption)
{
    return SendHaiCm(subNetID, deviceID, 0x0246, BytesOf({number}) + RemarkField(remark), caption, number);
}
