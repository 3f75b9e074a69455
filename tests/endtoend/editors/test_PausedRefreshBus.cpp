// A page that refreshes by itself after the installer stopped a read on it, as he meets it: while its refreshing is
// paused its tab says so (what it shows is not taken for what the device holds now) and nothing is asked of the
// device; entering the page again lets it refresh again, and the tab says nothing more. And with its device silent
// for long: one box at most, then the page says that the device does not answer and goes on asking it quietly, until
// it answers again.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/mainwindow/StoppedReadSupport.h"

#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanPageRefresh.h"

#include <QComboBox>
#include <QLabel>
#include <QSet>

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

    // The time passing on the page for `ms` of the wait clock: the window's running timers fired, each as its
    // interval comes, and what they send waited for (a silent device's time-outs move the clock on without waiting).
    void LetTimePass(QWidget* window, qint64 ms)
    {
        const qint64 start = quietClock.NowMs();
        qint64 intervals = 0;
        while (window->isVisible() && quietClock.NowMs() - start + intervals < ms) {
            int interval = 0;
            QList<QPointer<QTimer>> running;
            for (QTimer* timer : window->findChildren<QTimer*>())
                if (timer->isActive())
                    running << timer;
            if (running.isEmpty())
                return;
            for (const QPointer<QTimer>& timer : running)
                if (timer && timer->isActive()) {
                    interval = std::max(interval, timer->interval());
                    QTimerEvent due(timer->timerId());
                    QCoreApplication::sendEvent(timer, &due);
                }
            EXPECT_TRUE(WaitUntilBusQuiet());
            EXPECT_TRUE(LetTheProgramWaitForTheUser());   // between two turns, as between two ticks
            intervals += std::max(interval, 1);
        }
    }

    // The labels of the page shown now.
    static QSet<QLabel*> ShownLabels(const QWidget* page)
    {
        QSet<QLabel*> shown;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().trimmed().isEmpty())
                shown << label;
        return shown;
    }

    // The page entered with its device answering and refreshing; the device then silent for 40 s: at most one box,
    // the page says so in a line it did not show before, and it goes on asking the device; the device answering
    // again, the line goes.
    void ExpectQuietWhileSilent(TSimDevice& device, const QString& pageName)
    {
        const TEditorPages editor = OpenEditorWithPages(device);
        ASSERT_TRUE(editor.Window && editor.Pages);
        QWidget* page = editor.Window->findChild<QWidget*>(pageName);
        ASSERT_NE(page, nullptr);
        const QList<int> reachable = ReachablePages(*editor.Pages);
        const int tab = editor.Pages->indexOf(page);
        if (editor.Pages->currentIndex() == tab)
            ClickPage(*editor.Pages, reachable.value(0) == tab ? reachable.value(1) : reachable.value(0));
        ClickPage(*editor.Pages, tab);
        EXPECT_TRUE(WaitUntilBusQuiet());
        editor.Window->activateWindow();
        (void)QTest::qWaitForWindowActive(editor.Window);
        if (RefreshedRequests(editor.Window, device) == 0)
            ChooseTheFirstItems(page);
        LetTimePass(editor.Window, 4000);
        const QSet<QLabel*> shownBefore = ShownLabels(page);
        TestMessages().Clear();

        device.Silent = true;
        const int before = RequestsTo(device);
        LetTimePass(editor.Window, 20000);
        const int inTheFirstHalf = RequestsTo(device) - before;
        LetTimePass(editor.Window, 20000);
        EXPECT_GT(inTheFirstHalf, 0) << "asked while silent";
        EXPECT_GT(RequestsTo(device) - before - inTheFirstHalf, 0) << "still asked in the last 20 s";
        EXPECT_LE(TestMessages().Messages.size(), 1) << TestMessages().Messages.join('|').toStdString();
        QSet<QLabel*> line = ShownLabels(page);
        line.subtract(shownBefore);
        EXPECT_FALSE(line.isEmpty()) << "the page says that the device does not answer";

        device.Silent = false;
        TestMessages().Clear();
        LetTimePass(editor.Window, 6000);
        for (QLabel* said : line)
            EXPECT_FALSE(said->isVisible()) << said->objectName().toStdString() << " once the device answers";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(editor.Window);
    }

    // Every page of the demo's editors that refreshes by itself, as the registered editors show them.
    QList<std::pair<TSimDevice*, QString>> RefreshingPages()
    {
        QList<std::pair<TSimDevice*, QString>> pages;
        for (const TSimDevice& listed : bus.Devices()) {
            TSimDevice* device = bus.FindDevice(listed.SubNetID, listed.DeviceID);
            if (const TEditorPages editor = OpenEditorWithPages(*device); editor.Window) {
                for (const int tab : ReachablePages(*editor.Pages))
                    if (IsRefreshingByItself(editor.Pages->widget(tab)))
                        pages.append({device, editor.Pages->widget(tab)->objectName()});
                CloseEditor(editor.Window);
            }
        }
        return pages;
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

// Every page of the demo's editors that refreshes by itself, its device silent for 40 s, in both languages. Among them
// the HVAC controller's Control page (2/22), whose every poll showed a box.
TEST_F(PausedRefreshBus, ASilentDeviceIsToldOnceAndThePageGoesOnQuietly)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        QStringList met;
        for (const auto& [device, page] : RefreshingPages()) {
            met << QStringLiteral("%1/%2 %3").arg(device->SubNetID).arg(device->DeviceID).arg(page);
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(met.constLast()).arg(language).toStdString());
            ExpectQuietWhileSilent(*device, page);
        }
        for (const char* page : {"2/22 tabsheetGroup", "1/113 tabsheetStatusInfo", "1/71 tabsheetMonitor"})
            EXPECT_TRUE(met.contains(QLatin1String(page))) << page << " was not met";
    }
}

} // namespace

} // namespace test_PausedRefreshBus
