/*
 * Turns a step time between its text and the three box texts, and checks the boxes against the
 * limits of a device type. Splitting and joining work on plain text, so half-typed input passes
 * through them; numbers are read only when a time is normalised or checked.
 */
#include "devices/dimmer/dialogs/unitEditStepTime.h"

#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"

#include <optional>

namespace {

constexpr int LastSecond = 59;
constexpr int LastTenth = 9;

bool InRange(const QString& text, int minimum, int maximum)
{
    return IsNumeric(text, true, minimum, maximum, false);
}

} // namespace

QString StepTimeText(const TStepTimeTexts& time)
{
    return time.Minute + QLatin1Char(':') + time.Second + QLatin1Char('.') + time.Tenth;
}

TStepTimeTexts SplitStepTimeText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    const QString rest = colon < 0 ? QString() : trimmed.mid(colon + 1);
    const qsizetype point = rest.indexOf(QLatin1Char('.'));
    TStepTimeTexts time;
    time.Minute = colon < 0 ? trimmed : trimmed.left(colon);
    time.Second = point < 0 ? rest : rest.left(point);
    time.Tenth = point < 0 ? QString() : rest.mid(point + 1);
    // Only the seconds get a default here: "5" splits into 5, 0 and an empty tenth.
    if (time.Second.isEmpty())
        time.Second = QStringLiteral("0");
    return time;
}

QString NormalizedStepTimeText(const QString& text)
{
    const TStepTimeTexts parts = SplitStepTimeText(text);
    const std::optional<int> minute = TextToInt(parts.Minute);
    const std::optional<int> second = TextToInt(parts.Second);
    const std::optional<int> tenth = TextToInt(parts.Tenth);
    // Without a colon the split takes the whole text as minutes, so the colon is required as well
    // and a bare number stays as it was, merely trimmed.
    if (!minute || !second || !tenth || !text.contains(QLatin1Char(':')))
        return text.trimmed();
    return StepTimeText({QString::number(*minute), QString::number(*second), QString::number(*tenth)});
}

TStepTimeCheck CheckStepTime(quint16 deviceType, const TStepTimeTexts& boxes)
{
    const bool relay = IsRelaySeriesType(deviceType);
    TStepTimeCheck check;
    check.Corrected = boxes;
    if (!InRange(boxes.Minute, 0, LongestStepMinutes)) {
        check.Fault = TStepTimeFault::Minute;
        check.Corrected.Minute = QString::number(LongestStepMinutes);
        if (!relay)
            check.Corrected.Second = QStringLiteral("0");
        check.Corrected.Tenth = QStringLiteral("0");
        return check;
    }
    const bool longest = boxes.Minute.toInt() == LongestStepMinutes;
    // On a relay 2:0.5 fails and is corrected to 2:1.5, while with 60 minutes a second of 0 is
    // accepted.
    const int firstSecond = relay && !longest ? 1 : 0;
    if (!InRange(boxes.Second, firstSecond, LastSecond)) {
        check.Fault = relay ? TStepTimeFault::RelaySecond : TStepTimeFault::Second;
        // A relay falls back to its lowest second, the others to the highest: 75 becomes 1 on a
        // relay with 5 minutes, 59 elsewhere.
        if (relay)
            check.Corrected.Second = QString::number(firstSecond);
        else
            check.Corrected.Second = QString::number(LastSecond);
        return check;
    }
    if (!InRange(boxes.Tenth, 0, LastTenth)) {
        check.Fault = TStepTimeFault::Tenth;
        check.Corrected.Tenth = QString::number(LastTenth);
    }
    return check;
}
