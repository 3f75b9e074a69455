#pragma once
// Clearing and copying string grids, and moving a row of a list view.

#include <QList>
#include <QStringList>

class TZanStringGrid;
class QTreeWidget;
class QTreeWidgetItem;

// Empties every cell from column 1 and row 1 on; the fixed row and column keep their titles.
void ClearGridCells(TZanStringGrid* grid);
// Gives the target the source's row count and copies every cell from column 1, row 1 on (as far as the
// target has columns).
void CopyGridCells(const TZanStringGrid* source, TZanStringGrid* target);
// Every row of the grid (row 0, the titles, first), each as its cells from column 0.
QList<QStringList> GridRowTexts(const TZanStringGrid* grid);
// rows[0] into row 1 and so on, as far as the grid has rows; cell i of a row into column columns[i].
void TakeGridRowTexts(TZanStringGrid* grid, const QList<QStringList>& rows, const QList<int>& columns);
// Moves the item to newIndex, counted in the list as it is before the move (the item still in its place);
// nothing when `up` is set and the item is the first, or clear and it is the last. The moved item is
// selected and scrolled into view, the list focused when asked, and sub-item 0 of every row renumbered
// 1, 2, 3 ...
void MoveListItem(QTreeWidget* list, QTreeWidgetItem* item, bool up, bool focus, int newIndex);
