/*
 * Turns one received frame into shared state that the waiting request looks at. RecQueReply
 * applies the source test, looks the device up and wraps the frame in a TQueReply, which goes
 * either to a handler that does its own source check, if it needs one, or to the switch over
 * operation codes. Handlers leave results in shared values, in RecBuf or with the installed
 * decoders. Setting LastReplyCommand is the usual sign of an answer, but some replies report only
 * through an echo field or a flag of their own.
 */
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQue.h"

#include "devices/dimmer/pages/unitQueControlLink.h"
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQueDecoders.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "comm/dispatch/zanDispatcher.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

#include <algorithm>

namespace {

// Upper bound for the start and close delays read back from a module; the run time is not limited
// by it.
constexpr quint16 MaxCurtainDelay = 3600;
constexpr quint16 WideChannelRemarkType = 0x0015; // numbers its channels in two bytes in the 0xF011 reply
constexpr quint16 BackupContext = 310; // the backup engine takes the hotel fire bytes from RecBuf
constexpr int HotelFireBytes = 9;
constexpr int DALITableBytes = 48;

// One frame being handled.
class TQueReply {
public:
    TQueReply(const QByteArray& frame, quint16 op, quint16 context, QString dIndex)
        : Frame(frame), View(frame), Op(op), Context(context), DIndex(std::move(dIndex))
    {
    }

    // A reference, not a copy: the byte array given to the constructor must outlive this object.
    // RecQueReply meets this because it finishes the handling before it returns.
    const QByteArray& Frame;
    const TFrameView View;
    const quint16 Op;
    const quint16 Context;
    const QString DIndex;

