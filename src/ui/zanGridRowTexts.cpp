/*
 * Reads a string grid's rows as texts and writes texts back below the title row.
 */
#include "ui/zanGridRowTexts.h"

#include "ui/zanStringGrid.h"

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

void SetGridRowTexts(TZanStringGrid* grid, const QList<QStringList>& rows, const QList<int>& columns)
{
    // Not the mirror of GridRowTexts: its row 0 holds the titles and must be dropped before the
    // rows come back here. Rows beyond the grid and cells without a column are ignored.
    for (int i = 0; i < rows.size() && i + 1 < grid->RowCount(); ++i)
        for (int cell = 0; cell < rows[i].size() && cell < columns.size(); ++cell)
            grid->SetCells(columns[cell], i + 1, rows[i][cell]);
}
