/*
 * Picks the editor for a body cell from a map keyed by grid column, and reports each value that is
 * written back. Qt's indexes count body cells only, so they are turned into grid numbers before
 * the map, MayEdit or Edited sees them. A pick in a list commits first, which leads the view to
 * setModelData, and then closes the editor.
 */
#include "ui/grids/zanGridCellDelegate.h"

#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>

TGridCellDelegate::TGridCellDelegate(TZanStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void TGridCellDelegate::SetTextColumn(int col, int maxLength)
{
    columns_[col] = {maxLength, {}};
}

void TGridCellDelegate::SetListColumn(int col, std::function<QStringList()> texts)
{
    columns_[col] = {0, std::move(texts)};
}

QWidget* TGridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const auto found = columns_.find(grid_->GridCol(index.column()));
    if (found == columns_.end() || (MayEdit && !MayEdit(grid_->GridCol(index.column()), grid_->GridRow(index.row()))))
        return nullptr;
    if (found->second.Texts) {
        auto* list = new QComboBox(parent);
        list->addItems(found->second.Texts());
        // A pick is the edit: the cell takes it at once.
        connect(list, &QComboBox::activated, this, [this, list] {
            // Closing alone writes nothing to the model, so the commit has to come first. The
            // casts are there because createEditor is const and the signals are not.
            emit const_cast<TGridCellDelegate*>(this)->commitData(list);
            emit const_cast<TGridCellDelegate*>(this)->closeEditor(list);
        });
        return list;
    }
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(found->second.MaxLength);
    return edit;
}

void TGridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A list whose texts lack the cell's text shows none chosen: nothing was picked, the cell stays.
    if (const auto* list = qobject_cast<QComboBox*>(editor); list && list->currentIndex() < 0)
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
    if (Edited)
        Edited(grid_->GridCol(index.column()), grid_->GridRow(index.row()));
}
