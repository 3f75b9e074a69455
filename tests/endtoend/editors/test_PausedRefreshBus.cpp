// A page that refreshes by itself after the installer stopped a read on it, as he meets it: while its refreshing is
// paused its tab says so (what it shows is not taken for what the device holds now) and nothing is asked of the
// device; entering the page again lets it refresh again, and the tab says nothing more.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/mainwindow/StoppedReadSupport.h"

#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanPageRefresh.h"

#include <QComboBox>

namespace test_PausedRefreshBus {

namespace {

class PausedRefreshBus : public TDemoEditorsTest {
protected:
    // The window in use, its timers fired as the time passing fires them; the requests they sent the device.
    int RefreshedRequests(QWidget* window, const TSimDevice& device)
    {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        const int before = RequestsTo(device);
        FireRunningTimersTwice(window);
        EXPECT_TRUE(WaitUntilBusQuiet());
        return RequestsTo(device) - before;
    }

    // Each list of the page the installer can use and that shows no choice gets its first item, in the page's order.
    static void ChooseTheFirstItems(QWidget* page)
    {
        for (QComboBox* list : page->findChildren<QComboBox*>())
            if (list->isVisible() && list->isEnabled() && list->currentIndex() < 0 && list->count() > 0) {
                list->setCurrentIndex(0);
                emit list->activated(0);
                EXPECT_TRUE(WaitUntilBusQuiet());
            }
    }

    // The page's read stopped by Esc as it is entered afresh with the device silent: its tab says it is paused and
    // the device is asked nothing; entered again, the tab says nothing more and it refreshes again.
    void ExpectPausedAndGoingOnAgain(TSimDevice& device, const QString& pageName)
    {
        const TEditorPages editor = OpenEditorWithPages(device);
        ASSERT_TRUE(editor.Window && editor.Pages);
        QWidget* page = editor.Window->findChild<QWidget*>(pageName);
        ASSERT_NE(page, nullptr);
        const int tab = editor.Pages->indexOf(page);
        const QList<int> reachable = ReachablePages(*editor.Pages);
        const int other = reachable.value(0) == tab ? reachable.value(1) : reachable.value(0);
        const QString caption = editor.Pages->tabText(tab);
        TestMessages().Clear();

        device.Silent = true;
        clock.Arm(editor.Window, TReadStop::EscBeforeTheNotice, {});
        ClickPage(*editor.Pages, tab);
        clock.Disarm();
        EXPECT_TRUE(clock.Stopped) << "a read was stopped";
        EXPECT_TRUE(LetTheProgramWaitForTheUser());
        EXPECT_EQ(editor.Pages->tabText(tab), GetLanguageText("public", "06353").arg(caption));
        EXPECT_EQ(editor.Pages->tabToolTip(tab), GetLanguageText("public", "06354"));
        device.Silent = false;
        EXPECT_EQ(RefreshedRequests(editor.Window, device), 0) << "paused";

        ClickPage(*editor.Pages, other);
        ClickPage(*editor.Pages, tab);
        EXPECT_TRUE(WaitUntilBusQuiet());
        EXPECT_EQ(editor.Pages->tabText(tab), caption);
        EXPECT_TRUE(editor.Pages->tabToolTip(tab).isEmpty());
        int refreshed = RefreshedRequests(editor.Window, device);
        if (refreshed == 0) {   // a monitor polls once a channel is chosen: the first of each list, as he would
            ChooseTheFirstItems(page);
            EXPECT_TRUE(WaitUntilBusQuiet());
            refreshed = RefreshedRequests(editor.Window, device);
        }
        EXPECT_GT(refreshed, 0) << "refreshing again";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(editor.Window);
    }

    TReadStoppingClock clock{quietClock};
};

// Every page of the demo's editors that refreshes by itself, each read stopped by Esc as it is entered with the device
// silent, in both languages. Among them the HVAC controller's Control page (2/22), the energy meter's Status (1/113)
// and the timer's Monitor (1/71).
TEST_F(PausedRefreshBus, APausedPageSaysSoAndGoesOnWhenItIsEnteredAgain)
{
    SetReplyWaitClock(&clock);
    for (const quint8 language : {quint8(1), quint8(0)}) {
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        QStringList met;
        for (const TSimDevice& listed : bus.Devices()) {
            TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
            QStringList refreshing;
            if (const TEditorPages editor = OpenEditorWithPages(device); editor.Window) {
                for (const int tab : ReachablePages(*editor.Pages))
                    if (IsRefreshingByItself(editor.Pages->widget(tab)))
                        refreshing << editor.Pages->widget(tab)->objectName();
                CloseEditor(editor.Window);
            }
            for (const QString& page : refreshing) {
                met << QStringLiteral("%1/%2 %3").arg(device.SubNetID).arg(device.DeviceID).arg(page);
                SCOPED_TRACE(QStringLiteral("%1, language %2").arg(met.constLast()).arg(language).toStdString());
                ExpectPausedAndGoingOnAgain(device, page);
            }
        }
        for (const char* page : {"2/22 tabsheetGroup", "1/113 tabsheetStatusInfo", "1/71 tabsheetMonitor"})
            EXPECT_TRUE(met.contains(QLatin1String(page))) << page << " was not met";
    }
    SetReplyWaitClock(&quietClock);
}

} // namespace

} // namespace test_PausedRefreshBus
