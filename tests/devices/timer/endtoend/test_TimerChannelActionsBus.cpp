// The older channel page's buttons and popup against the simulated 101 over UDP on loopback: which items a node
// offers, what each action reads before its dialog opens (nothing twice, nothing opened after a failed read),
// what each dialog is handed, the database way's argument, the position checks and the refresh. The dialogs are
// recording stand-ins registered under their window names.

#include "tests/devices/timer/endtoend/TimerDialogStandIns.h"
#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/pages/unitTimerChannelPage.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

#include <QRadioButton>
#include <QTreeWidget>

namespace test_TimerChannelActionsBus {

namespace {

using namespace timer_bus;
using S = const QString&;

const QStringList DialogNames{"frmEditChannelRemark", "frmEditChannelEnable", "frmEditSeason", "frmSetGroup",
                              "frmEditFeastTable", "frmEditRestDay", "frmViewChannelRunStatus",
                              "frmEditModeContent", "frmEditSensorGroup"};

class TimerChannelActionsBus : public TTimerEditorBusTest {
protected:
    void SetUp() override
    {
        TTimerEditorBusTest::SetUp();
        // The record and the show hook are globals shared by all tests in the program, so what an
        // earlier test left there has to be cleared.
        received.clear();
        onShow = nullptr;
        RegisterStandIn<TRecordingDialog<ITimerChannelRemarkEntry, quint8, S, quint8, quint8, quint8, quint16, S>>(
            "frmEditChannelRemark");
        RegisterStandIn<TRecordingDialog<ITimerChannelEnableEntry, quint8, S, quint8, quint8, quint8, S>>(
            "frmEditChannelEnable");
        RegisterStandIn<TRecordingDialog<ITimerSeasonEntry, quint8, S, quint8, quint8, quint8>>("frmEditSeason");
        RegisterStandIn<TRecordingDialog<ITimerSetGroupEntry, quint8, S, quint8, quint8, quint16, S>>("frmSetGroup");
        RegisterStandIn<TRecordingDialog<ITimerFeastTableEntry, quint8, S, quint8, quint8, quint8, S, quint8, S, S,
                                         quint8>>("frmEditFeastTable");
        RegisterStandIn<TRecordingDialog<ITimerRestDayEntry, quint8, S, quint8, quint8, quint8, bool, quint8>>(
            "frmEditRestDay");
        RegisterStandIn<TRecordingDialog<ITimerChannelRunStatusEntry, quint8, S, quint8, quint8, quint8, S>>(
            "frmViewChannelRunStatus");
        RegisterStandIn<TRecordingDialog<ITimerModeContentEntry, quint8, S, quint8, quint8, quint8, quint8, quint8,
                                         quint8, quint8, S, S>>("frmEditModeContent");
        RegisterStandIn<TRecordingDialog<ITimerSensorGroupEntry, quint8, S, quint8, quint8, quint8, quint8, quint8,
                                         quint8, quint8, S, quint8, quint16>>("frmEditSensorGroup");
    }
    void TearDown() override
    {
        for (const QString& name : DialogNames)
            UnregisterFormFactory(name);
        // A hook may refer to locals of the test that has just ended, so it must not outlive it.
        onShow = nullptr;
        TTimerEditorBusTest::TearDown();
    }
    // The 101's older page with channel `channel` (from 1) chosen.
    TTimerChannelPage* OpenChannel(quint8 language, int channel = 1)
    {
        editor = Open(language, Older);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
        TTimerChannelPage* page = editor->tabsheetChannel;
        page->cboChannelsInChannels->setCurrentIndex(channel - 1);
        // Setting the index in code does not raise activated, which Qt keeps for a user's choice,
        // so it is raised by hand. Channel 2 is index 1 in the list.
        emit page->cboChannelsInChannels->activated(channel - 1);
        // The tree shows one channel at a time as its single top node. Anything else gives null,
        // and the caller's assertion ends the test.
        return page->trvChannelInfo->topLevelItemCount() == 1 ? page : nullptr;
    }
    // Ask for the node again after anything that rebuilds the tree, since the earlier pointer then
    // no longer belongs to it.
    static QTreeWidgetItem* Channel(TTimerChannelPage* page) { return page->trvChannelInfo->topLevelItem(0); }
    static void Select(TTimerChannelPage* page, QTreeWidgetItem* node) { page->trvChannelInfo->setCurrentItem(node); }
    // Counts requests of every kind, so an unchanged number means nothing at all was sent; Sent
    // watches one operation only.
    std::size_t Frames() const { return bus.Requests.size(); }
    static QVariantList Args(std::initializer_list<QVariant> values) { return QVariantList(values); }

