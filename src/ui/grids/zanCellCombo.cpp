/*
 * Moves one combo box from row to row of a grid column and writes its text back into the cell.
 * PlaceOver commits the old row before loading the new one, and leaving the combo commits too.
 */
#include "ui/grids/zanCellCombo.h"

#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QSignalBlocker>

TCellCombo::TCellCombo(QComboBox* combo, TZanStringGrid* grid, int col, std::function<void()> changed)
    : QObject(combo), combo_(combo), grid_(grid), col_(col), changed_(std::move(changed))
{
    combo_->hide();
    connect(combo_, &QComboBox::activated, this, [this] {
        // Row 0 means that the list lies over no row. The cell itself is not written here, only on
        // Commit.
        if (row_ >= 1 && combo_->currentText() != grid_->Cells(col_, row_).trimmed())
            changed_();
    });
    new TEditorExitFilter(combo_, [this] { Commit(); });
}

void TCellCombo::PlaceOver(int row)
{
    // A choice still on the list belongs to the row it was made on, not to the next one.
    if (row != row_)
        Commit();
    row_ = row;
    // Loading the row's item must not reach the combo's listeners as a change.
    const QSignalBlocker quiet(combo_);
    PlaceOverCell(combo_, grid_, col_, row);
    combo_->setCurrentIndex(GetItemIndexIncbo(combo_, grid_->Cells(col_, row).trimmed(), false, 1));
    combo_->show();
}

bool TCellCombo::Commit(bool tell)
{
    if (!IsShown() || row_ < 1 || row_ >= grid_->RowCount())
        return false;
    const QString text = combo_->currentText();
    if (text.isEmpty() || text == grid_->Cells(col_, row_).trimmed())
        return false;
    grid_->SetCells(col_, row_, text);
    if (tell)
        changed_();
    return true;
}

void TCellCombo::Hide()
{
    combo_->hide();
    row_ = 0;
}

bool TCellCombo::IsShown() const
{
    // Asks about the combo's own state up to its parent, so a dialog that is itself hidden does
    // not block a commit.
    return combo_->isVisibleTo(combo_->parentWidget());
}
