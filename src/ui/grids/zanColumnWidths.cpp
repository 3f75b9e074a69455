#include "ui/grids/zanColumnWidths.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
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
    explicit TListColumnsRefit(QTreeView* list) : QObject(list), list_(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == list_ && event->type() == QEvent::Resize)
            RefitListColumns(list_);
        return false;
    }

private:
    QTreeView* list_;
};

// A list whose rows come one at a time: when it was last brought up to date (refitted or found to fit) and
// painted, the rows that came since, and the one update that waits for the interval to end. While it waits the
// list is not painted either: every row would repaint it, which costs about as much as a refit.
class TRowStream : public QObject {
public:
    static constexpr const char* Name = "zanRowStream";
    static constexpr int MaxRowsKept = 256;   // beyond that the next update refits the whole list

    explicit TRowStream(QTreeView* list) : QObject(list), list_(list)
    {
        setObjectName(QLatin1String(Name));
        pending_.setSingleShot(true);
        connect(&pending_, &QTimer::timeout, this, [this] { Update(); });
        const QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) { Came(parent, first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    Came(topLeft.parent(), topLeft.row(), bottomRight.row());
                });
        const auto whole = [this] { wholeList_ = true; };
        connect(model, &QAbstractItemModel::rowsRemoved, this, whole);
        connect(model, &QAbstractItemModel::modelReset, this, whole);
        connect(model, &QAbstractItemModel::layoutChanged, this, whole);
    }

    static TRowStream* Of(const QTreeView* list)
    {
        return static_cast<TRowStream*>(list->findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
    }
    // The list was refitted (by whoever asked): it is up to date.
    void Refitted()
    {
        pending_.stop();
        last_.start();
        wholeList_ = false;
        rows_.clear();
        if (paintHeld_) {
            paintHeld_ = false;
            list_->setUpdatesEnabled(true);
        }
    }
    void RowsCame()
    {
        if (pending_.isActive())
            return;
        const qint64 since = last_.isValid() ? last_.elapsed() : RefitIntervalMs;
        if (since >= RefitIntervalMs) {
            Update();
            return;
        }
        pending_.start(int(RefitIntervalMs - since));
        if (list_->updatesEnabled()) {
            paintHeld_ = true;
            list_->setUpdatesEnabled(false);
        }
    }

private:
    void Came(const QModelIndex& parent, int first, int last)
    {
        if (wholeList_)
            return;
        if (parent.isValid() || rows_.size() + (last - first + 1) > MaxRowsKept) {
            wholeList_ = true;
            rows_.clear();
            return;
        }
        for (int row = first; row <= last; ++row)
            rows_.append(QPersistentModelIndex(list_->model()->index(row, 0)));
    }
    // Every cell of the rows that came is as narrow as its column.
    bool RowsFit() const
    {
        const QAbstractItemView* view = list_;   // the tree view hides the measure of a cell
        for (const QPersistentModelIndex& row : rows_) {
            if (!row.isValid())
                continue;
            for (int column = 0; column < list_->model()->columnCount(); ++column)
                if (!list_->isColumnHidden(column)
                    && view->sizeHintForIndex(row.sibling(row.row(), column)).width() > list_->columnWidth(column))
                    return false;
        }
        return true;
    }
    void Update()
    {
        if (wholeList_ || !last_.isValid() || !RowsFit())
            RefitListColumns(list_);
        else
            Refitted();
    }

    QTreeView* list_;
    QElapsedTimer last_;
    QTimer pending_;
    QList<QPersistentModelIndex> rows_;
    bool wholeList_ = false;
    bool paintHeld_ = false;   // this stream turned the list's painting off
};

// The widths of the view's columns for their parts of its width (0: hidden), each at least as wide as its caption
// and its contents; when they come to more than the view shows beside a vertical scroll bar, the columns with the
// most width to spare beyond their captions give it back, and room left over goes to the last column shown.
std::vector<int> FittedColumnWidths(const QAbstractItemView* view, const QHeaderView* header, const QList<double>& parts)
{
    const int whole = view->width();
    const int room = whole - 2 * view->frameWidth() - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    std::vector<int> widths;
    std::vector<int> needs;
    for (int column = 0; column < int(parts.size()); ++column) {
        const double part = parts[column];
        const int need = part > 0 ? HeaderCaptionWidth(header, column) : 0;
        const int contents = part > 0 ? view->sizeHintForColumn(column) : 0;
        widths.push_back(part > 0 ? std::max({int(std::lround(part * whole)), need, contents}) : 0);
        needs.push_back(need);
    }
    int excess = -room;
    for (const int width : widths)
        excess += width;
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
    // What is left of the room goes to the last column shown, so the columns end where the view does.
    for (auto last = widths.rbegin(); excess < 0 && last != widths.rend(); ++last)
        if (*last > 0) {
            *last -= excess;
            break;
        }
    return widths;
}

} // namespace

void FitListColumns(QTreeView* list, std::initializer_list<double> parts)
{
    list->setProperty(columnPartsProperty, QVariant::fromValue(QList<double>(parts)));
    RefitListColumns(list);
}

void RefitListColumnsSoon(QTreeView* list)
{
    TRowStream* stream = TRowStream::Of(list);
    (stream ? stream : new TRowStream(list))->RowsCame();
}

void RefitListColumns(QTreeView* list)
{
    if (TRowStream* stream = TRowStream::Of(list))
        stream->Refitted();
    const QList<double> parts = list->property(columnPartsProperty).value<QList<double>>();
    const std::vector<int> widths = FittedColumnWidths(list, list->header(), parts);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // A header keeps a section at its minimum size: a column out of sight is hidden.
        list->setColumnHidden(int(i), widths[i] == 0);
        if (widths[i] > 0)
            list->setColumnWidth(int(i), widths[i]);
    }
}

void FitTableColumns(QTableView* table, std::initializer_list<double> parts)
{
    const std::vector<int> widths = FittedColumnWidths(table, table->horizontalHeader(), QList<double>(parts));
    for (std::size_t i = 0; i < widths.size(); ++i) {
        table->setColumnHidden(int(i), widths[i] == 0);
        if (widths[i] > 0)
            table->setColumnWidth(int(i), widths[i]);
    }
}

void KeepListColumnsFitted(QTreeView* list, std::initializer_list<double> parts)
{
    FitListColumns(list, parts);
    if (!list->property(refitProperty).toBool()) {
        list->setProperty(refitProperty, true);
        new TListColumnsRefit(list);
    }
}
