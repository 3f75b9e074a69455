#pragma once
// The two small editors the timer's date-table dialogs (holidays, over-day entries) lay over the chosen grid row:
// a month-day panel (panDate) and an hour:minute panel (panQueRunTime). Each is laid over one cell, shows what
// the cell says and tells its dialog the cell text it now stands for; the dialog decides which cell takes it.

#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class QWidget;
class TZanStringGrid;

// A month-day cell text "m-d" taken apart; 0 for a part that is missing or not a number.
struct TTimerMonthDay {
    int Month = 0;
    int Day = 0;
};
TTimerMonthDay MonthDayOfCell(const QString& text);
// An hour:minute cell text "h:m" taken apart; 0 for a part that is missing or not a number ("N/A" is 0:0).
struct TTimerHourMinute {
    int Hour = 0;
    int Minute = 0;
};
TTimerHourMinute HourMinuteOfCell(const QString& text);

// An hour or minute box of the timer dialogs: it takes two digits while typing, so that a wrong value is seen and
// refused (above `maximum`: the number check's message, back to 0, the focus kept) rather than swallowed.
QSpinBox* NewTimeBox(const char* name, QWidget* parent, int maximum);

class TTimerDatePanel final : public QObject {
public:
    // `changed` gets the "m-d" text once both lists hold a choice.
    TTimerDatePanel(QWidget* gridViewport, std::function<void(const QString&)> changed);

    void PlaceOver(const TZanStringGrid* grid, int col, int row, const QString& cellText);
    void Hide();

    QFrame* panDate;
    QComboBox* cboMonth;   // 1-12
    QLabel* lblSign;
    QComboBox* cboDay;     // 1-31

private:
    void Chosen();
    std::function<void(const QString&)> changed_;
};

class TTimerTimePanel final : public QObject {
public:
    // `changed` gets the "h:m" text whenever a box takes an accepted value.
    TTimerTimePanel(QWidget* gridViewport, std::function<void(const QString&)> changed);

    // Both boxes start from 0 and then show the cell's hour and minute.
    void PlaceOver(const TZanStringGrid* grid, int col, int row, const QString& cellText);
    void Hide();
    bool IsShown() const;
    QString Text() const;

    QFrame* panQueRunTime;
    QSpinBox* spineditHour;     // 0-23; more is typed, refused with the number check's message and reset to 0
    QLabel* lblColon;
    QSpinBox* spineditMinute;   // 0-59 likewise

private:
    std::function<void(const QString&)> changed_;
    bool placing_ = false;
};
