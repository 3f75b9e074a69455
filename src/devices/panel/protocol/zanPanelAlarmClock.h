#pragma once
// The alarm clock a panel keeps for each key: one 11-byte record, read with 0x1922 [key index] (answered 0x1923
// with the record) and written with 0x1924 [record] (answered 0x1925, whatever it carries). The key index is
// (page - 1) * 4 + key. Byte 1 is the mode; bytes 4..10 mean the day and month (once), the weekday flags from
// Monday (weekdays) or the mode's number in byte 4 (the third mode).
//
// The reply lands in the shared RecBuf, which the next reply overwrites: the read copies the record out the
// moment its reply is seen and hands it to the caller. Both requests run on the panel request procedure, so
// while another request waits (the panel editor's, or an alarm dialog's) they are refused with the busy message
// and send nothing.

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

enum TAlarmMode : quint8 {
    AlarmNoMode = 0,     // nothing chosen: the panel takes it as "no alarm"
    AlarmOnce = 1,
    AlarmWeekdays = 2,
    AlarmMulti = 3,      // the third mode: hour, minute and a number 0-23 whose meaning lies in the panel
};

struct TAlarmClock {
    static constexpr int RecordBytes = 11;
    static constexpr int Weekdays = 7;
    static constexpr quint8 MaxHour = 23;
    static constexpr quint8 MaxMinute = 59;
    static constexpr quint8 MaxMultiNumber = 23;

    quint8 KeyIndex = 0;
    quint8 Mode = AlarmNoMode;        // as the panel sent it; other values than the three modes may come
    quint8 Hour = 0;
    quint8 Minute = 0;
    quint8 DayOrNumber = 0;           // once: day of month 1-31; third mode: its number
    quint8 Month = 0;                 // once: 1-12
    std::array<bool, Weekdays> OnWeekday{};   // weekdays mode, Monday first

    bool operator==(const TAlarmClock&) const = default;
};

// The key index of a key of a page (both from 1); nothing when it does not fit the record's byte or names no key,
// as a wrapped index would read or overwrite another key's alarm.
std::optional<quint8> AlarmKeyIndex(int page, int key);

// The record as the panel takes it: the bytes the mode does not use are zero.
QByteArray AlarmClockRecord(const TAlarmClock& alarm);
// A record as the panel sent it; bytes it lacks count as zero.
TAlarmClock AlarmClockFromRecord(const QByteArray& record);
// Whether the panel can take the alarm: one of the three modes, a time of day, and in the once mode a month and
// day, in the third mode a number, within their ranges.
bool IsAlarmClockWritable(const TAlarmClock& alarm);

// 0x1922 -> 0x1923: the record of the key. Nothing after the last try (frmMainZanVelmora/00956), while another
// request waits, on an error or when the program began closing.
std::optional<TAlarmClock> ReadClockSetting1922(quint8 subNetID, quint8 deviceID, quint8 key, quint8 page);
// 0x1924 [record] -> 0x1925. An alarm the panel cannot take is refused with the range message before anything
// is sent; 0xF5 in the answer behind the key index, in front of it or alone is the panel's refusal (public/99917).
bool ModifyClockSetting1924(quint8 subNetID, quint8 deviceID, const TAlarmClock& alarm);
