#pragma once
// A switch or motion sensor's target as the switch sensor editor's target grid shows it (the shared target row
// cells): "--" is a kind without run time, a universal switch reads ON for any state but 0, the kind's note is
// looked up from its code.

#include "foundation/database/zanTargetRowCells.h"

// One row of tmpSensorObjectInfo; its KindNote is not read.
using TSwitchSensorTarget = TTargetRow;

// The seven cells, column 1 first.
QStringList SwitchSensorTargetCells(const TSwitchSensorTarget& target);

// Column 6 of a panel control (kind 14) by its control type (the ID of the first parameter's note in
// tmpAirControlTypeForPanelControl) and second parameter.
QString SwitchSensorPanelControlText(int controlType, int second);
