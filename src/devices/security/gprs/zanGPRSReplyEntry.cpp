/*
 * Turns a reply frame from the GPRS module into cached records, editor updates and the code that
 * ends a request's wait. ReceiveUDPOfGPRS checks the sender and the frame form, copies out the
 * body, then either settles a plain write acknowledgement or hands the body to the handler for its
 * op code. Length and index are checked before Mark, so a dropped frame leaves LastReplyCommand
 * and the caches as they were. RecBuf holds the raw bytes of control groups and reports, while
 * values that only the window shows go straight to the editor.
 */
#include "devices/security/gprs/zanGPRSReplyEntry.h"

#include "comm/frames/zanFrame.h"
#include "devices/security/gprs/zanGPRSFields.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>
#include <vector>

namespace {

constexpr quint8 GPRSRefused = 0xF5;
constexpr int GroupReplyBytes = GPRSGroupRecordSize + 2;   // RecBuf keeps the two bytes after the record too
// Index of the last byte read from the centre-and-time reply, so a body needs at least 24 bytes.
constexpr int CentreReplyLast = 23;

// A reply's bytes as the handlers read them: the data bytes of a long frame (behind its two count bytes), or the
// payload of a short one.
std::vector<quint8> BodyOf(const TFrameView& view)
{
    std::vector<quint8> body;
    for (int i = view.FirstDataByte(); i < view.PayloadLength(); ++i)
        body.push_back(view.Payload(i));
    return body;
}

void Mark(quint16 op)
{
    LastReplyCommand = op;
}

// Null when no editor is open. The reply still counts then, because it is marked before the editor
// is looked up; only the display is skipped.
IGPRSEditorLink* OpenEditor()
{
    return FindOpenWindowAs<IGPRSEditorLink>(GPRSFormName);
}

void TakeControlGroup(const std::vector<quint8>& d)
{
    // The size test stands first so that d[0] is read only from a body that has it.
    if (d.size() < std::size_t(GPRSGroupRecordSize) || d[0] >= GPRSControlGroups)
        return;
    Mark(0xC018);
    // Cleared first so that nothing of an earlier record stays behind: a body of exactly 871 bytes
    // leaves the two extra bytes at 0.
    RecBuf.fill(0);
    std::copy_n(d.begin(), std::min(d.size(), std::size_t(GroupReplyBytes)), RecBuf.begin());
    PhoneGroups[d[0]] = DecodePhoneGroup(std::span(d).first(std::size_t(GPRSGroupRecordSize)));
}

// PhoneInfos keeps the size its reader gave it: a late reply meant for another list fills only what fits.
void TakePhoneInfos(quint16 op, const std::vector<TPhoneInfo>& entries)
{
    Mark(op);
    // With 20 decoded entries and a cache of 12, the first 12 are stored; with 12 entries and a
    // cache of 20, the last 8 keep their old content.
    std::copy_n(entries.begin(), std::min(entries.size(), PhoneInfos.size()), PhoneInfos.begin());
}

void TakeSimpleBlock(quint16 op, const std::vector<quint8>& d, int size)
{
    if (d.size() < std::size_t(size))
        return;
    const std::span<const quint8> block = std::span(d).first(std::size_t(size));
    TakePhoneInfos(op, DecodeSimplePhones(block));
    IGPRSEditorLink* editor = OpenEditor();
    if (!editor)
        return;
    // Only the control form ends in single characters: bytes 432 to 437 of its 438.
    if (op == 0xC01E) {
        std::array<QChar, 6> chars;
        for (int i = 0; i < 6; ++i)
            chars[std::size_t(i)] = QChar::fromLatin1(char(d[std::size_t(432 + i)]));
        editor->ShowGPRSFirstChars(chars);
    } else {
        editor->ShowGPRSQueryWords(DecodeSimpleQueryWords(block));
    }
}

void TakeCentreAndTime(const std::vector<quint8>& p)
{
    if (p.size() <= std::size_t(CentreReplyLast))
        return;
    Mark(0xC04F);
    IGPRSEditorLink* editor = OpenEditor();
    if (!editor)
        return;
    // Shown before the date is judged, so an unusable date does not hide the centre.
    editor->ShowGPRSMessageCentre(ReadGPRSCode(p, 0, 16));
    int month = p[18];
    int day = p[19];
    // One value out of range replaces both: month 13, day 5 becomes 1 December. Month 0, day 0 or
    // 30 February pass this test and are stopped by isValid below, and then no time is shown
    // either.
    if (month > 12 || day > 31) {
        month = 12;
        day = 1;
    }
    const QDate date(2000 + p[17], month, day);
    if (!date.isValid())
        return;
    // Each time part falls back alone: 25:10:70 is shown as 0:10:0.
    editor->ShowGPRSDateTime({.Date = date,
                              .Hour = p[21] > 23 ? 0 : p[21],
                              .Minute = p[22] > 59 ? 0 : p[22],
                              .Second = p[23] > 59 ? 0 : p[23]});
}

// Parts 0 and 1 only fill RecBuf; part 2 completes the record, which then goes to its report group.
void TakeReportPart(const std::vector<quint8>& d)
{
    if (d.size() < std::size_t(2 + GPRSReportPartSize) || d[1] != GPRSReplyByte || d[1] >= GPRSReportParts ||
        d[0] >= GPRSReportGroups)
        return;
    Mark(0xC061);
    // The parts start at 0, 598 and 1196; the bound on d[1] above keeps the copy inside the 1794
    // bytes of the record.
    const std::size_t at = std::size_t(GPRSReportPartSize) * d[1];
    std::copy_n(d.begin() + 2, GPRSReportPartSize, RecBuf.begin() + std::ptrdiff_t(at));
    // Decodes all of the record from RecBuf, so parts 0 and 1 of the same report must have come
    // first, with no control group reply in between, since that clears the buffer.
    if (d[1] == GPRSReportParts - 1)
        PhoneReports[d[0]] = DecodePhoneReport(std::span(RecBuf).first(std::size_t(GPRSReportRecordSize)));
}

void TakeList(quint16 op, const std::vector<quint8>& d, int size,
              std::vector<TPhoneInfo> (*decode)(std::span<const quint8>))
{
    if (d.size() >= std::size_t(size))
        TakePhoneInfos(op, decode(std::span(d).first(std::size_t(size))));
}

// Each code is that of a write request plus one: 0xC019 is answered by 0xC01A. The report-part
// write (0xC063) is handled apart because its reply must also echo the part.
bool IsPlainWriteAck(quint16 op)
{
    switch (op) {
    case 0xC01A: case 0xC01C: case 0xC021: case 0xC025: case 0xC041:
    case 0xC04D: case 0xC067: case 0xC06F: case 0xC075: case 0xC087:
        return true;
    default:
        return false;
    }
}

// The form of the reply does not follow that of the request: 0xC064 goes out short, but its answer
// 0xC065 must be long.
bool IsLongReply(quint16 op)
{
    switch (op) {
    case 0xC018: case 0xC01E: case 0xC023: case 0xC061: case 0xC065: case 0xC06D:
        return true;
    default:
        return false;
    }
}

} // namespace