    TfrmTimer* editor = nullptr;
};

TEST_F(TimerChannelActionsBus, ThePopupOffersTheItemsOfTheNodeSelected)
{
    TTimerChannelPage* page = OpenChannel(1);
    ASSERT_NE(page, nullptr);
    QTreeWidgetItem* channel = Channel(page);
    // From top to bottom: the channel, a season, the holidays, a day within a season, and a mode
    // within that day. The last two offer neither the remark item nor the season item.
    const struct {
        QTreeWidgetItem* Node;
        bool ChannelRemark;
        bool Season;
    } cases[] = {
        {channel, true, false},
        {channel->child(0), false, true},
        {channel->child(4), false, true},   // the holidays
        {channel->child(0)->child(0), false, false},
        {channel->child(0)->child(0)->child(3), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node->text(0).toStdString());
        Select(page, c.Node);
        // The menu is not opened, because that would wait for a user; raising the signal is enough
        // to have the items set for the selected node.
        emit page->pomnuEditTimer->aboutToShow();
        EXPECT_EQ(page->pomnuitemEditChannelRemark->isVisible(), c.ChannelRemark);
        EXPECT_EQ(page->pomnuitemEditSeason->isVisible(), c.Season);
        // These two are offered on each node of the table, even where no mode is chosen; the
        // position is checked when the item is triggered. The two remark items below are hidden
        // throughout.
        EXPECT_TRUE(page->pomnuitemModeContent->isVisible() && page->pomnuitemEditSensorGroup->isVisible());
        EXPECT_FALSE(page->pomnuitemEditWorkingDayRemark->isVisible() || page->pomnuitemEditRestDayRemark->isVisible());
    }
}

TEST_F(TimerChannelActionsBus, EachDialogGetsTheDeviceTheChannelAndThePositionAndTheTablesAreReadOnce)
{
    // Mode 3 of channel 2's spring working day has a condition (S1 AND S2): once read, the tables keep it. The
    // type is given four channels: the channel enable reads those, not twelve.
    bus.FindDevice(Sub, Older)->Memory[SimTimerKey(SimTimerCondition, {1, 0, 0, 0, 2})] = BytesOf({45, 42, 46});
    // This must be in the database before the page is opened, since the number of enables read
    // below depends on it.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defDeviceType set MaxValue=4 where DeviceType=101")));
    TTimerChannelPage* page = OpenChannel(0, 2);
    ASSERT_NE(page, nullptr);
    // The list entry begins with subnet and device number, each followed by a dash. Taking
    // everything from the third part on leaves the model, even if the model has dashes of its own.
    const QString model = page->cboDeviceInChannel->currentText().section('-', 2);
    const QString channelText = page->cboChannelsInChannels->currentText();
    // Mode 3 of spring's working day, sensor group 2 selected.
    QTreeWidgetItem* mode = Channel(page)->child(0)->child(0)->child(2);
    Select(page, mode->child(1)->child(1));
    // The same text has to appear in the page's label and later in the arguments of the mode
    // content and sensor group dialogs.
    const QString season = GetSeasonNoteFrmSeason(0);
    ASSERT_EQ(page->lblCurSeasonValue->text(), season);

    // Opening the page and selecting the node may already have sent requests, so each action is
    // measured as a difference from here.
    const std::size_t enables = Sent(0xD02C);
    const std::size_t holidays = Sent(0xD028);
    const std::size_t restDays = Sent(0xD024);
    const std::size_t contents = Sent(0xD044);
    // The actions that read come first, with the counts checked straight after them. The remark
    // button has to wait, because it rebuilds the tree and with it the selection that the mode
    // actions depend on.
    page->btnEditChannelEnable->click();
    page->btnEditFeastTable->click();
    page->btnEditRestDay->click();
    page->pomnuitemModeContent->trigger();
    page->pomnuitemEditSensorGroup->trigger();
    EXPECT_EQ(Sent(0xD02C) - enables, 4u) << "the enables of the type's channels";
    EXPECT_EQ(Sent(0xD028) - holidays, 80u);
    EXPECT_EQ(Sent(0xD024) - restDays, 3u);
    EXPECT_EQ(Sent(0xD044) - contents, 2u) << "the mode's content (item 0) and sensor group 2";
    // From the second byte on: channel 2 as 1, spring and its working day as 0 and 0, mode 3 as 2,
    // and sensor group 2 as 2. The group is not shifted down by one because item 0 is the mode's
    // own content.
    EXPECT_EQ(bus.PayloadsOf(0xD044).back(), BytesOf({0, 1, 0, 0, 2, 2}));
    page->btnEditChannelRemark->click();
    page->btnEditSeason->click();
    page->btnEditGroup->click();
    page->btnViewCurChannelRunStatus->click();

    const struct {
        const char* Name;
        QVariantList Args;
    } dialogs[] = {
        {"frmEditChannelRemark", Args({0, model, Sub, Older, 1, 101, page->CurDIndex})},
        {"frmEditChannelEnable", Args({0, model, Sub, Older, 2, QString()})},   // the channel as shown, from 1
        {"frmEditSeason", Args({0, model, Sub, Older, 1})},
        {"frmSetGroup", Args({0, model, Sub, Older, 101, QString()})},
        {"frmEditFeastTable", Args({0, model, Sub, Older, 1, channelText, 0, page->CurDIndex, QString(), 0})},
        {"frmEditRestDay", Args({0, model, Sub, Older, 1, 1, 0})},
        {"frmViewChannelRunStatus", Args({0, model, Sub, Older, 1, QString()})},
        {"frmEditModeContent", Args({0, model, Sub, Older, 1, 0, 2, 0, 0, season, QString()})},
        {"frmEditSensorGroup", Args({0, model, Sub, Older, 1, 0, 2, 0, 0, season, 2, 101})},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.Name);
        // A dialog that was not opened yields an empty list here, so it shows up as a difference
        // under its own name.
        EXPECT_EQ(received[d.Name], d.Args);
    }

