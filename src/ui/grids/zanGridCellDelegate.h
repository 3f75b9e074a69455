#pragma once
// The editors of a string grid's body cells, column by column: a line of text with a length limit, or a
// drop-down list of texts (the cell takes the chosen text). Columns without an editor are not edited. The grid
// still decides when editing starts (TZanStringGrid::SetEditing); after a cell took an editor's value the
// delegate calls `Edited` with the cell's grid column and row.

#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>
#include <map>

class TZanStringGrid;

class TGridCellDelegate final : public QStyledItemDelegate {
public:
    explicit TGridCellDelegate(TZanStringGrid* grid);

    void SetTextColumn(int col, int maxLength);
    // The list's texts are asked for each time an editor opens (they may follow the language).
    void SetListColumn(int col, std::function<QStringList()> texts);

    std::function<void(int col, int row)> Edited;
    // Set: a cell it refuses gets no editor.
    std::function<bool(int col, int row)> MayEdit;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    struct TColumnEditor {
        int MaxLength = 0;
        std::function<QStringList()> Texts;   // set: a list
    };
    TZanStringGrid* grid_;
    std::map<int, TColumnEditor> columns_;
};
