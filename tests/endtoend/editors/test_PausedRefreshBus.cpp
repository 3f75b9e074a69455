// A page that refreshes by itself after the installer stopped a read on it, as he meets it: while its refreshing is
// paused its tab says so (what it shows is not taken for what the device holds now) and nothing is asked of the
// device; entering the page again lets it refresh again, and the tab says nothing more.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/mainwindow/StoppedReadSupport.h"

#include "foundation/text/zanLanguage.h"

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

    TReadStoppingClock clock{quietClock};
};

// The HVAC controller's Control page (2/22) and the energy meter's Status (1/113), each read stopped by Esc as it is
// entered with the device silent, in both languages.
TEST_F(PausedRefreshBus, APausedPageSaysSoAndGoesOnWhenItIsEnteredAgain)
{
    SetReplyWaitClock(&clock);
    const struct {
        quint8 SubNetID;
        quint8 DeviceID;
        const char* Page;
    } pages[] = {{2, 22, "tabsheetGroup"}, {1, 113, "tabsheetStatusInfo"}};
    for (const quint8 language : {quint8(1), quint8(0)}) {
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& refreshing : pages) {
            SCOPED_TRACE(QStringLiteral("%1/%2 %3, language %4")
                             .arg(refreshing.SubNetID)
                             .arg(refreshing.DeviceID)
                             .arg(QLatin1String(refreshing.Page))
                             .arg(language)
                             .toStdString());
            TSimDevice* device = bus.FindDevice(refreshing.SubNetID, refreshing.DeviceID);
            const TEditorPages editor = OpenEditorWithPages(*device);
            ASSERT_TRUE(editor.Window && editor.Pages);
            QWidget* page = editor.Window->findChild<QWidget*>(QLatin1String(refreshing.Page));
            ASSERT_NE(page, nullptr);
            const int tab = editor.Pages->indexOf(page);
            const int other = ReachablePages(*editor.Pages).value(0) == tab ? ReachablePages(*editor.Pages).value(1)
                                                                            : ReachablePages(*editor.Pages).value(0);
            const QString caption = editor.Pages->tabText(tab);

            device->Silent = true;
            clock.Arm(editor.Window, TReadStop::EscBeforeTheNotice, {});
            ClickPage(*editor.Pages, tab);
            clock.Disarm();
            ASSERT_TRUE(clock.Stopped) << "a read was stopped";
            ASSERT_TRUE(LetTheProgramWaitForTheUser());
            EXPECT_EQ(editor.Pages->tabText(tab), GetLanguageText("public", "06353").arg(caption));
            EXPECT_EQ(editor.Pages->tabToolTip(tab), GetLanguageText("public", "06354"));
            device->Silent = false;
            EXPECT_EQ(RefreshedRequests(editor.Window, *device), 0) << "paused";

            ClickPage(*editor.Pages, other);
            ClickPage(*editor.Pages, tab);
            ASSERT_TRUE(WaitUntilBusQuiet());
            EXPECT_EQ(editor.Pages->tabText(tab), caption);
            EXPECT_TRUE(editor.Pages->tabToolTip(tab).isEmpty());
            EXPECT_GT(RefreshedRequests(editor.Window, *device), 0) << "refreshing again";
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
            CloseEditor(editor.Window);
        }
    }
    SetReplyWaitClock(&quietClock);
}

} // namespace

} // namespace test_PausedRefreshBus