    // Tested again in the preview handler, because frames with an any-source handler get past the
    // source test in RecQueReply.
    bool FromExpectedSource() const
    {
        return View.SourceSubNetID() == CurSubNetID && View.SourceDeviceID() == CurDeviceID;
    }
    // Payload byte n, and whether the frame carries it within its own length.
    bool Has(int n) const { return View.HasPayload(n); }
    quint8 B(int n) const { return View.Payload(n); }
    // High byte first: bytes 0x01 and 0x2C give 300. Two bytes are read, so the caller has to
    // check Has(n + 1), not just Has(n).
    quint16 W(int n) const { return quint16(B(n) << 8 | B(n + 1)); }
    void Mark() const { LastReplyCommand = Op; }
    int Area() const
    {
        // Looked up on first use and then kept, so frames whose handling does not depend on the
        // area cost no lookup.
        if (!area_)
            area_ = DeviceAreaOf(View.SourceDeviceType());
        return *area_;
    }
    // The result can be null, so each handler tests it before touching the page.
    IQueControlLink* Editor() const { return FindQueControlByArea(Area()); }

private:
    // Mutable because the handlers get the reply as const and Area() still has to fill it.
    mutable std::optional<int> area_;
};

// ---- The kinds of handling -----------------------------------------------------------------------------------

// A write confirmation: done marks, a refusal sets IsReplyFail, anything else is not an answer.
void Confirm(const TQueReply& r)
{
    if (!r.Has(0))
        return;
    if (r.B(0) == ReplyDone)
        r.Mark();
    else if (r.B(0) == ReplyRefused)
        IsReplyFail = true;
}

// A list reply: kept whole for the caller's decoder.
void Copy(const TQueReply& r)
{
    r.Mark();
    // RecBuf holds one frame at a time; the next list reply replaces this one completely.
    CopyFrameToRecBuf(r.View);
}

// A confirmation that follows an item check: done with that item marks, a refusal fails.
void ConfirmItem(const TQueReply& r, bool itemMatches)
{
    // The item counts only for a done answer: done for another item leaves the request waiting,
    // while a refusal fails it whatever item it names.
    if (r.Has(0) && r.B(0) == ReplyDone && itemMatches)
        r.Mark();
    else if (r.Has(0) && r.B(0) == ReplyRefused)
        IsReplyFail = true;
}

// ---- Scenes, zones, channels and sequences -------------------------------------------------------------------

void SceneLevels(const TQueReply& r)
{
    // The mark is set before the scene is checked, so it shows only that a levels reply came. That
    // the requested scene was taken shows in QueReplyQueNo and QueReplyZoneNo, which stay
    // unchanged for another scene, a short frame or a decoder that returns false.
    r.Mark();
    const std::optional<TQueSceneKey> key = QueLightKeyOf(r.View, r.Op, r.Area());
    if (!key || key->Zone != QueReqZoneNo || key->Scene != QueReqQueNo)
        return;
    if (!QueReplyDecoders().ShowQueLight(r.Frame, r.Context))
        return;
    // Scene 0 is reported back as 1; other scene numbers are passed on as they are.
    QueReplyQueNo = key->Scene == 0 ? 1 : key->Scene;
    QueReplyZoneNo = key->Zone;
}

void SceneRemark(const TQueReply& r)
{
    // A frame too short to name its zone and scene is dropped without a mark. One that names
    // another scene is marked below, but neither decoded nor echoed.
    const std::optional<TQueSceneKey> key = QueRemarkKeyOf(r.View, r.Area());
    if (!key)
        return;
    if (key->Zone == QueReqZoneNo && key->Scene == QueReqQueNo) {
        QueReplyQueNo = key->Scene;
        QueReplyZoneNo = key->Zone;
        QueReplyDecoders().ShowQueRemark(r.Frame, r.Context);
    }
    r.Mark();
}

// The remark ends at its first zero byte: everything from there to the end of the frame is cleared, so that
// the caller's decoder sees no bytes after the terminator.
QByteArray WithRemarkEndingAtZero(const QByteArray& frame, int remarkStart)
{
    QByteArray copy = frame;
    // Limits the search to the remark field and, for a short frame, to the bytes present.
    const int end = std::min<int>(int(copy.size()), remarkStart + RemarkBusBytes);
    for (int i = remarkStart; i < end; ++i) {
        if (copy[i] == 0) {
            // Clears to the end of the copy, not just of the remark field, so whatever follows the
            // remark becomes zero as well. A remark without a zero byte leaves the copy unchanged.
            std::fill(copy.begin() + i, copy.end(), '\0');
            break;
        }
    }
    return copy;
}

void ChannelRemark(const TQueReply& r)
{
    // Models with two-byte channel numbers have the remark one byte later: payload 0x01 0x2C means
    // channel 300 with the remark from payload byte 2, otherwise the number is byte 0 and the
    // remark starts at byte 1.
    const bool wide = DeviceTypeIs512(r.View.SourceDeviceType());
    const int remarkOffset = wide ? 2 : 1;
    // Only the channel number has to be present; a reply with a cut or empty remark still counts.
    if (!r.Has(remarkOffset - 1))
        return;
    QueReplyChnsNo = wide ? r.W(0) : r.B(0);
    r.Mark();
    // The 9 turns a payload index into a frame index. The temporary copy lives until the end of
    // this statement, which is as long as the view needs it.
    CopyFrameToRecBuf(TFrameView(WithRemarkEndingAtZero(r.Frame, 9 + remarkOffset)));
}

void ChannelRemarkWritten(const TQueReply& r)
{
    const bool wide = r.View.SourceDeviceType() == WideChannelRemarkType;
    if (!r.Has(wide ? 1 : 0))
        return;
    // There is no refusal branch: an answer for another channel is ignored and the request goes on
    // waiting.
    if ((wide ? r.W(0) : r.B(0)) == CurChnsNo)
        r.Mark();
}

void ZoneRemark(const TQueReply& r)
{
    if (!r.Has(0))
        return;
    // The zone is not compared with the requested one; the decoder takes any zone, and
    // QueReplyZoneNo tells which one answered.
    QueReplyDecoders().ShowZoneRemark(r.Frame, r.Context);
    QueReplyZoneNo = r.B(0);
    r.Mark();
}

// Replies about a numbered sequence item: the echo field takes the number, then the decoder runs.
void SequenceItem(const TQueReply& r, int numberByte, quint8& echo,
                  void (IQueReplyDecoders::*show)(const QByteArray&, quint16))
{
    if (!r.Has(numberByte))
        return;
    // Set before the decoder runs, so a decoder that reads the echo field finds the new number.
    // The position of the number differs by code, which is why it is a parameter.
    echo = r.B(numberByte);
    (QueReplyDecoders().*show)(r.Frame, r.Context);
    r.Mark();
}

void ZoneWithSequences(const TQueReply& r)
{
    if (!r.Has(0))
        return;
    r.Mark();
    SeqZoneNo = r.B(0);
    // The open editor is optional; the zone is still kept in SeqZoneNo and handed to the decoder
    // without it.
    if (IQueControlLink* editor = r.Editor())
        editor->SetZoneWithSeries(r.B(0));
    QueReplyDecoders().SetZoneHasSeriesForKorvex(r.DIndex, r.B(0));
}

// ---- Groups, fire interface, delays, curtain, addresses, network ---------------------------------------------

void GroupLevels(const TQueReply& r)
{
    if (!r.Has(2) || r.B(2) != DMX96GroupNo)
        return;
    // LastReplyCommand is not set for this reply: the only sign of success is DMX96ReplyGroupNo,
    // and it changes only when the decoder returns true.
    if (QueReplyDecoders().Save96ChannelDMXGroupLevel(r.Frame))
        DMX96ReplyGroupNo = r.B(2);
}

void HotelFireItem(const TQueReply& r)
{
    if (!r.Has(0))
        return;
    // Tested before the item number, because a refusal needs no more than byte 0.
    if (r.B(0) == ReplyRefused) {
        IsReplyFail = true;
        return;
    }
    if (r.B(0) != ReplyDone || !r.Has(1) || r.B(1) != CurObjNo)
        return;
    if (r.Context == BackupContext) {
        if (!r.Has(1 + HotelFireBytes))
            return;
        // Payload bytes 2 to 10 go to RecBuf 0 to 8 without the frame header. The rest of RecBuf
        // is not cleared here, unlike with CopyFrameToRecBuf.
        for (int i = 0; i < HotelFireBytes; ++i)
            RecBuf[std::size_t(i)] = r.B(2 + i);
    } else {
        QueReplyDecoders().ShowFireInterface(r.Frame, r.Context);
    }
    r.Mark();
}

void HotelFireItemWritten(const TQueReply& r)
{
    // Done is read from byte 0 with the item in byte 1, but a refusal from byte 2, and only when
    // byte 0 is not done.
    if (r.Has(1) && r.B(0) == ReplyDone && r.B(1) == CurObjNo)
        r.Mark();
    else if (r.Has(2) && r.B(0) != ReplyDone && r.B(2) == ReplyRefused)
        IsReplyFail = true;
}

void HotelDelayTable(const TQueReply& r)
{
    // Only items 3 and 4 are accepted as delay tables, and only when the item is the requested
    // one.
    if (r.Has(0) && r.B(0) == CurObjNo && (r.B(0) == 3 || r.B(0) == 4))
        Copy(r);
}

void CurtainStatusWritten(const TQueReply& r)
{
    if (!r.Has(2))
        return;
    // The status is in byte 2 here, so Confirm, which reads byte 0, cannot be used.
    if (r.B(2) == ReplyDone)
        r.Mark();
    else if (r.B(2) == ReplyRefused)
        IsReplyFail = true;
}

// A reply that fills one shared value from the bytes up to `lastByte` and is then seen.
template <typename TStore> void Keep(const TQueReply& r, int lastByte, TStore store)
{
    // lastByte must be the highest payload byte that store reads, since this is the only length
    // check. The value is stored before the mark, so whoever sees the mark finds the new value.
    if (!r.Has(lastByte))
        return;
    store();
    r.Mark();
}

void NetItemFlags(const TQueReply& r)
{
    Keep(r, 23, [&] {
        // Payload bytes 0 to 23 fill column 0 of rows 1 to 24; a reply without byte 23 changes no
        // row.
        for (int i = 0; i < 24; ++i)
            ACNetItems[std::size_t(i + 1)][0] = r.B(i);
    });
}

void NetItem(const TQueReply& r)
{
    const quint8 item = r.B(0);
    // The range test protects the table index even when CurSubItemNo itself lies outside the
    // table.
    if (!r.Has(3) || item != CurSubItemNo || item < ACNetItems.Low() || item > ACNetItems.High())
        return;
    // Columns 1 to 3 only; column 0 belongs to NetItemFlags.
    for (int i = 1; i <= 3; ++i)
        ACNetItems[item][std::size_t(i)] = r.B(i);
    r.Mark();
}

// ---- DALI ----------------------------------------------------------------------------------------------------

void DALIEnd(const TQueReply& r)
{
    // The end is reported through this flag instead of LastReplyCommand, and also when no editor
    // is open.
    IsDALIReplied = true;
    if (IQueControlLink* editor = r.Editor()) {
        editor->SetGaugeFull();
        // Writes the unfinished last row: after 10 addresses, DALIProgressAddress has written the
        // first 8 and the other 2 are still in DALIMemoLine.
        if (!DALIMemoLine.isEmpty())
            editor->AddMemoLine(DALIMemoLine);
    }
}

void DALIProgressAddress(const TQueReply& r)
{
    IQueControlLink* editor = r.Editor();
    if (!editor || !r.Has(1))
        return;
    // Progress only, so no mark is set: the request goes on waiting until the end is reported.
    editor->AdvanceGauge();
    ++DALIMemoCount;
    // Two digits with a leading zero, then four spaces, so that the columns line up: address 5
    // becomes 05.
    DALIMemoLine += QStringLiteral("%1    ").arg(r.B(1), 2, 10, QLatin1Char('0'));
    if (DALIMemoCount % 8 == 0) {
        editor->AddMemoLine(DALIMemoLine);
        DALIMemoLine.clear();
    }
}

void DALITable(const TQueReply& r)
{
    if (!r.Has(0))
        return;
    // A refusal needs only byte 0, so it is tested before the full length is demanded. A table
    // without byte 47 is dropped and QueReplyBytes stays as it was.
    if (r.B(0) == ReplyRefused) {
        IsReplyFail = true;
        return;
    }
    if (!r.Has(DALITableBytes - 1))
        return;
    QueReplyBytes.assign(std::size_t(DALITableBytes), 0);
    for (int i = 0; i < DALITableBytes; ++i)
        QueReplyBytes[std::size_t(i)] = r.B(i);
    r.Mark();
}

// ---- Routing -------------------------------------------------------------------------------------------------

// Frames handled before the source test. True when the code is one of them.
// Replies taken whoever sends them.
using TAnySourceHandler = void (*)(const TQueReply&);

// A null result means that the frame must come from the expected source. The lambdas capture
// nothing, which lets them convert to plain function pointers.
TAnySourceHandler AnySourceHandler(quint16 op)
{
    switch (op) {
    case 0x1121:
    case 0xF075:
    case 0x1123:
    case 0xF077:
        // A preview's answers end only the request to the module that previewed; another module's are ignored.
        return [](const TQueReply& r) {
            if (r.FromExpectedSource())
                r.Mark();
        };
    // The load status and load test end go to the decoder from any module with a device row and
    // set no mark.
    case 0xE024:
        return [](const TQueReply& r) { QueReplyDecoders().Show12ChnsLoadStatus(r.Frame); };
    case 0xE031:
        return [](const TQueReply& r) { QueReplyDecoders().ShowLoadTestEnd(r.Frame); };
    default:
        return nullptr;
    }
}

// Frames from the expected source.
void HandleFromExpectedSource(const TQueReply& r)
{
    IQueReplyDecoders& decoders = QueReplyDecoders();
    switch (r.Op) {
    case 0x0001:
    case 0x10FF:
    case 0x1119:
        SceneLevels(r);
        return;
    case 0x0005:
    case 0x1101: // zone configuration
    case 0x1105:
    case 0xF013: // load types
    case 0x1109:
    case 0xF017: // limits and channel settings
    case 0x110D:
    case 0xF021: // maximum levels
    case 0x1111:
    case 0xF089: // change attributes
    case 0x1115:
    case 0xA013:
    case 0xF05A: // distribution table
    case 0xF040:
    case 0xF04E: // power-on and turn-on delays
    case 0xF068: // sequence status
        Copy(r);
        return;
    case 0x0007:
    case 0x0009:
    case 0x0011:
    case 0x0017:
    case 0x0019:
    case 0x001F:
    case 0x1103:
    case 0x1113:
    case 0x1117:
    case 0x111B:
    case 0xA011:
    case 0xE47B:
    case 0xE47F:
    case 0xEFFB:
    case 0xF002:
    case 0xF042:
    case 0xF050:
    case 0xF054:
    case 0xF058:
    case 0xF05C:
    case 0xF06A:
    case 0xF06C:
    case 0xF06F:
    case 0xF073:
    case 0xF08B:
    case 0xA007:
    case 0xA021:
        Confirm(r);
        return;
    // For these codes the arrival alone is the answer; the payload is not read.
    case 0x1107:
    case 0x110B:
    case 0x110F:
    case 0xF00D:
    case 0xF015:
    case 0xF019:
    case 0xF023:
    case 0xF027:
    case 0xF031:
    case 0xF903:
    case 0xE803:
    case 0xE808:
    case 0xE80C:
    case 0xA015:
    case 0xA017:
    case 0xA025:
    case 0xE02A: // load test started
    case 0xE030:
    case 0xE0D4:
        r.Mark();
        return;
    case 0x0013:
        SequenceItem(r, 1, QueReplySeriesZone, &IQueReplyDecoders::ShowSeries);
        return;
    case 0x0015:
        SequenceItem(r, 2, QueReplyStepNo, &IQueReplyDecoders::ShowStep);
        return;
    case 0xF029:
        SequenceItem(r, 1, QueReplySeriesNo, &IQueReplyDecoders::ShowSeriesRemark);
        return;
    case 0x001D:
        ZoneWithSequences(r);
        return;
    case 0xF00B:
        ZoneRemark(r);
        return;
    case 0xF00F:
        ChannelRemark(r);
        return;
    case 0xF011:
        ChannelRemarkWritten(r);
        return;
    case 0xF025:
        SceneRemark(r);
        return;
    case 0xF071:
        r.Mark();
        decoders.ShowSeriesLeftCountRoom(r.Frame, r.Context);
        return;
    case 0xF901:
        GroupLevels(r);
        return;
    case 0xF905:
        decoders.Save96ChannelDMXGroupRemark(r.Frame);
        r.Mark();
        return;
    case 0xF907:
        // Compares a single byte, so only a reply that names the current channel is marked.
        if (r.Has(0) && r.B(0) == CurChnsNo)
            r.Mark();
        return;
    case 0xEFF9:
        decoders.ShowFireInterface(r.Frame, r.Context);
        r.Mark();
        return;
    case 0xEA0B:
        HotelFireItem(r);
        return;
    case 0xEA0D:
        HotelFireItemWritten(r);
        return;
    case 0xE909:
        HotelDelayTable(r);
        return;
    case 0xE90B:
        ConfirmItem(r, r.Has(1) && r.B(1) == CurObjNo);
        return;
    case 0xE3E1:
        CurtainStatusWritten(r);
        return;
    case 0xE3E3:
        Keep(r, 1, [&] { CurtainStatus = r.B(1); });
        return;
    case 0xE801:
        // The delay is in bytes 1 and 2 and is cut to the limit: 0x0E 0x74 is 3700 and is kept as
        // 3600.
        Keep(r, 2, [&] { CurtainStartDelay = std::min(r.W(1), MaxCurtainDelay); });
        return;
    case 0xE805:
        // [curtain, run time high, low]: the run time is written in 16 bits (0xE802) and read back whole.
        Keep(r, 2, [&] { CurtainRunTime = r.W(1); });
        return;
    case 0xE80A:
        // No curtain number precedes this delay, so it starts at byte 0 and two bytes are enough.
        Keep(r, 1, [&] { CurtainCloseDelay = std::min(r.W(0), MaxCurtainDelay); });
        return;
    case 0xE5F1:
        Keep(r, 0, [&] { NewAddrReplyNo = r.B(0); });
        return;
    case 0xE5F3:
        // Marked whatever the status is; success or failure shows in IsNewAddrDone, not in
        // IsReplyFail.
        Keep(r, 0, [&] { IsNewAddrDone = r.B(0) == ReplyDone; });
        return;
    case 0xE479:
        NetItemFlags(r);
        return;
    case 0xE47D:
        NetItem(r);
        return;
    case 0xA003:
        DALIEnd(r);
        return;
    case 0xA009:
        DALITable(r);
        return;
    case 0xA019:
        r.Mark();
        if (IQueControlLink* editor = r.Editor())
            editor->SetGaugeFull();
        return;
    case 0xA022:
        DALIProgressAddress(r);
        return;
    case 0xA0FE:
        // Moves the gauge and sets no mark, so the request goes on waiting.
        if (IQueControlLink* editor = r.Editor())
            editor->AdvanceGauge();
        return;
    case 0xE026:
        r.Mark();
        decoders.ShowLoadPower(r.Frame, r.Context);
        return;
    case 0xE028:
        r.Mark();
        decoders.ShowLoadInfo(r.Frame, r.Context);
        return;
    case 0xE0D2:
        if (r.Has(5) && r.B(0) == ReplyDone) {
            // A 32-bit value from bytes 2 to 5, high byte first: 0x00 0x01 0x86 0xA0 gives 1 *
            // 65536 + 34464 = 100000. The cast keeps a high word of 0x8000 or more from being
            // shifted into the sign bit of an int.
            LoadWarnValue = double(quint32(r.W(2)) << 16 | r.W(4));
            r.Mark();
        }
        return;
    case 0xE0D8:
        // The warning settings of a mode follow a status byte; a refused mode has none to show.
        if (r.Has(0) && r.B(0) == ReplyRefused) {
            IsReplyFail = true;
            return;
        }
        [[fallthrough]];
    case 0xE0D6:
    case 0xE0DC:
        decoders.ShowCircuitWarning(r.Frame, r.Op, r.Context);
        r.Mark();
        return;
    case 0xE0DA:
    case 0xE0DF:
        Confirm(r);
        return;
    default:
        return;
    }
}

} // namespace

