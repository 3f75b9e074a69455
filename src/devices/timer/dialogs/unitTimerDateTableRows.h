#pragma once
// The working-table side of the holiday and over-day table dialogs: the rows of a channel's two date tables as
// they read from tmpFeastTable and tmpOverDayTable, the over-day entry a holiday date links to, and the row
// updates after a confirmed write. Every key is bound. Also the texts their grids show for a row's flags.

#include <QList>
#include <QString>
#include <optional>

// Holiday numbers as the timer keeps them: 0-23, and 30 for a position that holds no holiday.
constexpr int NoFeastIndex = 30;
constexpr int FeastCount = 24;
// The over-day table's positions 1-64.
constexpr int OverDayCapacity = 64;

struct TTimerFeastRow {
    int Position = 0;
    int Month = 0;
    int Day = 0;
    int FeastIndex = NoFeastIndex;
};

struct TTimerOverDayRow {
    int Position = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
};

QList<TTimerFeastRow> TimerFeastRows(const QString& dIndex, int channel);
QList<TTimerOverDayRow> TimerOverDayRows(const QString& dIndex, int channel);

// The remark of holiday `feastIndex` (0-23) in a season, when it was read; empty otherwise.
QString TimerHolidayRemark(const QString& dIndex, int channel, int season, int feastIndex);

// The read over-day entry of the channel with that date (neither part 0), if any.
std::optional<TTimerOverDayRow> LinkedOverDay(const QString& dIndex, int channel, int month, int day);
// The lowest over-day position of the channel that holds no date; nothing when every position holds one.
std::optional<int> FreeOverDayPosition(const QString& dIndex, int channel);

bool UpdateTimerFeastRow(const QString& dIndex, int channel, const TTimerFeastRow& row);
bool UpdateTimerOverDayRow(const QString& dIndex, int channel, const TTimerOverDayRow& row);

// The text a date-table grid shows for a flag: the note of `id` in a definition table (defYesNo, defValid),
// trimmed.
QString DateTableFlagText(const char* table, quint8 id);
