#pragma once
// Report-style list views (the device lists, the search results) are QTreeWidgets without root decoration,
// addressed as the design addresses them: the item's caption is column 0 and sub-item k is column k + 1. The
// image of an item is an index into the list's image list, kept with column 0 and shown as its icon.

#include <QIcon>
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// Sets up a tree widget as a report-style list view with the given column titles.
void SetUpListView(QTreeWidget* list, const QStringList& columnTitles);

QString SubItem(const QTreeWidgetItem* item, int index);
void SetSubItem(QTreeWidgetItem* item, int index, const QString& text);

void SetListImages(QTreeWidget* list, const QList<QIcon>& images);
// The item's image index (-1 when it has none) and its setter, which also shows the image.
int ItemImageIndex(const QTreeWidgetItem* item);
void SetItemImageIndex(QTreeWidgetItem* item, int index);
