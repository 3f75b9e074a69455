#pragma once
// What both group windows of the timers (older and newer models) do alike with their two grids: the groups and
// the chosen group's members, read-only and picked by whole rows; and the control-target editor opened on the
// members of a group.

#include "mainwindow/zanTargetEditorLinks.h"

#include <QString>

class TZanStringGrid;

// Each grid with its columns and one empty row under its titles.
void PrepareTimerGroupGrids(TZanStringGrid* groups, int groupCols, TZanStringGrid* members, int memberCols);

// The editor's entry for a group's members on the timer itself, the key's row chosen first.
TTargetEditorEntry TimerGroupMemberTargetEntry(const QString& model, quint8 subNetID, quint8 deviceID,
                                               quint16 deviceType, quint16 group, quint8 key);