std::optional<TQueSceneKey> QueLightKeyOf(const TFrameView& frame, quint16 op, int deviceArea)
{
    if (deviceArea == 7) {
        // Example for area 7 with 0x10FF: bytes 2, 1, 5 name zone 2 and scene 1 * 256 + 5 = 261.
        // With the other codes the same three bytes start at byte 2.
        const int zoneByte = op == 0x10FF ? 0 : 2;
        if (!frame.HasPayload(zoneByte + 2))
            return std::nullopt;
        return TQueSceneKey{frame.Payload(zoneByte),
                            quint16(frame.Payload(zoneByte + 1) << 8 | frame.Payload(zoneByte + 2))};
    }
    if (!frame.HasPayload(1))
        return std::nullopt;
    return TQueSceneKey{frame.Payload(0), frame.Payload(1)};
}

std::optional<TQueSceneKey> QueRemarkKeyOf(const TFrameView& frame, int deviceArea)
{
    if (deviceArea == 7) {
        if (!frame.HasPayload(2))
            return std::nullopt;
        return TQueSceneKey{frame.Payload(0), quint16(frame.Payload(1) << 8 | frame.Payload(2))};
    }
    if (!frame.HasPayload(1))
        return std::nullopt;
    return TQueSceneKey{frame.Payload(0), frame.Payload(1)};
}

