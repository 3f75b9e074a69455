/*
 * Maps one grid numbering onto three stores: header items for the fixed row and column, table
 * items for the body and cornerText_ for the cell where the fixed ones meet. Cells and SetCells
 * choose the store from fixedCols_ and fixedRows_, so changing either moves the texts through a
 * full snapshot. Header items are created whenever sections are added, and the corner text is
 * painted by an event filter on the table's corner button.
 */
#include "ui/grids/zanStringGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <algorithm>

TZanStringGrid::TZanStringGrid(QWidget* parent) : QTableWidget(parent)
{
    // The design's default grid: 5 x 5 cells, one fixed row and column, not editable.
    setColumnCount(4);
    // fixedCols_ and fixedRows_ start at 1, so four body rows and columns make five of each.
    setRowCount(4);
    ApplyFixedHeaders();
    SetEditing(false);
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);
}

void TZanStringGrid::SetColCount(int count)
{
    // The count includes the fixed column: 5 makes 4 body columns, and a count of 0 or 1 leaves
    // none.
    setColumnCount(std::max(0, count - fixedCols_));
    FillHeaderItems();
}

void TZanStringGrid::SetRowCount(int count)
{
    setRowCount(std::max(0, count - fixedRows_));
    FillHeaderItems();
}

void TZanStringGrid::SetFixedCols(int count)
{
    count = std::clamp(count, 0, 1);
    if (count == fixedCols_)
        return;
    // The snapshot and the total are taken before fixedCols_ changes, since both depend on it.
    // With 5 columns, going from 1 fixed to 0 makes 5 body columns, and the old fixed texts become
    // body column 0. The texts go back last, once the columns exist to take them.
    const auto cells = AllCells();
    const int total = ColCount();
    fixedCols_ = count;
    setColumnCount(std::max(0, total - fixedCols_));
    ApplyFixedHeaders();
    SetAllCells(cells);
}

void TZanStringGrid::SetFixedRows(int count)
{
    count = std::clamp(count, 0, 1);
    if (count == fixedRows_)
        return;
    // As in SetFixedCols, read with the old mapping, resize, then write with the new one; only
    // texts are carried over.
    const auto cells = AllCells();
    const int total = RowCount();
    fixedRows_ = count;
    setRowCount(std::max(0, total - fixedRows_));
    ApplyFixedHeaders();
    SetAllCells(cells);
}

QString TZanStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return QString();
    // The corner belongs to both the fixed row and the fixed column, so it is tested before
    // either.
    if (row < fixedRows_ && col < fixedCols_)
        return cornerText_;
    const QTableWidgetItem* cell = nullptr;
    if (row < fixedRows_)
        cell = horizontalHeaderItem(TableCol(col));
    else if (col < fixedCols_)
        cell = verticalHeaderItem(TableRow(row));
    else
        cell = item(TableRow(row), TableCol(col));
    return cell ? cell->text() : QString();
}

void TZanStringGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    if (row < fixedRows_ && col < fixedCols_) {
        // The corner has no table item whose change would repaint it, so the button is told to
        // update.
        cornerText_ = text;
        if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
    } else if (row < fixedRows_) {
        HeaderItem(Qt::Horizontal, TableCol(col), true)->setText(text);
    } else if (col < fixedCols_) {
        HeaderItem(Qt::Vertical, TableRow(row), true)->setText(text);
    } else if (QTableWidgetItem* cell = item(TableRow(row), TableCol(col))) {
        cell->setText(text);
    } else {
        // Body items are made on the first write and then belong to the table; until then Cells
        // reads the cell as empty.
        setItem(TableRow(row), TableCol(col), new QTableWidgetItem(text));
    }
}

int TZanStringGrid::ColWidths(int col) const
{
    // The fixed column's width is that of the vertical header; a negative column gives 0.
    if (col < fixedCols_)
        return col >= 0 ? verticalHeader()->width() : 0;
    return columnWidth(TableCol(col));
}

void TZanStringGrid::SetColWidths(int col, int width)
{
    if (col < 0)
        return;
    if (col < fixedCols_)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(TableCol(col), width);
}

int TZanStringGrid::RowHeights(int row) const
{
    if (row < fixedRows_)
        return row >= 0 ? horizontalHeader()->height() : 0;
    return rowHeight(TableRow(row));
}

void TZanStringGrid::SetRowHeights(int row, int height)
{
    if (row < 0)
        return;
    if (row < fixedRows_)
        horizontalHeader()->setFixedHeight(height);
    else
        setRowHeight(TableRow(row), height);
}

int TZanStringGrid::Col() const
{
    // Without the test, Qt's -1 would become 0 with a fixed column and pass for a real cell.
    return currentColumn() < 0 ? -1 : GridCol(currentColumn());
}

int TZanStringGrid::Row() const
{
    return currentRow() < 0 ? -1 : GridRow(currentRow());
}

void TZanStringGrid::SetCol(int col)
{
    // Fixed cells cannot become current. The current row is kept, or the first body row taken when
    // there is none.
    if (col >= fixedCols_ && col < ColCount())
        setCurrentCell(std::max(currentRow(), 0), TableCol(col));
}

void TZanStringGrid::SetRow(int row)
{
    if (row >= fixedRows_ && row < RowCount())
        setCurrentCell(TableRow(row), std::max(currentColumn(), 0));
}

void TZanStringGrid::SetEditing(bool editing)
{
    // The triggers govern only editing begun by the user; SetCells writes either way.
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                            : QAbstractItemView::NoEditTriggers);
}

bool TZanStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The corner button draws as an empty header section; here it also shows the corner cell's text.
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    // With no corner text the button paints itself as usual. Otherwise the section is drawn here,
    // and returning true keeps the button from painting over it.
    if (corner && event->type() == QEvent::Paint && !cornerText_.isEmpty()) {
        QStylePainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.text = cornerText_;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.orientation = Qt::Horizontal;
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

QTableWidgetItem* TZanStringGrid::HeaderItem(Qt::Orientation orientation, int section, bool create)
{
    QTableWidgetItem* header =
        orientation == Qt::Horizontal ? horizontalHeaderItem(section) : verticalHeaderItem(section);
    // An existing item is returned as it is, so filling the headers again keeps the titles already
    // set.
    if (!header && create) {
        header = new QTableWidgetItem(QString());
        if (orientation == Qt::Horizontal)
            setHorizontalHeaderItem(section, header);
        else
            setVerticalHeaderItem(section, header);
    }
    return header;
}

void TZanStringGrid::FillHeaderItems()
{
    // Without an item a header shows Qt's section numbers; a fixed cell starts empty.
    for (int c = 0; c < columnCount(); ++c)
        HeaderItem(Qt::Horizontal, c, true);
    for (int r = 0; r < rowCount(); ++r)
        HeaderItem(Qt::Vertical, r, true);
}

void TZanStringGrid::ApplyFixedHeaders()
{
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedCols_ > 0);
    FillHeaderItems();
}

std::vector<QStringList> TZanStringGrid::AllCells() const
{
    // Indexed by column first, then row, fixed cells included.
    std::vector<QStringList> cells(static_cast<std::size_t>(ColCount()));
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            cells[std::size_t(c)] << Cells(c, r);
    return cells;
}

void TZanStringGrid::SetAllCells(const std::vector<QStringList>& cells)
{
    // Once either fixed part is gone, no write below reaches cornerText_, so the old text has to
    // be cleared here.
    cornerText_.clear();
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            SetCells(c, r, c < int(cells.size()) && r < cells[std::size_t(c)].size() ? cells[std::size_t(c)][r]
                                                                                       : QString());
}
