#pragma once
// The frames of the door and hotel panels' sheets (doorbell, indicator linkage, sensitivity, hotel identity, card
// history, clock), each sent to the editor's panel with SendAndWaitReply (a silent panel shows " Time out!", a
// refusal public/99917) and answered through ProcessPanelReply; true when the panel confirmed. The records they
// carry are built and read by the plain functions below, which the sheets and the simulator share.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

// ---- Doorbell ------------------------------------------------------------------------------------------------
// 0xDA49 -> 0xDA4A: PanelControlAll, PanelRestoreBefore, PanelWaitLed.
bool ReadDoorbellFlags(quint8 subNetID, quint8 deviceID);
// 0xDA4B [control all, restore before, wait LED] -> 0xDA4C.
bool ModifyDoorbellFlags(quint8 subNetID, quint8 deviceID, bool controlAll, bool restoreBefore, bool waitLed);
// 0xDA4D -> 0xDA4E (the frame into RecBuf: the seconds in payload[0..1], high byte first).
bool ReadDoorbellTime(quint8 subNetID, quint8 deviceID);
// 0xDA4F [seconds high, low] -> 0xDA50.
bool ModifyDoorbellTime(quint8 subNetID, quint8 deviceID, quint16 seconds);
constexpr int MaxDoorbellSeconds = 3600;

// ---- Indicators and sensitivity (3061) -----------------------------------------------------------------------
constexpr int IndicatorCount = 6;
constexpr quint8 MaxIndicatorState = 3;
// 0x2018 [indicator 1..6, on 1 / off 0] -> 0x2019 (the frame into RecBuf: states in payload[3..8]).
bool ReadIndicatorLinkage(quint8 subNetID, quint8 deviceID, quint8 indicator, bool on);
// 0x201A [indicator, on/off, six states] -> 0x201B.
bool ModifyIndicatorLinkage(quint8 subNetID, quint8 deviceID, const QByteArray& record);
// The linkage record; states above 3 are sent as 3.
QByteArray IndicatorLinkageRecord(quint8 indicator, bool on, std::span<const quint8> states);
// 0x2010 -> 0x2011 (payload into RecBuf: the byte in RecBuf[1]); 0x2012 [byte] -> 0x2013.
bool ReadSensitivity(quint8 subNetID, quint8 deviceID);
bool ModifySensitivity(quint8 subNetID, quint8 deviceID, int sensitivity);
// Sensitivity 1..7 as the panel's byte ((8 - s) * 17) and back (8 - byte div 17).
quint8 SensitivityByte(int sensitivity);
int SensitivityOfByte(quint8 byte);

// ---- Hotel identity (3060, 3061, 3064, 3065) -----------------------------------------------------------------
struct THotelIdentity {
    QString Name;   // at most 8 bus bytes
    quint8 Building = 0;
    quint8 Floor = 0;
    quint16 Room = 0;
    bool CardCheck = false;
};
constexpr int HotelNameBytes = 8;
// Whether the type has an identity record, and its card check.
bool HasHotelIdentity(quint16 deviceType);
bool HasCardCheck(quint16 deviceType);
// 0xDA6F (3060), 0x2000 (3061) or 0x2014 (3064, 3065) -> the frame into RecBuf.
bool ReadHotelIdentity(quint8 subNetID, quint8 deviceID, quint16 deviceType);
// The type's write (0xDA71, 0x2002, 0x2016) with HotelIdentityRecord; false for another type.
bool ModifyHotelIdentity(quint8 subNetID, quint8 deviceID, quint16 deviceType, const THotelIdentity& identity);
// The record of the type: 3060 [check, name 8, building, floor, room high, low], 3061 without the check,
// 3064/3065 with the check last. Empty for another type.
QByteArray HotelIdentityRecord(quint16 deviceType, const THotelIdentity& identity);
// The identity in a reply frame (as RecBuf holds it, payload from index 9) of the type's read.
THotelIdentity HotelIdentityOfFrame(quint16 deviceType, std::span<const quint8> frame);
// The hexadecimal boxes: "0A", "01F2"; a typed text back (nothing when empty, not hexadecimal or above `maximum`).
QString HexText(int value, int digits);
std::optional<int> HexValueOf(const QString& text, int maximum);

// ---- Card history and clock (3061) ---------------------------------------------------------------------------
// A value 0..99 in BCD and back.
quint8 ToBCD(int value);
int FromBCD(quint8 byte);
// The 10-byte query of the records from `from` 00:00 to `to` 23:59 (years 2000..2099).
QByteArray CardHistoryQuery(const QDate& from, const QDate& to);
// 0x2004 [query] -> 0x2005 (twelve bytes into RecBuf), with a second of extra wait per try.
bool QueryCardHistory(quint8 subNetID, quint8 deviceID, const QByteArray& query);
// The record to read after the newest-record query (counter c, word w): none, c - 1, or 2000.
std::optional<quint16> NewestCardRecord(quint16 counter, quint16 word);
// 0x2006 [record high, low] -> 0x2007 (twelve bytes into RecBuf).
bool ReadCardRecord(quint8 subNetID, quint8 deviceID, quint16 record);
// 0x2008 -> 0x2009.
bool ClearCardHistory(quint8 subNetID, quint8 deviceID);
// A record's texts as the list shows them, from RecBuf[0..11] of 0x2007; `english` picks the language.
struct TCardRecordTexts {
    QString CardNumber;   // six hexadecimal digits
    QString Time;         // "2012-11-5 9:7"
    QString CardType;
    QString DoorState;
};
TCardRecordTexts CardRecordTexts(std::span<const quint8> recBuf, bool english);
// The card type names of types 2..6 ("" for others).
QString CardTypeName(int cardType, bool english);
// 0x200A -> 0x200B (twelve bytes into RecBuf: year - 2000, month, day, hour, minute, second).
bool ReadPanelClock(quint8 subNetID, quint8 deviceID);
// 0x200C [six bytes] -> 0x200D.
bool ModifyPanelClock(quint8 subNetID, quint8 deviceID, const QByteArray& record);
