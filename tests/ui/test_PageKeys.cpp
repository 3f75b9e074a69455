// Ctrl+Tab and Ctrl+Shift+Tab, and the tab bar's own arrows and wheel, reach exactly the pages a click reaches: pages
// whose tab is hidden (the device does not have them) or disabled are passed over, and nothing changes while the tab
// bar is disabled.

#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanPageKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

namespace test_PageKeys {

namespace {

// Five pages, each with a field that has the focus while it is shown (as the pages' controls do): page 1 is
// hidden, page 3 is disabled; page 2's field is a list box, which takes a tab character for a search of its own.
class PageKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallPageKeys(); // as the test main's start-up already did: a second call adds nothing
        for (int i = 0; i < 5; ++i) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(i));
            QWidget* field = i == 2 ? static_cast<QWidget*>(new QComboBox(page)) : new QLineEdit(page);
            (new QVBoxLayout(page))->addWidget(field);
            fields.push_back(field);
            pages.addTab(page, QStringLiteral("Page %1").arg(i));
        }
        pages.setTabVisible(1, false);
        pages.setTabEnabled(3, false);
        pages.show();
    }

    // Presses the key in the shown page's field, as a user does, and answers the page then shown.
    int Press(int key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(fields[std::size_t(pages.currentIndex())], Qt::Key(key), modifiers);
        return pages.currentIndex();
    }

    QTabWidget pages;
    std::vector<QWidget*> fields;
};

TEST_F(PageKeys, StepOverHiddenAndDisabledPagesBothWays)
{
    struct Case {
        int From;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int Shown;
    };
    const Case cases[] = {
        {0, Qt::Key_Tab, Qt::ControlModifier, 2},                        // over the hidden page
        {2, Qt::Key_Tab, Qt::ControlModifier, 4},                        // from the list box, over the disabled page
        {4, Qt::Key_Tab, Qt::ControlModifier, 0},                        // round to the first
        {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 4}, // back round to the last
        {4, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 2},    // Ctrl+Shift+Tab as some keyboards send it
        {2, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from page " << c.From << ", key " << c.Key);
        pages.setCurrentIndex(c.From);
        EXPECT_EQ(Press(c.Key, c.Modifiers), c.Shown);
    }
}

// With the focus on the tab bar its own Left and Right, and the wheel over it, step to the neighbouring page a click
// reaches and stop at either end.
TEST_F(PageKeys, TheTabBarsArrowsAndWheelStepOverHiddenAndDisabledPages)
{
    QTabBar* bar = pages.tabBar();
    const auto wheel = [bar](int angle) {
        const QPointF at = bar->rect().center();
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    };
    const struct {
        int From;
        std::function<void()> Step;
        const char* What;
        int Shown;
    } cases[] = {
        {0, [bar] { QTest::keyClick(bar, Qt::Key_Right); }, "Right", 2},
        {2, [bar] { QTest::keyClick(bar, Qt::Key_Right); }, "Right", 4},
        {4, [bar] { QTest::keyClick(bar, Qt::Key_Right); }, "Right at the end", 4},
        {4, [bar] { QTest::keyClick(bar, Qt::Key_Left); }, "Left", 2},
        {2, [bar] { QTest::keyClick(bar, Qt::Key_Left); }, "Left", 0},
        {0, [wheel] { wheel(-120); }, "wheel down", 2},
        {4, [wheel] { wheel(120); }, "wheel up", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.What << " from page " << c.From);
        pages.setCurrentIndex(c.From);
        bar->setFocus();
        c.Step();
        EXPECT_EQ(pages.currentIndex(), c.Shown);
    }
}

TEST_F(PageKeys, ChangeThePageAsAClickDoesAndOnlyWhenTheTabBarTakesClicks)
{
    pages.setCurrentIndex(0);
    QSignalSpy changes(&pages, &QTabWidget::currentChanged);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 2);

    // While a page waits for a device its window disables the tab bar: the keys change nothing either.
    pages.tabBar()->setEnabled(false);
    EXPECT_EQ(Press(Qt::Key_Tab, Qt::ControlModifier), 2);
    EXPECT_EQ(Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 2);
    EXPECT_EQ(changes.size(), 1);

    // Tab alone still moves the focus, not the page.
    pages.tabBar()->setEnabled(true);
    EXPECT_EQ(Press(Qt::Key_Tab, Qt::NoModifier), 2);
}

TEST_F(PageKeys, APageControlWithOnlyItsOwnPageShownStays)
{
    for (int i = 1; i < pages.count(); ++i)
        pages.setTabVisible(i, false);
    pages.setCurrentIndex(0);
    EXPECT_EQ(NextReachablePage(pages, 1), -1);
    EXPECT_EQ(Press(Qt::Key_Tab, Qt::ControlModifier), 0);
}

} // namespace

} // namespace test_PageKeys
