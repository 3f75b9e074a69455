/*
 * Keeps a list's icons in a dynamic property of the widget and an item's image index in a data
 * role of column 0. An icon is looked up only when the index is set, so SetListImages has to run
 * first; later images do not reach items already set.
 */
#include "ui/grids/zanListView.h"

#include <QTreeWidget>
#include <QVariant>

namespace {

constexpr int imageIndexRole = Qt::UserRole + 1;
const char* const imagesProperty = "zanListImages";

} // namespace

void SetUpListView(QTreeWidget* list, const QStringList& columnTitles)
{
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setColumnCount(int(columnTitles.size()));
    list->setHeaderLabels(columnTitles);
}

QString SubItem(const QTreeWidgetItem* item, int index)
{
    // Index -1 would land on column 0, the caption, so negative indexes are turned away.
    return item && index >= 0 ? item->text(index + 1) : QString();
}

void SetSubItem(QTreeWidgetItem* item, int index, const QString& text)
{
    if (item && index >= 0)
        item->setText(index + 1, text);
}

void SetListImages(QTreeWidget* list, const QList<QIcon>& images)
{
    list->setProperty(imagesProperty, QVariant::fromValue(images));
}

int ItemImageIndex(const QTreeWidgetItem* item)
{
    const QVariant index = item ? item->data(0, imageIndexRole) : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

void SetItemImageIndex(QTreeWidgetItem* item, int index)
{
    if (!item)
        return;
    // The index is stored even when no image matches it or the item is in no list.
    item->setData(0, imageIndexRole, index);
    const QTreeWidget* list = item->treeWidget();
    const QList<QIcon> images = list ? list->property(imagesProperty).value<QList<QIcon>>() : QList<QIcon>();
    item->setIcon(0, index >= 0 && index < images.size() ? images[index] : QIcon());
}
