/*
 * Prepares and empties the paired group and member grids, and fills the target editor's entry for
 * one group of a timer.
 */
#include "devices/timer/dialogs/unitTimerGroupGrids.h"

#include "ui/grids/zanStringGrid.h"

void PrepareTimerGroupGrids(TZanStringGrid* groups, int groupCols, TZanStringGrid* members, int memberCols)
{
    groups->SetColCount(groupCols);
    groups->SetRowCount(2);
    members->SetColCount(memberCols);
    members->SetRowCount(2);
    for (TZanStringGrid* grid : {groups, members}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
}

void ClearTimerGroupGrid(TZanStringGrid* grid, int rows)
{
    // The row count is set first, so the loop covers just the rows that remain. It starts below
    // the fixed rows to keep the titles, but clears column 0 too, although that column is fixed.
    grid->SetRowCount(rows);
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, r, QString());
}

TTargetEditorEntry TimerGroupMemberTargetEntry(const QString& model, quint8 subNetID, quint8 deviceID,
                                               quint16 deviceType, quint16 group, quint8 key)
{
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = model;
    entry.SubNetID = subNetID;
    entry.DeviceID = deviceID;
    entry.DeviceType = deviceType;
    entry.GroupNo = group;
    entry.KeyNo = key;
    entry.RowToSelect = 1;
    return entry;
}
