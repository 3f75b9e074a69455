#pragma once
// What both rest-day dialogs share: the weekday a list item stands for and back (the timer keeps 0-6 with
// Sunday 0, and 255 for "no rest day"), and the rows of tmpRestDayTable (bound).

#include <QList>
#include <QString>
#include <optional>

class QComboBox;

constexpr int NoRestDayWeekID = 255;

// The older dialog's lists: item 0 "none", items 1-6 Monday to Saturday, item 7 Sunday.
int OlderRestDayItemToWeekID(int item);
int WeekIDToOlderRestDayItem(int weekID);
// The older dialog's eight items (frmEditRestDayNew/05046-05053).
void FillOlderRestDayList(QComboBox* list);
// The newer dialog's list: "Invalid", then the defWeek texts in the language; item 0 is "none", any other item the
// defWeek ID of its text.
void FillNewerRestDayList(QComboBox* list);
int NewerRestDayItemToWeekID(const QComboBox* list, int item);
int WeekIDToNewerRestDayItem(const QComboBox* list, int weekID);

// The weekdays of the season's rest days in order of their index (as read).
QList<int> TimerRestDayWeekIDs(const QString& dIndex, int channel, int season);
// The weekday of one rest day, when its row is there.
std::optional<int> TimerRestDayWeekID(const QString& dIndex, int channel, int season, int index);
// How many of the season's rest days have been read.
int CountReadRestDays(const QString& dIndex, int channel, int season);
bool UpdateTimerRestDay(const QString& dIndex, int channel, int season, int index, int weekID);
