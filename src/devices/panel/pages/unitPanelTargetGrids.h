#pragma once
// What the panel family's target grids share (the wall-panel key page and the DMX input channel page): the
// check of a typed range of target numbers (the grids' rows go to the control-target editor through
// GridRowTexts and TakeGridRowTexts of ui/zanGridHelpers).

#include "mainwindow/zanTargetEditorLinks.h"

#include <QString>

class TZanStringGrid;

// A range "from".."to" of target numbers 1..last: each a number in range or "N/A" (which names no target, so
// a range holding it cannot be compared and is not valid, silently).
enum class TTargetRangeCheck { Valid, BadFirst, BadLast, NotComparable, Reversed };
TTargetRangeCheck CheckTargetRange(const QString& fromText, const QString& toText, int last);
// The message of a refused range (frmPanel/03316, 03317 with "%" as `last`, 03318); empty for the others.
QString TargetRangeMessage(TTargetRangeCheck check, int last);

