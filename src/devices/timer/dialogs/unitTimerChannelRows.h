#pragma once
// The rows the channel dialogs show: one per tmpChannel row of the timer, in channel order, column 1 the channel
// as the user counts it (from 1), then its remark and, when asked for, the text of its enable flag (empty while
// the flag was never read).

#include <QList>
#include <QString>
#include <QStringList>

QList<QStringList> TimerChannelRows(const QString& dIndex, bool withEnable);

// The grid columns the rows fill, after the grid's fixed first column.
inline constexpr int TimerChannelCol = 1;
inline constexpr int TimerChannelRemarkCol = 2;
inline constexpr int TimerChannelEnableCol = 3;
