/*
 * Colours the rows of a key list by the pattern that joins them. On each paint the delegate asks
 * its callback for the current pattern, turns the model row into a key row and looks up the fill;
 * without a fill it leaves the cell to the base class. The pattern is not stored, so a changed one
 * shows only once the view repaints.
 */
#include "devices/panel/protocol/zanPanelCombinedKeys.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

namespace {

const QColor Joined(0, 128, 0);
const QColor Single(255, 0, 0);
constexpr int TextIndent = 2;

} // namespace

std::optional<QColor> CombinedKeyRowColour(int pattern, int row)
{
    // The rows each pattern joins; pattern 2 marks the keys left single too.
    static const std::array<std::vector<int>, 8> joined{{{}, {1, 2}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {2, 3},
                                                         {2, 3, 4}, {3, 4}}};
    if (pattern < 0 || pattern >= int(joined.size()) || row < 1)
        return std::nullopt;
    // The index is the pattern itself, so the order of the table matters: pattern 5 joins rows 2
    // and 3, pattern 0 none.
    const std::vector<int>& rows = joined[size_t(pattern)];
    if (std::find(rows.begin(), rows.end(), row) != rows.end())
        return Joined;
    // Patterns 1 and 2 join the same rows and differ only here: row 3 is red under 2 and has no
    // colour under 1.
    if (pattern == 2)
        return Single;
    return std::nullopt;
}

TCombinedKeyDelegate::TCombinedKeyDelegate(QObject* parent, std::function<std::optional<int>()> pattern)
    : QStyledItemDelegate(parent), pattern_(std::move(pattern))
{
}

void TCombinedKeyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    // An empty callback counts as no pattern; calling an empty std::function would throw.
    const std::optional<int> pattern = pattern_ ? pattern_() : std::nullopt;
    // The body's row 0 is the grid's row 1 (the titles are the header).
    const std::optional<QColor> fill = pattern ? CombinedKeyRowColour(*pattern, index.row() + 1) : std::nullopt;
    if (!fill) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The view shares this painter between cells, so the pens set below must not outlast this one.
    painter->save();
    painter->fillRect(option.rect, *fill);
    painter->setPen(Qt::white);
    painter->drawText(option.rect.adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(option.palette.color(QPalette::WindowText));
        // drawRect puts its right and bottom lines one pixel outside the rectangle, hence the -1
        // to stay within the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
