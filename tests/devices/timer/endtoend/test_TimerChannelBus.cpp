// The older timers' channel page against the simulated 101 over UDP on loopback, driven as an installer drives it
// from the main window's on-line list, in both languages: the channel list, the calendar tree built lazily with
// the texts the timer holds, the position labels, and nothing asked again on a second visit.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/mainwindow/StoppedReadSupport.h"

#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"

#include <QRadioButton>
#include <QSqlQuery>

#include <QTreeWidget>

namespace test_TimerChannelBus {

namespace {

using namespace timer_bus;

// Checks the plain text function behind the season captions, with no window and no timer involved,
// so a wrong caption in the tree tests can be told apart from a wrong date text.
TEST(TimerSeasonDates, DayOrdinalsMonthNamesAndBothLanguages)
{
    // One expectation: month and day as numbers, the language (0 Chinese, 1 English) and the text
    // as UTF-8.
    struct Case {
        int Month;
        int Day;
        quint8 Language;
        const char* Text;
    };
    // The English ending follows the last digit (22 gives "22nd", 31 gives "31st"), except 11 to
    // 13, which take "th". A month outside 1 to 12 is printed as its number, so month 13, day 4
    // becomes "4th.13". The Chinese form prints both numbers as they come, even 13 and 40.
    const Case cases[] = {
        {3, 1, 1, "1st.Mar"},   {5, 31, 1, "31st.May"}, {1, 22, 1, "22nd.Jan"}, {1, 23, 1, "23rd.Jan"},
        {1, 11, 1, "11th.Jan"}, {1, 12, 1, "12th.Jan"}, {1, 13, 1, "13th.Jan"}, {12, 2, 1, "2nd.Dec"},
        {13, 4, 1, "4th.13"},   {0, 5, 1, "5th.0"},     {3, 1, 0, "3月1日"},    {13, 40, 0, "13月40日"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonDateText(c.Month, c.Day, c.Language), QString::fromUtf8(c.Text));
}

// Drives the older channel page through its widgets and compares what the tree shows with the
// requests the simulated bus recorded. The helpers return null when a step fails, so a test
// asserts the page before it touches the tree.
class TimerChannelBus : public TTimerEditorBusTest {
protected:
    // The editor opened on the 101 from the on-line list, the older channel page entered (its device chosen, the
    // channel remarks read).
    TTimerChannelPage* OpenPage(quint8 language)
    {
        // Kept in the fixture because the tests reach the tabs, the lists and close() through it
        // after this helper has returned.
        editor = Open(language, Older);
        if (!editor)
            return nullptr;
        // Switching the tab is what enters the page; without it the channel list would not yet be
        // filled.
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
        return editor->tabsheetChannel;
    }
    // QComboBox emits activated() only for a choice made by the user, not for setCurrentIndex(),
    // so it is emitted by hand. This also lets a test choose the same index again, where
    // setCurrentIndex() alone would change nothing.
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Scrolling to an item also opens its closed ancestors, so a deep node can be passed directly.
    // Expanding a node that is already open emits nothing; to load it again it has to be collapsed
    // first.
    static void Expand(QTreeWidget* tree, QTreeWidgetItem* node)
    {
        tree->scrollToItem(node);
        tree->expandItem(node);
    }
    // Looks the caption up in the language in use, so the same expectation serves both languages.
    // The section has to be given for texts kept elsewhere, such as the remark label under
    // "public".
    static QString Text(const char* key, const char* section = "frmTimer")
    {
        return GetLanguageText(QString::fromLatin1(section), QString::fromLatin1(key));
    }
    // Counts the requests of each kind the bus has recorded. Two equal counts around an action
    // prove that it was served from the tables.
    std::size_t Frames() const { return bus.Requests.size(); }
    // First-column texts of the direct children only, in tree order, so that a whole group of rows
    // is compared at once.
    static QStringList Children(const QTreeWidgetItem* node)
    {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        return texts;
    }
    // The editor opened from the on-line list on a 101 (1/70) or a 100 (1/73), its older channel page current
    // with channel 1 chosen.
    TTimerChannelPage* OpenOnChannel1(quint8 language, quint8 deviceID)
    {
        // The main window lists a device of each of three models, so that the double click has to
        // pick the right one by its ID.
        ShowMainWindow(language, {{Sub, Older, 101}, {Sub, Newer, 104}, {Sub, Type100, 100}});
        // A failed ASSERT inside ShowMainWindow returns only from that function, so the failure
        // has to be asked for here before going on.
        if (HasFatalFailure())
            return nullptr;
        editor = DoubleClick<TfrmTimer>(Sub, deviceID, TimerEditorFormName);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
        TTimerChannelPage* page = editor->tabsheetChannel;
        // Without channels there is no index 0 to choose.
        if (page->cboChannelsInChannels->count() == 0)
            return nullptr;
        Choose(page->cboChannelsInChannels, 0);
        // A page is returned only when the choice built exactly one channel node, so callers may
        // use topLevelItem(0) without checking.
        return page->trvChannelInfo->topLevelItemCount() == 1 ? page : nullptr;
    }
    // Spring's working day, its first mode and that mode's sensor-groups node opened.
    QTreeWidgetItem* OpenFirstModeSensorGroups(QTreeWidget* tree)
    {
        // Goes from the top down because the expansion of each level fills the texts below it. The
        // path is season 0, day node 0, mode 0, then child 1 of the mode. The groups under the
        // returned node stay closed, so the caller can count the reads each of them causes.
        QTreeWidgetItem* spring = tree->topLevelItem(0)->child(0);
        Expand(tree, spring);
        Expand(tree, spring->child(0));
        QTreeWidgetItem* mode = spring->child(0)->child(0);
        Expand(tree, mode);
        Expand(tree, mode->child(1));
        return mode->child(1);
    }

    // The device ID on the sub-net, not the model number, which is 100.
    static constexpr quint8 Type100 = 73;
    // Set by the open helpers and null until then. It does not own the window, and after close()
    // and the deferred delete it dangles until the next open.
    TfrmTimer* editor = nullptr;
};

// Two rounds over the same timer and tables: the first fills the tables from the timer, the second
// shows how much is then taken from them.
TEST_F(TimerChannelBus, TheCalendarTreeFillsLazilyWithWhatTheTimerHoldsAndASecondVisitAsksNothing)
{
    // The order counts: Chinese goes first and does the reading, and the holiday check below
    // expects 24 requests in that round and none in the next.
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TTimerChannelPage* page = OpenPage(language);
        ASSERT_NE(page, nullptr);
        // A 101 gets the older page only; the tab of the newer one must be hidden.
        ASSERT_TRUE(editor->pageTimer->isTabVisible(editor->pageTimer->indexOf(page)));
        EXPECT_FALSE(editor->pageTimer->isTabVisible(editor->pageTimer->indexOf(editor->tabsheetChannelNew)));
        ASSERT_EQ(page->cboChannelsInChannels->count(), 12);
        // Indexes start at 0 and the numbers in the texts at 1, so index 11 holds "12-Channel 12".
        EXPECT_EQ(page->cboChannelsInChannels->itemText(0), QStringLiteral("1-Channel 1"));
        EXPECT_EQ(editor->ChannelItems(TTimerChannelList::Older).value(11), QStringLiteral("12-Channel 12"));

        Choose(page->cboChannelsInChannels, 0);
        QTreeWidget* tree = page->trvChannelInfo;
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* channel = tree->topLevelItem(0);
        EXPECT_EQ(channel->text(0), Text("04775") + QStringLiteral("1-Channel 1"));
        ASSERT_EQ(channel->childCount(), 5);   // four seasons, then the holidays
        // The season caption carries both end dates in brackets, written in the form of the
        // language of the round.
        const QString spring = language == 0 ? QStringLiteral("(1月1日-3月31日)") : QStringLiteral("(1st.Jan-31st.Mar)");
        EXPECT_EQ(channel->child(0)->text(0), Text("04799") + spring);
        const QString autumn = language == 0 ? QStringLiteral("(10月1日-12月31日)") : QStringLiteral("(1st.Oct-31st.Dec)");
        EXPECT_EQ(channel->child(3)->text(0), Text("04802") + autumn);
        QTreeWidgetItem* holidays = channel->child(4);
        EXPECT_EQ(holidays->text(0), Text("04738"));
        ASSERT_EQ(holidays->childCount(), 24);

        // The skeleton waits for the expansion: a season's day nodes, a day's modes and their four fixed nodes.
        QTreeWidgetItem* spring0 = channel->child(0);
        // Two day nodes per season, working days and rest days. They exist before the season is
        // opened, but their texts are still empty.
        ASSERT_EQ(spring0->childCount(), 2);
        EXPECT_TRUE(spring0->child(0)->text(0).isEmpty());
        QTreeWidgetItem* working = spring0->child(0);
        ASSERT_EQ(working->childCount(), 12);
        QTreeWidgetItem* mode1 = working->child(0);
        ASSERT_EQ(mode1->childCount(), 4);
        // The nodes under a mode are complete from the start: three group slots under the first
        // and four sensor groups under the second, the last already named "4(S4)".
        EXPECT_EQ(mode1->child(0)->childCount(), 3);
        ASSERT_EQ(mode1->child(1)->childCount(), 4);
        EXPECT_EQ(mode1->child(1)->child(3)->text(0), Text("04728") + QStringLiteral("4(S4)"));
        EXPECT_EQ(mode1->child(3)->text(0), Text("04819"));
        // The fourth node of a rest-day mode has a different caption from that of a working-day
        // mode, checked on the line above.
        EXPECT_EQ(spring0->child(1)->child(0)->child(0)->child(3)->text(0), Text("04730"));

        const QString remark = Text("99815", "public");
        Expand(tree, spring0);
        // Name, four spaces, the remark label, then the remark the timer holds. The rest-days node
        // next to it gets its name alone.
        EXPECT_EQ(working->text(0), Text("04736") + QStringLiteral("    ") + remark + QStringLiteral("Office hours"));
        EXPECT_EQ(spring0->child(1)->text(0), Text("04737"));
        Expand(tree, working);
        const QString morning = Text("04726") + QStringLiteral("1    ") + remark + QStringLiteral("Morning");
        EXPECT_EQ(mode1->text(0), morning);
        EXPECT_EQ(working->child(1)->text(0), Text("04726") + QStringLiteral("2    ") + remark + QStringLiteral("Evening"));
        // A working-day mode's three group slots: its group (the remark only as the tables hold it), the empty
        // slots as invalid.
        Expand(tree, mode1);
        Expand(tree, mode1->child(0));
        // The same four spaces separate the parts of a group slot's text.
        const QString gap = QStringLiteral("    ");
        EXPECT_EQ(mode1->child(0)->child(0)->text(0),
                  Text("04821") + "1" + gap + Text("04735") + "1" + gap + remark);
        // An empty slot keeps its number and its remark label, and the invalid group's name takes
        // the place of a group.
        EXPECT_EQ(mode1->child(0)->child(1)->text(0),
                  Text("04821") + "2" + gap + Text("04735") + GetInvalidGroupName(10000) + gap + remark);
        // The two rest days carry their weekday in brackets: the first has week ID 6, the second
        // 0. Only the start of the text is compared, as the remark behind it is not the point
        // here.
        QTreeWidgetItem* restDays = spring0->child(1);
        Expand(tree, restDays);
        EXPECT_TRUE(restDays->child(0)->text(0).startsWith(Text("04737") + QStringLiteral("1(") + GetWeekNoteFrmWeekID(6) + ')'))
            << restDays->child(0)->text(0).toStdString();
        EXPECT_TRUE(restDays->child(1)->text(0).startsWith(Text("04737") + QStringLiteral("2(") + GetWeekNoteFrmWeekID(0) + ')'));

        // Every holiday's remark is asked once, the unset ones too; the second language's visit finds them all
        // in the tables.
        const std::size_t feastReads = Sent(0xD03A);
        Expand(tree, holidays);
        EXPECT_EQ(Sent(0xD03A) - feastReads, language == 0 ? 24u : 0u);
        EXPECT_TRUE(holidays->child(0)->text(0).endsWith(QStringLiteral("New Year")));
        EXPECT_TRUE(holidays->child(0)->text(0).startsWith(Text("04738") + QStringLiteral("1    ")));

        // A holiday mode's groups: the holidays get their season-4 row, which never counts as a season.
        Expand(tree, holidays->child(0));
        Expand(tree, holidays->child(0)->child(0));
        Expand(tree, holidays->child(0)->child(0)->child(0));
        EXPECT_FALSE(holidays->child(0)->child(0)->child(0)->child(0)->text(0).isEmpty());
        // Exactly one such row is expected in both rounds, so the second visit must not add
        // another.
        QSqlQuery season4(PublicConnection);
        ASSERT_TRUE(season4.exec(QStringLiteral("select count(*) from tmpSeason where SeasonIndex=4 and IsHadUpdatedDate=1 and ChannelIndex=0")));
        ASSERT_TRUE(season4.next());
        EXPECT_EQ(season4.value(0).toInt(), 1);

        // The position labels follow the node selected last.
        struct Place {
            // A node to select and the five label texts expected while it is current.
            QTreeWidgetItem* Node;
            QStringList Labels;   // season, day, day number, mode, sensor group
        };
        const QString workNote = GetDayTypeNoteFrmDayType(0);
        const QString restNote = GetDayTypeNoteFrmDayType(1);
        const QString holidayNote = GetDayTypeNoteFrmDayType(2);
        const QString season1 = GetSeasonNoteFrmSeason(0);
        // A label that means nothing at the depth of the node is empty: a season node fills the
        // first label only. Numbers count from 1, so child 4 of holiday child 2 gives day "3",
        // mode "5". The last entry follows one with sensor group "4" and so shows that the label
        // is cleared again.
        const Place places[] = {
            {spring0, {season1, "", "", "", ""}},
            {restDays->child(1), {season1, restNote, "2", "", ""}},
            {holidays->child(2)->child(4), {GetSeasonNoteFrmSeason(4), holidayNote, "3", "5", ""}},
            {mode1->child(1)->child(3), {season1, workNote, "1", "1", "4"}},
            {mode1->child(2), {season1, workNote, "1", "1", ""}},
        };
        for (const Place& place : places) {
            // Making the node current is enough to update the labels. The five are compared as one
            // list, so a mismatch prints the whole position.
            tree->setCurrentItem(place.Node);
            EXPECT_EQ(QStringList({page->lblCurSeasonValue->text(), page->lblCurDayValue->text(),
                                   page->lblCurDayTypeValue->text(), page->lblCurModeValue->text(),
                                   page->lblCurSensorGroupValue->text()}),
                      place.Labels);
        }

        // The channel chosen again: the same tree, and the nodes already read cost no frame.
        const std::size_t before = Frames();
        Choose(page->cboChannelsInChannels, 0);
        // Fetched anew, because choosing the channel may replace the items and leave the pointers
        // gathered above dangling.
        channel = tree->topLevelItem(0);
        ASSERT_EQ(channel->childCount(), 5);
        Expand(tree, channel->child(0));
        Expand(tree, channel->child(0)->child(0));
        Expand(tree, channel->child(0)->child(1));
        EXPECT_EQ(Frames(), before);
        EXPECT_EQ(channel->child(0)->child(0)->child(0)->text(0), morning);
        ASSERT_TRUE(editor->close());
        // The closed window goes before the next language opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Compares the complete rows of four kinds of sensor group, then their request payloads, and
// finally opens the channel again to show that the tables answer.
TEST_F(TimerChannelBus, SensorGroupsShowTheirRowsByKindOnA100AndA101AndAreReadOnce)
{
    // The 100 is added and given its contents before the main window opens, so it is there to
    // answer once the editor asks.
    PresetSimTimer(bus.AddDevice(Sub, Type100, 100, "Porch timer"));
    // Each model is paired with one language; together the two rounds cover both models and both
    // languages.
    const struct {
        quint8 DeviceID;
        quint8 Language;
    } timers[] = {{Type100, 0}, {Older, 1}};
    for (const auto& timer : timers) {
        SCOPED_TRACE(int(timer.DeviceID));
        TTimerChannelPage* page = OpenOnChannel1(timer.Language, timer.DeviceID);
        ASSERT_NE(page, nullptr);
        QTreeWidget* tree = page->trvChannelInfo;
        // Baseline for this round, since the bus keeps counting across both timers.
        const std::size_t reads = Sent(0xD044);
        QTreeWidgetItem* sensors = OpenFirstModeSensorGroups(tree);
        EXPECT_EQ(Sent(0xD044), reads) << "the sensor-groups node itself fetches nothing";

        const bool chinese = timer.Language == 0;
        // Picks between two texts spelled out here, for the words the test does not look up by
        // key.
        const auto builtIn = [chinese](const char* chn, const char* eng) {
            return QString::fromUtf8(chinese ? chn : eng);
        };
        const QString gap = QStringLiteral("    ");
        const QString kind = Text("04757") + ':';
        const QString valid = Text("04756") + ':' + GetChannelEnableNoteFrmChannelEnable(1);
        // The row of one sensor, with j counting from 1. In English, sensor(2, 1, 41) gives
        // "Sensor 2 (sub-net ID:1, device ID:41)".
        const auto sensor = [&](int j, int subNet, int device) {
            return builtIn("传感器", "Sensor ") + QString::number(j) + builtIn("(子网ID:", " (sub-net ID:") +
                   QString::number(subNet) + builtIn(",设备ID:", ", device ID:") + QString::number(device) + ')';
        };
        // One list per group, in the order of the nodes. Each starts with the kind and whether the
        // group is valid; the switch and the limits add their sub-type to the kind row. Order and
        // number of rows both count, since the lists are compared whole.
        const QStringList expected[] = {
            // A time range.
            {kind + GetSensorTypeNoteFrmSensorType(2), valid, Text("04759") + "08:05-17:30"},
            // A switch with three sensors: 2 + 3 + 3 rows, the relation among them.
            {kind + GetSensorTypeNoteFrmSensorType(5) + gap + builtIn("子类型:", "Sub-type:") +
                 GetSensorSubTypeNoteFrmSensorSubType(1),
             valid, builtIn("满足条件:", "Condition met:") + GetSensorSwitchNoteFrmSensorSwitch(1),
             builtIn("传感器数:", "Sensors:") + "3",
             builtIn("传感器关系:", "Relation of the sensors:") + GetSensorRelationNoteFrmSensorRelation(43),
             sensor(1, 1, 40), sensor(2, 1, 41), sensor(3, 2, 42)},
            // Limits with one sensor: no relation line.
            {kind + GetSensorTypeNoteFrmSensorType(6) + gap + builtIn("子类型:", "Sub-type:") +
                 GetSensorSubTypeNoteFrmSensorSubType(0),
             valid, builtIn("低限:", "Low limit:") + "100" + gap + builtIn("高限:", "High limit:") + "500",
             builtIn("传感器数:", "Sensors:") + "1", sensor(1, 1, 43)},
            // A group the timer keeps empty: kind 0, not valid, two rows.
            {kind + GetSensorTypeNoteFrmSensorType(0), Text("04756") + ':' + GetChannelEnableNoteFrmChannelEnable(0)},
        };
        // Each group is fetched on its own expansion, which makes four requests in all for the
        // check after the loop.
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k + 1);
            Expand(tree, sensors->child(k));
            EXPECT_EQ(Children(sensors->child(k)), expected[k]);
        }
        EXPECT_EQ(Sent(0xD044), reads + 4);
        // The last request belongs to the fourth group, k = 3. Its final byte is 4 because groups
        // count from 1 on the wire, while the five values before it count from 0.
        EXPECT_EQ(bus.PayloadsOf(0xD044).back(), BytesOf({0, 0, 0, 0, 0, 4})) << "day type, channel, season, day, mode, group";

        // A holiday mode's sensor group: read under season 4 as the holidays are kept.
        QTreeWidgetItem* holidays = tree->topLevelItem(0)->child(4);
        Expand(tree, holidays);
        Expand(tree, holidays->child(0));
        Expand(tree, holidays->child(0)->child(0));
        Expand(tree, holidays->child(0)->child(0)->child(1));
        // The fourth sensor group of the first mode of the first holiday.
        QTreeWidgetItem* holidayGroup = holidays->child(0)->child(0)->child(1)->child(3);
        Expand(tree, holidayGroup);
        EXPECT_EQ(Children(holidayGroup), (QStringList{kind + GetSensorTypeNoteFrmSensorType(1), valid, Text("04758") + "06:45"}));
        // The holiday's index stands where a working day sends its season. Season 4 is not in the
        // payload; the only 4 there is the group number.
        EXPECT_EQ(bus.PayloadsOf(0xD044).back(), BytesOf({2, 0, 0, 0, 0, 4})) << "day type, channel, holiday, 0, mode, group";

        // The channel again: every row from the tables, nothing sent.
        const std::size_t before = Frames();
        // A new choice of the channel, after which the nodes are walked again from the top rather
        // than through the old pointers.
        Choose(page->cboChannelsInChannels, 0);
        sensors = OpenFirstModeSensorGroups(tree);
        Expand(tree, sensors->child(1));
        EXPECT_EQ(Children(sensors->child(1)), expected[1]);
        EXPECT_EQ(Frames(), before);
        ASSERT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A failed read must not count as done: the node has to stay expandable and ask again.
TEST_F(TimerChannelBus, AnUnansweredSensorGroupLeavesItsNodeEmptyForTheNextExpansion)
{
    // Silent from the first request of this kind on. Opening the nodes above a group sends none,
    // so the first one is that of the group expanded below.
    bus.FindDevice(Sub, Older)->FailFrom(0xD044, 1);
    TTimerChannelPage* page = OpenOnChannel1(1, Older);
    ASSERT_NE(page, nullptr);
    QTreeWidget* tree = page->trvChannelInfo;
    QTreeWidgetItem* group = OpenFirstModeSensorGroups(tree)->child(1);
    Expand(tree, group);
    // One child without text remains. It keeps the node expandable, which a node with no children
    // would not be.
    EXPECT_EQ(Children(group), QStringList{QString()});
    bus.FindDevice(Sub, Older)->Faults.clear();
    ASSERT_TRUE(LetTheProgramWaitForTheUser());   // the next expansion is the installer's next action
    // The node is still open after the failed read, and expanding an open node emits nothing, so
    // it is closed first.
    tree->collapseItem(group);
    Expand(tree, group);
    // The switch group complete: 2 common rows, 3 for condition, count and relation, and 3
    // sensors.
    EXPECT_EQ(group->childCount(), 8);
}

TEST_F(TimerChannelBus, DialogsReachTheOlderListAndTreeThroughTheWindow)
{
    TTimerChannelPage* page = OpenOnChannel1(1, Older);
    ASSERT_NE(page, nullptr);
    // The dialogs' calls are made through this interface, so the test needs no dialog.
    ITimerDialogHost* host = FindTimerDialogHost();
    ASSERT_NE(host, nullptr);
    // The index counts from 0, so index 1 is the second channel, whose text starts with "2-".
    host->RenameChannelItem(TTimerChannelList::Older, 1, QStringLiteral("2-Garden"));
    host->SetChannelItemImage(TTimerChannelList::Older, 1, 1);
    EXPECT_EQ(page->cboChannelsInChannels->itemText(1), QStringLiteral("2-Garden"));
    EXPECT_EQ(page->cboChannelsInChannels->itemData(1, ImageIndexRole).toInt(), 1);
    host->RenameChannelItem(TTimerChannelList::Older, 12, QStringLiteral("13-None"));   // no such item: ignored

    // The season nodes of the channel shown get the dialog's texts; the holidays' node and other channels do not.
    QTreeWidgetItem* channel = page->trvChannelInfo->topLevelItem(0);
    // Five texts for four season nodes. The fifth, "E", must not end up on the holidays' node,
    // which comes right after them.
    const QStringList seasons{"A", "B", "C", "D", "E"};
    // Channel 1 is not the one shown, so its texts must not reach the tree; the call for channel 0
    // then does.
    host->SetSeasonNodeTexts(1, seasons);
    EXPECT_NE(channel->child(0)->text(0), "A");
    host->SetSeasonNodeTexts(0, seasons);
    EXPECT_EQ(Children(channel).mid(0, 4), seasons.mid(0, 4));
    EXPECT_EQ(channel->child(4)->text(0), Text("04738"));

    // A sensor group saved by its dialog: the shown group shows the new rows at once, a closed one on expanding.
    QTreeWidget* tree = page->trvChannelInfo;
    QTreeWidgetItem* sensors = OpenFirstModeSensorGroups(tree);
    // Brings the two groups into the two states a reload can meet: group 2 filled and open, group
    // 3 filled but closed.
    Expand(tree, sensors->child(1));
    Expand(tree, sensors->child(2));
    tree->collapseItem(sensors->child(2));
    ASSERT_EQ(sensors->child(1)->childCount(), 8);
    // Plays the part of the saving dialog by changing the tables directly. Group indexes count
    // from 1 here, so 2 and 3 are children 1 and 2 of the node.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpSensorGroup set QtyCount=1 where Mode=0 and DayType=0 and "
                                       "SeasonIndex=0 and ChannelIndex=0 and SensorGroupIndex in (2, 3)")));
    const std::size_t before = Frames();
    // The position names a mode and no single group, and both groups below it react.
    host->ReloadSensorGroupNode(TTimerChannelTree::Older, {0, 0, 0, 0, 0});
    EXPECT_EQ(sensors->child(1)->childCount(), 5) << "2 + 1 + 2 rows, no relation";
    // The closed group drops its rows for one empty child and fills again on expansion, from the
    // tables, as the frame count shows.
    EXPECT_EQ(Children(sensors->child(2)), QStringList{QString()});
    Expand(tree, sensors->child(2));
    EXPECT_EQ(sensors->child(2)->childCount(), 5);
    EXPECT_EQ(Frames(), before);
}

TEST_F(TimerChannelBus, AnUnansweredSeasonBuildsNoTreeAndAsksNoLaterSeason)
{
    // The first two seasons are answered and the third is not. Seasons count from 0 in the
    // payload, so 2 is the highest that may be asked.
    bus.FindDevice(Sub, Older)->FailFrom(0xD03E, 3);
    TTimerChannelPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelsInChannels, 0);
    // The two seasons that were read do not produce a partial tree.
    EXPECT_EQ(page->trvChannelInfo->topLevelItemCount(), 0);
    for (const QByteArray& payload : bus.PayloadsOf(0xD03E))
        EXPECT_LT(quint8(payload.at(0)), 3) << "the fourth season is asked after the third went unanswered";
}

