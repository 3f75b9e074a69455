#pragma once
// The card reader's answers as its window shows them (device area 26). The dispatcher takes both through the
// family's steps (zanRoomOwnCodes): the reader type answer into CardReaderReplyByte, the card answer's whole frame
// into RecBuf.

#include "comm/frames/zanFrame.h"

#include <QByteArray>

#include <QString>
#include <array>

inline const QString CardFormName = QStringLiteral("frmCard");
inline constexpr quint16 CardReaderDeviceArea = 26;
inline constexpr quint16 CardReaderType = 2600;

// Both start addresses the card page asks the reader from.
inline constexpr quint8 CardStartAddress = 32;

// The reader's kind as its type answer gives it.
inline constexpr quint8 ICCardReader = 1;
inline constexpr quint8 RFCardReader = 2;
// "IC Card Reader!" / "RF Card Reader!"; empty for any other byte (the label keeps what it showed).
QString CardReaderTypeText(quint8 readerType);

enum class TCardAnswerKind {
    Card,
    NoCard,     // 0xF1 in place of the card type
    CardError,  // 0xF2 in place of the card type
    TooShort,   // the answer lacks bytes of its fields: nothing of it is shown
};

struct TCardAnswer {
    TCardAnswerKind Kind = TCardAnswerKind::TooShort;
    quint8 CardType = 0;              // 1 IC, 2 RF
    std::array<quint8, 8> ID{};
    quint8 CardKind = 0;              // 0 no card .. 6 manager
    QString CardNumber;               // up to 10 bytes, ended by the first zero byte
};

inline constexpr int CardTypeCount = 2;
inline constexpr int CardKindCount = 7;

// The card answer (0x20D8) of the frame given from its length byte on.
TCardAnswer DecodeCardAnswer(const TFrameView& frame);
// The 8 ID bytes as "00-01-0A-FF-10-20-30-40".
QString CardIDText(const std::array<quint8, 8>& id);
