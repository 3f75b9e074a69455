// The energy meter editor as an installer drives it: opened from the main window's on-line list against the
// simulated meters over UDP on loopback (898 at 1/113, 899 at 1/114), in Chinese and in English. The status page's
// poll reads the live values in the meter's order only while the window is active on that page; the delay and
// rate are checked, written and read back; the 899 has its own layout.
#include "tests/support/WhenReady.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "devices/security/ammeter/unitAmmeter.h"
#include "devices/security/ammeter/unitAmmeterAdjustPage.h"
#include "devices/security/ammeter/unitAmmeterAlarmPage.h"
#include "devices/security/ammeter/unitAmmeterVoltageArea.h"
#include "devices/security/ammeter/unitAmmeterApplicationPage.h"
#include "devices/security/ammeter/UnitAmmeterPeriod.h"
#include "devices/security/ammeter/zanAmmeterCalibration.h"
#include "devices/security/ammeter/unitAmmeterDevicePage.h"
#include "devices/security/ammeter/unitAmmeterStatusPage.h"
#include "devices/security/ammeter/zanAmmeterDelayStore.h"
#include "devices/security/ammeter/zanAmmeterPoll.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/ammeter/zanAmmeterTypes.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "ui/grids/zanStringGrid.h"
#include "tools/busim/sim/zanSimAmmeter.h"
#include "tools/busim/sim/zanSimRuleMakers.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QGroupBox>

#include <QComboBox>
#include <QCheckBox>
#include <QListWidget>
#include <QDateEdit>
#include <QTimeEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace test_AmmeterEditorBus {

namespace {

// The addresses of the two simulated meters. The combo boxes list them as texts that begin with
// sub-net and device, and the tests spell those out as "1-113-" and "1-114-", so a changed number
// here needs the same change in those texts.
constexpr quint8 Sub = 1;
constexpr quint8 Meter = 113;
constexpr quint8 Monitor = 114;

// Drives the real editor window against the simulated bus. The tests call the poll's tick by hand,
// count the requests or payloads the bus has seen before and after a step, and compare the
// difference, so traffic from opening a window does not disturb a check.
class AmmeterEditorBus : public TEditorBusTest {
protected:
    // The base class sets up the bus first, then the simulator learns the ammeter kinds, and only
    // then are the two meters of those kinds put on the bus.
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimAmmeterKinds();
        AddSimDemoAmmeters(bus);
    }
    // Opens the editor on the given meter through a double click in the on-line list. Both meters
    // are listed whichever is opened, so a test can switch to the other one in the editor's device
    // combo. Returns null when the main window or the editor did not come up; callers assert on
    // that before they use the pointer.
    TfrmAmmeter* Open(quint8 language, quint8 deviceID = Meter)
    {
        ShowMainWindow(language, {{Sub, Meter, AmmeterType}, {Sub, Monitor, VoltageMonitorAmmeterType}});
        // A fatal assertion ends only the function it stands in, so a failure inside
        // ShowMainWindow has to be asked for here before going on.
        if (HasFatalFailure())
            return nullptr;
        auto* editor = DoubleClick<TfrmAmmeter>(Sub, deviceID, AmmeterEditorFormName);
        if (editor) {
            // The poll reads only while the editor is the active window. Without this wait a tick
            // called straight after opening could send nothing, and the tests that count its reads
            // would fail by chance.
            editor->activateWindow();
            // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        }
        return editor;
    }
    // Shows the status page as a click on its tab does.
    static void ShowStatusPage(TfrmAmmeter* editor)
    {
        // The click goes to the middle of the tab's own rectangle, so the page change runs through
        // the tab bar's mouse handling and not through a direct call. The assertion afterwards
        // ends only this helper, not the test that called it.
        QTabBar* tabs = editor->page->tabBar();
        const int index = editor->page->indexOf(editor->tabsheetStatusInfo);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(editor->page->currentWidget(), editor->tabsheetStatusInfo);
    }
    // The operation codes of the requests the bus saw from `from` on.
    std::vector<quint16> OpsSince(std::size_t from) const
    {
        // The mark is an earlier value of bus.Requests.size(), so it is the index of the first new
        // request: with a mark of 7 and 9 requests now, the codes of requests 7 and 8 are
        // returned. No new request gives an empty vector.
        std::vector<quint16> ops;
        for (std::size_t i = from; i < bus.Requests.size(); ++i)
            ops.push_back(TFrameView(bus.Requests[i]).OperationCode());
        return ops;
    }
    // Looks at everything collected since the last Clear, not just at the latest step, and puts
    // the texts found into the failure output. It clears at the end, so a following check starts
    // from nothing.
    void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        TestMessages().Clear();
    }
    // The expectation is taken from the poll's own list. The tests therefore check that a tick
    // follows that list from start to end, not which readings the list holds. It is a vector so
    // that it compares directly with what OpsSince returns.
    const std::vector<quint16> PollOps{AmmeterPollOrder.begin(), AmmeterPollOrder.end()};
    // A text in the language: Chinese (0) with Chinese characters, English (1) without.
    static bool SaysSomethingIn(const QLabel* label, quint8 language)
    {
        // 0x4E00 is where the common Chinese characters begin in Unicode; Latin letters and digits
        // lie far below it. One such character makes the text Chinese. For English, a text like
        // "No answer" gives chinese == false and language == 0 is false too, so the two agree and
        // the result is true. An empty text fails in both languages.
        const QString text = label->text().trimmed();
        const bool chinese = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00; });
        return !text.isEmpty() && chinese == (language == 0);
    }
};