TEST_F(TimerChannelBus, AnUnansweredModeRemarkLeavesThatModeAndTheLaterOnesEmpty)
{
    // Five remarks are answered, so children 0 to 4 get their texts. Child 5 is the first without
    // one, and child 11 shows that the later modes stay empty too.
    bus.FindDevice(Sub, Older)->FailFrom(0xD040, 6);
    TTimerChannelPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelsInChannels, 0);
    QTreeWidget* tree = page->trvChannelInfo;
    // The tree itself does not depend on the mode remarks, so it is built as usual.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* working = tree->topLevelItem(0)->child(0)->child(0);
    // The season above is not opened explicitly; scrolling to the node opens it.
    Expand(tree, working);
    EXPECT_FALSE(working->child(4)->text(0).isEmpty());
    EXPECT_TRUE(working->child(5)->text(0).isEmpty());
    EXPECT_TRUE(working->child(11)->text(0).isEmpty());
}

TEST_F(TimerChannelBus, TheDatabaseWayFillsNothing)
{
    TTimerChannelPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    page->rdobtnReadFrmDBInChannels->click();
    // Emptied by hand, so that a refill by the next choice would be seen.
    page->cboChannelsInChannels->clear();
    const std::size_t before = Frames();
    // Choosing the current device again is what would normally read its channels; with the
    // database as the source it neither fills the list nor sends a frame.
    Choose(page->cboDeviceInChannel, page->cboDeviceInChannel->currentIndex());
    EXPECT_EQ(page->cboChannelsInChannels->count(), 0);
    EXPECT_EQ(Frames(), before);
}

} // namespace

} // namespace test_TimerChannelBus
