/*
 * Creates a clock group's date and time controls and then shows, clears and checks their values.
 * BuildClockFields has to run first: the other methods use the control pointers untested, and
 * these are null until then.
 */
#include "ui/controls/zanClockFields.h"

#include "foundation/text/zanBusLocation.h"
#include "foundation/text/zanCheck.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/forms/zanForm.h"

#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int YearBase = 2000;
constexpr int HourMax = 23;
constexpr int MinuteMax = 59;
// The spin edits take two digits; what is out of their field's range is caught by the page's checks.
constexpr int SpinDigitsMax = 99;

} // namespace

void TClockFields::BuildClockFields(QWidget* group)
{
    lblDate = NewControl<QLabel>("lblDate", group);
    dtpDate = NewControl<QDateEdit>("dtpDate", group);
    // The year travels as one byte above 2000.
    dtpDate->setDateRange(QDate(YearBase, 1, 1), QDate(YearBase + 99, 12, 31));
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpDate->setCalendarPopup(true);
    lblWeek = NewControl<QLabel>("lblWeek", group);
    lblWeekValue = NewControl<QLabel>("lblWeekValue", group);
    lblTime = NewControl<QLabel>("lblTime", group);
    spineditHour = NewControl<QSpinBox>("spineditHour", group);
    spineditMinute = NewControl<QSpinBox>("spineditMinute", group);
    spineditSecond = NewControl<QSpinBox>("spineditSecond", group);
    for (QSpinBox* spin : {spineditHour, spineditMinute, spineditSecond})
        spin->setRange(0, SpinDigitsMax);
}

void TClockFields::ShowWeekDay()
{
    lblWeekValue->setText(GetWeekNoteFrmWeekID(BusWeekDayOf(dtpDate->date())));
}

void TClockFields::ShowClockTime(int hour, int minute, int second)
{
    // Each setValue can emit valueChanged by itself, so a handler left active could see the new
    // hour beside the old minute.
    spineditHour->setValue(hour);
    spineditMinute->setValue(minute);
    spineditSecond->setValue(second);
}

void TClockFields::ClearClockFields()
{
    // The date edit keeps its date; only the weekday beside it is emptied.
    lblWeekValue->clear();
    ShowClockTime(0, 0, 0);
}

QSpinBox* TClockFields::FocusFirstBadTime(bool show)
{
    // The order decides which edit is reported: for 25:70:10 it is the hour, and the minute is
    // found by the next call once the hour is right.
    const std::pair<QSpinBox*, int> spins[] = {{spineditHour, HourMax}, {spineditMinute, MinuteMax},
                                               {spineditSecond, MinuteMax}};
    for (const auto& [spin, maximum] : spins) {
        // The text is checked because value() gives a number even while the edit is empty.
        if (!IsNumeric(spin->text(), true, 0, maximum, show)) {
            spin->setFocus();
            // With the text selected, the next digit typed replaces the bad value.
            spin->selectAll();
            return spin;
        }
    }
    return nullptr;
}
