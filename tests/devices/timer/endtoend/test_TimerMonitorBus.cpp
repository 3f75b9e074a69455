// The newer timers' monitor page against the simulated 104 over UDP on loopback, opened from the main window's
// on-line list and driven as an installer drives it, in both languages: the tree of the day the channel runs, its
// marks and live sensor values following the timer within one pass of the pacer, a day change rebuilding the
// tree, and no poll while the page is not current, for a disabled channel or after closing.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/pages/unitTimerMonitorPage.h"
#include "foundation/text/zanLanguage.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QProgressBar>
#include <QTreeWidget>

namespace test_TimerMonitorBus {

namespace {

using namespace timer_bus;

constexpr int ImageRole = Qt::UserRole + 3;

class TimerMonitorBus : public TTimerEditorBusTest {
protected:
    // The editor opened on the 104, active, its monitor page current with the timer chosen.
    TTimerMonitorPage* OpenPage(quint8 language)
    {
        editor = Open(language, Newer);
        if (!editor)
            return nullptr;
        editor->activateWindow();
        if (!QTest::qWaitForWindowActive(editor))
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetMonitor);
        return editor->tabsheetMonitor;
    }
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static void Click(QTreeWidget* tree, QTreeWidgetItem* node)
    {
        tree->setCurrentItem(node);
        emit tree->itemClicked(node, 0);
    }
    static int Image(const QTreeWidgetItem* node) { return node->data(0, ImageRole).toInt(); }
    static QStringList Texts(const QTreeWidgetItem* node)
    {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        return texts;
    }
    static QStringList Row(QTreeWidget* list, int row)
    {
        QStringList texts;
        QTreeWidgetItem* item = list->topLevelItem(row);
        for (int c = 0; item && c < list->columnCount(); ++c)
            texts << item->text(c);
        return texts;
    }
    TSimDevice& Timer() { return *bus.FindDevice(Sub, Newer); }
    // What channel 1 of the timer reports now.
    void RunningDay(quint8 dayType, quint8 holiday, quint8 restDay)
    {
        Timer().Memory[SimTimerKey(SimTimerMonitorDay, {0})] = BytesOf({dayType, holiday, restDay});
    }
    void ModeBits(std::initializer_list<quint8> bits)
    {
        Timer().Memory[SimTimerKey(SimTimerMonitorModes, {0})] =
            QByteArray(reinterpret_cast<const char*>(std::data(bits)), qsizetype(bits.size())).leftJustified(12, '\0');
    }
    std::size_t Polls() const { return Sent(0xD06E); }
    // A timer at another address that answers every monitor question, whichever timer it names, with a holiday
    // and its own sensor values: what the page shows must still be the chosen timer's.
    void AddTimerAnsweringForOthers(quint8 deviceID)
    {
        TSimDevice& other = bus.AddDevice(Sub, deviceID, 104, "Stray timer");
        PresetSimTimer(other);
        for (quint16 op : {quint16(0xD06E), quint16(0xD070)}) {
            TSimRule rule = *other.RuleFor(op);
            rule.AnyTarget = true;
            other.AddRule(rule);
        }
        other.Memory[SimTimerKey(SimTimerMonitorDay, {0})] = BytesOf({2, 0, 0});
        other.Memory[SimTimerKey(SimTimerSensorValues, {0, 0, 4})] = BytesOf({0x03, 0xE7, 0x03, 0xE7});
    }

