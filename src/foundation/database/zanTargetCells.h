#pragma once
// The text rules of a target row's cells, shared by every reader and writer of a target grid.
//
// Columns: 0 the row label, 1 target number, 2 sub-net, 3 device, 4 the kind's note, 5 first parameter,
// 6 second parameter, 7 third parameter (as a rule the run time "minutes:seconds"), 8 the valid note (9-column
// layout only). A parameter cell holds its value followed by its unit in parentheses; readers take the text
// before the first "(", trimmed. "N/A" stands for no value.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace TargetCol {
inline constexpr int Number = 1;
inline constexpr int SubNet = 2;
inline constexpr int Device = 3;
inline constexpr int Kind = 4;
inline constexpr int First = 5;
inline constexpr int Second = 6;
inline constexpr int Third = 7;
inline constexpr int Valid = 8;
} // namespace TargetCol

inline const QString NotApplicable = QStringLiteral("N/A");

// The titles of columns 1 to 7 (number, sub-net, device, kind, first and second parameter, run time) in the
// current language.
QStringList TargetGridTitles();

// A parameter cell: the value followed by its unit in parentheses, as CellValue reads it back.
QString ValueWithUnit(const QString& value, const QString& unit);
QString ValueWithUnit(int value, const QString& unit);
// The value of a cell: the text before its first "(", trimmed (the whole trimmed text without one).
QString CellValue(const QString& cell);
// The value read as a decimal integer; nothing for "N/A", letters or an empty cell.
std::optional<int> CellNumber(const QString& cell);
// A byte-sized number of a cell (0..255); nothing otherwise.
std::optional<quint8> CellByte(const QString& cell);

// A run time: minutes 0..60, seconds 0..59.
struct TRunTime {
    quint8 Minutes = 0;
    quint8 Seconds = 0;
    int TotalSeconds() const { return Minutes * 60 + Seconds; }
    bool operator==(const TRunTime&) const = default;
};
// "m:s" from the value of a run-time cell; a part that is no number in its range counts as 0 ("N/A" is 0:0).
TRunTime ParseRunTime(const QString& cell);
QString RunTimeText(const TRunTime& time);

// The temperature items of the HVAC targets' lists: 0 to 30 each followed by "C", then 32 to 86 each followed by
// "F" (86 items); a value's code is the number before its letter.
QStringList TemperatureItems();