    // Everything is in the tables now: the same actions send nothing (the remark button rebuilt the tree).
    Select(page, Channel(page)->child(0)->child(0)->child(2)->child(1)->child(1));
    // Counted after the selection, because opening tree nodes can itself send requests.
    const std::size_t before = Frames();
    received.clear();
    page->btnEditFeastTable->click();
    page->btnEditRestDay->click();
    page->pomnuitemModeContent->trigger();
    page->pomnuitemEditSensorGroup->trigger();
    EXPECT_EQ(Frames(), before);
    // All four dialogs did open, so the unchanged frame count is not merely the result of actions
    // that did nothing.
    EXPECT_EQ(received.size(), 4u);
}

TEST_F(TimerChannelActionsBus, PositionChecksAndTheDatabaseWaysArgument)
{
    TTimerChannelPage* page = OpenChannel(1);
    ASSERT_NE(page, nullptr);
    QTreeWidgetItem* channel = Channel(page);
    // Clears the messages and the record before each action, so whatever is checked afterwards
    // belongs to the latest action alone.
    const auto messageOf = [&](const std::function<void()>& action) {
        TestMessages().Clear();
        received.clear();
        action();
        return TestMessages().Messages;
    };
    // No season or mode position, a sensor group outside 1-4: the message, nothing read or opened. (Selecting a
    // node inside closed ones opens them, which fills their texts: the frames are counted from each selection.)
    Select(page, channel);
    std::size_t before = Frames();
    // The channel node has neither a season nor a mode, which gives the message for a missing
    // position.
    EXPECT_EQ(messageOf([&] { page->pomnuitemModeContent->trigger(); }), QStringList{GetLanguageText("frmTimer", "04822")});
    Select(page, channel->child(1));
    // The second season's node names a season but no mode, so the sensor group action has its own
    // message.
    EXPECT_EQ(messageOf([&] { page->pomnuitemEditSensorGroup->trigger(); }), QStringList{GetLanguageText("frmTimer", "04823")});
    // Covers both refusals and the selection made between them.
    EXPECT_EQ(Frames(), before);
    Select(page, channel->child(0)->child(0)->child(0));
    // The label is written directly to get a group just above the limit of 4. This works because
    // the action takes the sensor group from the label.
    page->lblCurSensorGroupValue->setText("5");
    before = Frames();
    EXPECT_EQ(messageOf([&] { page->pomnuitemEditSensorGroup->trigger(); }), QStringList{GetLanguageText("frmTimer", "04824")});
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Frames(), before);