    TfrmTimer* editor = nullptr;
};

TEST_F(TimerMonitorBus, TheTreeAndTheLiveValuesFollowTheTimerAndADayChangeRebuildsIt)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TTimerMonitorPage* page = OpenPage(language);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->cboChannelInMonitor->count(), 12) << "every channel, no limit";
        EXPECT_EQ(page->cboChannelInMonitor->itemData(11, ImageRole).toInt(), 1);

        // Channel 1 runs its working day: mode 1 has four sensor groups, the other modes none.
        Choose(page->cboChannelInMonitor, 0);
        QTreeWidgetItem* root = page->trvChannelInMonitor->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->childCount(), 2) << "mode 1 and the sun times";
        QTreeWidgetItem* mode = root->child(0);
        const QString group = GetLanguageText("frmTimer", "04728");
        EXPECT_EQ(Texts(mode), (QStringList{group + "1(S1)", group + "2(S2)", group + "3(S3)", group + "4(S4)",
                                           GetLanguageText("frmTimer", "04729"), GetLanguageText("frmTimer", "04730")}));
        EXPECT_TRUE(mode->text(0).endsWith("Morning"));
        EXPECT_EQ(root->child(1)->text(0), GetLanguageText("frmTimer", "04731"));

        // One pass: mode 1 runs with groups 2 and 4 met.
        ModeBits({0x01 | 0x04 | 0x10});
        const std::size_t before = Polls();
        editor->MonitorTick();
        EXPECT_EQ(Polls(), before + 1);
        EXPECT_EQ(root->text(0), GetLanguageText("frmTimer", "04736"));
        EXPECT_EQ(Image(mode), 1);
        EXPECT_EQ((std::vector{Image(mode->child(0)), Image(mode->child(1)), Image(mode->child(2)),
                               Image(mode->child(3))}),
                  (std::vector{2, 1, 2, 1}));

        // Sensor group 4 (two sensors, 1/41 and 1/42): its live values, then the next pass's.
        Click(page->trvChannelInMonitor, mode->child(3));
        EXPECT_EQ(page->CurMonitorSensorGroup, 3);
        ASSERT_EQ(page->lsvInMonitor->columnCount(), 3);
        EXPECT_EQ(Row(page->lsvInMonitor, 0), (QStringList{"1", "41", GetLanguageText("other", "00022")}));
        Timer().Memory[SimTimerKey(SimTimerSensorValues, {0, 0, 4})] = BytesOf({0x01, 0x2C, 0x00, 0x64});
        editor->MonitorTick();
        EXPECT_EQ(Row(page->lsvInMonitor, 0), (QStringList{"1", "41", "300"}));
        EXPECT_EQ(Row(page->lsvInMonitor, 1), (QStringList{"1", "42", "100"}));

        // The condition node: the list cleared and no sensor read any more.
        Click(page->trvChannelInMonitor, mode->child(4));
        EXPECT_EQ(page->CurMonitorSensorGroup, -1);
        EXPECT_EQ(page->lsvInMonitor->topLevelItemCount(), 0);
        const std::size_t sensorReads = Sent(0xD070);
        editor->MonitorTick();
        EXPECT_EQ(Sent(0xD070), sensorReads);

        // The timer switches to holiday 1 (no modes with sensor groups): rebuilt in the same pass.
        Click(page->trvChannelInMonitor, mode->child(3));
        Timer().Memory.erase(SimTimerKey(SimTimerMonitorModes, {0}));
        RunningDay(2, 0, 0);
        editor->MonitorTick();
        root = page->trvChannelInMonitor->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(Texts(root), (QStringList{GetLanguageText("frmTimer", "04731"), GetLanguageText("frmTimer", "04732")}));
        EXPECT_EQ(page->CurMonitorSensorGroup, -1);

        // Leaving the page stops the polls, coming back resumes them; closing ends them.
        editor->pageTimer->setCurrentWidget(editor->tabsheetDevice);
        const std::size_t away = Polls();
        editor->MonitorTick();
        EXPECT_EQ(Polls(), away);
        editor->pageTimer->setCurrentWidget(page);
        editor->MonitorTick();
        EXPECT_EQ(Polls(), away + 1);
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t closed = Polls();
        QTest::qWait(2300);
        EXPECT_EQ(Polls(), closed);
        RunningDay(0, 0, 0);
        Timer().Memory.erase(SimTimerKey(SimTimerSensorValues, {0, 0, 4}));
    }
}

