/*
 * Connects a control's context-menu signal to a pop-up menu, either one fixed menu or one picked
 * at each click. Both routes turn the signal's position into a screen position through
 * ContextMenuGlobalPos.
 */
#include "ui/controls/zanContextMenu.h"

#include <QAbstractScrollArea>
#include <QMenu>

QPoint ContextMenuGlobalPos(const QWidget* control, const QPoint& at)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(control))
        return area->viewport()->mapToGlobal(at);
    return control->mapToGlobal(at);
}

void PopUpOnRightClick(QWidget* control, QMenu* menu)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context object, so deleting the menu also ends the connection
    // and the lambda never meets a dead menu.
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint& at) { menu->popup(ContextMenuGlobalPos(control, at)); });
}

void PopUpOnRightClick(QWidget* control, std::function<QMenu*()> choose)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control, choose = std::move(choose)](const QPoint& at) {
                         if (QMenu* menu = choose())
                             menu->popup(ContextMenuGlobalPos(control, at));
                     });
}
