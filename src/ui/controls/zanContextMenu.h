#pragma once
// A pop-up menu shown where a control is right-clicked.
//
// A list, tree or grid (a scroll area) names the click in its viewport's coordinates, which lie below its header
// and inside its frame: mapped from the control itself the menu opens off the click. Its viewport hands the
// request on to it, so a menu is asked of the control, never of the viewport.

class QMenu;
class QPoint;
class QWidget;

// Where on the screen the request at `at` of `control`'s context-menu signal was made.
QPoint ContextMenuGlobalPos(const QWidget* control, const QPoint& at);

// A right click on `control` opens `menu` at the click.
void PopUpOnRightClick(QWidget* control, QMenu* menu);
