#pragma once
// A popup menu of one of the editor's grids, shown where the grid is right-clicked, and its named items.

#include "ui/controls/zanContextMenu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>

inline QMenu* NewGridMenu(QWidget* window, QAbstractScrollArea* grid, const char* name)
{
    auto* menu = new QMenu(window);
    menu->setObjectName(QLatin1String(name));
    PopUpOnRightClick(grid, menu);
    return menu;
}

inline QAction* NewMenuItem(QMenu* menu, const char* name)
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    return item;
}
