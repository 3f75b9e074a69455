/*
 * Creates a sorted list in which selecting ticks items, and sets or queries the ticks of all its
 * rows.
 */
#include "ui/grids/zanCheckList.h"

#include "ui/forms/zanForm.h"

#include <QListWidget>

QListWidget* NewCheckList(const char* name, QWidget* parent)
{
    auto* list = NewControl<QListWidget>(name, parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSortingEnabled(true);
    // Runs over the whole selection at each change, so an item unticked while still selected is
    // ticked again when the selection next changes. Deselecting leaves the tick.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        for (QListWidgetItem* item : list->selectedItems())
            item->setCheckState(Qt::Checked);
    });
    return list;
}

void CheckEveryItem(QListWidget* list, Qt::CheckState state)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(state);
}

bool AnyItemChecked(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}
