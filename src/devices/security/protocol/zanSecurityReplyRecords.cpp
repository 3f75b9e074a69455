// The handlers of the security module's settings replies: acknowledgements, the 3055 editor's records, the newer
// editor's records and targets, bypass entries and the raw frames of the daylight-saving and remark reads.
#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/protocol/zanSecurityReplyFrame.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

namespace {

// Bytes of a reply copied to the start of RecBuf, the rest of it zeroed.
void CopyPayloadToRecBuf(const TSecurityReply& r, int from, int count)
{
    RecBuf.fill(0);
    for (int i = 0; i < count; ++i)
        RecBuf[std::size_t(i)] = r.P(from + i);
}

// Status 0xF8 stores and marks; anything else is a refusal.
template <typename TStore>
void DoneOrFail(const TSecurityReply& r, int last, TStore store)
{
    if (!r.IsDone()) {
        r.Fail();
        return;
    }
    if (!r.Has(last))
        return;
    store();
    r.Mark();
}

// 0x010F and 0x0113: stored and marked only for the area asked; the 3055's record, or the newer module's bytes in
// RecBuf, where byte 0 is the area.
void ShowAreaTimes(const TSecurityReply& r, int olderLast, int newerLast, auto& olderRecord)
{
    if (r.IsOlderModule()) {
        if (!r.Has(olderLast) || r.P(1) != SecurityAreaNo)
            return;
        r.CopyInto(olderRecord, 0, olderLast + 1);
    } else {
        if (!r.Has(newerLast) || r.P(0) != NewSecuAreaNo)
            return;
        CopyPayloadToRecBuf(r, 0, newerLast + 1);
    }
    r.Mark();
}

} // namespace

// A write acknowledgement: 0xF8 echoing the request's area marks; anything else is a refusal.
void AcknowledgeAreaWrite(const TSecurityReply& r)
{
    if (r.IsDone() && r.AreaMatches())
        r.Mark();
    else
        r.Fail();
}

// 0x0107: the 37-byte area record; a refusal is not marked and the read times out.
void ShowSecurityAreaInfo(const TSecurityReply& r)
{
    if (!r.IsDone() || !r.Has(36))
        return;
    r.CopyInto(SecurityAreaInfo, 0, 37);
    r.Mark();
}

void ShowSecurityAutoTime(const TSecurityReply& r)
{
    ShowAreaTimes(r, 6, 5, SecurityAutoTime);
}

void ShowSecurityVacationTime(const TSecurityReply& r)
{
    ShowAreaTimes(r, 7, 8, SecurityVacationTime);
}

// 0x0115, 0xDA03, 0xDA07: the status, and payload byte 1 kept for the editors (a history clear's progress).
void AcknowledgeWithReplyByte(const TSecurityReply& r)
{
    SecurityReplyByte = r.P(1);
    if (r.IsRefused())
        r.Fail();
    else if (r.IsDone())
        r.Mark();
}

// 0x0117 and 0xD21D: one target. The echoes always; the 3055's record, or the newer module's target for its area.
void ShowSecurityTarget(const TSecurityReply& r)
{
    if (!r.Has(3))
        return;
    ReplyEchoNo1 = r.P(1);
    ReplyEchoNo2 = r.P(2);
    ReplyEchoNo3 = r.P(3);
    if (!r.IsDone()) {
        r.Fail();
        return;
    }
    if (r.IsOlderModule()) {
        if (!r.Has(11))
            return;
        r.CopyInto(SecurityTargetInfo, 0, 12);
    } else if (r.P(1) == NewSecuAreaNo) {
        if (!r.Has(9))
            return;
        r.CopyInto(SecurityTargetBuffer, 0, 10);
    }
    r.Mark();
}

// 0xD21F: a 12-channel-style target write's echo.
void EchoTargetWrite(const TSecurityReply& r)
{
    if (r.IsRefused()) {
        r.Fail();
        return;
    }
    if (!r.IsDone() || !r.Has(3))
        return;
    ReplyEchoNo1 = r.P(1);
    ReplyEchoNo2 = r.P(2);
    ReplyEchoNo3 = r.P(3);
    r.Mark();
}

// 0x011B: ten advanced bytes.
void ShowSecurityAdvancedInfo(const TSecurityReply& r)
{
    DoneOrFail(r, 9, [&] { r.CopyInto(SecurityAdvancedInfo, 0, 10); });
}

