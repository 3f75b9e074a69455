#pragma once
// A string grid's rows as texts, for windows that hand a grid's rows to another window and take them back (the
// control-target editor's callers).

#include <QList>
#include <QStringList>

class TZanStringGrid;

// Every row, row 0 (the titles) first, each row's cells from column 0.
QList<QStringList> GridRowTexts(const TZanStringGrid* grid);
// rows[0] into row 1 and so on, as far as the grid has rows; cell i of a row into column columns[i].
void SetGridRowTexts(TZanStringGrid* grid, const QList<QStringList>& rows, const QList<int>& columns);
