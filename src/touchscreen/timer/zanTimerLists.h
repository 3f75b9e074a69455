#pragma once
// The lists of the timer window that name the controlled groups and the day modes: one item per row, its number,
// "-" and its remark (3-Office). The number of an item is the text before its first "-".

#include <QList>

class QComboBox;
class QString;
struct TTimerListItem;

// The groups of tblGraphicsGroup by number; the list keeps the position it had chosen (none when the list got
// shorter than it).
void FillTimerGroupList(QComboBox* list);
// The list again from the items; the item whose number is the one chosen before stays chosen (under its new
// remark), so a deleted item leaves no choice rather than its neighbour.
void RefillNumberedTimerList(QComboBox* list, const QList<TTimerListItem>& items);
// The number of a list item ("3-Office" is 3); nothing chosen or no number gives -1.
int TimerListNumber(const QString& itemText);