void CopyFrameToRecBuf(const TFrameView& frame)
{
    // Takes the smallest of the bytes received, the length the frame states and the size of
    // RecBuf: a frame that states 30 bytes but holds 25 gives 25. A negative result becomes 0.
    const int count = std::clamp(std::min(frame.Size(), frame.FrameLength()), 0, int(RecBuf.size()));
    RecBuf.fill(0);
    for (int i = 0; i < count; ++i)
        RecBuf[std::size_t(i)] = frame.At(i);
}

void RecQueReply(const QByteArray& frame, quint16 op, quint16 context)
{
    try {
        const TFrameView view(frame);
        // Bytes 0 to 8 come before the payload, so a frame without any payload still passes; the
        // handlers check the payload bytes themselves.
        if (!view.Has(8))
            return;
        const TAnySourceHandler anySource = AnySourceHandler(op);
        const bool fromExpected = view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID;
        // Nothing here for this frame (a module announcing itself, another module's answer): the device need
        // not be looked up.
        if (!anySource && !fromExpected)
            return;
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(view.SourceSubNetID()),
                                           QString::number(view.SourceDeviceID()), QString(), dIndex);
        // An empty index means that the device has no row, and the frame is dropped even when an
        // any-source handler exists.
        if (dIndex.trimmed().isEmpty())
            return;
        const TQueReply reply(frame, op, context, dIndex.trimmed());
        if (anySource)
            anySource(reply);
        else
            HandleFromExpectedSource(reply);
    } catch (...) {
        // A frame that breaks a handler is lost; the waiting request times out and tries again.
    }
}
