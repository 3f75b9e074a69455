/*
 * Turns an IR reply into the state its waiting request watches: the reply's code for an answer, a
 * flag for a refusal, and neither when the status byte is absent or holds another value.
 */
#include "devices/remote/protocol/zanIRReply.h"

#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>

void TIRReply::Seen() const
{
    LastReplyCommand = Op;
}

void TIRReply::Refuse() const
{
    IsReplyFail = true;
}

void TIRReply::StatusAt(int i) const
{
    if (!Has(i))
        return;
    if (P(i) == IRDone)
        Seen();
    else if (P(i) == IRRefused)
        Refuse();
}

void TIRReply::CopyToRecBuf() const
{
    // The frame's own length (long frames: their header and payload) without the CRC.
    const int length = std::clamp(View.FrameLength() - 2, 0, int(Frame.size()));
    // A frame longer than RecBuf is cut at the buffer's end.
    const std::size_t count = std::min(std::size_t(length), RecBuf.size());
    std::fill(RecBuf.begin(), RecBuf.end(), quint8(0));
    std::copy_n(reinterpret_cast<const quint8*>(Frame.constData()), count, RecBuf.begin());
}
