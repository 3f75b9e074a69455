/*
 * Builds and sends the remark of a controlled group, matches the answer and keeps a local copy.
 * The sender and the reply entry share CurObjNo: the request sets it, and the entry compares the
 * answer with it.
 */
#include "devices/logic/zanLogicGroupRequests.h"

#include "comm/zanDeviceRequestForm.h"
#include "comm/zanFrame.h"
#include "comm/zanWriteConfirmation.h"
#include "foundation/zanConvert.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanProfileIni.h"
#include "foundation/zanProgramDir.h"
#include "foundation/zanPublicVariant.h"

namespace {

constexpr int RemarkBytes = 20;

void CacheGroupRemark(quint16 groupNo, const QString& remark)
{
    TProfileIni cache(UserFilePath(UserFile::LogicGroupRemarks));
    cache.WriteString(QStringLiteral("REMARK%1").arg(groupNo), QStringLiteral("REMARK"), remark);
}

} // namespace

QByteArray LogicGroupRemarkPayload(quint16 groupNo, const QString& remark)
{
    QByteArray payload;
    // High byte first: group 300 goes out as 1, 44.
    payload.append(char(groupNo >> 8));
    payload.append(char(groupNo & 0xFF));
    QByteArray text = BusBytesFitting(remark.trimmed(), RemarkBytes);
    // The text is already limited to RemarkBytes, so the fill length cannot go negative; a full
    // text gets no zeros.
    text.append(QByteArray(RemarkBytes - text.size(), '\0'));
    return payload + text;
}

bool ModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark)
{
    const bool written = RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xDA32, LogicGroupRemarkPayload(groupNo, remark));
            // Set again for each try, so that a retry still waits for its own group if the global
            // has changed meanwhile.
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

void ReceiveUDPOfLogic(const QByteArray& frame, quint16 op, quint16)
{
    // An answer that names another group does not confirm the write.
    if (op == 0xDA33)
        ConfirmWrite(frame, op, [](const TFrameView& f) { return f.WordAt(10) == CurObjNo; });
}
