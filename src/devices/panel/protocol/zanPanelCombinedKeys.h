#pragma once
// The colours of the key list of a paged panel by its combined-keys pattern (the assembled value of the page,
// 0..7): the keys the pattern joins green, and for pattern 2 every other key red. A row without a colour keeps
// the grid's own drawing.

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

// The fill of key row `row` (from 1) under the pattern; nothing for rows the pattern leaves alone.
std::optional<QColor> CombinedKeyRowColour(int pattern, int row);

// Draws the filled rows (white text at the cell's left edge) while `pattern()` has a value; other cells and
// other times as the grid draws them.
class TCombinedKeyDelegate final : public QStyledItemDelegate {
public:
    TCombinedKeyDelegate(QObject* parent, std::function<std::optional<int>()> pattern);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<std::optional<int>()> pattern_;
};
