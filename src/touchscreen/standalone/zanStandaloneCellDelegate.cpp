/*
 * Gives each grid cell the editor that the EditorOf callback chooses. createEditor translates the
 * model index into grid numbers and builds a drop-down list, a text line or nothing, setEditorData
 * fills it, and setModelData writes the value back and then reports it through Edited.
 */
#include "touchscreen/standalone/zanStandaloneCellDelegate.h"

#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>

TStandaloneCellDelegate::TStandaloneCellDelegate(TZanStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* TStandaloneCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex& index) const
{
    if (!EditorOf)
        return nullptr;
    const TStandaloneCellEditor editor = EditorOf(grid_->GridCol(index.column()), grid_->GridRow(index.row()));
    if (!editor.Editable)
        return nullptr;
    if (!editor.Texts.isEmpty()) {
        auto* list = new QComboBox(parent);
        list->addItems(editor.Texts);
        // A pick is the edit: the cell takes it at once.
        connect(list, &QComboBox::activated, this, [this, list] {
            // The cast is needed because createEditor is const and these signals are not. The
            // commit goes first, since closing gives up the editor that holds the value.
            emit const_cast<TStandaloneCellDelegate*>(this)->commitData(list);
            emit const_cast<TStandaloneCellDelegate*>(this)->closeEditor(list);
        });
        return list;
    }
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(editor.MaxLength);
    return edit;
}

void TStandaloneCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A cell text that is not in the list gives -1, no choice. setModelData then leaves the
        // cell alone unless the user picks something.
        list->setCurrentIndex(list->findText(index.data().toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TStandaloneCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    // A list that shows no choice was not picked from: the cell stays.
    if (const auto* list = qobject_cast<QComboBox*>(editor); list && list->currentIndex() < 0)
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
    // Called after the model has the value, so the handler can read the new text from the cell.
    if (Edited)
        Edited(grid_->GridCol(index.column()), grid_->GridRow(index.row()));
}
