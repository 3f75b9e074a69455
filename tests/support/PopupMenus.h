#pragma once
// A context menu as a user reaches it: a right click where it is offered, then an item chosen with the mouse.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

// The pop-up menu that a right click at `at` (in `widget`'s coordinates) shows; nullptr when none shows. The
// click's context-menu request goes to `widget`, and on to its parents while none takes it, as the window system's
// does (the test's own mouse events make none).
inline QMenu* RightClickMenu(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }, 1000);
    return menu;
}

// The visible item of `menu` with the text `text`; nullptr when there is none.
inline QAction* MenuItem(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->text() == text)
            return action;
    return nullptr;
}

// Clicks the item with the mouse, as a user chooses it.
inline void ClickMenuItem(QMenu* menu, QAction* item)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}
