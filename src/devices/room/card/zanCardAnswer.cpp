/*
 * Turns the card reader's answer bytes into what its window shows. DecodeCardAnswer first sorts an
 * answer into too short, no card, card error or card, and fills the fields for a card alone; the
 * two text functions word the reader's type and the card's ID.
 */
#include "devices/room/card/zanCardAnswer.h"

#include "foundation/text/zanConvert.h"

#include <QStringList>

namespace {

enum TCardAt { TypeAt = 0, IDAt = 3, KindAt = 11, NumberAt = 12 };
constexpr int IDBytes = 8;
constexpr int NumberBytes = 10;
constexpr int CardAnswerBytes = NumberAt + NumberBytes;
constexpr quint8 NoCardCode = 0xF1;
constexpr quint8 CardErrorCode = 0xF2;

} // namespace

QString CardReaderTypeText(quint8 readerType)
{
    switch (readerType) {
    case ICCardReader: return QStringLiteral("IC Card Reader!");
    case RFCardReader: return QStringLiteral("RF Card Reader!");
    default: return QString();
    }
}

TCardAnswer DecodeCardAnswer(const TFrameView& frame)
{
    TCardAnswer answer;
    const int length = frame.PayloadLength();
    // Kind starts as TooShort, so the bare returns here and below report a short answer.
    if (length < 1)
        return answer;
    const quint8 type = frame.Payload(TypeAt);
    // Both codes stand in the type's place and are tested before the full length, as such an
    // answer may be one byte long.
    if (type == NoCardCode || type == CardErrorCode) {
        answer.Kind = type == NoCardCode ? TCardAnswerKind::NoCard : TCardAnswerKind::CardError;
        return answer;
    }
    // A card takes 12 + 10 = 22 bytes.
    if (length < CardAnswerBytes)
        return answer;
    answer.Kind = TCardAnswerKind::Card;
    answer.CardType = type;
    for (int i = 0; i < IDBytes; ++i)
        answer.ID[std::size_t(i)] = frame.Payload(IDAt + i);
    answer.CardKind = frame.Payload(KindAt);
    // The number ends at its first zero byte; whatever follows it is left-over memory of the reader.
    std::array<quint8, NumberBytes> number{};
    for (int i = 0; i < NumberBytes; ++i) {
        const quint8 b = frame.Payload(NumberAt + i);
        if (b == 0)
            break;
        number[std::size_t(i)] = b;
    }
    answer.CardNumber = GetBufferRemark(number, 0, NumberBytes);
    return answer;
}

QString CardIDText(const std::array<quint8, 8>& id)
{
    QStringList bytes;
    for (const quint8 b : id)
        bytes << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char('-'));
}
