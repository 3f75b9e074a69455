#pragma once
// A receiver key's target as the IR editor's target grid shows it (the shared target row cells): a kind without
// a third value shows "N/A" in column 7, the switch, IR and GPRS controls show their units, a universal switch
// names its stored state.

#include "foundation/database/zanTargetRowCells.h"

// One row of tmpSensorObjectInfo with the kind's note in the current language.
using TReceiverTarget = TTargetRow;

// The seven cells, column 1 first.
inline constexpr int ReceiverTargetColumns = 7;
QStringList ReceiverTargetCells(const TReceiverTarget& target);

// Column 6 of a panel control (kind 14) by its control type and the second parameter; empty for a type the page
// does not know.
QString ReceiverPanelControlText(int controlType, int second);
