#pragma once
// The cell editors of the stand-alone designer's grids, chosen cell by cell: the property grid's rows and the
// target grids' columns each take a line of text, a drop-down list or nothing, by what the row or column holds.

#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class TZanStringGrid;

// What a cell takes: nothing (not editable), a line of text, or one of a list of texts.
struct TStandaloneCellEditor {
    bool Editable = false;
    QStringList Texts; // not empty: a drop-down list
    int MaxLength = 100;
};

class TStandaloneCellDelegate final : public QStyledItemDelegate {
public:
    explicit TStandaloneCellDelegate(TZanStringGrid* grid);

    // The editor of a cell in grid numbers; unset: no cell is edited.
    std::function<TStandaloneCellEditor(int col, int row)> EditorOf;
    // After a cell took an editor's value (grid numbers).
    std::function<void(int col, int row)> Edited;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    TZanStringGrid* grid_;
};
