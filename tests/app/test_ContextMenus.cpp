// Every registered window's pop-up menus as a right click reaches them: each control that offers a menu opens it
// where it was clicked, on every page of the window's tabs; and no list's, tree's or grid's viewport carries a menu
// of its own, since the control takes its viewport's requests and the viewport's would never open.

#include "app/families/zanFamilies.h"
#include "foundation/state/zanUserState.h"
#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace test_ContextMenus {

namespace {

class ContextMenus : public TLanguageTest {
protected:
    static void SetUpTestSuite() { RegisterAllFamilies(); }
};

// Makes every tab page that holds `control` the current one, so that the control can be seen.
void ShowPagesHolding(QWidget* control)
{
    for (QWidget* inner = control; inner && !inner->isWindow(); inner = inner->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(inner->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(inner);
    }
}

// The menu shown by a right click at `at` of the widget that receives the click (a scroll area's viewport);
// nullptr when none shows (a menu offered only on a chosen row, say).
QMenu* MenuOfRightClick(QWidget* clicked, QPoint at)
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
    QApplication::sendEvent(clicked, &request);
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }, 200);
    return menu;
}

TEST_F(ContextMenus, ARightClickOpensTheControlsMenuWhereItWasClicked)
{
    CurUserIsAdmin = true;   // some windows open for administrators only
    UseLanguage(1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList opened;   // window/control
    for (const QString& name : RegisteredFormNames()) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<QWidget> window(CreateRegisteredForm(name));
        ASSERT_NE(window, nullptr);
        window->show();
        for (const QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
            EXPECT_EQ(area->viewport()->contextMenuPolicy(), Qt::DefaultContextMenu)
                << area->objectName().toStdString() << "'s viewport has a menu that never opens";
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->contextMenuPolicy() != Qt::CustomContextMenu || qobject_cast<QMenu*>(control))
                continue;
            ShowPagesHolding(control);
            if (!control->isVisible())
                continue;
            auto* area = qobject_cast<QAbstractScrollArea*>(control);
            QWidget* clicked = area ? area->viewport() : control;
            if (clicked->width() < 2 || clicked->height() < 2)
                continue;
            const QPoint at(std::min(7, clicked->width() / 2), std::min(5, clicked->height() / 2));
            // The window moved so the click lies near the screen's corner, where no menu is pushed back in.
            window->move(window->pos() + screen.topLeft() + QPoint(40, 40) - clicked->mapToGlobal(at));
            const QPoint expected = clicked->mapToGlobal(at);
            QMenu* menu = MenuOfRightClick(clicked, at);
            if (!menu)
                continue;
            opened << name + "/" + control->objectName();
            EXPECT_EQ(menu->pos(), expected) << control->objectName().toStdString() << " opened "
                                             << menu->objectName().toStdString() << " off the click";
            menu->hide();
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000));
        }
    }
    // Among them the lists, trees and grids whose menus opened off the click.
    for (const char* control : {"frmSwitch/trvSwitch", "frmTimer/trvChannelInfo", "frmTimer/trvChannelInInNew",
                                "frmTimer/lsvDtlInNew", "frmRoomDivision/strgrdKey", "frmRoomDivision/strgrdObject",
                                "frmTuvradio/trvMusicList", "frmLogicDevice/trvDay", "frmLogicDevice/scrbox"})
        EXPECT_TRUE(opened.contains(QLatin1String(control))) << control << " offered no menu";
    TestMessages().Clear();
}

} // namespace

} // namespace test_ContextMenus
