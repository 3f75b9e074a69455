// The timer's clock, location and sun times, kept in the family's reply fields and shown in the timer editor
// and the sunrise view while they are open.
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "foundation/text/zanClockText.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanOpenWindows.h"

namespace {

QString SignedTwoDigits(int value)
{
    const QString digits = QStringLiteral("%1").arg(qAbs(value), 2, 10, QLatin1Char('0'));
    return value > 0 ? QStringLiteral("+") + digits : value < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace

// A month above 12 or a day above 31 reads as 1 January; a month 0 is told and read as January. A date that
// does not exist (day 0, 30 February) reaches no window.
void ShowTimerDate(const TTimerReply& r)
{
    if (!r.Has(7))
        return;
    const int year = TimerYearBase + r.P(0);
    int month = r.P(1);
    int day = r.P(2);
    if (month > 12 || day > 31) {
        month = 1;
        day = 1;
    }
    if (month == 0) {
        ShowMessageBox(GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("05901")));
        month = 1;
    }
    TimerDateText = QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
    r.Seen();
    ITimerEditorLink* editor = FindOpenWindowAs<ITimerEditorLink>(TimerEditorFormName);
    const QDate date(year, month, day);
    if (r.Context != TimerDateContext || !editor || !date.isValid())
        return;
    editor->ShowDeviceClock({.Date = date,
                             .Hour = ZeroAbove(r.P(4), 23),
                             .Minute = ZeroAbove(r.P(5), 59),
                             .Second = ZeroAbove(r.P(6), 59),
                             .BatteryText = GetTimerBatteryStatusNoteFrmStatus(r.P(7) >> 7)});
}

// Degrees and minutes are signed; the time zone's hours are shown with their sign, its minutes as two digits.
void ShowLatitudeAndLongitude(const TTimerReply& r)
{
    if (!r.Has(6))
        return;
    r.Seen();
    ITimerEditorLink* editor = FindOpenWindowAs<ITimerEditorLink>(TimerEditorFormName);
    if (!editor || !r.DIndex())
        return;
    const int latitude = qint8(r.P(0));
    const int longitude = qint16(r.Word(2));
    editor->ShowLocation({.LatitudeSignItem = latitude > 0 ? 0 : 1,
                          .Latitude = qAbs(latitude),
                          .LatitudeMinute = qAbs(int(qint8(r.P(1)))),
                          .LongitudeSignItem = longitude > 0 ? 0 : 1,
                          .Longitude = qAbs(longitude),
                          .LongitudeMinute = qAbs(int(qint8(r.P(4)))),
                          .TimeZoneText = SignedTwoDigits(qint8(r.P(5))),
                          .TimeZoneMinuteText = QStringLiteral("%1").arg(qAbs(int(qint8(r.P(6)))), 2, 10, QLatin1Char('0'))});
}

void ShowSunriseAndSundown(const TTimerReply& r)
{
    if (!r.Has(3))
        return;
    TimerSunriseText = ClockText(r.P(0), r.P(1));
    TimerSunsetText = ClockText(r.P(2), r.P(3));
    r.Seen();
    if (ISunriseViewLink* view = FindOpenWindowAs<ISunriseViewLink>(SunriseViewFormName))
        view->ShowSunTimes(TimerSunriseText, TimerSunsetText);
}
