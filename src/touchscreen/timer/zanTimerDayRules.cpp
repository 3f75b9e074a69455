/*
 * Turns list, date and time texts into checked numbers and back, without stored state. The parsers
 * split a text, read the pieces through DayRuleNumber, which ignores surrounding blanks, and
 * return nothing when a piece is no number or out of range. TimeTextAfterTypeChange reuses the
 * cell parser to carry a valid time over a change of type.
 */
#include "touchscreen/timer/zanTimerDayRules.h"

#include "foundation/text/zanConvert.h"

namespace {

std::optional<int> DayRuleNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

// False for an empty value, so callers may dereference the value once this has passed.
bool DayRuleInRange(std::optional<int> value, int minimum, int maximum)
{
    return value && *value >= minimum && *value <= maximum;
}

} // namespace

QString ListItemText(int number, const QString& remark)
{
    return QString::number(number) + '-' + remark;
}

std::optional<int> ListItemNumber(const QString& listText)
{
    const std::optional<int> number = DayRuleNumber(GetSubString(listText, 1, QStringLiteral("-")));
    // Numbers start at 1, so "0-Office" gives nothing.
    return number && *number >= 1 ? number : std::nullopt;
}

QString ListItemRemark(const QString& listText)
{
    return listText.section('-', 1);
}

QString HolidayDateText(const THolidayDate& date)
{
    return QString::number(date.Month) + '-' + QString::number(date.Day);
}

std::optional<THolidayDate> ParseHolidayDate(const QString& text)
{
    const QStringList parts = text.split('-');
    // Exactly two parts are accepted: "3-1" passes, "3" and "3-1-2" do not.
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> month = DayRuleNumber(parts[0]);
    const std::optional<int> day = DayRuleNumber(parts[1]);
    if (!DayRuleInRange(month, 1, 12) || !DayRuleInRange(day, 1, 31))
        return std::nullopt;
    return THolidayDate{*month, *day};
}

std::optional<std::pair<int, int>> FirstSameText(const QStringList& texts)
{
    // The lowest first row wins, not the closest pair: for the texts A, B, B, A the result is 0
    // and 3, not 1 and 2.
    for (int first = 0; first < texts.size(); ++first) {
        if (texts[first].isEmpty())
            continue;
        for (int second = first + 1; second < texts.size(); ++second)
            if (texts[second] == texts[first])
                return std::pair{first, second};
    }
    return std::nullopt;
}

std::optional<TPointTime> PointTimeFromCells(int typeIndex, const QString& timeText)
{
    if (typeIndex == int(TPointTimeType::Type1))
        return TPointTime{TPointTimeType::Type1, 0, 0};
    if (typeIndex != int(TPointTimeType::Fixed))
        return TPointTime{TPointTimeType::Type0, 0, 0};
    const QStringList parts = timeText.split(':');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> hour = DayRuleNumber(parts[0]);
    const std::optional<int> minute = DayRuleNumber(parts[1]);
    if (!DayRuleInRange(hour, 0, 23) || !DayRuleInRange(minute, 0, 59))
        return std::nullopt;
    return TPointTime{TPointTimeType::Fixed, *hour, *minute};
}

QString TimeTextAfterTypeChange(TPointTimeType type, const QString& shownTimeText)
{
    if (type != TPointTimeType::Fixed)
        return PointTimeText(TPointTime{type, 0, 0});
    // "N/A" has no ":", so it fails to parse and falls back to "0:0"; "07:05" parses and comes
    // back as "7:5".
    const std::optional<TPointTime> shown = PointTimeFromCells(int(TPointTimeType::Fixed), shownTimeText);
    return PointTimeText(shown.value_or(TPointTime{TPointTimeType::Fixed, 0, 0}));
}
