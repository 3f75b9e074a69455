/*
 * Places editors over grid cells, reports when they are left, and shares out a grid's width among
 * its columns. The column layout sets the fixed column first, measures the room that remains and
 * then hands it out from left to right.
 */
#include "ui/grids/zanCellEditors.h"

#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

TEditorExitFilter::TEditorExitFilter(QWidget* editor, std::function<void()> exit)
    : QObject(editor), exit_(std::move(exit))
{
    editor->installEventFilter(this);
}

bool TEditorExitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows or opening a popup, such as a combo's list, also takes the focus but
        // must not end the edit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            exit_();
    }
    return QObject::eventFilter(watched, event);
}

void PlaceOverCell(QWidget* editor, const TZanStringGrid* grid, int col, int row, int down, int narrower)
{
    // The caller's row and column are grid numbers, which are translated to the model's before the
    // cell is looked up.
    const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), grid->TableCol(col)));
    editor->setGeometry(cell.x(), cell.y() + down, cell.width() - narrower, cell.height());
}

void LayOutGridColumns(TZanStringGrid* grid, std::initializer_list<double> parts)
{
    LayOutGridColumns(grid, std::vector<double>(parts));
}

namespace {

// Rows beyond the grid's height bring the vertical scroll bar, whose width the columns must leave free.
int VerticalScrollBarWidth(const TZanStringGrid* grid)
{
    if (grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return 0;
    // The size hint gives a height even before the header has been laid out.
    const int header = grid->horizontalHeader()->isHidden() ? 0 : grid->horizontalHeader()->sizeHint().height();
    const int rowsShown = grid->height() - 2 * grid->frameWidth() - header;
    // The bar counts when it is always on, or when the rows' total height exceeds what is left
    // below the header.
    const bool scrolls = grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                         || grid->verticalHeader()->length() > rowsShown;
    return scrolls ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) : 0;
}

} // namespace

int GridColumnsRoom(const TZanStringGrid* grid)
{
    return grid->width() - grid->ColWidths(0) - 2 * grid->frameWidth() - VerticalScrollBarWidth(grid);
}

void LayOutGridColumns(TZanStringGrid* grid, const std::vector<double>& parts, int fixedColWidth)
{
    // Must come first, as GridColumnsRoom subtracts this column's current width.
    grid->SetColWidths(0, fixedColWidth);
    const int rest = GridColumnsRoom(grid);
    int used = 0;
    int col = 1;
    for (const double part : parts) {
        // Capped at what is left: two halves of 101 pixels both round to 51, so the second gets
        // 50.
        const int width = std::min(int(std::lround(part * rest)), rest - used);
        grid->SetColWidths(col++, width);
        used += width;
    }
}

QPushButton* NewDialogButton(const char* name, QWidget* parent)
{
    auto* button = NewControl<QPushButton>(name, parent);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter would press one.
    button->setAutoDefault(false);
    return button;
}
