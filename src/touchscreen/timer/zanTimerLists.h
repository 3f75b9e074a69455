#pragma once
// The lists of the timer window that name the controlled groups and the day modes: one item per row, its number,
// "-" and its remark (3-Office). The number of an item is the text before its first "-".

class QComboBox;
class QString;

// The groups of tblGraphicsGroup by number; the list keeps the position it had chosen (none when the list got
// shorter than it).
void FillTimerGroupList(QComboBox* list);
// The modes of tblNormalInfoTS by number; with `keepChoice` the list keeps the position it had chosen, else it
// shows no choice.
void FillTimerModeList(QComboBox* list, bool keepChoice);
// The number of a list item ("3-Office" is 3); nothing chosen or no number gives -1.
int TimerListNumber(const QString& itemText);
