/*
 * Builds the requests for door and hotel panels and turns reply bytes into values and texts. Each
 * read and write goes through SendHotelFrame, which sends one operation code with its payload and
 * reports whether the panel confirmed. The answer itself is left in RecBuf, whose bytes the caller
 * hands to HotelIdentityOfFrame, CardRecordTexts or SensitivityOfByte. The conversion functions
 * keep no state, so they also work without a panel. For the card history the order is
 * CardHistoryQuery, QueryCardHistory, NewestCardRecord, then ReadCardRecord and CardRecordTexts.
 */
#include "devices/panel/protocol/zanPanelHotelFrames.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanConvert.h"

#include <algorithm>
#include <array>

namespace {

constexpr int PayloadStart = 9;          // a reply frame in RecBuf: payload[n] is RecBuf[9 + n]
constexpr int HistoryExtraWaitMs = 1000; // the panel searches its history before it answers
constexpr quint16 OverflowRecord = 2000; // the newest record once the history has wrapped

bool SendHotelFrame(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload = {}, int extraMs = 0)
{
    return SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), op, false, QString(), QString(),
                            extraMs);
}

// An index past the end reads as 0, so a short reply or state list decodes to zeros instead of
// reading outside the span.
quint8 At(std::span<const quint8> bytes, std::size_t i)
{
    return i < bytes.size() ? bytes[i] : 0;
}

// Where the identity starts in the payload, and where its card check is (none: -1).
int NameOffsetOf(quint16 type)
{
    return type == 3060 ? 1 : 0;
}
// Type 3060 puts the check first, which is why its name starts at 1. On 3064 and 3065 it follows
// the name (0..7), building (8), floor (9) and room (10, 11). Callers must test for -1 before they
// index with the result.
int CardCheckOffsetOf(quint16 type)
{
    if (type == 3060)
        return 0;
    return type == 3064 || type == 3065 ? 12 : -1;
}

} // namespace

// ---- Doorbell ------------------------------------------------------------------------------------------------

bool ReadDoorbellFlags(quint8 subNetID, quint8 deviceID)
{
    return SendHotelFrame(subNetID, deviceID, 0xDA49);
}

bool ModifyDoorbellFlags(quint8 subNetID, quint8 deviceID, bool controlAll, bool restoreBefore, bool waitLed)
{
    return SendHotelFrame(subNetID, deviceID, 0xDA4B,
                          BytesOf({quint8(controlAll ? 1 : 0), quint8(restoreBefore ? 1 : 0), quint8(waitLed ? 1 : 0)}));
}

bool ReadDoorbellTime(quint8 subNetID, quint8 deviceID)
{
    return SendHotelFrame(subNetID, deviceID, 0xDA4D);
}

bool ModifyDoorbellTime(quint8 subNetID, quint8 deviceID, quint16 seconds)
{
    // High byte first: 3600 seconds go out as 0x0E, 0x10. MaxDoorbellSeconds is not applied here.
    return SendHotelFrame(subNetID, deviceID, 0xDA4F, BytesOf({quint8(seconds >> 8), quint8(seconds & 0xFF)}));
}

// ---- Indicators and sensitivity ---------------------------------------------------------------------------------

bool ReadIndicatorLinkage(quint8 subNetID, quint8 deviceID, quint8 indicator, bool on)
{
    return SendHotelFrame(subNetID, deviceID, 0x2018, BytesOf({indicator, quint8(on ? 1 : 0)}));
}

bool ModifyIndicatorLinkage(quint8 subNetID, quint8 deviceID, const QByteArray& record)
{
    return SendHotelFrame(subNetID, deviceID, 0x201A, record);
}

QByteArray IndicatorLinkageRecord(quint8 indicator, bool on, std::span<const quint8> states)
{
    QByteArray record = BytesOf({indicator, quint8(on ? 1 : 0)});
    // The record has eight bytes whatever the length of `states`: missing states become 0 and
    // surplus ones are ignored. States {1, 5} give 1, 3, 0, 0, 0, 0.
    for (int i = 0; i < IndicatorCount; ++i)
        record += char(std::min(At(states, std::size_t(i)), MaxIndicatorState));
    return record;
}

bool ReadSensitivity(quint8 subNetID, quint8 deviceID)
{
    return SendHotelFrame(subNetID, deviceID, 0x2010);
}

bool ModifySensitivity(quint8 subNetID, quint8 deviceID, int sensitivity)
{
    return SendHotelFrame(subNetID, deviceID, 0x2012, BytesOf({SensitivityByte(sensitivity)}));
}

