// A read that a page starts, stopped by the installer while its device is silent, as an installer meets it: Esc half a
// second in, before the notice shows, or the notice's Cancel once it shows, ends the read at once and whole. Nothing
// more goes to the device after the stop (no further try, no next step of a read in steps, no refresh the page makes
// by itself later), no box comes afterwards, and the window stays open. Walked over every page of every editor of the
// demo, from the registered editors; the timers the window runs are fired after the stop, as the time passing would
// fire them, so that a page that reads again by itself shows what it does then.
// A read in more than one step (a page's, a dialog's as it opens, a button's work), found by reading each with the
// device answering, ends whole at its first time-out, with one box that names it and the notice on the screen, and
// at a stop at its second step; the boxes wait for the user's OK as on the screen.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/mainwindow/StoppedReadSupport.h"

#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"

#include <map>
#include <set>

namespace test_StoppedReadsBus {

namespace {

// How a read in steps ends early: its device left to time out at the read's first step, or at its second (having
// answered the first), or the second step stopped by Esc half a second in or by the notice's Cancel.
enum class TStepEnd { TimeOutAtTheFirst, TimeOutAtTheSecond, EscAtTheSecond, CancelAtTheSecond };
constexpr TStepEnd StepEnds[] = {TStepEnd::TimeOutAtTheFirst, TStepEnd::TimeOutAtTheSecond, TStepEnd::EscAtTheSecond,
                                 TStepEnd::CancelAtTheSecond};

QString StepEndName(TStepEnd end)
{
    switch (end) {
    case TStepEnd::TimeOutAtTheFirst:
        return QStringLiteral("time-out at the first step");
    case TStepEnd::TimeOutAtTheSecond:
        return QStringLiteral("time-out at the second step");
    case TStepEnd::EscAtTheSecond:
        return QStringLiteral("Esc at the second step");
    case TStepEnd::CancelAtTheSecond:
        return QStringLiteral("Cancel at the second step");
    }
    return {};
}

// A time-out that names no read: it says only that the device did not answer.
bool NamesNoRead(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed == QLatin1String("Time out!") || trimmed == GetLanguageText("public", "99915").trimmed()
           || trimmed == GetLanguageText("frmMainZanVelmora", "00959").trimmed()
           || trimmed == GetLanguageText("frmRemoteSender", "03849").trimmed();
}

class StoppedReadsBus : public TEditorButtonWalk {
protected:
    // The requests the bus has seen for the device, from the `from`-th on.
    std::vector<QByteArray> SentTo(const TSimDevice& device, std::size_t from = 0) const
    {
        std::vector<QByteArray> sent;
        for (std::size_t i = from; i < bus.Requests.size(); ++i)
            if (TFrameView(bus.Requests[i]).TargetSubNetID() == device.SubNetID
                && TFrameView(bus.Requests[i]).TargetDeviceID() == device.DeviceID)
                sent.push_back(bus.Requests[i]);
        return sent;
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

    // Runs `act` (a page entered, a button pressed) with the device failing as `end` says, a dialog it opens closed
    // once the program waits in it and every other window it opens closed after it; adds what went wrong to
    // `faults`. The read asked the device at least twice when it answered; a read that does not ask again (it keeps
    // what it read the first time) is left out. False then.
    bool EndReadInSteps(QWidget* window, TSimDevice& device, const std::function<void()>& act, TStepEnd end,
                        const QString& where)
    {
        const QString what = where + QStringLiteral(", ") + StepEndName(end);
        const QPointer<QWidget> alive(window);
        const std::size_t from = bus.Requests.size();
        const QList<QPointer<QWidget>> windowsBefore = ShownWindowsBut(nullptr);
        const bool stops = end == TStepEnd::EscAtTheSecond || end == TStepEnd::CancelAtTheSecond;
        std::optional<std::size_t> sentAtStop;
        struct TShown {
            QString Text;
            std::size_t SentBefore;   // requests to the device before it showed
            bool Noticed;             // with the notice of the device's read on the screen
        };
        std::vector<TShown> shown;
        {
            const QString address = QStringLiteral("%1-%2").arg(device.SubNetID).arg(device.DeviceID);
            const TBoxesTheUserAnswers boxes([&](const QString& text) {
                const QStringList notices = ShownReadNotices();
                shown.push_back({text, SentTo(device, from).size(),
                                 std::any_of(notices.begin(), notices.end(),
                                             [&](const QString& notice) { return notice.contains(address); })});
            });
            if (end == TStepEnd::TimeOutAtTheFirst)
                device.Silent = true;
            else
                device.AnswersLeft = 1;
            if (stops)
                clock.Arm(
                    window, end == TStepEnd::EscAtTheSecond ? TReadStop::EscBeforeTheNotice : TReadStop::CancelOnTheNotice,
                    [&] {
                        (void)WaitUntilBusQuiet();   // what went out before the stop has arrived
                        sentAtStop = SentTo(device, from).size();
                    },
                    [&] { return SentTo(device, from).size() >= 2; });
            act();
            clock.Disarm();
            EXPECT_TRUE(LetTheProgramWaitForTheUser()) << what.toStdString();
            EXPECT_TRUE(WaitUntilBusQuiet());
            device.Silent = false;
            device.AnswersLeft = -1;
        }
        for (const QPointer<QWidget>& opened : ShownWindowsBut(nullptr))
            if (opened && !windowsBefore.contains(opened) && opened->isVisible())
                opened->close();
        // The step left unanswered: the first, or the second.
        const std::size_t unanswered = end == TStepEnd::TimeOutAtTheFirst ? 0 : 1;
        const std::vector<QByteArray> sent = SentTo(device, from);
        if (sent.size() <= unanswered)
            return false;
        if (!alive || !alive->isVisible())
            faults << what + QStringLiteral(": the window closed");
        if (stops) {
            if (!sentAtStop)
                faults << what + QStringLiteral(": the second step was not there to stop (no notice)");
            else if (sent.size() > *sentAtStop)
                faults << what + QStringLiteral(": %1 more requests after the stop").arg(sent.size() - *sentAtStop);
            for (const TShown& box : shown)
                if (sentAtStop && box.SentBefore >= *sentAtStop)
                    faults << what + QStringLiteral(": shown after the stop: ") + box.Text;
            return true;
        }
        // The unanswered step goes out again as its tries, and nothing else after it; of what is shown after it,
        // one box at most (a quiet probe says nothing), which names the read with its notice on the screen.
        const auto later = std::count_if(sent.begin() + qsizetype(unanswered), sent.end(),
                                         [&](const QByteArray& frame) { return frame != sent[unanswered]; });
        if (later > 0)
            faults << what + QStringLiteral(": %1 requests of later steps after the time-out").arg(later);
        else if (sent.size() - unanswered > std::size_t(RequestTries))
            faults << what + QStringLiteral(": %1 tries").arg(sent.size() - unanswered);
        QStringList told;
        for (const TShown& box : shown)
            if (box.SentBefore > unanswered) {
                told << box.Text;
                if (NamesNoRead(box.Text))
                    faults << what + QStringLiteral(": its time-out names no read: ") + box.Text;
                if (!box.Noticed)
                    faults << what + QStringLiteral(": told without the read's notice on the screen: ") + box.Text;
            }
        if (told.size() > 1)
            faults << what + QStringLiteral(": %1 boxes: ").arg(told.size()) + told.join(QStringLiteral(" | "));
        return true;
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

// Every page of every editor of the demo that reads its device in more than one step (entered on a fresh window with
// the device answering: two requests or more), entered again on a fresh window for each way its read ends early: left
// to time out at its first or at its second step, or stopped at its second step by Esc or Cancel. Among them the
// fresh-air module's Module control (2/21).
TEST_F(StoppedReadsBus, APageReadInStepsEndsWholeAtItsFirstTimeOutOrStop)
{
    SetReplyWaitClock(&clock);
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    TDialogsClosedOnTheWay dialogs;
    std::set<QString> inSteps;
    for (const TSimDevice& listed : bus.Devices()) {
        TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID).toStdString());
        // The page entered from another one on a fresh window, as `enter` says; false without a window or page.
        const auto onFreshWindow = [&](const QString& pageName, const std::function<void(QWidget*, QTabWidget&, int)>& enter) {
            const TEditorPages editor = OpenEditorWithPages(device);
            if (!editor.Window)
                return false;
            QWidget* page = editor.Window->findChild<QWidget*>(pageName);
            const int index = page ? editor.Pages->indexOf(page) : -1;
            const QList<int> reachable = ReachablePages(*editor.Pages);
            const auto other = std::find_if(reachable.begin(), reachable.end(), [&](int at) { return at != index; });
            if (index >= 0 && editor.Pages->currentIndex() == index && other != reachable.end())
                ClickPage(*editor.Pages, *other);
            if (index >= 0 && editor.Pages->currentIndex() != index)
                enter(editor.Window, *editor.Pages, index);
            if (editor.Window->isVisible())
                CloseEditor(editor.Window);
            return true;
        };
        QStringList pageNames;
        if (const TEditorPages editor = OpenEditorWithPages(device); editor.Window) {
            for (const int page : ReachablePages(*editor.Pages))
                pageNames << editor.Pages->widget(page)->objectName();
            CloseEditor(editor.Window);
        }
        for (const QString& pageName : pageNames) {
            std::size_t steps = 0;
            onFreshWindow(pageName, [&](QWidget*, QTabWidget& pages, int page) {
                const std::size_t from = bus.Requests.size();
                ClickPage(pages, page);
                ASSERT_TRUE(WaitUntilBusQuiet());
                steps = SentTo(device, from).size();
            });
            if (steps < 2)
                continue;
            const QString where = QStringLiteral("%1/%2 %3").arg(device.SubNetID).arg(device.DeviceID).arg(pageName);
            for (const TStepEnd end : StepEnds)
                onFreshWindow(pageName, [&](QWidget* window, QTabWidget& pages, int page) {
                    if (EndReadInSteps(window, device, [&] { ClickPage(pages, page); }, end, where))
                        inSteps.insert(where);
                });
        }
    }
    SetReplyWaitClock(&quietClock);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    EXPECT_TRUE(inSteps.count(QStringLiteral("2/21 tabACAutoSet"))) << "2/21's Module control reads in steps";
    EXPECT_GT(inSteps.size(), 5u) << "reads in steps of pages were met";
}

// Every button of every page of every editor of the demo whose work (a dialog's read as it opens included) asks the
// device at least twice with the device answering, pressed again for each way its read ends early: left to time out
// at its first or at its second step, or stopped at its second step by Esc or Cancel. Among them the panels' HVAC
// options (1/44, 1/43).
TEST_F(StoppedReadsBus, AButtonsReadInStepsEndsWholeAtItsFirstTimeOutOrStop)
{
    SetReplyWaitClock(&clock);
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    TDialogsClosedOnTheWay dialogs;
    std::set<QString> inSteps;
    WalkEveryButton([&](const TPress& press) {
        const QPointer<QWidget> editor = press.Editor;
        const QPointer<QPushButton> button = press.Button;
        const std::size_t from = bus.Requests.size();
        const QList<QPointer<QWidget>> windowsBefore = ShownWindowsBut(nullptr);
        std::optional<std::size_t> sentBeforeDialog;
        QString dialogName;
        dialogs.Met = [&](QWidget* dialog) {
            if (sentBeforeDialog)
                return;
            sentBeforeDialog = SentTo(*press.Device, from).size();
            dialogName = WindowName(dialog);
        };
        QTest::mouseClick(press.Button, Qt::LeftButton);
        dialogs.Met = nullptr;
        EXPECT_TRUE(LetTheProgramWaitForTheUser());
        EXPECT_TRUE(WaitUntilBusQuiet());
        for (const QPointer<QWidget>& opened : ShownWindowsBut(nullptr))
            if (opened && !windowsBefore.contains(opened) && opened->isVisible())
                opened->close();
        if (sentBeforeDialog.value_or(SentTo(*press.Device, from).size()) < 2)
            return;
        const QString where = press.Where + (dialogName.isEmpty() ? QString() : QStringLiteral(" -> ") + dialogName);
        for (const TStepEnd end : StepEnds)
            if (editor && editor->isVisible() && button && button->isVisible() && button->isEnabled()
                && EndReadInSteps(editor, *press.Device, [&] { QTest::mouseClick(button, Qt::LeftButton); }, end,
                                  where))
                inSteps.insert(where);
    });
    SetReplyWaitClock(&quietClock);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    for (const char* read : {"1/44 tabAirFun: btnAirOption -> frmAirOptionFor75",
                             "1/43 tabAirFun: btnAirOption -> frmAirOptionFor75"})
        EXPECT_TRUE(inSteps.count(QLatin1String(read))) << read << " reads in steps";
    EXPECT_GT(inSteps.size(), 50u) << "reads in steps of buttons and dialogs were met";
}

} // namespace

} // namespace test_StoppedReadsBus
