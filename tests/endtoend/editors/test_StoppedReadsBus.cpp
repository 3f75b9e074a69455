// A read that a page starts, stopped by the installer while its device is silent, as an installer meets it: Esc half a
// second in, before the notice shows, or the notice's Cancel once it shows, ends the read at once and whole. Nothing
// more goes to the device after the stop (no further try, no next step of a read in steps, no refresh the page makes
// by itself later), no box comes afterwards, and the window stays open. Walked over every page of every editor of the
// demo, from the registered editors; the timers the window runs are fired after the stop, as the time passing would
// fire them, so that a page that reads again by itself shows what it does then.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/mainwindow/StoppedReadSupport.h"

#include "comm/frames/zanFrame.h"

#include <set>

namespace test_StoppedReadsBus {

namespace {

class StoppedReadsBus : public TDemoEditorsTest {
protected:
    // The requests the bus has seen for the device.
    int RequestsTo(const TSimDevice& device) const
    {
        int count = 0;
        for (const QByteArray& frame : bus.Requests)
            count += TFrameView(frame).TargetSubNetID() == device.SubNetID
                     && TFrameView(frame).TargetDeviceID() == device.DeviceID;
        return count;
    }

    static QString PageKey(const TSimDevice& device, const QWidget* page)
    {
        return QStringLiteral("%1/%2 %3").arg(device.SubNetID).arg(device.DeviceID).arg(page->objectName());
    }

    // The page entered by a click, its read stopped as `stop` says; later the program waits for the user and the
    // window's timers fire. Adds what went wrong to `faults`, the page to `stopped` when a read was stopped there and
    // to `refreshed` when a timer of the window ran after the stop.
    void EnterAndStop(QWidget* window, QTabWidget& pages, int page, const TSimDevice& device, TReadStop stop)
    {
        const QString where = QStringLiteral("%1 (%2), %3")
                                  .arg(PageKey(device, pages.widget(page)), pages.tabText(page).remove('&'),
                                       ReadStopName(stop));
        TestMessages().Clear();
        int requestsAtStop = 0;
        clock.Arm(window, stop, [&] {
            (void)WaitUntilBusQuiet();   // what went out before the stop has arrived
            requestsAtStop = RequestsTo(device);
        });
        ClickPage(pages, page);
        clock.Disarm();
        if (!clock.Stopped)
            return;   // no read of the device waited long enough to be stopped
        stopped.insert(PageKey(device, pages.widget(page)));
        if (!window->isVisible()) {
            faults << where + QStringLiteral(": the window closed");
            return;
        }
        if (stop == TReadStop::EscBeforeTheNotice && clock.NoticeBeforeEsc)
            faults << where + QStringLiteral(": the notice showed before half a second");
        // Later: the program has waited for the user since, and the window is in use.
        EXPECT_TRUE(LetTheProgramWaitForTheUser());
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        if (FireRunningTimersTwice(window) > 0)
            refreshed.insert(PageKey(device, pages.widget(page)));
        EXPECT_TRUE(WaitUntilBusQuiet());
        if (const int more = RequestsTo(device) - requestsAtStop; more > 0)
            faults << where + QStringLiteral(": %1 more requests to the device").arg(more);
        const QStringList shown = TestMessages().Messages + TestMessages().Questions + TestMessages().Errors;
        if (!shown.isEmpty())
            faults << where + QStringLiteral(": shown afterwards: ") + shown.join(QStringLiteral(" | "));
    }

    // Every page of the window entered in turn, the first one last (from another), each read stopped.
    void StopEveryPageRead(const TEditorPages& editor, const TSimDevice& device, TReadStop stop)
    {
        const int first = editor.Pages->currentIndex();
        QList<int> order = ReachablePages(*editor.Pages);
        order.removeAll(first);
        order.append(first);
        for (const int page : order)
            if (page != editor.Pages->currentIndex() && editor.Window->isVisible())
                EnterAndStop(editor.Window, *editor.Pages, page, device, stop);
    }

    TReadStoppingClock clock{quietClock};
    QStringList faults;
    std::set<QString> stopped;     // pages whose read was stopped
    std::set<QString> refreshed;   // pages whose window had a timer running after the stop
};

// Every page of every editor of the demo, entered with its device silent and its read stopped by Esc half a second
// in, then by the notice's Cancel. Among them the pages that read again by themselves or in steps: the HVAC
// controller's Control page (2/22), the fresh-air module's Module control (2/21), the DALI gateway's status page
// (1/30), the energy meter's status page (1/113), the timer's monitor (1/71), and the relay module's Zones (1/80).
TEST_F(StoppedReadsBus, AStoppedPageReadSendsNothingMoreAndShowsNoBox)
{
    SetReplyWaitClock(&clock);
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    const TDialogsClosedOnTheWay dialogs;
    // Each stop on windows opened for it: a page whose read failed once is not read again on the next visit.
    for (const TReadStop stop : {TReadStop::EscBeforeTheNotice, TReadStop::CancelOnTheNotice})
        for (const TSimDevice& device : bus.Devices()) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID).toStdString());
            const TEditorPages editor = OpenEditorWithPages(device);
            if (!editor.Window)
                continue;   // a bus switch: no editor; or no pages
            bus.FindDevice(device.SubNetID, device.DeviceID)->Silent = true;
            StopEveryPageRead(editor, device, stop);
            bus.FindDevice(device.SubNetID, device.DeviceID)->Silent = false;
            if (editor.Window->isVisible())
                CloseEditor(editor.Window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    SetReplyWaitClock(&quietClock);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    EXPECT_TRUE(dialogs.Names.isEmpty()) << dialogs.Names.join(", ").toStdString();
    for (const char* page : {"2/22 tabsheetGroup", "2/21 tabACAutoSet", "1/30 TabSheet2", "1/113 tabsheetStatusInfo",
                             "1/71 tabsheetMonitor", "1/80 tabsheetZone"})
        EXPECT_TRUE(stopped.count(QLatin1String(page))) << page << ": a read there was stopped";
    for (const char* page : {"2/22 tabsheetGroup", "1/113 tabsheetStatusInfo", "1/71 tabsheetMonitor"})
        EXPECT_TRUE(refreshed.count(QLatin1String(page))) << page << ": its refresh ran after the stop";
}

} // namespace

} // namespace test_StoppedReadsBus
