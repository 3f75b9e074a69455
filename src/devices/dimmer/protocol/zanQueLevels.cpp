/*
 * Converts between the scene dialogs' values and a module's: level lists to row bytes, preview
 * payloads, percentages, relay states and run-time texts. Each function works from its arguments
 * alone, so they can be called in any order. Unreadable time text ends as 0 through FieldOf and
 * raises no error.
 */
#include "devices/dimmer/protocol/zanQueLevels.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr int RelayOff = 0;
constexpr int RelayOn = 100;
constexpr int RelayUnchanged = 50;

int FieldOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QByteArray QueLevelsInRowOrder(const std::vector<int>& levels, int rows)
{
    QByteArray bytes(qMax(rows, 0), '\0');
    for (int k = 0; k < std::min(int(levels.size()), int(bytes.size())); ++k)
        bytes[k] = char(quint8(levels[size_t(k)]));
    return bytes;
}

QByteArray ShowControllerPreviewPayload(int zoneNo, int queNo, const QByteArray& levels)
{
    const int count = int(levels.size()) + 3;
    QByteArray payload;
    payload.append(char((count >> 8) & 0xFF)).append(char(count & 0xFF));
    payload.append(char(zoneNo & 0xFF)).append(char((queNo >> 8) & 0xFF)).append(char(queNo & 0xFF));
    return payload + levels;
}

int QueLevelPercentOf(int level)
{
    // Level 128 gives 50.2 and shows as 50; back, 50 percent gives 127.5, which nearbyint takes to
    // the even 128.
    return int(std::nearbyint(level * double(MaxPercent) / FullLevel));
}

int QueLevelOfPercent(int percent)
{
    return int(std::nearbyint(percent * double(FullLevel) / MaxPercent));
}

int RelayLevelOfStatus(int status)
{
    return status == RelayOff || status == RelayOn ? status : RelayUnchanged;
}

TQueTime QueTimeOfText(const QString& text)
{
    TQueTime time;
    // "1:05.3" splits into "1" and "05.3", then "05" and "3"; value() yields an empty text for a
    // part that is absent, so "7" becomes 7 minutes.
    const QStringList minuteAndRest = text.trimmed().split(QLatin1Char(':'));
    time.Minute = FieldOf(minuteAndRest.value(0));
    const QStringList secondAndTenth = minuteAndRest.value(1).split(QLatin1Char('.'));
    time.Second = FieldOf(secondAndTenth.value(0));
    time.Tenth = FieldOf(secondAndTenth.value(1));
    return time;
}