// 0x0121: eleven bytes of the area asked, into the 3055's record or RecBuf.
void ShowSecurityAreaAdvanced(const TSecurityReply& r)
{
    if (!r.IsDone() || !r.Has(1) || r.P(1) != SecurityAreaNo) {
        r.Fail();
        return;
    }
    if (!r.Has(12))
        return;
    if (r.IsOlderModule())
        r.CopyInto(SecurityAdvancedInfo, 2, 11);
    else
        CopyPayloadToRecBuf(r, 2, 11);
    r.Mark();
}

// 0x012F: [status, area, entry, flag or four entry bytes]. Entry 0 is the auto-bypass flag; an entry beyond the
// table is dropped.
void ShowSecurityBypass(const TSecurityReply& r)
{
    if (!r.IsDone() || !r.AreaMatches() || !r.Has(3))
        return;
    const int entry = r.P(2);
    if (entry > SecurityBypassEntries || (entry > 0 && !r.Has(6)))
        return;
    SecurityBypass[2] = SecurityAreaNo;
    if (entry == 0) {
        SecurityBypass[1] = r.P(3);
    } else {
        const std::size_t first = 3 + 4 * std::size_t(entry - 1);
        for (std::size_t i = 0; i < 4; ++i)
            SecurityBypass[first + i] = r.P(3 + int(i));
    }
    r.Mark();
}

// 0x0133: [status, area, value, then four slots of six bytes: byte, number, hour, minute, hour, minute].
void ShowSecurityModeTimes(const TSecurityReply& r)
{
    if (!r.IsDone() || !r.Has(26) || r.P(1) != SecurityAreaNo)
        return;
    for (int j = 0; j < 4; ++j) {
        TAutoStruct& slot = SecurityModeTimes[std::size_t(j + 1)];
        const int at = 3 + 6 * j;
        slot.Byte = r.P(at);
        slot.Number = r.P(at + 1);
        slot.FirstText = QStringLiteral("%1:%2").arg(r.P(at + 2)).arg(r.P(at + 3));
        slot.SecondText = QStringLiteral("%1:%2").arg(r.P(at + 4)).arg(r.P(at + 5));
    }
    r.Mark();
}

// 0x0141: four mode bytes.
void ShowSecurityModeInfo(const TSecurityReply& r)
{
    DoneOrFail(r, 3, [&] { r.CopyInto(SecurityModeInfo, 0, 4); });
}

// 0x014B and 0x0279: a history clear's or password change's end; a refusal is told, and still ends the wait.
void AcknowledgePassword(const TSecurityReply& r)
{
    SecurityReplyByte = r.P(1);
    r.CopyFrameToRecBuf();   // the history clear tells done from refused by its status byte
    r.Mark();
    if (r.IsRefused())
        ShowMessageBox(GetLanguageText(QStringLiteral("frmModifyUserPassword"), QStringLiteral("03060")), QString());
}

// 0x014D: the whole frame when done; marked in every case.
void ShowSecurityFrame(const TSecurityReply& r)
{
    if (r.IsDone())
        r.CopyFrameToRecBuf();
    r.Mark();
}

// 0xDA05: the daylight-saving setting, the whole frame.
void ShowSecurityDaylightSaving(const TSecurityReply& r)
{
    DoneOrFail(r, 0, [&] { r.CopyFrameToRecBuf(); });
}

// 0x0249, 0x0251, 0x0255, 0x0259, 0x025D, 0x0265: 26 bytes of the newer editor's area into RecBuf.
void ShowNewSecurityRecord(const TSecurityReply& r)
{
    if (r.P(0) != NewSecuAreaNo || !r.Has(25))
        return;
    CopyPayloadToRecBuf(r, 0, 26);
    r.Mark();
}

// 0x024D, 0x0269, 0x026D, 0x0271: [area, item, target index, kind, sub-net, device, para1, para2, time (2)] into
// SecurityTargetBuffer bytes 2..11, only while the newer editor is open to take it.
void ShowNewSecurityListTarget(const TSecurityReply& r)
{
    if (!IsWindowOpen(NewSecurityFormName) || !r.Has(9))
        return;
    if (r.P(0) != NewSecuAreaNo) {
        r.Fail();
        return;
    }
    r.CopyInto(SecurityTargetBuffer, 0, 10, 2);
    r.Mark();
}

// 0x0261: [area, target index, kind, sub-net, device, para1, para2, time (2)] into bytes 3..11.
void ShowNewSecurityDialTarget(const TSecurityReply& r)
{
    if (r.P(0) != NewSecuAreaNo) {
        r.Fail();
        return;
    }
    if (!r.Has(8))
        return;
    r.CopyInto(SecurityTargetBuffer, 0, 9, 3);
    r.Mark();
}
