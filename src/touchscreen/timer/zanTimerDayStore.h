#pragma once
// What the timer window's mode and day pages read and write beyond TTimerStore: the rows their lists and grids
// show, the saves of a whole grid (in one transaction: all rows or none) and the deletes of one row.

#include "touchscreen/timer/zanTimerStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A mode or group with its remark, as the lists show them.
struct TTimerListItem {
    int Number = 0;
    QString Remark;
};

// A point as its grid shows it.
struct TTimerPointRow {
    int NormalDtlID = 0;
    QString Remark;
    TPointTime Time;
    int GroupID = 0;
    QString GroupRemark;   // empty when no such group exists
    int Status = 1;        // any stored value other than 0 reads as 1
};

// A rest day or holiday; ModeNumber is nothing when the row names no existing mode.
struct TTimerDayRow {
    int ID = 0;        // ID of tblRestDayTS, DateID of tblFeastDayTS
    int First = 0;     // WeekID, or MonthID
    int Second = 0;    // DayID (holidays only)
    std::optional<int> ModeNumber;
    QString ModeRemark;
};

namespace TimerDayStore {

// The texts of a code table (defTimeTypeOfTS, defValid) in the active language, in the order of their IDs.
QStringList CodeTexts(const char* table);
QList<TTimerListItem> Modes();
QList<TTimerListItem> Groups();
QList<TTimerPointRow> Points(int normalID);
// The mode working days follow; nothing without one.
std::optional<int> WorkingDayMode();
QList<TTimerDayRow> RestDays();
QList<TTimerDayRow> Holidays();

// Every point given, in one transaction; the first that fails undoes them all.
bool SavePoints(const QList<TTimerPoint>& points);
// Every rest day given (First the weekday) or holiday given (First the month, Second the day), in one
// transaction. A weekday outside defWeek, a date outside 1-1 to 12-31 or a row without a mode is refused.
bool SaveRestDays(const QList<TTimerDayRow>& rows);
bool SaveHolidays(const QList<TTimerDayRow>& rows);

bool DeletePoint(int normalID, int normalDtlID);
bool DeleteRestDay(int id);
bool DeleteHoliday(int dateID);

} // namespace TimerDayStore
