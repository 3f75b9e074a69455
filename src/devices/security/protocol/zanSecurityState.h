#pragma once
// The shared values of the security module, GPRS module and energy meter: plain globals touched only on the
// GUI thread, zero (or empty) at program start and after ResetPublicVariants(), which runs this family's
// reset with the program-wide one. The list declares each value once, as zanPublicVariant.h does for the
// program-wide values.
//
// The security module's requests and its reply entry meet here:
// - SecurityAreaNo: the area (or item) number a write acknowledgement and several read replies must echo in
//   payload byte 1, set by the requests; NewSecuAreaNo: the area the newer-module editor (3049) works on.
// - The records of the 3055 editor, filled by the replies: SecurityAreaInfo (0x0107), SecurityAutoTime (0x010F),
//   SecurityVacationTime (0x0113), SecurityTargetInfo (0x0117/0xD21D), SecurityAdvancedInfo (0x011B, 0x0121),
//   SecurityModeInfo (0x0141), SecurityModeTimes (0x0133, sent again by 0x0134).
// - SecurityTargetBuffer: one control target of the newer module, bytes 4..11 as the shared target-row writer
//   reads them (target index, kind, sub-net, device, parameter 1, parameter 2, run time high, low).
// - SecurityBypass: auto-bypass flag, area number, then entries 1..40 of four bytes (enable, sub-net, device,
//   switch number); element i of the 1-based array is byte i - 1 of the record.
// - SecurityReplyByte: payload byte 1 of the last 0x0115, 0x014B, 0x0279, 0xDA03 or 0xDA07 reply (the newer
//   editor reads it as a history clear's progress).
// - The alarm history (kind 0) and the second history (kind 1): count, first and last record number of the
//   asked period; HistoryContexts holds the records, sized by the history reader before it asks for them.
// - GPRSReplyByte: the report part (0..2) that a GPRS 0xC061 or 0xC063 reply must echo, set by the sender.
// - PhoneGroups (99 control groups), PhoneReports (24 report groups), PhoneInfos (a number list, sized by the
//   reader before it asks): the GPRS module's records as its replies decoded them.
// - The energy meter's: AmmeterRate (the 1 : N ratio that scales currents, powers and energies), AmmeterPeriods
//   (the 12 time periods, 7-byte records numbered by their byte 0), AmmeterScratch (the last voltage-range record
//   0xD955 or period-energy record 0xDB05), AmmeterOutputRecord (the alarm target 0xD815 read, bytes 0..10) and
//   the timer address 0xD99B gave (AmmeterTimerSubNetID, AmmeterTimerDeviceID). They keep the last reply's
//   values until the next reply overwrites them.
// The 0x0117/0xD21D/0xD21F echoes are the shared ReplyEchoNo1..3 (zanReplyState.h).

#include "foundation/state/zanPublicVariant.h"
#include "devices/security/gprs/zanGPRSTypes.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <array>
#include <vector>

using TAmmeterPeriod = std::array<quint8, 7>;
// Byte 5 of a period: its weekdays from Sunday in bits 0..6, and whether it is enabled.
constexpr int AmmeterPeriodWeekdays = 7;
constexpr quint8 AmmeterPeriodEnabledBit = 0x80;

// A date's year byte (history records, the module's clock) counts the years from 2000.
constexpr int SecurityYearBase = 2000;
// RecBuf after a history clear (0x014A): the answer's status, its payload byte 0.
constexpr int SecurityHistoryClearStatusAt = 9;

// One alarm-history entry as the history replies (0x013B, 0x0177) carry it.
struct THistoryContext {
    quint16 Index = 0;   // record number
    quint8 Extra = 0;    // kept, not shown
    QString Date;        // "2025-1-31"
    QString Time;        // "8:5:0"
    QString Address;     // "1-20": sub-net and device of the triggering device
    quint8 Channel = 0;
    quint8 Type = 0;     // event type (SecurityEventText)
    QString Remark;
};

// One message time slot of a 3055 area: a byte, a number (its low byte travels) and two "h:m" texts.
struct TAutoStruct {
    quint8 Byte = 0;
    qint32 Number = 0;
    QString FirstText;
    QString SecondText;
};

constexpr int SecurityBypassEntries = 40;
// Elements of SecurityBypass: the auto-bypass flag, the area, and the first (the enable flag) of entry 1..40.
constexpr int SecurityBypassFlagAt = 1;
constexpr int SecurityBypassAreaAt = 2;
constexpr std::size_t SecurityBypassEntryAt(int entry)
{
    return std::size_t(3 + 4 * (entry - 1));
}

using TSecurityModeTimes = TArray1<TAutoStruct, 4>;
using TGPRSPhoneGroups = std::array<TPhoneGroup, GPRSControlGroups>;
using TGPRSPhoneReports = std::array<TphoneReport, GPRSReportGroups>;

#define ZAN_SECURITY_STATE(X)                                                                               \
    X(quint8, SecurityAreaNo) X(TByteArray1<162>, SecurityBypass) X(quint16, SecurityHistoryCount)         \
    X(quint16, SecurityHistoryCount2)                                                                       \
    X(std::vector<THistoryContext>, HistoryContexts) X(quint8, GPRSReplyByte) X(qint32, AmmeterDelayMs)     \
    X(qint32, AmmeterRate) X(std::vector<TAmmeterPeriod>, AmmeterPeriods)                                    \
    X(quint8, NewSecuAreaNo) X(quint8, SecurityReplyByte) X(TBytes<37>, SecurityAreaInfo)                   \
    X(TBytes<7>, SecurityAutoTime) X(TBytes<8>, SecurityVacationTime) X(TBytes<12>, SecurityTargetInfo)     \
    X(TBytes<11>, SecurityAdvancedInfo) X(TBytes<4>, SecurityModeInfo)                                      \
    X(TSecurityModeTimes, SecurityModeTimes) X(TBytes<12>, SecurityTargetBuffer)                       \
    X(quint16, SecurityHistoryFirstNo) X(quint16, SecurityHistoryLastNo) X(quint16, SecurityHistoryFirstNo2) \
    X(quint16, SecurityHistoryLastNo2) X(TGPRSPhoneGroups, PhoneGroups) X(TGPRSPhoneReports, PhoneReports)    \
    X(std::vector<TPhoneInfo>, PhoneInfos) X(TBytes<5>, AmmeterScratch) X(TBytes<12>, AmmeterOutputRecord)       \
    X(quint8, AmmeterTimerSubNetID) X(quint8, AmmeterTimerDeviceID)

ZAN_SECURITY_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

// The text of a history event type (1..19), the same in both languages; empty for any other code.
QString SecurityEventText(quint8 type);
