// The replies shown only in the open logic window: the device's clock, its location (with the sun times, or on
// 1105-1107 the prayer-time settings and times) and its enable flag. The clock and location are acked only when
// the window took them.
#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/protocol/zanLogicReplyFrame.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanClockText.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanOpenWindows.h"

#include <QStringList>

namespace {

constexpr int PrayerTimes = 6;
constexpr int SunriseTime = 1;   // of the six prayer times
constexpr int MaghribTime = 4;

ILogicDeviceLink* OpenLogicWindow()
{
    return FindOpenWindowAs<ILogicDeviceLink>(LogicDeviceFormName);
}

QString SignedTwoDigits(int value)
{
    const QString digits = QStringLiteral("%1").arg(qAbs(value), 2, 10, QLatin1Char('0'));
    return value > 0 ? QStringLiteral("+") + digits : value < 0 ? QStringLiteral("-") + digits : digits;
}

// The six lines of lbTimeForPray: each prayer's label, padded as the list shows it, and its time.
QString PrayerTimesList(const std::array<QString, PrayerTimes>& times)
{
    const QString labels[PrayerTimes] = {
        GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09101")),
        GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09102")),
        GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09103")),
        GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09104")),
        GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09105")),
        GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09106"))};
    // Blanks after each label, English (LanguageType 1) and Chinese.
    constexpr int EnglishBlanks[PrayerTimes] = {15, 9, 11, 16, 9, 15};
    constexpr int ChineseBlanks[PrayerTimes] = {0, 0, 11, 11, 11, 11};
    QStringList lines;
    for (int i = 0; i < PrayerTimes; ++i) {
        const int blanks = LanguageType == 1 ? EnglishBlanks[i] : ChineseBlanks[i];
        lines << labels[i] + QString(blanks, QLatin1Char(' ')) + times[std::size_t(i)];
    }
    return lines.join(QStringLiteral("\n\r"));
}

// Payload bytes 8-21: the 14 prayer-time settings (in the order the location write sends them); 22-33: the six
// prayer times as hour and minute.
TLogicPrayerView PrayerView(const TLogicReply& r)
{
    TLogicPrayerView prayer;
    prayer.MethodEnabled = r.P(8) == 1;
    prayer.Method = r.P(9);
    prayer.MethodItem = r.P(10) - 1;
    for (int i = 0; i < 3; ++i)
        prayer.AtanItems[std::size_t(i)] = (r.P(11 + i) - 100) / 5;
    prayer.Atan4Text = QString::number(r.P(14));
    prayer.Asre1 = r.P(15);
    prayer.Aser2 = r.P(16);
    prayer.SaveTime = r.P(17) == 1;
    for (int i = 0; i < 4; ++i)
        prayer.Adjustments[std::size_t(i)] = r.P(18 + i);
    for (int i = 0; i < PrayerTimes; ++i)
        prayer.Times[std::size_t(i)] = ClockText(r.P(22 + 2 * i), r.P(23 + 2 * i));
    if (prayer.MethodEnabled)
        prayer.TimesListText = PrayerTimesList(prayer.Times);
    return prayer;
}

} // namespace

// Payload: status, year - 2000, month, day, hour, minute, second. A month above 12 or a day above 31 reads as
// 1 January; a date that does not exist (day or month 0, 30 February) leaves the window's date and time alone.
void ShowLogicTimer(const TLogicReply& r)
{
    ILogicDeviceLink* window = OpenLogicWindow();
    if (!r.Has(6) || !window)
        return;
    int month = r.P(2);
    int day = r.P(3);
    if (month > 12 || day > 31) {
        month = 1;
        day = 1;
    }
    const QDate date(LogicYearBase + r.P(1), month, day);
    if (date.isValid())
        window->ShowDeviceClock({.Date = date,
                                 .Hour = r.P(4) > 23 ? 0 : r.P(4),
                                 .Minute = r.P(5) > 59 ? 0 : r.P(5),
                                 .Second = r.P(6) > 59 ? 0 : r.P(6)});
    r.Ack();
}

// Payload: status, latitude, its minutes, longitude (2, sign in bit 15), its minutes, time zone, its minutes
// (all signed), then the sun times (8-11), or on 1105-1107 the prayer settings and times (8-33).
void ShowLatitudeAndLongitude(const TLogicReply& r)
{
    ILogicDeviceLink* window = OpenLogicWindow();
    if (!r.Has(r.Model.HasPrayerTimes ? 33 : 11) || !window)
        return;
    try {
        TLogicLocationView location;
        const int latitude = qint8(r.P(1));
        location.LatitudeSignItem = latitude <= 0 ? 1 : 0;
        location.Latitude = qAbs(latitude);
        location.LatitudeMinute = qAbs(int(qint8(r.P(2))));
        const int longitude = r.Word(3);
        location.LongitudeSignItem = longitude & 0x8000 ? 1 : 0;
        location.Longitude = longitude & 0x8000 ? 65536 - longitude : longitude;
        location.LongitudeMinute = qAbs(int(qint8(r.P(5))));
        location.TimeZoneText = SignedTwoDigits(qint8(r.P(6)));
        location.TimeZoneMinuteText = QStringLiteral("%1").arg(qAbs(int(qint8(r.P(7)))), 2, 10, QLatin1Char('0'));
        if (r.Model.HasPrayerTimes) {
            location.Prayer = PrayerView(r);
            location.ShowsSunTimes = !location.Prayer->MethodEnabled;
            location.SunriseText = location.Prayer->Times[SunriseTime];
            location.SundownText = location.Prayer->Times[MaghribTime];
        } else {
            location.SunriseText = ClockText(r.P(8), r.P(9));
            location.SundownText = ClockText(r.P(10), r.P(11));
        }
        window->ShowLocation(location);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowLatitudeAndLongitude)"));
    }
    r.Ack();
}

// Payload (no status): not used, enable flag. Acked whatever the flag says; shown in the open window, else kept.
void ShowLogicDeviceEnable(const TLogicReply& r)
{
    if (!r.Has(1))
        return;
    r.Ack();
    if (ILogicDeviceLink* window = OpenLogicWindow())
        window->ShowDeviceEnable(r.P(1) != 0);
    // Kept as the device answered it, also while the window shows it: a backup writes the value itself.
    LogicDeviceEnableFlag = r.P(1);
}