    // No sensor group chosen: group 1 of the mode.
    Select(page, channel);
    // The mode was already the current node, and Qt reports no change when the same node is set
    // again. Going by way of the channel makes the page handle the selection anew, so the 5
    // written by hand does not remain.
    Select(page, channel->child(0)->child(0)->child(0));
    page->pomnuitemEditSensorGroup->trigger();
    // Argument 10 is the sensor group, the place that held 2 when group 2 was selected in the test
    // above. A missing argument would read as 0 and fail the check without a crash.
    EXPECT_EQ(received["frmEditSensorGroup"].value(10).toInt(), 1);

    // The rest days on a holiday position: no season given, nothing read; the database way hands way 1.
    page->rdobtnReadFrmDBInChannels->click();
    Select(page, channel->child(4)->child(2));
    // Taken after the node is selected, so that only the button's own requests are counted.
    const std::size_t restDays = Sent(0xD024);
    page->btnEditRestDay->click();
    EXPECT_EQ(Sent(0xD024), restDays);
    // Has to stop the test, because the lines below index the list directly.
    ASSERT_EQ(received["frmEditRestDay"].size(), 7);
    EXPECT_EQ(received["frmEditRestDay"][0].toInt(), 1);
    // Argument 5 says whether a season is given; it was 1 with a spring node selected and is 0 on
    // the holidays.
    EXPECT_EQ(received["frmEditRestDay"][5].toInt(), 0) << "no season given";
    page->btnEditFeastTable->click();
    EXPECT_EQ(received["frmEditFeastTable"].value(0).toInt(), 1);

    // The channel list emptied: every channel action says so and opens nothing.
    page->cboChannelsInChannels->setCurrentIndex(-1);
    EXPECT_EQ(messageOf([&] { page->btnEditSeason->click(); }), QStringList{GetLanguageText("frmTimer", "04814")});
    EXPECT_TRUE(received.empty());
    // The button can be used again after the refusal, so the user can choose a channel and retry.
    EXPECT_TRUE(page->btnEditSeason->isEnabled());
}

TEST_F(TimerChannelActionsBus, AFailedHolidayReadOpensNothingAndLeavesTheButtonUsable)
{
    bus.FindDevice(Sub, Older)->FailFrom(0xD028, 12);
    TTimerChannelPage* page = OpenChannel(1);
    ASSERT_NE(page, nullptr);
    page->btnEditFeastTable->click();
    // Asks with contains, because the index operator would itself add an empty entry for the name.
    EXPECT_FALSE(received.contains("frmEditFeastTable"));
    EXPECT_TRUE(page->btnEditFeastTable->isEnabled());
    // The first byte is the position counted from 0, so the twelfth is 11 and nothing above it may
    // be asked, although a full read covers 80. Only the position is checked, so asking again for
    // the same one is allowed.
    for (const QByteArray& payload : bus.PayloadsOf(0xD028))
        EXPECT_LT(quint8(payload.at(0)), 12) << "a later position asked after the twelfth went unanswered";
}

TEST_F(TimerChannelActionsBus, TheRemarkButtonRebuildsTheTreeAndTheRefreshReadsTheSeasonsAgain)
{
    TTimerChannelPage* page = OpenChannel(1);
    ASSERT_NE(page, nullptr);
    // Kept to tell the same tree from a new one: it is only compared, and must not be used once
    // the button has rebuilt the tree.
    QTreeWidgetItem* first = Channel(page);
    page->pomnuitemEditChannelRemark->trigger();
    EXPECT_EQ(Channel(page), first) << "the popup item keeps the tree";
    page->btnEditChannelRemark->click();
    EXPECT_NE(Channel(page), first) << "the button builds it again";
    ASSERT_NE(Channel(page), nullptr);

    const std::size_t seasons = Sent(0xD03E);
    page->pomnuitemRefreshInChannel->trigger();
    // One request for each of the four seasons, even though the tree was already built: a refresh
    // does not settle for what was read before.
    EXPECT_EQ(Sent(0xD03E) - seasons, 4u);
    ASSERT_NE(Channel(page), nullptr);
    // The four seasons and the holidays.
    EXPECT_EQ(Channel(page)->childCount(), 5);

    // Dialogs not registered are said to be not available.
    UnregisterFormFactory("frmEditSeason");
    UnregisterFormFactory("frmViewSunriseAndSundown");
    TestMessages().Clear();
    page->btnEditSeason->click();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_FALSE(received.contains("frmEditSeason"));
    page->btnViewSunriseAndSundown->click();
    // The messages are not cleared between the two clicks, so the second one brings the total to
    // 2.
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_TRUE(page->btnEditSeason->isEnabled() && page->btnViewSunriseAndSundown->isEnabled());
}

} // namespace

} // namespace test_TimerChannelActionsBus