// Goes through the conditions of the poll one at a time: device page with the window active,
// status page with the window active, status page with another window active. Only the middle one
// may send requests. The tick is called directly, so the test need not wait for the timer's
// interval.
TEST_F(AmmeterEditorBus, TheStatusPagePollsTheMeterInOrderOnlyWhileItsWindowIsActiveOnIt)
{
    // Both languages run on the same bus and the same simulated meter, so what the first round
    // wrote is still there in the second, and the first window must be gone before the second
    // opens.
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmAmmeter* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        // The meter keeps its remark as bytes, which are turned into text for the comparison; both
        // sides are trimmed so that padding does not count. In the second round this compares with
        // the Chinese remark written in the first.
        EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text().trimmed(),
                  BusBytesToText(bus.FindDevice(Sub, Meter)->Remark()).trimmed());
        EXPECT_FALSE(editor->tabsheetDevice->maskeditMAC->text().isEmpty());
        EXPECT_TRUE(editor->Timer1->isActive());
        // A remark in each language sends both Chinese characters and plain Latin text through the
        // conversion to bus bytes and back.
        const QString remark = language == 0 ? QStringLiteral("一楼电表") : QStringLiteral("Ground floor meter");
        Retype(editor->tabsheetDevice->editDeviceRemark, remark);
        QTest::mouseClick(editor->tabsheetDevice->bitbtnModifyDeviceRemark, Qt::LeftButton);
        EXPECT_EQ(BusBytesToText(bus.FindDevice(Sub, Meter)->Remark()).trimmed(), remark);

        // The mark is taken right before the tick, after the reads and the write that opening the
        // window and changing the remark caused.
        std::size_t mark = bus.Requests.size();
        editor->Timer1Timer();
        EXPECT_TRUE(OpsSince(mark).empty()) << "the device page polls nothing";

        ShowStatusPage(editor);
        TAmmeterStatusPage* status = editor->tabsheetStatusInfo;
        EXPECT_TRUE(status->cboDeviceInStatus->currentText().startsWith(QStringLiteral("1-113-")))
            << "the meter follows the user to the status page";
        EXPECT_EQ(status->editDelay->text(), QStringLiteral("2")) << "a new project polls every 2 s";

        // A new mark, because entering the status page may send reads of its own. The comparison
        // is exact: a reading left out, repeated or out of order fails it.
        mark = bus.Requests.size();
        editor->Timer1Timer();
        EXPECT_EQ(OpsSince(mark), PollOps);
        for (QLabel* shown : {status->lblU[0], status->lblI[2], status->lblW[3], status->lblFactor[1], status->lblD[0],
                              status->lblFreqValue})
            EXPECT_FALSE(shown->text().isEmpty()) << shown->objectName().toStdString();
        // The meter counts a tenth of a kWh per read; the page shows whole kWh.
        const QString energy = status->lblD[0]->text();
        // Ten reads add 1.0 kWh, so the whole number must change within ten ticks wherever the
        // count stood: from 12.3 the next whole number is reached after seven. The loop stops at
        // the first change, and the bound keeps a frozen value from looping for ever.
        for (int tick = 0; tick < 10 && status->lblD[0]->text() == energy; ++tick)
            editor->Timer1Timer();
        EXPECT_NE(status->lblD[0]->text(), energy) << "later polls show the meter's new count";

        // The editor stays open on its status page and only loses the activation to this window,
        // so activation is the one condition that differs from the tick that did read.
        QWidget other;
        other.show();
        other.activateWindow();
        // Fatal, because if the editor were still the active window the check for an empty list
        // below would say nothing about inactive windows.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        mark = bus.Requests.size();
        editor->Timer1Timer();
        EXPECT_TRUE(OpsSince(mark).empty()) << "another window active: nothing is read";
        other.close();
        ExpectNoMessages();

        // Escape closes the window, but Qt deletes it through a posted event. That event is sent
        // by hand here, as the test does not return to an event loop in between; otherwise the old
        // form could still be found by its name when the next language opens one.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(FindForm(AmmeterEditorFormName), nullptr);
    }
}

// Two ways in which a tick is cut short. With a silent meter the first read goes unanswered and
// the rest of the chain is dropped; with the window closed during that read the tick must return
// without using the deleted editor.
TEST_F(AmmeterEditorBus, ASilentMeterEndsTheChainQuietlyAndClosingDuringAReadStopsIt)
{
    UseRealClock();   // the window is closed from a timer while a request waits
    TfrmAmmeter* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    ShowStatusPage(editor);
    ExpectNoMessages();
    // Made silent only after the status page is shown, so the reads that belong to opening are
    // answered and the messages checked below come from the tick alone.
    bus.FindDevice(Sub, Meter)->Silent = true;

    std::size_t mark = bus.Requests.size();
    editor->Timer1Timer();
    // Exactly one request: the later readings of the poll order are not tried, and the unanswered
    // one is not sent a second time.
    EXPECT_EQ(OpsSince(mark), std::vector<quint16>{0xD902}) << "one unanswered read ends the tick";
    ExpectNoMessages();

    // Closed while the first read waits: the window goes, the tick sends nothing more and touches nothing.
    mark = bus.Requests.size();
    // The closing has to be arranged before the tick, because Timer1Timer does not return until
    // its read has ended, and by then no request would be waiting.
    WhileARequestWaits(editor, [editor] { editor->close(); });
    // QPointer turns null when its object is destroyed, so it can be asked after the deletion,
    // when the plain pointer must no longer be used.
    const QPointer<TfrmAmmeter> watched(editor);
    editor->Timer1Timer();
    // Carries out the deletion that closing has posted. Only after this can the check below tell
    // whether the window really went.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(OpsSince(mark), std::vector<quint16>{0xD902});
}

// The meter falls silent while its values are shown: the next tick leaves no value of before on the status page, nor
// an energy on the application page, and each page says that the meter does not answer, until it answers again. A
// page entered while a tick waits for the silent meter reads at once: the poll gives way, nothing is refused.
TEST_F(AmmeterEditorBus, ASilentMeterIsShownSilentAndThePollGivesWayToThePagesReads)
{
    UseRealClock();   // a page is entered while a tick's read waits
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmAmmeter* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        ShowStatusPage(editor);
        TAmmeterStatusPage* status = editor->tabsheetStatusInfo;
        TAmmeterApplicationPage* application = editor->TabSheetapplication;
        editor->Timer1Timer();
        // One or two labels out of each group the status page shows, so that a group left standing
        // when the meter falls silent is noticed.
        const QList<QLabel*> values{status->lblU[0], status->lblI[1], status->lblW[3], status->lblWOfView[2],
                                    status->lblFactor[0], status->lblD[3], status->lblDOfNoUsed[1],
                                    status->lblFreqValue};
        // The values must be there first: labels that had never been filled would pass the check
        // for emptiness below without the poll clearing anything.
        for (const QLabel* value : values)
            ASSERT_FALSE(value->text().isEmpty()) << value->objectName().toStdString();
        EXPECT_FALSE(status->lblStatusNoAnswer->isVisible());
        ExpectNoMessages();

        bus.FindDevice(Sub, Meter)->Silent = true;
        editor->Timer1Timer();
        for (const QLabel* value : values)
            EXPECT_TRUE(value->text().isEmpty()) << value->objectName().toStdString() << ": " << value->text().toStdString();
        EXPECT_TRUE(status->lblStatusNoAnswer->isVisible());
        EXPECT_TRUE(SaysSomethingIn(status->lblStatusNoAnswer, language));
        ExpectNoMessages();

        // The application page entered while a tick waits for the meter, which answers again meanwhile.
        const std::size_t mark = bus.Requests.size();
        // The lambda runs inside the Timer1Timer call below, while the locals it captures by
        // reference still exist. It lets the meter answer again before it clicks the tab, so the
        // reads of the page being entered find a meter that replies.
        WhileARequestWaits(editor, [&] {
            bus.FindDevice(Sub, Meter)->Silent = false;
            QTabBar* tabs = editor->page->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(editor->page->indexOf(application)).center());
        });
        editor->Timer1Timer();
        EXPECT_EQ(editor->page->currentWidget(), application);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "not refused: "
                                                       << TestMessages().Messages.join(" / ").toStdString();
        // The page sends several reads when it is entered and the interrupted tick has sent its
        // own, so the list is searched for the timer address read and not compared as a whole.
        const std::vector<quint16> ops = OpsSince(mark);
        EXPECT_NE(std::find(ops.begin(), ops.end(), 0xD99A), ops.end()) << "the page read the meter's timer address";
        // Column 12 of the periods grid holds the energy and row 1 is period 1. The unit at the
        // end of the text shows that a reply has filled the cell.
        EXPECT_TRUE(application->str12Periods->Cells(12, 1).endsWith(QStringLiteral(" w·H")));

        // The same again on the application page, where the tick reads the energies of the
        // periods. The cell checked just above was filled, so finding it empty means that this
        // tick cleared it.
        bus.FindDevice(Sub, Meter)->Silent = true;
        editor->Timer1Timer();
        EXPECT_TRUE(application->str12Periods->Cells(12, 1).isEmpty()) << "no energy of before";
        EXPECT_TRUE(application->lblPeriodsNoAnswer->isVisible());
        EXPECT_TRUE(SaysSomethingIn(application->lblPeriodsNoAnswer, language));
        bus.FindDevice(Sub, Meter)->Silent = false;
        editor->Timer1Timer();
        EXPECT_FALSE(application->lblPeriodsNoAnswer->isVisible()) << "the meter answers again";
        // Each page has its own sign. The one on the status page is checked after a tick on that
        // page, with the voltage filled in again.
        ShowStatusPage(editor);
        editor->Timer1Timer();
        EXPECT_FALSE(status->lblStatusNoAnswer->isVisible()) << "the meter answers again";
        EXPECT_FALSE(status->lblU[0]->text().isEmpty());
        ExpectNoMessages();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An answer that comes after the poll said the meter does not answer (a late one) is the meter's: the values it