TEST_F(TimerMonitorBus, ADisabledChannelGetsItsMessageNoTreeAndNoPoll)
{
    TTimerMonitorPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    TestMessages().Messages.clear();
    const std::size_t before = Polls();
    Choose(page->cboChannelInMonitor, 11);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmTimer", "04766")});
    EXPECT_EQ(page->trvChannelInMonitor->topLevelItemCount(), 0);
    editor->MonitorTick();
    EXPECT_EQ(Polls(), before);
}

TEST_F(TimerMonitorBus, AWaitingRequestOrATreeBeingBuiltSkipsThePass)
{
    TTimerMonitorPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelInMonitor, 0);
    ASSERT_NE(page->trvChannelInMonitor->topLevelItem(0), nullptr);
    const std::size_t before = Polls();
    editor->EnterBusy();
    editor->MonitorTick();
    editor->LeaveBusy();
    page->IsShowingMonitor = true;
    editor->MonitorTick();
    page->IsShowingMonitor = false;
    EXPECT_EQ(Polls(), before);
    editor->MonitorTick();
    EXPECT_EQ(Polls(), before + 1);
}

TEST_F(TimerMonitorBus, RefreshReadsTheEnableOfEveryChannel)
{
    TTimerMonitorPage* page = OpenPage(0);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelInMonitor, 0);
    const std::size_t before = Sent(0xD02C);
    page->pomnuitemRefreshMonitor->trigger();
    EXPECT_EQ(Sent(0xD02C), before + 12);
    EXPECT_EQ(page->cboChannelInMonitor->currentIndex(), 0);
    EXPECT_NE(page->trvChannelInMonitor->topLevelItem(0), nullptr) << "the channel's tree is built again";
}

TEST_F(TimerMonitorBus, TheHolidayDatesReadBothTablesOnceUnderTheProgressPanel)
{
    TTimerMonitorPage* page = OpenPage(0);
    ASSERT_NE(page, nullptr);
    RunningDay(2, 0, 0);
    Choose(page->cboChannelInMonitor, 0);
    QTreeWidgetItem* root = page->trvChannelInMonitor->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2);
    bool shownWhileReading = true;
    int lastStep = 0;
    udp->OnTraffic = [&](const QByteArray& request, int) {
        const quint16 op = TFrameView(request).OperationCode();
        if (op == 0xD028 || op == 0xD068) {
            shownWhileReading = shownWhileReading && editor->IsProgressPanelShown();
            lastStep = editor->panShowProcess->probarLoadData->value();
        }
    };
    const std::size_t holidays = Sent(0xD028);
    const std::size_t overDays = Sent(0xD068);
    Click(page->trvChannelInMonitor, root->child(1));
    udp->OnTraffic = nullptr;
    EXPECT_EQ(Sent(0xD028), holidays + 80);
    EXPECT_EQ(Sent(0xD068), overDays + 64);
    EXPECT_TRUE(shownWhileReading);
    EXPECT_GT(lastStep, 60) << "the bar moves with the reads";
    EXPECT_FALSE(editor->IsProgressPanelShown());
    EXPECT_EQ(page->lsvInMonitor->headerItem()->text(0), GetLanguageText("frmTimer", "04743"));
    EXPECT_EQ(page->lsvInMonitor->topLevelItemCount(), 2) << "the holiday running now; an unset month is no date";
    EXPECT_EQ(Row(page->lsvInMonitor, 0), (QStringList{"1", "1月1日"}));
    EXPECT_EQ(Row(page->lsvInMonitor, 1), (QStringList{"2", "5月1日"}));

    // The tables are kept: a second click sends nothing and shows no panel.
    const std::size_t before = bus.Requests.size();
    Click(page->trvChannelInMonitor, root->child(1));
    EXPECT_EQ(bus.Requests.size(), before);
    EXPECT_EQ(page->lsvInMonitor->topLevelItemCount(), 2);
    RunningDay(0, 0, 0);
}

