/*
 * Copies, clears and exports string grid texts in grid numbers, and moves a list row by cloning
 * it. The grid functions work through Cells and SetCells, so title cells are reached like others,
 * and a write beyond the grid is dropped there.
 */
#include "ui/grids/zanGridHelpers.h"

#include "ui/grids/zanListView.h"
#include "ui/grids/zanStringGrid.h"

#include <QTreeWidget>
#include <algorithm>

void ClearGridCells(TZanStringGrid* grid)
{
    if (!grid)
        return;
    for (int col = 1; col < grid->ColCount(); ++col)
        for (int row = 1; row < grid->RowCount(); ++row)
            grid->SetCells(col, row, QString());
}

void CopyGridCells(const TZanStringGrid* source, TZanStringGrid* target)
{
    if (!source || !target)
        return;
    // The row count is set before the copy because SetCells ignores rows the target does not have
    // yet.
    target->SetRowCount(source->RowCount());
    const int cols = std::min(source->ColCount(), target->ColCount());
    for (int col = 1; col < cols; ++col)
        for (int row = 1; row < source->RowCount(); ++row)
            target->SetCells(col, row, source->Cells(col, row));
}

void MoveListItem(QTreeWidget* list, QTreeWidgetItem* item, bool up, bool focus, int newIndex)
{
    if (!list || !item)
        return;
    const int index = list->indexOfTopLevelItem(item);
    if (index < 0 || (up && index == 0) || (!up && index == list->topLevelItemCount() - 1))
        return;
    list->setUpdatesEnabled(false);
    // The clone goes in while the original still holds its place: in A, B, C, moving A behind B
    // takes newIndex 2, giving A, B, A, C and then B, A, C. The caller's item pointer is dead
    // after the delete.
    QTreeWidgetItem* moved = item->clone();
    list->insertTopLevelItem(std::clamp(newIndex, 0, list->topLevelItemCount()), moved);
    delete item;
    list->clearSelection();
    list->setCurrentItem(moved);
    moved->setSelected(true);
    if (focus)
        list->setFocus();
    list->scrollToItem(moved);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        SetSubItem(list->topLevelItem(row), 0, QString::number(row + 1));
    list->setUpdatesEnabled(true);
}

QList<QStringList> GridRowTexts(const TZanStringGrid* grid)
{
    QList<QStringList> rows;
    for (int row = 0; row < grid->RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        rows << cells;
    }
    return rows;
}

void TakeGridRowTexts(TZanStringGrid* grid, const QList<QStringList>& rows, const QList<int>& columns)
{
    // Row 0 holds the titles, so a grid with RowCount 4 takes three rows at most.
    for (int i = 0; i < rows.size() && i + 1 < grid->RowCount(); ++i)
        for (int cell = 0; cell < rows[i].size() && cell < columns.size(); ++cell)
            grid->SetCells(columns[cell], i + 1, rows[i][cell]);
}
