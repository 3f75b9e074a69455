#pragma once
// What both group windows of the timers (older and newer models) do alike with their two grids: the groups and
// the chosen group's members, read-only and picked by whole rows, emptied the same way; and the control-target
// editor opened on the members of a group.

#include "familylinks/zanTargetEditorLinks.h"

#include <QString>

class TZanStringGrid;

// The columns of the two grids, each with its fixed first column.
inline constexpr int TimerGroupGridCols = 3;
inline constexpr int TimerMemberGridCols = 8;

// Each grid with its columns and one empty row under its titles.
void PrepareTimerGroupGrids(TZanStringGrid* groups, int groupCols, TZanStringGrid* members, int memberCols);
// The grid cut to `rows` rows, titles included, and every row under the titles emptied: by default the one empty
// row under its titles.
void ClearTimerGroupGrid(TZanStringGrid* grid, int rows = 2);

// The editor's entry for a group's members on the timer itself, the key's row chosen first.
TTargetEditorEntry TimerGroupMemberTargetEntry(const QString& model, quint8 subNetID, quint8 deviceID,
                                               quint16 deviceType, quint16 group, quint8 key);
