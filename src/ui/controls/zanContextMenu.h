#pragma once
// A pop-up menu shown where a control is right-clicked: every window's context menus go through here.
//
// A list, tree or grid (a scroll area) names the click in its viewport's coordinates, which lie below its header
// and inside its frame: mapped from the control itself the menu opens off the click. Its viewport hands the
// request on to it, so a menu is asked of the control, never of the viewport.

#include <functional>

class QMenu;
class QPoint;
class QWidget;

// Where on the screen the request at `at` of `control`'s context-menu signal was made.
QPoint ContextMenuGlobalPos(const QWidget* control, const QPoint& at);

// A right click on `control` opens `menu` at the click.
void PopUpOnRightClick(QWidget* control, QMenu* menu);

// A right click on `control` opens the menu `choose` names at the click. `choose` runs first, at each click, and
// may prepare the menu or what it acts on (an item made current); it names no menu when none is to open.
void PopUpOnRightClick(QWidget* control, std::function<QMenu*()> choose);
