#pragma once
// The date and time group the security module's device page and the GPRS module's basic page share: a date
// with its day of the week, three two-digit time fields and the save button. A page holds the fields as its own
// members (it derives from this) and puts them into its own group.

#include "devices/security/links/zanSecurityWindowLinks.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TSecurityClockFields {
public:
    QLabel* lblDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLabel* lblWeek = nullptr;
    QLabel* lblWeekValue = nullptr;
    QLabel* lblTime = nullptr;
    QSpinBox* spineditHour = nullptr;
    QSpinBox* spineditMinute = nullptr;
    QSpinBox* spineditSecond = nullptr;
    QPushButton* bitbtnModifyDate = nullptr;

protected:
    // The fields made in `group` in their tab order: today's date, the save off until something is edited.
    void AddClockFields(QGroupBox* group);
    // The time fields of a clock reply (the date is the page's to show: its change handler runs).
    void ShowClockTime(const TSecurityDateTime& clock);
    // Each time field in its range (hour 0-23, minute and second 0-59); the first that is not is said, focused and
    // selected, and false given.
    bool TimeFieldsInRange();
};
