// The context-menu helper's chooser: that every window's menus open where they are asked for is checked across
// the registered windows in tests/app/test_ContextMenus.

#include "tests/support/PopupMenus.h"
#include "ui/controls/zanContextMenu.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace test_ContextMenu {

namespace {

TEST(ContextMenu, TheChooserRunsAtEveryClickAndMayOfferNoMenu)
{
    // A grid: a scroll area, whose header and frame lie around its viewport.
    QWidget window;
    auto* grid = new QTableWidget(4, 2, &window);
    auto* menu = new QMenu(&window);
    menu->addAction(QStringLiteral("Refresh"));
    window.setGeometry(40, 50, 400, 300);
    grid->setGeometry(10, 20, 200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    int asked = 0;
    bool offered = false;
    PopUpOnRightClick(grid, [&]() -> QMenu* {
        ++asked;
        return offered ? menu : nullptr;
    });
    const QPoint at(30, 40);
    emit grid->customContextMenuRequested(at);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(menu->isVisible());

    offered = true;
    QMenu* shown = RightClickMenu(grid->viewport(), at);
    ASSERT_EQ(shown, menu);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(shown->pos(), grid->viewport()->mapToGlobal(at));
    shown->close();
}

} // namespace

} // namespace test_ContextMenu
