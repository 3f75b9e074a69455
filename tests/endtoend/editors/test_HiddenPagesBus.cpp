// The editors whose pages follow the device's model, opened on the demo installation as an installer does: from
// every page a click reaches, Tab onto the tab bar and its arrows, Home and End there, and Ctrl+Tab and
// Ctrl+PageDown in the page never show a page the model does not have. Its page's reads never run, so the device is
// asked nothing for it, and nothing waits for an answer that cannot come. The tab bar's arrows onto a page that reads
// its device leave the focus on the tab bar.

#include "tests/endtoend/editors/DemoEditorsTest.h"

#include "foundation/text/zanLanguage.h"
#include "tests/support/WindowPages.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace test_HiddenPagesBus {

namespace {

// Every page the editor was shown while it is watched; a page it was shown while hidden counts as what it is.
class TPagesShown {
public:
    explicit TPagesShown(QTabWidget& pages)
    {
        QObject::connect(&pages, &QTabWidget::currentChanged, &pages, [this, &pages](int page) {
            if (!IsReachablePage(pages, page))
                Hidden << pages.tabText(page);
        });
    }
    QStringList Hidden;
};

class HiddenPagesBus : public TDemoEditorsTest {
protected:
    // The key pressed where the focus is, as the display sends it to the window.
    static void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, key, modifiers);
    }

    // Tab until the focus is on the tab bar (at most once round the window's controls), as a user reaches it.
    static void TabOntoTheTabBar(QWidget* window, QTabBar* bar)
    {
        const qsizetype controls = window->findChildren<QWidget*>().size();
        for (qsizetype press = 0; press <= controls && QApplication::focusWidget() != bar; ++press)
            Press(window, Qt::Key_Tab);
        if (QApplication::focusWidget() != bar)
            bar->setFocus(Qt::TabFocusReason);   // a page whose grid keeps Tab for its cells
    }

    // The focus on the first control of the shown page that takes it, else on the page.
    static void FocusInPage(QTabWidget& pages)
    {
        QWidget* page = pages.currentWidget();
        for (QWidget* control : page->findChildren<QWidget*>())
            if (control->isVisibleTo(page) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
                control->setFocus(Qt::TabFocusReason);
                return;
            }
        page->setFocus();
    }
};

TEST_F(HiddenPagesBus, NoKeyShowsAPageTheModelHides)
{
    const struct {
        const char* What;
        TListedDevice Device;
        const char* FormName;
    } editors[] = {
        {"LED panel with 8 keys", {1, 40, 172}, "frmPanel"},
        {"wireless receiver", {1, 41, 2201}, "frmPanel"},
        {"relay module", {1, 81, 426}, "frmQueControl"},
        {"older timer", {1, 70, 101}, "frmTimer"},
        {"curtain controller", {2, 20, 701}, "frmCurtainController"},
        {"12-channel sensor", {2, 13, 114}, "frm12ChannelSensor"},
    };
    ShowMainWindow(1, {{1, 40, 172}, {1, 41, 2201}, {1, 81, 426}, {1, 70, 101}, {2, 20, 701}, {2, 13, 114}});
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.What);
        TestMessages().Clear();
        QWidget* window = DoubleClick<QWidget>(editor.Device.SubNetID, editor.Device.DeviceID,
                                               QString::fromLatin1(editor.FormName));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTabWidget* pages = PagesOf(window);
        ASSERT_NE(pages, nullptr);
        const QList<int> reachable = ReachablePages(*pages);
        ASSERT_LT(reachable.size(), pages->count()) << "the model hides a page";
        const TPagesShown shown(*pages);
        QTabBar* bar = pages->tabBar();
        const qint64 skippedBefore = quietClock.SkippedMs();
        for (const int page : reachable) {
            SCOPED_TRACE(pages->tabText(page).toStdString());
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
            ASSERT_EQ(pages->currentIndex(), page);
            TabOntoTheTabBar(window, bar);
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_Right}) {
                Press(window, key);
                EXPECT_TRUE(IsReachablePage(*pages, pages->currentIndex())) << "key " << key;
            }
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_PageDown}) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
                FocusInPage(*pages);
                Press(window, key, Qt::ControlModifier);
                EXPECT_TRUE(IsReachablePage(*pages, pages->currentIndex())) << "Ctrl and key " << key;
            }
        }
        EXPECT_TRUE(shown.Hidden.isEmpty()) << shown.Hidden.join(", ").toStdString();
        EXPECT_FALSE(TestMessages().Messages.contains(GetLanguageText("public", "99915")));
        EXPECT_LT(quietClock.SkippedMs() - skippedBefore, ReplyTimeoutMs / 2) << "a read waited for an answer";
        CloseEditor(window);
    }
}

// Right on the tab bar onto a page that reads its device on entry: the read disables the tab bar while it waits, and
// the tab bar has the focus again once it is done, so the next Left steps back.
TEST_F(HiddenPagesBus, TheTabBarKeepsTheFocusOverAPageThatReads)
{
    const struct {
        const char* What;
        TListedDevice Device;
        const char* FormName;
        const char* Page;
    } editors[] = {
        {"LED panel's keys", {1, 40, 172}, "frmPanel", "tabsheetKeyFun"},
        {"12-channel sensor's security", {2, 13, 114}, "frm12ChannelSensor", "tabsheetSetsecurityModule"},
    };
    ShowMainWindow(1, {{1, 40, 172}, {2, 13, 114}});
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.What);
        QWidget* window = DoubleClick<QWidget>(editor.Device.SubNetID, editor.Device.DeviceID,
                                               QString::fromLatin1(editor.FormName));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTabWidget* pages = PagesOf(window);
        QTabBar* bar = pages->tabBar();
        const int reading = pages->indexOf(window->findChild<QWidget*>(QLatin1String(editor.Page)));
        const QList<int> reachable = ReachablePages(*pages);
        ASSERT_GT(reachable.indexOf(reading), 0) << "a page a click reaches, after another";
        const int before = reachable[reachable.indexOf(reading) - 1];
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(before).center());
        TabOntoTheTabBar(window, bar);
        ASSERT_EQ(QApplication::focusWidget(), bar);
        ASSERT_TRUE(WaitUntilBusQuiet());
        bus.Requests.clear();

        Press(window, Qt::Key_Right);
        ASSERT_EQ(pages->currentIndex(), reading);
        ASSERT_TRUE(WaitUntilBusQuiet());
        EXPECT_FALSE(bus.Requests.empty()) << "the page read its device";
        EXPECT_EQ(QApplication::focusWidget(), bar);
        Press(window, Qt::Key_Left);
        EXPECT_EQ(pages->currentIndex(), before);
        CloseEditor(window);
    }
}

} // namespace

} // namespace test_HiddenPagesBus
