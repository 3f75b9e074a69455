// Step 4 of the dispatcher: the operation codes it handles itself, then those a family registered a step for
// (RegisterOwnCodeStep). Each step says whether the dispatch ends here or the frame goes on to the family entries.

#include "comm/dispatch/zanCommWindows.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/text/zanConvert.h"
#include "comm/dispatch/zanDispatchSteps.h"
#include "foundation/text/zanLanguage.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/requests/zanSearchRequests.h"

#include <algorithm>

namespace {

constexpr quint16 VersionContext = 350;
constexpr quint16 AddressManagementContext = 253;

using TResult = TOwnCodeResult;

quint32 Bytes24(const TDispatchFrame& f, int first)
{
    return quint32(f.P(first)) << 16 | quint32(f.P(first + 1)) << 8 | f.P(first + 2);
}

quint16 Word(const TDispatchFrame& f, int first)
{
    return quint16(f.P(first) << 8 | f.P(first + 1));
}

// 0x000F outside search mode: a remark read or an advanced-search answer.
TResult RemarkReply(const TDispatchFrame& f)
{
    if (!f.FromExpectedSource())
        return TResult::Route;
    if (CurContextCode == AdvancedSearchContext) {
        ISearchWindowLink* search = SearchWindowLink();
        const int index = search ? search->AdvSearchIndex() : -1;
        if (index >= 0 && index < int(AdvSearchResults.size())) {
            TAdvSearchResult& record = AdvSearchResults[std::size_t(index)];
            record.SubNetID = f.S();
            record.DeviceID = f.D();
            record.Byte1 = f.P(20);
            record.Byte2 = f.P(21);
            record.Found = 1;
            record.DeviceType = f.T();
            for (int i = 0; i < 20; ++i)
                record.Remark[std::size_t(i)] = f.P(i);
        }
    } else {
        CopyToRecBuf(WithRemarkTerminated(f.Frame), 0, 41);
    }
    f.Mark();
    return TResult::End;
}

TResult AddressWriteReply(const TDispatchFrame& f)
{
    const bool fromSecondSource = f.S() == CurSubNetID2 && f.D() == CurDeviceID2;
    if (!f.FromExpectedSource() && !fromSecondSource)
        return TResult::Route;
    TakeConfirmation(f);
    return TResult::End;
}

// 0xF03A: any status but a refusal confirms the network settings write.
TResult StatusConfirmation(const TDispatchFrame& f)
{
    if (!f.FromExpectedSource())
        return TResult::Route;
    if (f.P(0) == ReplyRefused)
        IsReplyFail = true;
    else
        f.Mark();
    return TResult::End;
}

QString VersionText(const TDispatchFrame& f)
{
    const QString version = GetRemark(FrameBytes(f.Frame), 0, 22).mid(11);
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99804")) + QString::number(f.S())
           + QStringLiteral("\r\n") + GetLanguageText(QStringLiteral("public"), QStringLiteral("99805"))
           + QString::number(f.D()) + QStringLiteral("\r\n")
           + GetLanguageText(QStringLiteral("other"), QStringLiteral("00000")) + QStringLiteral(" ")
           + QStringLiteral(" Tavix Configuration Software") + version;
}

TResult MACReply(const TDispatchFrame& f)
{
    if (CurContextCode == AddressManagementContext) {
        ShowAddressManageReply(f);
    } else if (f.FromExpectedSource()) {
        CopyToRecBuf(f.Frame, 0, 31);
        f.Mark();
    }
    return TResult::End;
}

// 0xFA70 ends only the request to the device that sent it: another device's answer is ignored, and any status
// but 0xF8 from the asked device is its refusal.
TResult MemoryReadReply(const TDispatchFrame& f)
{
    if (!f.FromExpectedSource())
        return TResult::End;
    if (f.P(0) != ReplyDone) {
        IsReplyFail = true;
        return TResult::End;
    }
    if (f.P(1) == CurTransferType) {
        if (CurTransferType == 1) {
            MemRangeCount = f.P(2);
            // Only the ranges the frame really carries before its CRC.
            const int payloadEnd = std::min(int(f.Frame.size()), f.Len - 2);
            const int carried = std::max(0, (payloadEnd - (9 + 4)) / 6);
            const int count = std::min(int(f.P(3)), carried);
            MemRanges.assign(std::size_t(count), TMemRange{});
            for (int k = 0; k < count; ++k)
                MemRanges[std::size_t(k)] = {qint32(Bytes24(f, 4 + 6 * k)), qint32(Bytes24(f, 7 + 6 * k))};
        } else if (CurTransferType == 0 && qint32(Bytes24(f, 3)) == CurMemAddress) {
            CopyToRecBuf(f.Frame, 9 + 1, int(f.Frame.size()) - (9 + 1));
        }
    }
    f.Mark();
    return TResult::End;
}

TResult MemoryWriteReply(const TDispatchFrame& f)
{
    if (!f.FromExpectedSource())
        return TResult::Route;
    if (f.P(0) != ReplyDone) {
        IsReplyFail = true;
        return TResult::End;
    }
    if (f.P(1) == CurTransferType && Word(f, 2) == CurPacketNo) {
        if (CurTransferType == 0) {
            if (qint32(Bytes24(f, 5)) == CurMemAddress)
                f.Mark();
        } else if (CurTransferType == 1 || CurTransferType == 2) {
            f.Mark();
        }
    }
    return TResult::End;
}

} // namespace

