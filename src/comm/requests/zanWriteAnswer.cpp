#include "comm/requests/zanWriteAnswer.h"

#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanBusConstants.h"

namespace {

bool IsStatus(quint8 byte)
{
    return byte == ReplyDone || byte == ReplyRefused;
}

TWriteAnswer AnswerOf(quint8 status)
{
    return status == ReplyRefused ? TWriteAnswer::Refused : TWriteAnswer::Done;
}

bool RepeatsItemAt(const TFrameView& frame, const QByteArray& item, int from)
{
    for (int i = 0; i < item.size(); ++i)
        if (!frame.HasPayload(from + i) || frame.Payload(from + i) != quint8(item[i]))
            return false;
    return true;
}

} // namespace

TWriteAnswer ReadWriteAnswer(const TFrameView& frame, const QByteArray& item, TStatusPlace place)
{
    const int itemBytes = int(item.size());
    if (frame.HasPayload(itemBytes) && IsStatus(frame.Payload(itemBytes)) && RepeatsItemAt(frame, item, 0))
        return AnswerOf(frame.Payload(itemBytes));
    // The status first, whatever follows it: an item that is itself 0xF5 or 0xF8 was read above where its status
    // follows it.
    if (place == TStatusPlace::Open && frame.HasPayload(0) && IsStatus(frame.Payload(0)))
        return AnswerOf(frame.Payload(0));
    if (frame.PayloadLength() == 1 && frame.Payload(0) == ReplyRefused)
        return TWriteAnswer::Refused;
    // Another item before a status.
    if (itemBytes > 0 && frame.HasPayload(itemBytes) && IsStatus(frame.Payload(itemBytes)))
        return TWriteAnswer::OtherItem;
    return TWriteAnswer::NoStatus;
}
