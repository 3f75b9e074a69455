/*
 * Builds the phone number grids, fills them from a list and reads them back. The delegate
 * installed at creation lets the user edit remark and number only, checks an edited number and
 * then runs the page's hook. Filling and reading both walk the rows below the captions, so the
 * grid's row count decides how many entries are shown or returned.
 */
#include "devices/security/gprs/unitGPRSNumberGrid.h"

#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridCellDelegate.h"
#include "ui/grids/zanStringGrid.h"

#include <QRegularExpression>

namespace {

constexpr int NumberMax = 16;

// Empty text passes, so a number can be deleted; a plus sign, a space inside or a 17th digit does
// not.
bool IsPhoneNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,16}$"));
    return digits.match(text).hasMatch();
}

} // namespace

TZanStringGrid* NewGPRSNumberGrid(const char* name, QWidget* parent, int rows,
                                  std::function<void(int row)> afterEdit)
{
    auto* grid = NewControl<TZanStringGrid>(name, parent);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetColCount(4);
    grid->SetRowCount(rows + 1);
    grid->SetColWidths(0, 12);
    grid->SetColWidths(1, 60);
    grid->SetColWidths(GPRSRemarkCol, 300);
    grid->SetColWidths(GPRSNumberCol, 300);
    for (int row = 1; row <= rows; ++row)
        grid->SetCells(1, row, QString::number(row));
    auto* editors = new TGridCellDelegate(grid);
    editors->SetTextColumn(GPRSRemarkCol, RemarkBusBytes);
    editors->SetTextColumn(GPRSNumberCol, NumberMax);
    editors->MayEdit = [](int col, int) { return col == GPRSRemarkCol || col == GPRSNumberCol; };
    // The check comes before the page's hook, because the hook may copy this row's number into the
    // other rows.
    editors->Edited = [grid, afterEdit](int col, int row) {
        if (col == GPRSNumberCol && !IsPhoneNumber(grid->Cells(col, row).trimmed())) {
            // Called for its message alone: the result is not used, and the cell is emptied either
            // way.
            IsNumericOrNA(grid->Cells(col, row).trimmed(), false, 0, 0, true);
            grid->SetCells(col, row, QString());
        }
        if (afterEdit)
            afterEdit(row);
    };
    grid->setItemDelegate(editors);
    return grid;
}

void ShowGPRSNumbers(TZanStringGrid* grid, const std::vector<TPhoneInfo>& entries, int first)
{
    for (int row = 1; row < grid->RowCount(); ++row) {
        // With first 10, row 1 shows entries[10]; rows past the end of the list are blanked, so an
        // empty list clears the grid.
        const std::size_t at = std::size_t(first + row - 1);
        grid->SetCells(1, row, QString::number(row));
        grid->SetCells(GPRSRemarkCol, row, at < entries.size() ? entries[at].Remark : QString());
        grid->SetCells(GPRSNumberCol, row, at < entries.size() ? entries[at].Number : QString());
    }
}

std::vector<TPhoneInfo> GPRSNumbersOf(const TZanStringGrid* grid)
{
    std::vector<TPhoneInfo> entries;
    // Blank rows stay in the list as empty entries, so entry i belongs to row i + 1.
    for (int row = 1; row < grid->RowCount(); ++row)
        entries.push_back({grid->Cells(GPRSNumberCol, row).trimmed(), grid->Cells(GPRSRemarkCol, row).trimmed()});
    return entries;
}

void CopyColumnsOfCurrentRow(TZanStringGrid* grid, const QList<int>& columns)
{
    const int current = grid->Row();
    if (current < 1 || current >= grid->RowCount())
        return;
    for (const int col : columns) {
        const QString text = grid->Cells(col, current);
        for (int row = 1; row < grid->RowCount(); ++row)
            grid->SetCells(col, row, text);
    }
}