quint8 SensitivityByte(int sensitivity)
{
    // The panel's scale runs the other way: sensitivity 1 gives 7 * 17 = 119 and 7 gives 17.
    // Clamping first keeps the product within a byte.
    return quint8((8 - std::clamp(sensitivity, 1, 7)) * 17);
}

int SensitivityOfByte(quint8 byte)
{
    // The division rounds down, so bytes between two steps count as the lower step: 119 to 135 all
    // give 1. The result is not clamped; a byte below 17 gives 8, and one from 136 up gives 0 or
    // less.
    return 8 - byte / 17;
}

// ---- Hotel identity ---------------------------------------------------------------------------------------------

bool HasHotelIdentity(quint16 deviceType)
{
    return deviceType == 3060 || deviceType == 3061 || deviceType == 3064 || deviceType == 3065;
}

bool HasCardCheck(quint16 deviceType)
{
    return CardCheckOffsetOf(deviceType) >= 0;
}

bool ReadHotelIdentity(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    if (!HasHotelIdentity(deviceType))
        return false;
    // The last code stands for both 3064 and 3065; the check above keeps other types from reaching
    // it.
    const quint16 op = deviceType == 3060 ? 0xDA6F : deviceType == 3061 ? 0x2000 : 0x2014;
    return SendHotelFrame(subNetID, deviceID, op);
}

bool ModifyHotelIdentity(quint8 subNetID, quint8 deviceID, quint16 deviceType, const THotelIdentity& identity)
{
    // An empty record means a type without an identity, so nothing is sent for it and the choice
    // of code below sees the four known types.
    const QByteArray record = HotelIdentityRecord(deviceType, identity);
    if (record.isEmpty())
        return false;
    const quint16 op = deviceType == 3060 ? 0xDA71 : deviceType == 3061 ? 0x2002 : 0x2016;
    return SendHotelFrame(subNetID, deviceID, op, record);
}

QByteArray HotelIdentityRecord(quint16 deviceType, const THotelIdentity& identity)
{
    if (!HasHotelIdentity(deviceType))
        return {};
    // Sized for the longest layout and zeroed. With the name at 1 (3060) the building lands at 9
    // and the room at 11 and 12; with the name at 0 they land at 8 and at 10 and 11.
    std::array<quint8, 13> record{};
    const int name = NameOffsetOf(deviceType);
    // The name as bus text in its eight bytes, never half a character, zero-filled.
    DecomposeRemark2(identity.Name, record, name, HotelNameBytes);
    record[std::size_t(name + 8)] = identity.Building;
    record[std::size_t(name + 9)] = identity.Floor;
    record[std::size_t(name + 10)] = quint8(identity.Room >> 8);
    record[std::size_t(name + 11)] = quint8(identity.Room & 0xFF);
    const int check = CardCheckOffsetOf(deviceType);
    if (check >= 0)
        record[std::size_t(check)] = identity.CardCheck ? 1 : 0;
    // Type 3061 has no check byte, so its record ends after the room's low byte at index 11.
    const int size = deviceType == 3061 ? 12 : 13;
    return QByteArray(reinterpret_cast<const char*>(record.data()), size);
}

THotelIdentity HotelIdentityOfFrame(quint16 deviceType, std::span<const quint8> frame)
{
    const int name = NameOffsetOf(deviceType);
    // Offsets are the same as in HotelIdentityRecord, shifted by the frame header: the building of
    // a 3061 is payload 8, which is frame byte 17. Both functions must change together.
    const auto payload = [&](int n) { return At(frame, std::size_t(PayloadStart + n)); };
    THotelIdentity identity;
    identity.Name = GetRemark(frame, name, HotelNameBytes);
    identity.Building = payload(name + 8);
    identity.Floor = payload(name + 9);
    identity.Room = quint16(payload(name + 10) << 8 | payload(name + 11));
    const int check = CardCheckOffsetOf(deviceType);
    // Just the value 1 counts as set. The test for -1 comes first, so types without a check never
    // read a byte before the payload.
    identity.CardCheck = check >= 0 && payload(check) == 1;
    return identity;
}

QString HexText(int value, int digits)
{
    // `digits` is a minimum width: 10 with two digits gives "0A", but 0x1F2 with two digits stays
    // "1F2" and is not cut.
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

std::optional<int> HexValueOf(const QString& text, int maximum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 16);
    // The limit is compared after conversion: "1F2" is 498, so it is refused with a maximum of
    // 255.
    if (!ok || text.trimmed().isEmpty() || value < 0 || value > maximum)
        return std::nullopt;
    return value;
}

