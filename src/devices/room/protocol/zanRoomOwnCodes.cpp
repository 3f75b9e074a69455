/*
 * Handles two answers that the dispatcher offers before it routes by device area. A frame from an
 * unexpected source is handed back with Route; otherwise the step returns End, even when the frame
 * brought no mark. The values are stored before the mark is set.
 */
#include "devices/room/protocol/zanRoomOwnCodes.h"

#include "comm/dispatch/zanDispatchFrame.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/catalogue/zanBusConstants.h"

namespace {

constexpr int ReaderTypeAt = 28;    // payload byte of the card reader's type
constexpr int UploadReplyAt = 4;    // payload byte of the next block's offset, then its length

// High byte first: 0x01, 0x05 is packet 261.
quint16 PacketNoAt(const TDispatchFrame& frame, int first)
{
    return quint16(frame.P(first) << 8 | frame.P(first + 1));
}

} // namespace

TOwnCodeResult TakeCardReaderType(const TDispatchFrame& frame)
{
    if (!frame.FromExpectedSource())
        return TOwnCodeResult::Route;
    CardReaderReplyByte = frame.P(ReaderTypeAt);
    frame.Mark();
    return TOwnCodeResult::End;
}

TOwnCodeResult TakeFileBlockAck(const TDispatchFrame& frame)
{
    if (!frame.FromExpectedSource())
        return TOwnCodeResult::Route;
    if (frame.P(0) == ReplyDone) {
        if (frame.T() == AudioPlayer901) {
            // An acknowledgement of another block, such as a late one, is swallowed unmarked, so
            // it cannot pass for the current block's.
            if (PacketNoAt(frame, 1) == CurPacketNo)
                frame.Mark();
        } else if (PacketNoAt(frame, 2) == CurPacketNo) {
            for (std::size_t i = 0; i < AudioUploadReply.size(); ++i)
                AudioUploadReply[i] = frame.P(UploadReplyAt + int(i));
            frame.Mark();
        }
    } else if (frame.P(0) == ReplyRefused) {
        // A refusal counts whatever packet number it carries.
        IsReplyFail = true;
    }
    return TOwnCodeResult::End;
}
