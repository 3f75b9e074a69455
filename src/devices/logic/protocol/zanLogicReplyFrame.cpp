/*
 * Gives the reply handlers bounded access to one frame's payload, compares its leading bytes with
 * the CurObjNo and CurSubObjNo of the request, and records the reply code once a handler accepts
 * the reply.
 */
#include "devices/logic/protocol/zanLogicReplyFrame.h"

#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanReplyState.h"


namespace {

constexpr int PayloadStart = 9;

} // namespace

// Model is chosen through View, so View has to stay declared before it.
TLogicReply::TLogicReply(const QByteArray& frame, quint16 op)
    : Frame(frame), View(frame), Op(op), Model(LogicModelOfReply(View.SourceDeviceType()))
{
}

std::span<const quint8> TLogicReply::PayloadFrom(int from) const
{
    const int length = View.PayloadLength();
    if (from < 0 || from >= length)
        return {};
    // The span points into the caller's frame and lasts no longer than it. With a 24-byte payload,
    // from = 3 gives 21 bytes starting at frame byte 12.
    return {reinterpret_cast<const quint8*>(Frame.constData()) + PayloadStart + from, std::size_t(length - from)};
}

QString TLogicReply::Remark(int offset) const
{
    QByteArray bytes;
    for (int i = offset; i < offset + RemarkBusBytes && Has(i) && P(i) != 0; ++i)
        bytes.append(char(P(i)));
    return BusBytesToText(bytes);
}

bool TLogicReply::EchoesByte() const
{
    return Has(1) && P(1) == CurObjNo;
}

bool TLogicReply::EchoesWord() const
{
    return Has(2) && Word(1) == CurObjNo;
}

bool TLogicReply::EchoesWordAndSub() const
{
    return EchoesWord() && Has(3) && P(3) == CurSubObjNo;
}

void TLogicReply::Ack() const
{
    LastReplyCommand = Op;
}