void ReceiveUDPOfGPRS(const QByteArray& frame, quint16 op, quint16)
{
    const TFrameView view(frame);
    if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
        return;
    if (IsLongReply(op) != view.IsLong())
        return;
    const std::vector<quint8> body = BodyOf(view);
    if (IsPlainWriteAck(op)) {
        // The module answers a write it will not take with 0xF5; that ends the wait as a refusal.
        if (!body.empty() && body[0] == GPRSRefused)
            IsReplyFail = true;
        else
            Mark(op);
        return;
    }
    switch (op) {
    case 0xC063:
        if (body.size() > 1 && body[1] == GPRSReplyByte)
            Mark(op);
        break;
    case 0xC018: TakeControlGroup(body); break;
    case 0xC01E: TakeSimpleBlock(op, body, GPRSSimpleControlSize); break;
    case 0xC023: TakeSimpleBlock(op, body, GPRSSimpleQuerySize); break;
    case 0xC04F: TakeCentreAndTime(body); break;
    case 0xC061: TakeReportPart(body); break;
    case 0xC065: TakeList(op, body, GPRSTransferListSize, DecodeTransferNumbers); break;
    case 0xC06D: TakeList(op, body, GPRSTempListSize, DecodeTempNumbers); break;
    case 0xC073:
        if (body.size() >= 6) {
            Mark(op);
            if (IGPRSEditorLink* editor = OpenEditor())
                editor->ShowGPRSAreaCode(ReadGPRSCode(body, 0, 6));
        }
        break;
    case 0xC085:
        // Both flags share the first byte: 0xC0 shows both set, 0x40 only the broadcast flag.
        if (!body.empty()) {
            Mark(op);
            if (IGPRSEditorLink* editor = OpenEditor())
                editor->ShowGPRSTransferFlags(body[0] & GPRSBroadcastFlag, body[0] & GPRSVerifyFlag);
        }
        break;
    default:
        break;
    }
}
