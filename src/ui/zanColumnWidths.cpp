/*
 * Sizes a table's columns to their header captions and a list's columns to shares of the list's
 * width. The shares are kept as a dynamic property of the list, so a refit needs nothing but the
 * list, and a resize filter, installed at most once, runs that same refit. Each column starts at
 * the largest of its share, caption and contents; the widths then shrink towards the captions when
 * they exceed the room, or the last shown column takes what is left over.
 */
#include "ui/zanColumnWidths.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTreeView>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <vector>

int HeaderCaptionWidth(const QHeaderView* header, int section)
{
    // A header not shown yet takes the application's style sheet (its padding, its font) only when polished.
    header->ensurePolished();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.orientation = header->orientation();
    option.fontMetrics = header->fontMetrics();
    if (const QAbstractItemModel* model = header->model())
        option.text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

void WidenColumnsToCaptions(QTableView* table)
{
    const QHeaderView* header = table->horizontalHeader();
    // A hidden column is passed over: it reports width 0, and setting a width would replace the
    // one it gets back when shown.
    for (int column = 0; column < header->count(); ++column)
        if (!table->isColumnHidden(column))
            table->setColumnWidth(column, std::max(table->columnWidth(column), HeaderCaptionWidth(header, column)));
}

namespace {

const char* const columnPartsProperty = "zanColumnParts";
const char* const refitProperty = "zanColumnsRefitOnResize";

// Fits the list's columns again after each change of its size.
class TListColumnsRefit : public QObject {
public:
    // As a child of the list, the filter lives no longer than the list it points to.
    explicit TListColumnsRefit(QTreeView* list) : QObject(list), list_(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == list_ && event->type() == QEvent::Resize)
            RefitListColumns(list_);
        // False lets the list handle the resize itself as well.
        return false;
    }

private:
    QTreeView* list_;
};

} // namespace

void FitListColumns(QTreeView* list, std::initializer_list<double> parts)
{
    list->setProperty(columnPartsProperty, QVariant::fromValue(QList<double>(parts)));
    RefitListColumns(list);
}

void RefitListColumns(QTreeView* list)
{
    const QList<double> parts = list->property(columnPartsProperty).value<QList<double>>();
    const QHeaderView* header = list->header();
    const int whole = list->width();
    // Room for the vertical scroll bar is set aside even while none shows, so its appearance does
    // not push the columns out of view.
    const int room = whole - 2 * list->frameWidth() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QAbstractItemView* view = list;   // the tree view hides the measure of a column's contents
    std::vector<int> widths;
    std::vector<int> needs;
    for (int column = 0; column < int(parts.size()); ++column) {
        const double part = parts[column];
        // A part of 0 or less gives width 0, which hides the column below. A part of 0.3 in a list
        // 400 wide asks for 120; with a caption of 90 and contents of 150 the column starts at
        // 150.
        const int need = part > 0 ? HeaderCaptionWidth(header, column) : 0;
        const int contents = part > 0 ? view->sizeHintForColumn(column) : 0;
        widths.push_back(part > 0 ? std::max({int(std::lround(part * whole)), need, contents}) : 0);
        needs.push_back(need);
    }
    // Positive when the columns are too wide, negative when room is left: widths 200 and 150 in a
    // room of 300 give 50.
    int excess = -room;
    for (const int width : widths)
        excess += width;
    // The column with the most width above its caption gives up to half of that, again and again,
    // so the loss is spread. With 80 and 30 to spare and an excess of 50, the first gives 40, then
    // the last 10. The minimum of 1 keeps the loop moving when the spare is 1; once no column has
    // any to spare, the captions win and the columns stay wider than the room.
    while (excess > 0) {
        std::size_t most = 0;
        for (std::size_t i = 1; i < widths.size(); ++i)
            if (widths[i] - needs[i] > widths[most] - needs[most])
                most = i;
        const int spare = widths[most] - needs[most];
        if (spare <= 0)
            break;
        const int given = std::min({spare, excess, std::max(1, spare / 2)});
        widths[most] -= given;
        excess -= given;
    }
    // What is left of the room goes to the last column shown, so the columns end where the list does.
    for (auto last = widths.rbegin(); excess < 0 && last != widths.rend(); ++last)
        if (*last > 0) {
            *last -= excess;
            break;
        }
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // A header keeps a section at its minimum size: a column out of sight is hidden.
        list->setColumnHidden(int(i), widths[i] == 0);
        if (widths[i] > 0)
            list->setColumnWidth(int(i), widths[i]);
    }
}

void KeepListColumnsFitted(QTreeView* list, std::initializer_list<double> parts)
{
    FitListColumns(list, parts);
    // The flag keeps a second call from adding another filter; the new parts are stored either
    // way.
    if (!list->property(refitProperty).toBool()) {
        list->setProperty(refitProperty, true);
        new TListColumnsRefit(list);
    }
}
