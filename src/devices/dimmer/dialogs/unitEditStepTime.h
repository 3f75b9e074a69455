#pragma once
// A sequence step's time as the step dialog edits it: minutes, seconds and tenths in three boxes, written
// "m:s.t" without leading zeros (2:5.3), at most 60:0.0, and the check of the three boxes. The relay modules
// (types 423..437) never run a step of no seconds, except the longest one, 60:0.

#include <QString>

// The three boxes' texts.
struct TStepTimeTexts {
    QString Minute;
    QString Second;
    QString Tenth;

    bool operator==(const TStepTimeTexts&) const = default;
};

// "m:s.t" of the three texts, as they stand.
QString StepTimeText(const TStepTimeTexts& time);
// A time text split for the boxes: the minutes before ":", the rest split at "." into seconds (empty: "0") and
// tenths.
TStepTimeTexts SplitStepTimeText(const QString& text);
// The time a grid's text stands for in the dialog's own writing, leading zeros dropped ("0:02.5" -> "0:2.5"); a
// text that is no time is kept as it stands.
QString NormalizedStepTimeText(const QString& text);

// Which box the check found out of range (the relays' seconds apart, which have a message of their own) and the
// boxes as the check corrects them.
enum class TStepTimeFault { None, Minute, Second, RelaySecond, Tenth };
struct TStepTimeCheck {
    TStepTimeFault Fault = TStepTimeFault::None;
    TStepTimeTexts Corrected;
};

// The minutes, then the seconds, then the tenths against the ranges of the device type: minutes 0..60, seconds
// 0..59 (on the relays 1..59 unless the minutes are 60), tenths 0..9; the first box out of range (or no number)
// decides.
TStepTimeCheck CheckStepTime(quint16 deviceType, const TStepTimeTexts& boxes);

// The longest step: 60 minutes, and then no seconds or tenths.
inline constexpr int LongestStepMinutes = 60;
