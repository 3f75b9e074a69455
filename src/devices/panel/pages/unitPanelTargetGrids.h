#pragma once
// What the panel family's target grids share (the wall-panel key page and the DMX input channel page): the
// column of the target numbers, the check of a typed range of them (the grids' rows go to the control-target
// editor through GridRowTexts and TakeGridRowTexts of ui/grids/zanGridHelpers) and the model of a database-way grid.

#include "familylinks/zanTargetEditorLinks.h"

#include <QString>

class QSqlQueryModel;
class QTableView;
class TZanStringGrid;

// Column 1 of every target grid holds the target's number.
inline constexpr int TargetNumberCol = 1;

// A range "from".."to" of target numbers 1..last: each a number in range or "N/A" (which names no target, so
// a range holding it cannot be compared and is not valid, silently).
enum class TTargetRangeCheck { Valid, BadFirst, BadLast, NotComparable, Reversed };
TTargetRangeCheck CheckTargetRange(const QString& fromText, const QString& toText, int last);
// The message of a refused range (frmPanel/03316, 03317 with "%" as `last`, 03318); empty for the others.
QString TargetRangeMessage(TTargetRangeCheck check, int last);

// The query model a database-way grid (a key or target list read from the project) shows.
QSqlQueryModel* QueryModelOf(QTableView* view);