TOwnCodeResult HandleOwnCode(const TDispatchFrame& f)
{
    const quint16 op = f.O();
    switch (op) {
    case 0x000F:
        if (IsSearchMode) {
            AddSearchResult(f);
            const TReceiveLoop loop;
            ReplyWaitClock().Pass();
            return TResult::End;
        }
        return RemarkReply(f);
    case 0x0011:
    case 0xF002:
    case 0xF006:
        return AddressWriteReply(f);
    case 0xF03A:
        return StatusConfirmation(f);
    case 0xE01D:
        // The universal switch's answer (comm/frames/zanSwitchStatusFrames), which sensors, IR devices and HVAC
        // controllers send alike: taken when it names the switch written.
        return MarkFromExpected(f, f.P(0) == CurSwitchNo);
    case 0xE5F6:
        // The start-address answer is taken only while its read waits, only from the device it asked (the read to
        // 255/255 asks whichever device is in address mode), and only the first: a second device's answer must not
        // change the address the read has taken.
        if (IsAnswerOfPendingRequest(f.View()) && !IsPendingReplyTaken()) {
            f.Mark();
            if (ISetAddressLink* window = SetAddressLink())
                window->ShowReadAddress(f.P(0), f.P(1));
        }
        return TResult::End;
    case 0xE5F8:
        return TResult::End;
    case 0xEFFE:
        if (!f.FromExpectedSource() || CurContextCode != VersionContext)
            return TResult::Route;
        ReplyText = VersionText(f);
        f.Mark();
        return TResult::End;
    case 0xF004:
        return MACReply(f);
    case 0xF038:
        if (!f.FromExpectedSource())
            return TResult::Route;
        CopyToRecBuf(f.Frame, 0, 41);
        f.Mark();
        return TResult::End;
    case 0xF066:
        if (f.S() != CheckSubNetID || f.D() != CheckDeviceID)
            return TResult::Route;
        f.Mark();
        return TResult::End;
    case 0xFA70:
        return MemoryReadReply(f);
    case 0xFA72:
        return MemoryWriteReply(f);
    case 0xFF01:
        // A bus switch's answer carries the PC's sub-net, which its reply unit stores: only the question
        // that asked for it may have it, not any device on the bus, and only the first answer (any switch
        // answers): a second switch's must not change the sub-net the question has taken.
        return IsAwaitingReply(0xFF01) && !IsPendingReplyTaken() ? TResult::Route : TResult::End;
    default:
        // A family's own code, taken here as the dispatcher takes its own.
        if (const TOwnCodeStep* step = FindOwnCodeStep(op))
            return (*step)(f);
        return TResult::Route;
    }
}
