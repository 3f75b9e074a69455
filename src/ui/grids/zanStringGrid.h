#pragma once
// A string grid addressed as the editors' designs address it: Cells(col, row) with column 0 and row 0 as the
// fixed cells that hold the titles, ColCount and RowCount counting the fixed ones too.
//
// The fixed row is the table's horizontal header and the fixed column its vertical header, so titles stay in
// view while the cells scroll; the fixed corner cell (0, 0) is drawn on the corner button. FixedRows and
// FixedCols are 0 or 1. Qt's own row and column numbers (signals, currentRow()) count the body cells only:
// GridCol()/GridRow() turn them into grid numbers. Use SetColCount/SetRowCount rather than Qt's setters, so
// that the fixed cells stay empty instead of showing Qt's numbers.

#include <QTableWidget>

class TZanStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TZanStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount() + fixedCols_; }
    int RowCount() const { return rowCount() + fixedRows_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);

    // The text of a cell; empty outside the grid. Writes outside the grid are ignored.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);

    // The current cell in grid numbers (-1 when there is none).
    int Col() const;
    int Row() const;
    void SetCol(int col);
    void SetRow(int row);

    // Whether the user may type into the body cells.
    void SetEditing(bool editing);

    // Qt's body row/column number to the grid's number, and back.
    int GridCol(int column) const { return column + fixedCols_; }
    int GridRow(int row) const { return row + fixedRows_; }
    int TableCol(int col) const { return col - fixedCols_; }
    int TableRow(int row) const { return row - fixedRows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* HeaderItem(Qt::Orientation orientation, int section, bool create);
    void FillHeaderItems();
    void ApplyFixedHeaders();
    std::vector<QStringList> AllCells() const;
    void SetAllCells(const std::vector<QStringList>& cells);

    int fixedCols_ = 1;
    int fixedRows_ = 1;
    QString cornerText_;
};
