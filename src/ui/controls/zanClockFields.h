#pragma once
// The date and time controls of a controller's clock group, as the timer and logic system pages both show them:
// a date with its day of the week, and the hour, minute and second edits. A page inherits them, so that its
// controls keep their names (objectName, layout file key, member) and the page adds its own buttons around them.

#include <QtGlobal>

class QDate;
class QDateEdit;
class QLabel;
class QSpinBox;
class QWidget;

struct TClockFields {
    QLabel* lblDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLabel* lblWeek = nullptr;
    QLabel* lblWeekValue = nullptr;
    QLabel* lblTime = nullptr;
    QSpinBox* spineditHour = nullptr;
    QSpinBox* spineditMinute = nullptr;
    QSpinBox* spineditSecond = nullptr;

    // Creates the controls in `group`, in this order (the Tab order).
    void BuildClockFields(QWidget* group);
    // The day of the week of the date shown.
    void ShowWeekDay();
    // The time edits set (no check of their own runs on them: the pages guard their change handlers).
    void ShowClockTime(int hour, int minute, int second);
    // The weekday cleared and the time set to 0:00:00.
    void ClearClockFields();
    // The first of hour, minute and second that is no number of its field (told when `show`), focused and
    // selected; nullptr when all three are.
    QSpinBox* FocusFirstBadTime(bool show);
};