// brings show, and the page no longer says that the meter is silent.
TEST_F(AmmeterEditorBus, ALateAnswerShownClearsTheSignThatTheMeterIsSilent)
{
    TfrmAmmeter* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    ShowStatusPage(editor);
    TAmmeterStatusPage* status = editor->tabsheetStatusInfo;
    bus.FindDevice(Sub, Meter)->Silent = true;
    editor->Timer1Timer();
    // Both are fatal because the rest is about a change: the sign must be up and the voltages
    // empty before the answer arrives.
    ASSERT_TRUE(status->lblStatusNoAnswer->isVisible());
    ASSERT_TRUE(status->lblU[0]->text().isEmpty());
    bus.FindDevice(Sub, Meter)->Silent = false;
    // The reading is asked for directly, outside a tick. Its reply therefore reaches the page
    // without the poll's own handling of the sign, which is how an answer arriving after its tick
    // would come in.
    EXPECT_EQ(PollAmmeterReading(Sub, Meter, 0xD902), TPollRead::Answered);
    EXPECT_FALSE(status->lblU[0]->text().isEmpty()) << "the voltages answered";
    EXPECT_FALSE(status->lblStatusNoAnswer->isVisible()) << "under no sign that the meter is silent";
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks each edit just past its upper limit and then with a value that is accepted. The delay
// ends up in the project's database, the rate in the meter, so the first is confirmed by a query
// and the second by the payload sent and a fresh read.
TEST_F(AmmeterEditorBus, DelayAndRateAreCheckedKeptWrittenAndReadBack)
{
    TfrmAmmeter* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    ShowStatusPage(editor);
    TAmmeterStatusPage* status = editor->tabsheetStatusInfo;
    ExpectNoMessages();

    // 61 is the first value above the range. Leaving the edit brings back the stored 2 and shows a
    // message, before any save button is pressed.
    Retype(status->editDelay, QStringLiteral("61"));
    EXPECT_EQ(status->editDelay->text(), QStringLiteral("2")) << "out of 1..60: the stored delay comes back";
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    TestMessages().Clear();
    Retype(status->editDelay, QStringLiteral("5"));
    QTest::mouseClick(status->bitbtnSaveDelay, Qt::LeftButton);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select Delay from tmpAmmeterDelay"), QStringLiteral("Delay")), 5);
    // One row after saving: the new delay takes the place of the old row and is not added beside
    // it, so reading the delay has a single answer.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as N from tmpAmmeterDelay"), QStringLiteral("N")), 1);
    // The interval stays at 2000 ms, from the 2 seconds the editor was opened with, although 5 is
    // already stored.
    EXPECT_EQ(editor->Timer1->interval(), 2000) << "the running poll keeps its interval";
    TestMessages().Clear();

    const std::size_t writes = bus.PayloadsOf(0xD91E).size();
    // The rate as the edit shows it on the open page. A refused entry must bring back this text,
    // whatever the simulated meter holds.
    const QString shownRate = status->editRate->text();
    Retype(status->editRate, QStringLiteral("1001"));
    EXPECT_EQ(status->editRate->text(), shownRate) << "out of 1..1000: the rate read comes back";
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    TestMessages().Clear();

    // 1000 is the upper limit itself and is accepted. It goes out as two bytes, high byte first:
    // 1000 = 0x03E8.
    Retype(status->editRate, QStringLiteral("1000"));
    QTest::mouseClick(status->bitbtnSaveRate, Qt::LeftButton);
    ASSERT_EQ(bus.PayloadsOf(0xD91E).size(), writes + 1);
    EXPECT_EQ(bus.PayloadsOf(0xD91E).back(), QByteArray::fromHex("03E8"));
    // Emptied first, so the 1000 found afterwards can only come from the meter's reply and not
    // from what was typed.
    status->editRate->clear();
    QTest::mouseClick(status->bitbtnRefreshRate, Qt::LeftButton);
    EXPECT_EQ(status->editRate->text(), QStringLiteral("1000")) << "what the meter keeps is read back";
    EXPECT_EQ(status->lblMaxDegreeValue->text(), QStringLiteral("1,000,000,000"));
    editor->close();
}

// Clearing the degrees asks first, then goes to the chosen meter (sub-net and device each in its place) and says
// whether the meter did it.
TEST_F(AmmeterEditorBus, ClearingTheDegreesAsksAndGoesToTheChosenMeter)
{
    TfrmAmmeter* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    ShowStatusPage(editor);
    TAmmeterStatusPage* status = editor->tabsheetStatusInfo;
    ExpectNoMessages();
    TSimDevice* meter = bus.FindDevice(Sub, Meter);
    // One row for each way the question can end. Yes is the answer given to it, Refuses makes the
    // meter reject the write, and Shown holds the keys of the page's texts expected afterwards.
    const struct {
        const char* Name;
        bool Yes;
        bool Refuses;
        QStringList Shown;   // the page's own texts of frmAmmeter
    } cases[] = {
        {"answered no: nothing sent", false, false, {}},
        {"cleared", true, false, {"00034"}},
        {"refused", true, true, {"00033"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        meter->RefuseWrites = c.Refuses;
        TestMessages().Clear();
        // The answer is laid ready before the click, because the question is put and answered
        // while the click is being handled.
        TestMessages().Answers = {c.Yes};
        const std::size_t from = bus.Requests.size();
        QTest::mouseClick(status->bitbtnClearDegree, Qt::LeftButton);
        // The question is expected in all three cases, exactly once, including the one where
        // nothing is sent.
        EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmAmmeter", "00032")});
        std::vector<std::pair<quint8, quint8>> clears;
        // Collects the target address of each clear request, not just their number. Sub-net and
        // device in each other's place would give (113, 1) and fail the comparison with (1, 113).
        for (std::size_t i = from; i < bus.Requests.size(); ++i) {
            const TFrameView frame(bus.Requests[i]);
            if (frame.OperationCode() == 0xD91C)
                clears.emplace_back(frame.TargetSubNetID(), frame.TargetDeviceID());
        }
        // With a yes there is exactly one request, also when the meter refuses it: the clear is
        // not sent a second time.
        EXPECT_EQ(clears, (c.Yes ? std::vector<std::pair<quint8, quint8>>{{Sub, Meter}}
                                 : std::vector<std::pair<quint8, quint8>>{}));
        // Only the page's two result texts are picked out, so other messages shown during the same
        // click do not matter here. A refusal must not also report success, as the picked keys are
        // compared as a whole.
        QStringList pageTexts;
        for (const QString& text : TestMessages().Messages)
            for (const char* key : {"00033", "00034"})
                if (text == GetLanguageText("frmAmmeter", key))
                    pageTexts << QString::fromLatin1(key);
        EXPECT_EQ(pageTexts, c.Shown);
    }
    meter->RefuseWrites = false;
    editor->close();
}

// The poll shows a period's energy only from a reply about that period: a meter answering period 3 with
// period 6's number leaves period 3's cell as it was, and the periods after it are still read.
TEST_F(AmmeterEditorBus, AnEnergyReplyForAnotherPeriodLeavesTheCellAsItWas)
{
    TfrmAmmeter* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    editor->page->setCurrentWidget(editor->TabSheetapplication);
    TAmmeterApplicationPage* application = editor->TabSheetapplication;
    TestMessages().Clear();
    // Added once the page is shown, so it shapes the replies to the tick below. Periods count from
    // 0 on the bus: 2 is period 3 and is answered with 5, which is period 6, while other periods
    // get their own number back. The four bytes after it are the same for all of them.
    bus.FindDevice(Sub, Meter)->AddRule(SimPayloadRule(0xDB04, 1, [](TSimDevice&, const QByteArray& p) {
        const quint8 period = quint8(p[0]);
        return std::optional(BytesOf({quint8(period == 2 ? 5 : period), 0, 0, 0x0C, 0x80}));
    }));
    // A text no meter would send marks the cell of period 3, so both clearing and overwriting it
    // would be seen. The cell of period 4 is emptied, so its energy afterwards proves that the
    // tick went on after the reply that did not fit.
    application->str12Periods->SetCells(12, 3, QStringLiteral("as it was"));
    application->str12Periods->SetCells(12, 4, QString());
    editor->Timer1Timer();
    EXPECT_EQ(application->str12Periods->Cells(12, 3), QStringLiteral("as it was"));
    EXPECT_TRUE(application->str12Periods->Cells(12, 4).endsWith(QStringLiteral(" w·H")));
    editor->close();
}

// Needs no editor window: the set-up alone provides the database the delay is kept in.
TEST_F(AmmeterEditorBus, AMissingDelayRowIsMadeAgainWithTwoSeconds)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpAmmeterDelay")));
    // Reading with no row present gives the first delay and also stores it. The query that follows
    // looks at the table itself, since the returned value alone would not show that the row was
    // made again.
    EXPECT_EQ(ReadAmmeterPollDelay(), AmmeterFirstDelaySeconds);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select Delay from tmpAmmeterDelay"), QStringLiteral("Delay")), 2);
}

// The editor adapts to the type of the chosen meter. Opened on the 899 it has no status tab and no
// running poll; choosing the 898 in the same window must bring both back.
TEST_F(AmmeterEditorBus, TheVoltageMonitorHidesTheStatusPageAndStopsThePollUntilAnotherMeter)
{
    TfrmAmmeter* editor = Open(1, Monitor);
    ASSERT_NE(editor, nullptr);
    const int statusIndex = editor->page->indexOf(editor->tabsheetStatusInfo);
    EXPECT_FALSE(editor->page->isTabVisible(statusIndex));
    EXPECT_FALSE(editor->Timer1->isActive());

    QComboBox* devices = editor->tabsheetDevice->cboDeviceInDevice;
    // Setting the index from code is not a user's pick, so the combo's click handler is called by
    // hand on the next line. A text that is not found gives index -1, and the device type checked
    // below would then not be that of the 898.
    devices->setCurrentIndex(devices->findText(QStringLiteral("1-113-"), Qt::MatchStartsWith));
    editor->tabsheetDevice->cboDeviceInDeviceClick();
    EXPECT_EQ(editor->AmmeterCurDeviceType(), AmmeterType);
    EXPECT_TRUE(editor->page->isTabVisible(statusIndex));
    EXPECT_TRUE(editor->Timer1->isActive());
    editor->close();
}

// Goes through the calibration page from typed codes to worked-out ones and on to the power
// registers. After the writes it compares the payload sent, or what the simulated meter keeps for
// that phase, with what the edits show.
TEST_F(AmmeterEditorBus, CalibrationCodesTypedOrWorkedOutAreWhatTheMeterKeepsInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmAmmeter* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        editor->page->setCurrentWidget(editor->tabsheetAdust);
        TAmmeterAdjustPage* adjust = editor->tabsheetAdust;
        EXPECT_TRUE(adjust->cboDeviceInAdjust->currentText().startsWith(QStringLiteral("1-113-")));
        TSimDevice* meter = bus.FindDevice(Sub, Meter);

        // A typed voltage code for phase B.
        adjust->cboPhaseU->setCurrentText(QStringLiteral("B"));
        Retype(adjust->editHOfU, QStringLiteral("1"));
        Retype(adjust->editMOfU, QStringLiteral("2"));
        Retype(adjust->editLOfU, QStringLiteral("3"));
        QTest::mouseClick(adjust->bitbtnSaveOfU, Qt::LeftButton);
        // Fatal, since back() on an empty list is undefined. The messages are printed because a
        // refused write would explain itself there.
        ASSERT_FALSE(bus.PayloadsOf(0xD910).empty()) << TestMessages().Messages.join(" / ").toStdString();
        // Three code bytes and then the phase, which counts from 0: A is 0, B is 1, C is 2. So 1,
        // 2, 3 for phase B goes out as 01 02 03 01.
        EXPECT_EQ(bus.PayloadsOf(0xD910).back(), QByteArray::fromHex("01020301"));
        EXPECT_EQ(SimAmmeterCalibration(*meter, 0xD910, 1), QByteArray::fromHex("010203"));
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAmmeter", "00022")});
        TestMessages().Clear();

        // A code byte past 255 is refused as it is typed and nothing goes out.
        const std::size_t voltageWrites = bus.PayloadsOf(0xD910).size();
        // The count taken before this entry is used again further down, where exactly one more
        // voltage write is allowed. That check would also notice a write caused by this refused
        // 300.
        Retype(adjust->editMOfU, QStringLiteral("300"));
        EXPECT_EQ(adjust->editMOfU->text(), QStringLiteral("0"));
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();

        // The current code worked out from a reference: the zero write reads the meter (1.234 A), then the code.
        adjust->cboPhaseI->setCurrentText(QStringLiteral("C"));
        Retype(adjust->editNewI, QStringLiteral("1.3"));
        QTest::mouseClick(adjust->bitbtnAutoAdjustOfI, Qt::LeftButton);
        EXPECT_EQ(adjust->lblCurI->text(), QStringLiteral("1.234"));
        ASSERT_FALSE(bus.PayloadsOf(0xD912).empty());
        // The expected code comes from the same function the page uses, with the typed 1.3 and the
        // simulated 1.234. The test thus covers the way the two numbers travel to the meter and
        // into the edits, not the formula itself.
        const TAmmeterCode expected = *AmmeterCalibrationCode(1.3f, 1.234f).Code;
        const QByteArray kept = SimAmmeterCalibration(*meter, 0xD912, 2);
        ASSERT_EQ(kept.size(), 3);
        EXPECT_EQ(kept, QByteArray(reinterpret_cast<const char*>(expected.data()), 3));
        EXPECT_EQ(adjust->editHOfI->text(), QString::number(expected[0]));
        // A code of zeros for phase C (2) goes out before the worked-out one: the correction is
        // taken off first, so the reading the new code is based on is free of it.
        EXPECT_EQ(bus.PayloadsOf(0xD912).front(), QByteArray::fromHex("00000002")) << "the reading first";
        TestMessages().Clear();

        // A reference more than twice the reading has no code: only the reading is asked.
        Retype(adjust->editNewU, QStringLiteral("500"));
        QTest::mouseClick(adjust->bitbtnAutoAdjustOfU, Qt::LeftButton);
        // Phase B is still chosen from the typed code above, so the one new payload is three zero
        // bytes and 01. No second write follows, because no code could be worked out.
        EXPECT_EQ(bus.PayloadsOf(0xD910).size(), voltageWrites + 1);
        EXPECT_EQ(bus.PayloadsOf(0xD910).back(), QByteArray::fromHex("00000001"));
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAmmeter", "00099")});
        TestMessages().Clear();

        // The power registers in their steps.
        adjust->cboPhaseW->setCurrentText(QStringLiteral("A"));
        // One click sends to both power registers for phase A (0): zeros to 0xD918, and 05 35 00
        // to 0xD914. The middle edit then shows 53, which is 0x35.
        QTest::mouseClick(adjust->bitbtnClearAndInit, Qt::LeftButton);
        ASSERT_FALSE(bus.PayloadsOf(0xD918).empty() || bus.PayloadsOf(0xD914).empty());
        EXPECT_EQ(bus.PayloadsOf(0xD918).back(), QByteArray::fromHex("00000000"));
        EXPECT_EQ(bus.PayloadsOf(0xD914).back(), QByteArray::fromHex("05350000"));
        EXPECT_EQ(adjust->editMOfW->text(), QStringLiteral("53"));
        // The two buttons belong in this order: after BitBtn6 the first edit shows 253, which is
        // 0xFD, and after BitBtn7 the meter keeps FD FC FF for phase A, beginning with that byte.
        QTest::mouseClick(adjust->BitBtn6, Qt::LeftButton);
        EXPECT_EQ(adjust->editHOfW1->text(), QStringLiteral("253"));
        QTest::mouseClick(adjust->BitBtn7, Qt::LeftButton);
        EXPECT_EQ(SimAmmeterCalibration(*meter, 0xD918, 0), QByteArray::fromHex("FDFCFF"));
        EXPECT_FALSE(adjust->lblResultOfW[3]->text().isEmpty());
        TestMessages().Clear();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The application page from three sides: the periods read when it is entered, the energies its
// tick reads, and the timer address and clock, which are written and then read back into edits
// that were changed in between.
TEST_F(AmmeterEditorBus, TheClockAndTimerAddressAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmAmmeter* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        // Period 1 as the meter keeps it: 8:05 to 18:00 on Monday to Friday, enabled, phase B.
        AmmeterPeriods.assign(12, {});
        // Period index 0, from 8:05 to 18:00, the day bits and phase 1 for B. 0xBE is 1011 1110 in
        // binary: bit 7 enables the period, bits 1 to 5 are Monday to Friday, and bits 0 and 6,
        // Sunday and Saturday, are clear.
        AmmeterPeriods[0] = {0, 8, 5, 18, 0, 0xBE, 1};
        ASSERT_TRUE(ReadOrModifyAmmeterPeriod(Sub, Meter, 1, 0));
        // Counted after the period was put into the meter and before the page is entered, so the
        // twelve reads expected below are the page's own.
        const std::size_t periodReads = bus.PayloadsOf(0xD996).size();
        editor->page->setCurrentWidget(editor->TabSheetapplication);
        TAmmeterApplicationPage* application = editor->TabSheetapplication;
        // The list counts from 0 and the grid's columns from 1, hence col - 1 in the loop. Columns
        // 5 to 11 are the days from Sunday to Saturday. The energy in column 12 is checked apart,
        // by its unit only.
        const QStringList row1{"1", "B", "08:05", "18:00", "×", "√", "√", "√", "√", "√", "×"};
        for (int col = 1; col <= 11; ++col)
            EXPECT_EQ(application->str12Periods->Cells(col, 1), row1[col - 1]) << col;
        EXPECT_TRUE(application->str12Periods->Cells(12, 1).endsWith(QStringLiteral(" w·H")));
        EXPECT_EQ(application->str12Periods->Cells(1, 12), QStringLiteral("12")) << "all twelve periods are read";
        EXPECT_EQ(bus.PayloadsOf(0xD996).size(), periodReads + 12);

        // The poll's tick on this page reads the periods' energies again, and only them.
        const std::size_t energyReads = bus.PayloadsOf(0xDB04).size();
        const std::size_t voltageReads = bus.PayloadsOf(0xD902).size();
        // Emptied so that a filled cell after the tick shows a new reading and not the one from
        // entering the page.
        application->str12Periods->SetCells(12, 3, QString());
        editor->Timer1Timer();
        EXPECT_EQ(bus.PayloadsOf(0xDB04).size(), energyReads + 12);
        // No voltage request: which readings a tick asks for depends on the page shown, and the
        // status page's list is left alone here.
        EXPECT_EQ(bus.PayloadsOf(0xD902).size(), voltageReads);
        EXPECT_TRUE(application->str12Periods->Cells(12, 3).endsWith(QStringLiteral(" w·H")));
        EXPECT_FALSE(bus.PayloadsOf(0xD99A).empty()) << "the timer address is read";
        EXPECT_FALSE(bus.PayloadsOf(0xD99E).empty()) << "then the clock";
        ExpectNoMessages();

        // An address past one byte is refused and nothing is sent.
        const std::size_t timerWrites = bus.PayloadsOf(0xD998).size();
        Retype(application->edtSubIDTimer, QStringLiteral("300"));
        QTest::mouseClick(application->btnModifyTimer, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0xD998).size(), timerWrites);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();
        Retype(application->edtSubIDTimer, QStringLiteral("1"));
        Retype(application->edtDevIDTimer, QStringLiteral("20"));
        QTest::mouseClick(application->btnModifyTimer, Qt::LeftButton);
        ASSERT_EQ(bus.PayloadsOf(0xD998).size(), timerWrites + 1);
        EXPECT_EQ(bus.PayloadsOf(0xD998).back(), QByteArray::fromHex("0114"));

        // 2 March 2025 is a Sunday: weekday 0.
        application->dtpDate->setDate(QDate(2025, 3, 2));
        application->dtpTime->setTime(QTime(10, 20, 30));
        // The payload is year, month, day, hour, minute, second and weekday, one byte each. The
        // year counts from 2000, so 2025 is 25 = 0x19, and 10:20:30 is 0A 14 1E.
        QTest::mouseClick(application->bitbtnModifyDate, Qt::LeftButton);
        ASSERT_FALSE(bus.PayloadsOf(0xD99C).empty());
        EXPECT_EQ(bus.PayloadsOf(0xD99C).back(), QByteArray::fromHex("1903020a141e00"));
        ExpectNoMessages();

        // The sub-net is cleared and the date moved to another year, so the values found after the
        // refresh must come from the meter. One button brings back both the timer address and the
        // clock.
        application->edtSubIDTimer->clear();
        application->dtpDate->setDate(QDate(2024, 1, 1));
        QTest::mouseClick(application->bitbtnRefreshDate, Qt::LeftButton);
        EXPECT_EQ(application->edtSubIDTimer->text(), QStringLiteral("1"));
        EXPECT_EQ(application->edtDevIDTimer->text(), QStringLiteral("20"));
        EXPECT_EQ(application->dtpDate->date(), QDate(2025, 3, 2));
        EXPECT_EQ(application->lblWeekInSys->text(), GetWeekNoteFrmWeekID(0));
        ExpectNoMessages();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Saves a period once with success and once refused from within its modal dialog, then clears its
// energy. The grid behind the dialog must end up showing the accepted values and not the refused
// ones.
TEST_F(AmmeterEditorBus, APeriodIsEditedInItsDialogAndARefusedWriteLeavesItAsItWas)
{
    TfrmAmmeter* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    AmmeterPeriods.assign(12, {});
    AmmeterPeriods[0] = {0, 8, 5, 18, 0, 0xBE, 1};
    ASSERT_TRUE(ReadOrModifyAmmeterPeriod(Sub, Meter, 1, 0));
    editor->page->setCurrentWidget(editor->TabSheetapplication);
    TAmmeterApplicationPage* application = editor->TabSheetapplication;
    TSimDevice* meter = bus.FindDevice(Sub, Meter);
    const std::size_t writes = bus.PayloadsOf(0xD994).size();

    TAmmeterPeriod refused{};
    bool shown = false;
    // Set up before the double click, because that call blocks in the dialog's own event loop
    // until the dialog is closed; the lambda runs inside that loop. For the same reason its
    // captures by reference stay valid.
    QTimer::singleShot(0, [&] {
        // A failed assertion in here leaves only the lambda and not the test, so the flag set
        // below tells the test whether the dialog was really found.
        auto* dialog = dynamic_cast<TfrmAmmeterPeriod*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_TRUE(dialog->chbTime1->isChecked());
        EXPECT_EQ(dialog->cboPhase1->currentIndex(), 1);
        EXPECT_EQ(dialog->DtpFrmTime1->time(), QTime(8, 5));
        // Monday off, phase the sum of the three.
        dialog->ChbLTime1->item(1)->setCheckState(Qt::Unchecked);
        dialog->cboPhase1->setCurrentIndex(3);
        // The first save is accepted and becomes the state that the refused one must fall back to.
        QTest::mouseClick(dialog->btnSaveTime1, Qt::LeftButton);
        meter->RefuseWrites = true;
        dialog->DtpFrmTime1->setTime(QTime(9, 0));
        QTest::mouseClick(dialog->btnSaveTime1, Qt::LeftButton);
        // Copied at once, between the refused save and the clearing, so that it shows what the
        // refusal alone left in the shared period list.
        refused = AmmeterPeriods[0];
        meter->RefuseWrites = false;
        QTest::mouseClick(dialog->btnClear1, Qt::LeftButton);
        // Closing ends the dialog's event loop and lets the double click below return.
        dialog->close();
    });
    // The current row chooses the period: row 1 is period 1, the one prepared above.
    application->str12Periods->SetRow(1);
    application->str12PeriodsDblClick();
    ASSERT_TRUE(shown);
    // At least two and not exactly two, because a refused write is sent again. The accepted one is
    // the first after the mark and is looked up by that index.
    ASSERT_GE(bus.PayloadsOf(0xD994).size(), writes + 2) << "the write, then the refused one (asked again)";
    // Period 0, 08 05, then 12 00 for 18:00, the day bits and the phase. Taking Monday's bit 0x02
    // from 0xBE leaves 0xBC, and 3 is the sum of the three phases.
    EXPECT_EQ(bus.PayloadsOf(0xD994)[writes], QByteArray::fromHex("00080512" "00" "bc03"));
    EXPECT_EQ(refused, (TAmmeterPeriod{0, 8, 5, 18, 0, 0xBC, 3})) << "a refused write is taken back";
    // Clearing names the period by its number from 0, and the grid shows the energy as 0
    // afterwards.
    EXPECT_EQ(bus.PayloadsOf(0xDB02).back(), QByteArray::fromHex("00"));
    EXPECT_EQ(application->str12Periods->Cells(2, 1), QStringLiteral("ABC之和"));
    EXPECT_EQ(application->str12Periods->Cells(6, 1), QStringLiteral("×")) << "Monday";
    EXPECT_EQ(application->str12Periods->Cells(3, 1), QStringLiteral("08:05")) << "the refused 09:00 is not shown";
    EXPECT_EQ(application->str12Periods->Cells(12, 1), QStringLiteral("0 w·H"));
    TestMessages().Clear();
    editor->close();
}

// The rights are taken away before the editor opens. Controls that write to the meter or the
// project must then be disabled, while the combos for choosing a meter stay usable, so the values
// can still be looked at.
TEST_F(AmmeterEditorBus, AReadOnlyUserCannotReachTheWritingControls)
{
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmAmmeter* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TAmmeterDevicePage* device = editor->tabsheetDevice;
    for (QWidget* control : std::initializer_list<QWidget*>{device->editDeviceRemark, device->NewSubNetEdit,
                                                            device->NewDeviceIDEdit, device->bitbtnModifyDeviceRemark,
                                                            device->bitbtnUpLoadPic, device->bitbtnDeletePic})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(device->cboDeviceInDevice->isEnabled());
    ShowStatusPage(editor);
    TAmmeterStatusPage* status = editor->tabsheetStatusInfo;
    for (QWidget* control : std::initializer_list<QWidget*>{status->editDelay, status->bitbtnSaveDelay,
                                                            status->editRate, status->bitbtnSaveRate,
                                                            status->bitbtnClearDegree})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(status->cboDeviceInStatus->isEnabled());
    // The adjust page is checked without being shown, so its buttons must already be disabled when
    // the editor is opened and not only when the page is entered.
    for (QWidget* control : std::initializer_list<QWidget*>{editor->tabsheetAdust->bitbtnSaveOfU,
                                                            editor->tabsheetAdust->bitbtnAutoAdjustOfI,
                                                            editor->tabsheetAdust->BitBtn7})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    editor->close();
}

// The control-target editor as the alarm page meets it: it keeps the entry and the output rows it was handed.
class TTargetEditorStandIn final : public TZanFormOf<QDialog>, public ITargetEditorLink {
public:
    explicit TTargetEditorStandIn(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName) {}
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override
    {
        Entries.push_back(entry);
        // Asks the ammeter editor for its rows through the same interface a target editor uses.
        // When no such form is open, Rows keeps what it had.
        if (auto* caller = FindFormAs<ITargetCallerLink>(AmmeterEditorFormName))
            Rows = caller->TargetGridRows(TTargetCallerGrid::Objects);
        // The closing is put off to the next turn of the event loop, so this call returns to the
        // alarm page before the dialog goes.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    void SetDivisionTargetContext(const TDivisionTargetContext&) override {}
    // Static, because the dialog has gone by the time a test looks at them. For the same reason
    // entries pile up from one dialog to the next until a test clears them.
    static inline std::vector<TTargetEditorEntry> Entries;
    static inline TTargetGridRows Rows;
};

// Writes the three phases' ranges, switches to the other meter and back to force a new read, then
// leaves one limit unchosen to see where the writing stops. The second language starts from what
// the first one left in the meter.
TEST_F(AmmeterEditorBus, TheVoltageMonitorsRangesAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmAmmeter* editor = Open(language, Monitor);
        ASSERT_NE(editor, nullptr);
        TAmmeterVoltageArea* ranges = editor->grpVoltageArea;
        EXPECT_FALSE(ranges->grpVoltageArea->isHidden());
        EXPECT_TRUE(editor->page->isTabVisible(editor->page->indexOf(editor->tabExtraSet)));
        // The meter's own range first, then what the first language wrote.
        EXPECT_EQ(ranges->cboVoltageFrm[0]->currentText(), language == 0 ? QStringLiteral("200") : QStringLiteral("210"));
        EXPECT_EQ(ranges->cboVoltageTo[0]->currentText(), language == 0 ? QStringLiteral("250") : QStringLiteral("240"));
        // Phase B is switched on first whatever the earlier round left, so that switching it off
        // below is a real change and its upper limit is known to be 250.
        ranges->chbVolta[1]->setChecked(true);
        ranges->cboVoltageTo[1]->setCurrentText(QStringLiteral("250"));

        ranges->cboVoltageFrm[0]->setCurrentText(QStringLiteral("210"));
        ranges->cboVoltageTo[0]->setCurrentText(QStringLiteral("240"));
        ranges->chbVolta[1]->setChecked(false);
        EXPECT_FALSE(ranges->cboVoltageFrm[1]->isEnabled()) << "a phase not supervised has its limits off";
        const std::size_t writes = bus.PayloadsOf(0xD956).size();
        QTest::mouseClick(ranges->bibtnVoltageArea, Qt::LeftButton);
        ExpectNoMessages();
        // One write for each phase. The first is phase 0, on, 210 (0x00D2) to 240 (0x00F0). The
        // second is phase 1, off, and still carries its limits of 200 (0x00C8) and 250 (0x00FA).
        ASSERT_EQ(bus.PayloadsOf(0xD956).size(), writes + 3);
        EXPECT_EQ(bus.PayloadsOf(0xD956)[writes], QByteArray::fromHex("000100D200F0"));
        EXPECT_EQ(bus.PayloadsOf(0xD956)[writes + 1], QByteArray::fromHex("010000C800FA"));

        // Read back: another meter, then the monitor again.
        QComboBox* devices = editor->tabsheetDevice->cboDeviceInDevice;
        devices->setCurrentIndex(devices->findText(QStringLiteral("1-113-"), Qt::MatchStartsWith));
        editor->tabsheetDevice->cboDeviceInDeviceClick();
        EXPECT_TRUE(ranges->grpVoltageArea->isHidden());
        // Leaves the combo without a choice while the other meter is shown, so the 210 found later
        // must have been read from the monitor.
        ranges->cboVoltageFrm[0]->setCurrentIndex(-1);
        devices->setCurrentIndex(devices->findText(QStringLiteral("1-114-"), Qt::MatchStartsWith));
        editor->tabsheetDevice->cboDeviceInDeviceClick();
        EXPECT_TRUE(ranges->chbVolta[0]->isChecked());
        EXPECT_EQ(ranges->cboVoltageFrm[0]->currentText(), QStringLiteral("210"));
        EXPECT_EQ(ranges->cboVoltageTo[0]->currentText(), QStringLiteral("240"));
        EXPECT_FALSE(ranges->chbVolta[1]->isChecked());

        // A limit the meter would not supervise (none chosen, as after a reading of 190) stops the write there.
        ranges->cboVoltageTo[1]->setCurrentIndex(-1);
        const std::size_t before = bus.PayloadsOf(0xD956).size();
        QTest::mouseClick(ranges->bibtnVoltageArea, Qt::LeftButton);
        // The limits are checked phase by phase as the writes go out: A is already written when B
        // is found to have no upper limit, and C is not tried any more.
        EXPECT_EQ(bus.PayloadsOf(0xD956).size(), before + 1) << "phase A only";
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();
        editor->close();
        // The closed window goes with the next turn of the event loop, before the next language opens one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Enters the alarm page with a changed range and one prepared target, picks a condition and
// compares the reads, the grid and what the target editor is handed. All three must speak of the
// same condition and targets.
TEST_F(AmmeterEditorBus, TheAlarmPageReadsTheChosenConditionsTargetsAndHandsThemToTheTargetEditor)
{
    TfrmAmmeter* editor = Open(1, Monitor);
    ASSERT_NE(editor, nullptr);
    editor->grpVoltageArea->cboVoltageFrm[1]->setCurrentText(QStringLiteral("205"));
    // Target 4 of condition 4 (phase B above its range), as the meter keeps a written one.
    bus.FindDevice(Sub, Monitor)->Memory[SimTargetWriteSlot + QByteArray::fromHex("D80A000403")] =
        QByteArray::fromHex("00040301070102000000");
    // Entered only now, with the new lower limit chosen and the target already in the simulated
    // memory, so the page's texts are built from both. Rows 3 and 4 of the condition grid are
    // phase B below and above its range, which is why 205 and 250 show there.
    editor->page->setCurrentWidget(editor->tabExtraSet);
    TAmmeterAlarmPage* alarm = editor->tabExtraSet;
    EXPECT_TRUE(alarm->cboDeviceInextra->currentText().startsWith(QStringLiteral("1-114-")));
    EXPECT_EQ(alarm->lbAreaValue[1]->text(), QStringLiteral("205<--->250"));
    EXPECT_EQ(alarm->strgrdZoneInZone->Cells(3, 3), QStringLiteral("<  205 V"));
    EXPECT_EQ(alarm->strgrdZoneInZone->Cells(3, 4), QStringLiteral(">  250 V"));
    EXPECT_FALSE(alarm->lbCurVoltage[0]->text().isEmpty()) << "the present voltages are read";

    // Asks for targets 3 to 5. They are counted from 1 here and from 0 on the bus, so the three
    // reads carry 02, 03 and 04 after the condition number 4.
    alarm->EditOutPutFrm->setText(QStringLiteral("3"));
    alarm->EditOutPutTo->setText(QStringLiteral("5"));
    const std::size_t reads = bus.PayloadsOf(0xD814).size();
    // Moving to the row is enough to start the reads of that condition's targets; no button is
    // pressed.
    alarm->strgrdZoneInZone->SetRow(4);
    ExpectNoMessages();
    // Kept in one vector so that both ends of the range below belong to the same list.
    const std::vector<QByteArray> all = bus.PayloadsOf(0xD814);
    const std::vector<QByteArray> sent(all.begin() + long(reads), all.end());
    EXPECT_EQ(sent, (std::vector<QByteArray>{QByteArray::fromHex("000402"), QByteArray::fromHex("000403"),
                                             QByteArray::fromHex("000404")}));
    // The header row and one row for each of the three targets. Row 2 is therefore target 4, whose
    // values come from the bytes put into the simulated memory.
    EXPECT_EQ(alarm->strgridOutPutsInfo->RowCount(), 4);
    EXPECT_EQ(alarm->strgridOutPutsInfo->Cells(1, 1), QStringLiteral("3"));
    EXPECT_EQ(alarm->strgridOutPutsInfo->Cells(1, 2), QStringLiteral("4"));
    EXPECT_EQ(alarm->strgridOutPutsInfo->Cells(2, 2), QStringLiteral("1"));
    EXPECT_EQ(alarm->strgridOutPutsInfo->Cells(3, 2), QStringLiteral("7"));
    EXPECT_TRUE(alarm->strgrdZoneInZone->isEnabled());

    // Target numbers outside the meter's ten send nothing.
    alarm->EditOutPutTo->setText(QStringLiteral("11"));
    // The range now runs from 3 to 11. Although 3 to 10 would be valid, no read goes out for that
    // part either.
    const std::size_t before = bus.PayloadsOf(0xD814).size();
    QTest::mouseClick(alarm->bibtnEnterInExtra, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xD814).size(), before);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    TestMessages().Clear();

    // Has to be in place before the double click, which makes the target editor through this
    // factory.
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TTargetEditorStandIn(owner); });
    TTargetEditorStandIn::Entries.clear();
    alarm->strgridOutPutsInfoDblClick();
    ASSERT_EQ(TTargetEditorStandIn::Entries.size(), 1u);
    const TTargetEditorEntry& entry = TTargetEditorStandIn::Entries.back();
    EXPECT_EQ(entry.OutputNo, 4) << "the condition's number as the grid shows it";
    EXPECT_EQ(entry.DeviceType, VoltageMonitorAmmeterType);
    EXPECT_EQ(std::pair(entry.SubNetID, entry.DeviceID), std::pair(Sub, Monitor));
    // The rows handed over include the header, so index 2 is target 4 again. Column 0 is skipped
    // by mid(1, 3), leaving the target's number and the next two columns.
    ASSERT_EQ(TTargetEditorStandIn::Rows.size(), 4);
    EXPECT_EQ(TTargetEditorStandIn::Rows[2].mid(1, 3), (QStringList{"4", "1", "7"}));
    editor->close();
}

// The alarm page's refresh: the targets shown go, the conditions are shown anew and the voltages read again.
TEST_F(AmmeterEditorBus, TheAlarmPagesRefreshEmptiesItsGridsAndReadsTheMeterAgain)
{
    TfrmAmmeter* editor = Open(0, Monitor);
    ASSERT_NE(editor, nullptr);
    editor->page->setCurrentWidget(editor->tabExtraSet);
    TAmmeterAlarmPage* alarm = editor->tabExtraSet;
    // Choosing a condition fills the target grid. The assertion after it makes sure there is
    // something to empty, or the check after the refresh would prove nothing.
    alarm->strgrdZoneInZone->SetRow(2);
    ASSERT_FALSE(alarm->strgridOutPutsInfo->Cells(1, 1).isEmpty());
    const QString condition = alarm->strgrdZoneInZone->Cells(3, 2);
    const std::size_t voltageReads = bus.PayloadsOf(0xD902).size();
    EXPECT_EQ(alarm->pomnuitemRefreshDevice->text(), GetLanguageText("frmNewAirSet", "00058"));
    // Triggers the menu's action directly, without opening the menu.
    alarm->pomnuitemRefreshDevice->trigger();
    ExpectNoMessages();
    EXPECT_EQ(bus.PayloadsOf(0xD902).size(), voltageReads + 1);
    // Starts at 1 in both directions, as the header row and the first column are not part of the
    // targets.
    for (int row = 1; row < alarm->strgridOutPutsInfo->RowCount(); ++row)
        for (int col = 1; col < alarm->strgridOutPutsInfo->ColCount(); ++col)
            EXPECT_TRUE(alarm->strgridOutPutsInfo->Cells(col, row).isEmpty()) << col << "," << row;
    // The condition text was taken before the refresh, so this tells a grid that is filled again
    // from one that is merely emptied.
    EXPECT_EQ(alarm->strgrdZoneInZone->Cells(3, 2), condition) << "the conditions are shown again";
    editor->close();
}

} // namespace

} // namespace test_AmmeterEditorBus
