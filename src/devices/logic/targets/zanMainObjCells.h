#pragma once
// The cells of a target row as the grid shows what a device answered: columns 5 to 7 from the stored kind,
// parameters and run time. The sensor reader knows the switch-sensor kinds; the logic reader also the panel,
// GPRS, IR, remote-group and security kinds of the logic controllers. The bulk group window of the 1105-1107
// shows a panel control's temperature with its scale and no value of the later control types, and no security
// target's zone or mode.

#include <QStringList>
#include <QtGlobal>

struct TStoredTarget {
    quint8 Kind = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Minute = 0;   // run time, or kind 12's send count, kind 16's group position
    quint8 Second2 = 0;  // run time's seconds
};

enum class TMainObjReader { Sensor, Logic, LogicBulk };

// Columns 5, 6 and 7.
QStringList StoredTargetCells(const TStoredTarget& target, TMainObjReader reader);
// Column 6 of a panel-control target (kind 14) of control type `controlType` with value `value`.
QString PanelControlValueCell(quint8 controlType, quint8 value);
