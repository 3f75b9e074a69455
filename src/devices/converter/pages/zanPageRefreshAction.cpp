/*
 * Builds one action for two widgets: the page's registration carries the shortcut to its children,
 * the grid's puts the item in its context menu.
 */
#include "devices/converter/pages/zanPageRefreshAction.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

QAction* NewRefreshAction(QWidget* page, QWidget* grid)
{
    auto* action = new QAction(page);
    action->setObjectName(QStringLiteral("pomnuitemRefresh"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page->addAction(action);
    grid->addAction(action);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}