// ---- Card history and clock -------------------------------------------------------------------------------------

quint8 ToBCD(int value)
{
    // The tens go to the high four bits and the units to the low four: 59 becomes 5 * 16 + 9 =
    // 0x59. Above 99 the tens no longer fit one decimal digit.
    return quint8((value / 10) * 16 + value % 10);
}

int FromBCD(quint8 byte)
{
    // 0x23 gives 2 * 10 + 3 = 23. The halves are not checked for being decimal digits, so 0xFF
    // gives 165.
    return (byte >> 4) * 10 + (byte & 0x0F);
}

QByteArray CardHistoryQuery(const QDate& from, const QDate& to)
{
    // 5 November 2012 as the first day is sent as 0x12, 0x11, 0x05, 0x00, 0x00. The closing 23:59
    // is written directly in BCD, so the whole last day is included.
    return BytesOf({ToBCD(from.year() - 2000), ToBCD(from.month()), ToBCD(from.day()), 0x00, 0x00,
                    ToBCD(to.year() - 2000), ToBCD(to.month()), ToBCD(to.day()), 0x23, 0x59});
}

bool QueryCardHistory(quint8 subNetID, quint8 deviceID, const QByteArray& query)
{
    return SendHotelFrame(subNetID, deviceID, 0x2004, query, HistoryExtraWaitMs);
}

std::optional<quint16> NewestCardRecord(quint16 counter, quint16 word)
{
    // A counter of 1 is ambiguous, and `word` settles it: 0 means no record, 0xFFFF a wrapped
    // history, and another value record 0. A counter of 38 gives record 37 whatever the word.
    const quint16 n = quint16(counter - 1);
    if (n == 0 && word == 0)
        return std::nullopt;
    if (n == 0 && word == 0xFFFF)
        return OverflowRecord;
    return n;
}

bool ReadCardRecord(quint8 subNetID, quint8 deviceID, quint16 record)
{
    return SendHotelFrame(subNetID, deviceID, 0x2006, BytesOf({quint8(record >> 8), quint8(record & 0xFF)}));
}

bool ClearCardHistory(quint8 subNetID, quint8 deviceID)
{
    return SendHotelFrame(subNetID, deviceID, 0x2008);
}

QString CardTypeName(int cardType, bool english)
{
    static const std::array<const char*, 5> chinese = {"客人卡", "服务卡", "清洁卡", "维修卡", "管理员卡"};
    static const std::array<const char*, 5> englishNames = {"Visiter", "Waiter", "Purifler", "Mender", "Manager"};
    // This range check also guards the array access below, where types 2..6 become indexes 0..4.
    if (cardType < 2 || cardType > 6)
        return QString();
    return QString::fromUtf8((english ? englishNames : chinese)[std::size_t(cardType - 2)]);
}

TCardRecordTexts CardRecordTexts(std::span<const quint8> recBuf, bool english)
{
    TCardRecordTexts texts;
    // These bytes are counted from the start of `recBuf`, without the PayloadStart shift that
    // identity frames need.
    texts.CardNumber = HexText(At(recBuf, 2), 2) + HexText(At(recBuf, 3), 2) + HexText(At(recBuf, 4), 2);
    // The parts are BCD and are not padded: 0x12, 0x11, 0x05, 0x09, 0x07 read "2012-11-5 9:7".
    texts.Time = QStringLiteral("%1-%2-%3 %4:%5")
                     .arg(2000 + FromBCD(At(recBuf, 5)))
                     .arg(FromBCD(At(recBuf, 6)))
                     .arg(FromBCD(At(recBuf, 7)))
                     .arg(FromBCD(At(recBuf, 8)))
                     .arg(FromBCD(At(recBuf, 9)));
    texts.CardType = CardTypeName(At(recBuf, 10), english);
    const quint8 door = At(recBuf, 11);
    // Another door value leaves the text empty, as an unknown card type does.
    if (door == 0)
        texts.DoorState = english ? QStringLiteral("Close the Door") : QStringLiteral("关门");
    else if (door == 1)
        texts.DoorState = english ? QStringLiteral("Open the Door") : QStringLiteral("开门");
    return texts;
}

bool ReadPanelClock(quint8 subNetID, quint8 deviceID)
{
    return SendHotelFrame(subNetID, deviceID, 0x200A);
}

bool ModifyPanelClock(quint8 subNetID, quint8 deviceID, const QByteArray& record)
{
    return SendHotelFrame(subNetID, deviceID, 0x200C, record);
}