TEST_F(TimerMonitorBus, ASilentOrRefusingTimerAndAnotherTimersRepliesLeaveThePageAsShown)
{
    AddTimerAnsweringForOthers(73);
    TTimerMonitorPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelInMonitor, 0);
    QTreeWidgetItem* root = page->trvChannelInMonitor->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2) << "the chosen timer's working day, not the stray timer's holiday";
    QTreeWidgetItem* mode = root->child(0);
    Click(page->trvChannelInMonitor, mode->child(3));
    Timer().Memory[SimTimerKey(SimTimerSensorValues, {0, 0, 4})] = BytesOf({0x01, 0x2C, 0x00, 0x64});
    ModeBits({0x01 | 0x10});
    editor->MonitorTick();
    EXPECT_EQ(Row(page->lsvInMonitor, 0), (QStringList{"1", "41", "300"}));
    EXPECT_EQ(Image(mode), 1);
    EXPECT_FALSE(TimerMonitorChanged);

    // The timer refuses the pass (the stray one still answers): no message, nothing changed, no sensor read.
    TestMessages().Messages.clear();
    Timer().FailFrom(0xD06E, 1, true);
    Timer().FailFrom(0xD070, 1, true);
    const std::size_t sensorReads = Sent(0xD070);
    editor->MonitorTick();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    ASSERT_EQ(page->trvChannelInMonitor->topLevelItem(0), root);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(Image(mode), 1);
    EXPECT_EQ(Sent(0xD070), sensorReads);
    EXPECT_EQ(page->CurMonitorSensorGroup, 3);
    EXPECT_EQ(Row(page->lsvInMonitor, 0), (QStringList{"1", "41", "300"}));

    // A silent timer and the installer choosing the channel again: one message, no tree, and no poll after it.
    Timer().Faults.clear();
    Timer().Silent = true;
    Choose(page->cboChannelInMonitor, 0);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(page->trvChannelInMonitor->topLevelItemCount(), 0);
    const std::size_t polls = Polls();
    editor->MonitorTick();
    EXPECT_EQ(Polls(), polls);
    Timer().Silent = false;
}

TEST_F(TimerMonitorBus, WithEveryPageShownThePollRunsOnlyOnTheMonitorPage)
{
    // A type 103 leaves every page shown, so the monitor is not the fourth page.
    constexpr quint8 AllPages = 74;
    PresetSimTimer(bus.AddDevice(Sub, AllPages, 103, "Hall timer"));
    ShowMainWindow(1, {{Sub, Older, 101}, {Sub, Newer, 104}, {Sub, AllPages, 103}});
    ASSERT_FALSE(HasFatalFailure());
    editor = DoubleClick<TfrmTimer>(Sub, AllPages, TimerEditorFormName);
    ASSERT_NE(editor, nullptr);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    QTabWidget* pages = editor->pageTimer;
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_TRUE(pages->isTabVisible(i)) << i;
    TTimerMonitorPage* page = editor->tabsheetMonitor;
    pages->setCurrentWidget(page);
    ASSERT_TRUE(page->DeviceText().startsWith("1-74-")) << page->DeviceText().toStdString();
    Choose(page->cboChannelInMonitor, 0);
    ASSERT_NE(page->trvChannelInMonitor->topLevelItem(0), nullptr);
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i) == page)
            continue;
        SCOPED_TRACE(i);
        pages->setCurrentIndex(i);
        const std::size_t before = Polls();
        editor->MonitorTick();
        EXPECT_EQ(Polls(), before);
    }
    pages->setCurrentWidget(page);
    const std::size_t before = Polls();
    editor->MonitorTick();
    EXPECT_EQ(Polls(), before + 1);
}

} // namespace

} // namespace test_TimerMonitorBus
