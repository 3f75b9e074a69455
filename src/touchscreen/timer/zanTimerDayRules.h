#pragma once
// The rules of the timer window's day pages that need no window: the texts their grids and lists show of a mode,
// a holiday date and a point's time, read back into numbers, and the duplicate weekday or date that blocks a save.

#include "touchscreen/timer/zanTimerCodecs.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// A mode or group as a list shows it: "3-Office" (number, "-", remark).
QString ListItemText(int number, const QString& remark);
// The number of such a text: the text before its first "-"; nothing when that is no number from 1.
std::optional<int> ListItemNumber(const QString& listText);
// The remark of such a text: all of it after the first "-", "-" included ("Office-East" of "3-Office-East").
QString ListItemRemark(const QString& listText);

// A holiday date as its grid shows it: "3-1" for 1 March.
struct THolidayDate {
    int Month = 0;   // 1 to 12
    int Day = 0;     // 1 to 31, not checked against the month's length (the screen's calendar decides)
    bool operator==(const THolidayDate&) const = default;
};
QString HolidayDateText(const THolidayDate& date);
// Nothing for a text that is no such date.
std::optional<THolidayDate> ParseHolidayDate(const QString& text);

// The first two rows (counted from 0) whose texts are equal, nothing when every text differs. An empty text
// (a weekday or date not chosen yet) clashes with nothing: such a row is not written.
std::optional<std::pair<int, int>> FirstSameText(const QStringList& texts);

// A point's time from its grid cells: the type's place in defTimeTypeOfTS (-1, a text not found, counts as
// type 0) and, for a fixed time, the time text "7:5". Nothing for a fixed time that is no time of day.
std::optional<TPointTime> PointTimeFromCells(int typeIndex, const QString& timeText);
// The time text of a point whose type became `type`: "N/A" for types 0 and 1; a fixed time keeps the time it
// showed, and a point that showed "N/A" starts at "0:0".
QString TimeTextAfterTypeChange(TPointTimeType type, const QString& shownTimeText);
