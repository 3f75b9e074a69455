#pragma once
// One stored target of a 12-channel sensor's input state shown in a target grid (columns 1 to 7 as every target
// grid has them: number, sub-net, device, kind, first and second parameter, run time). The reply unit stores each
// target read in tmp12SensorObjectInfo; the inputs page shows it from there.

#include <QString>

class QLineEdit;
class TZanStringGrid;

struct T12SensorTargetSpot {
    QString DIndex;       // the module's working row
    int Input = 0;        // OnOffID
    int Status = 0;       // 1 ON, 0 OFF
    int TargetIndex = 0;  // ObjectID, from 0
    int FirstNumber = 1;  // the first target number the grid shows (from 1): row 1 holds it
};

// Shows the target's row when the table holds it (row TargetIndex - FirstNumber + 2). `offIsZero` (type 113, an
// input whose key mode is single off) shows 0 as the second parameter of universal switches and channels. False
// when the row lies outside the grid; true otherwise, also when nothing is stored for it.
bool Show12SensorTarget(TZanStringGrid* grid, const T12SensorTargetSpot& spot, bool offIsZero);

// Column 6 of a panel-control target (kind 14) as the 12-channel sensors show it, by the control type `c` (the
// ID of the first parameter's note in tmpAirControlTypeForPanelControl) and the second parameter.
QString TwelveSensorPanelControlText(int controlType, int second);

// A target number typed into a range edit: outside 1..lastNumber it is reported (with the range) and the edit is
// focused and selected; an empty edit waits for the number.
void Check12SensorTargetNumberEdit(QLineEdit* edit, int lastNumber);
