/*
 * Builds the clock controls as child widgets of a page's group box, shows a received time in them
 * and checks the time before it is saved. AddClockFields has to run first, because the other two
 * methods use the spin box pointers it sets, which are null until then. The spin boxes take 0 to
 * 99, so 24:60:00 can stand in them until TimeFieldsInRange rejects it.
 */
#include "devices/security/pages/unitSecurityClockFields.h"

#include "foundation/zanCheck.h"
#include "ui/zanForm.h"

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <utility>

namespace {

constexpr int HourMax = 23;
constexpr int MinuteMax = 59;
constexpr int SpinDigitsMax = 99;   // the time fields take two digits; the save checks the range

QSpinBox* NewTimeField(const char* name, QWidget* parent)
{
    auto* spin = NewControl<QSpinBox>(name, parent);
    spin->setRange(0, SpinDigitsMax);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return spin;
}

} // namespace

void TSecurityClockFields::AddClockFields(QGroupBox* group)
{
    lblDate = NewControl<QLabel>("lblDate", group);
    dtpDate = NewControl<QDateEdit>("dtpDate", group);
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDate(QDate::currentDate());
    lblWeek = NewControl<QLabel>("lblWeek", group);
    lblWeekValue = NewControl<QLabel>("lblWeekValue", group);
    lblTime = NewControl<QLabel>("lblTime", group);
    spineditHour = NewTimeField("spineditHour", group);
    spineditMinute = NewTimeField("spineditMinute", group);
    spineditSecond = NewTimeField("spineditSecond", group);
    bitbtnModifyDate = NewControl<QPushButton>("bitbtnModifyDate", group);
    bitbtnModifyDate->setEnabled(false);
}

// Fills the three time fields only. A value such as 75 minutes is shown as it came, and a save has
// to catch it through TimeFieldsInRange.
void TSecurityClockFields::ShowClockTime(const TSecurityDateTime& clock)
{
    spineditHour->setValue(clock.Hour);
    spineditMinute->setValue(clock.Minute);
    spineditSecond->setValue(clock.Second);
}

bool TSecurityClockFields::TimeFieldsInRange()
{
    const std::pair<QSpinBox*, int> fields[] = {{spineditHour, HourMax}, {spineditMinute, MinuteMax},
                                                {spineditSecond, MinuteMax}};
    // The order hour, minute, second decides which field gets the focus: with 24:70:10 the hour is
    // selected and the minute is not checked until the next call.
    for (const auto& [spin, maximum] : fields) {
        if (!IsNumericOrNA(spin->text(), true, 0, maximum, true)) {
            spin->setFocus();
            spin->selectAll();
            return false;
        }
    }
    return true;
}
