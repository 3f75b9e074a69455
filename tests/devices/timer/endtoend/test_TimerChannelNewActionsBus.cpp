// The newer channel page's popups and buttons against the simulated 104 over UDP on loopback: which items a node
// offers, what each reads before its dialog opens (nothing twice, nothing opened after a failed read), what each
// dialog is handed, what the page shows afterwards, and the refresh. The dialogs are recording stand-ins
// registered under their window names.

#include "tests/devices/timer/endtoend/TimerDialogStandIns.h"
#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QTreeWidget>
#include <functional>

namespace test_TimerChannelNewActionsBus {

namespace {

using namespace timer_bus;

using S = const QString&;
const QStringList DialogNames{"frmEditDayRemark",  "frmEditFeastTable",  "frmEditRestDayNew",  "frmEditModeContentNew",
                              "frmEditSensorGroup", "frmEditModeRemark", "frmGroupManage",     "frmEditOverDayTable",
                              "frmEditChannelEnable", "frmEditChannelRemark"};

class TimerChannelNewActionsBus : public TTimerEditorBusTest {
protected:
    void SetUp() override
    {
        TTimerEditorBusTest::SetUp();
        received.clear();
        onShow = nullptr;
        // The types after the entry interface are the dialog's parameters in order, and the
        // recorded list keeps that order. For frmEditChannelEnable below, six types match the six
        // expected values {0, model, 1, 72, 0, ""}. A changed signature needs both this list and
        // the expectations adjusted.
        RegisterStandIn<TRecordingDialog<ITimerDayRemarkEntry, quint8, S, quint8, quint8, quint16, quint8, quint8,
                                         quint8, quint8, S, S, S>>("frmEditDayRemark");
        RegisterStandIn<TRecordingDialog<ITimerFeastTableEntry, quint8, S, quint8, quint8, quint8, S, quint8, S, S,
                                         quint8>>("frmEditFeastTable");
        RegisterStandIn<TRecordingDialog<ITimerRestDayNewEntry, quint8, S, quint8, quint8, quint8, quint8, quint8>>(
            "frmEditRestDayNew");
        RegisterStandIn<TRecordingDialog<ITimerModeContentNewEntry, quint8, S, quint8, quint8, quint8, quint8, quint8,
                                         quint8, quint8, S, S>>("frmEditModeContentNew");
        RegisterStandIn<TRecordingDialog<ITimerSensorGroupEntry, quint8, S, quint8, quint8, quint8, quint8, quint8,
                                         quint8, quint8, S, quint8, quint16>>("frmEditSensorGroup");
        RegisterStandIn<TRecordingDialog<ITimerModeRemarkEntry, quint8, S, quint8, quint8, quint16, quint8, quint8,
                                         quint8, quint8, S>>("frmEditModeRemark");
        RegisterStandIn<TRecordingDialog<ITimerGroupManageEntry, quint8, S, quint8, quint8, quint16, quint16, S>>(
            "frmGroupManage");
        RegisterStandIn<TRecordingDialog<ITimerOverDayTableEntry, quint8, S, quint8, quint8, quint8, S, quint8, S, S>>(
            "frmEditOverDayTable");
        RegisterStandIn<TRecordingDialog<ITimerChannelEnableEntry, quint8, S, quint8, quint8, quint8, S>>(
            "frmEditChannelEnable");
        RegisterStandIn<TRecordingDialog<ITimerChannelRemarkEntry, quint8, S, quint8, quint8, quint8, quint16, S>>(
            "frmEditChannelRemark");
    }
    void TearDown() override
    {
        for (const QString& name : DialogNames)
            UnregisterFormFactory(name);
        // The hooks capture locals of the test body by reference, so none may stay set once that
        // body has returned.
        onShow = nullptr;
        TTimerEditorBusTest::TearDown();
    }
    // The page of the 104 with channel 1 and the day of `dayIndex` chosen.
    TTimerChannelNewPage* OpenDay(quint8 language, int dayIndex)
    {
        // Null is passed on when the editor does not open, which is why the tests assert on the
        // page before using it. In the day list, index 0 is the working day, 1 and 5 are headings,
        // 2 is rest day 1 and 6 is holiday 1.
        editor = Open(language, Newer);
        if (!editor)
            return nullptr;
        // Entering the page chooses its device and fills the channel list, so this must come
        // before the two choices. The channel in turn must be chosen before the day, as the days
        // belong to it.
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
        TTimerChannelNewPage* page = editor->tabsheetChannelNew;
        Choose(page->cboChannelInNew, 0);
        Choose(page->cboDayTypeInNew, dayIndex);
        return page;
    }
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand here. Without it the page would not see a choice being made.
        emit list->activated(index);
    }
    static void Click(QTreeWidget* tree, QTreeWidgetItem* node)
    {
        // The click goes to a point in the viewport, so the node has to be scrolled into view
        // first. A node under a collapsed parent has no rectangle to hit, hence the expandItem
        // calls in the tests before deeper nodes are clicked.
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    }
    static QTreeWidgetItem* Root(TTimerChannelNewPage* page) { return page->trvChannelInInNew->topLevelItem(0); }
    // Tests take this count before and after an action; an equal count means that nothing was sent
    // to any device.
    std::size_t Frames() const { return bus.Requests.size(); }

    TfrmTimer* editor = nullptr;
};

QStringList VisibleItems(TTimerChannelNewPage* page)
{
    // Both popups are merged and sorted, so comparisons depend on neither menu order nor which
    // popup holds an item. The visibility flag belongs to the action itself, so the menus need not
    // be open.
    QStringList names;
    for (QMenu* menu : {page->pomnuChannelNew, page->pomnuLsvNew})
        for (QAction* item : menu->actions())
            if (item->isVisible() && !item->isSeparator())
                names << item->objectName();
    names.sort();
    return names;
}

TEST_F(TimerChannelNewActionsBus, TheItemsOfferedFollowTheNodeClickedLast)
{
    TTimerChannelNewPage* page = OpenDay(1, 2);   // rest day 1
    ASSERT_NE(page, nullptr);
    QTreeWidgetItem* root = Root(page);
    ASSERT_NE(root, nullptr);
    // The root's children 0 to 11 are the modes and child 12 is the sun node. Below a mode, child
    // 0 holds the groups, 1 the sensor groups and 2 the condition.
    QTreeWidgetItem* mode = root->child(0);
    page->trvChannelInInNew->expandItem(mode);
    page->trvChannelInInNew->expandItem(mode->child(0));
    page->trvChannelInInNew->expandItem(mode->child(1));
    const QStringList always{"pomnuitemRefreshInChnsNew", "pomnuitemRefreshInLsvNew", "pomnuitemSetOverDay"};
    const struct {
        const char* Node;
        QTreeWidgetItem* Item;
        QStringList Shown;
    } cases[] = {
        {"root", root, {"pomnuitemEditDayRemarkNew", "pomnuitemSetRestDayNew"}},
        {"mode", mode, {"pomnuitemEditModeContentNew", "pomnuitemEditModeRemark", "pomnuitemSetRestDayNew"}},
        {"groups", mode->child(0), {"pomnuitemEditModeContentNew", "pomnuitemGoupManageInChnsNew"}},
        {"slot", mode->child(0)->child(1),
         {"pomnuitemEditModeContentNew", "pomnuitemGoupManageInChnsNew", "pomnuitemGroupManage"}},
        {"sensor groups", mode->child(1), {"pomnuitemEditSensorGroupNew"}},
        {"S2", mode->child(1)->child(1), {"pomnuitemEditSensorGroupInLsv", "pomnuitemEditSensorGroupNew"}},
        {"condition", mode->child(2), {"pomnuitemEditModeContentNew"}},
        {"sun", root->child(12), {"pomnuitemSetRestDayNew", "pomnuitemViewSunriseAndSumdown"}},
    };
    // The nodes are clicked one after another on the same page and the whole set is compared, so
    // an item left over from the previous node fails too. After the slot, for example,
    // pomnuitemGroupManage must be gone again for the sensor groups.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node);
        Click(page->trvChannelInInNew, c.Item);
        QStringList expected = c.Shown + always;
        expected.sort();
        EXPECT_EQ(VisibleItems(page), expected);
    }
    // Choosing a holiday offers its dates at once.
    Choose(page->cboDayTypeInNew, 6);
    QStringList holiday = always + QStringList{"pomnuitemSetFeastNew"};
    holiday.sort();
    EXPECT_EQ(VisibleItems(page), holiday);
}

TEST_F(TimerChannelNewActionsBus, EachDialogGetsTheDevicesTablesAndThePagesChoice)
{
    TTimerChannelNewPage* page = OpenDay(0, 0);
    ASSERT_NE(page, nullptr);
    const QString model = editor->State().CurModel;
    const QString dIndex = page->CurDIndex;
    QTreeWidget* tree = page->trvChannelInInNew;
    QTreeWidgetItem* root = Root(page);
    tree->expandItem(root->child(0));
    tree->expandItem(root->child(0)->child(1));
    tree->expandItem(root->child(2));
    tree->expandItem(root->child(2)->child(0));

    Click(tree, root->child(0)->child(1)->child(1));   // S2 of mode 1
    page->pomnuitemEditSensorGroupInLsv->trigger();
    // S2 is child 1 of its parent but is handed over as 2, counted from one; 104 is the device
    // type.
    EXPECT_EQ(received["frmEditSensorGroup"], (QVariantList{0, model, 1, 72, 0, 0, 0, 0, 0, "", 2, 104}));
    Click(tree, root->child(2)->child(0)->child(0));   // the stair lights in mode 3
    page->pomnuitemGroupManage->trigger();
    // The 2 is the number of the group held by the slot, not the slot's own position, which is 0
    // here.
    EXPECT_EQ(received["frmGroupManage"], (QVariantList{0, model, 1, 72, 104, 2, dIndex}));
    Click(tree, root->child(2)->child(0)->child(1));   // a slot without a group
    page->pomnuitemGoupManageInChnsNew->trigger();
    // Position 5 is the group number, as in the list above; a slot without a group hands over
    // 0xFFFF. The other menu item opens the same dialog.
    EXPECT_EQ(received["frmGroupManage"][5], 0xFFFF);

    // The mode's content and remarks are in the tables since the tree was built: nothing is asked.
    Click(tree, root->child(2));
    // Counted after the click, so that anything the click itself might ask is not charged to the
    // two dialogs.
    const std::size_t before = Frames();
    page->pomnuitemEditModeContentNew->trigger();
    page->pomnuitemEditModeRemark->trigger();
    EXPECT_EQ(Frames(), before);
    // Mode 3 is handed over as 2, counted from zero, unlike the sensor group above.
    EXPECT_EQ(received["frmEditModeContentNew"], (QVariantList{0, model, 1, 72, 0, 0, 2, 0, 0, "", ""}));
    // No value here tells which mode was clicked: this dialog is given the day, not one of its
    // modes.
    EXPECT_EQ(received["frmEditModeRemark"], (QVariantList{0, model, 1, 72, 104, 0, 0, 0, 0, dIndex}));

    // The day remark: the dialog's save shows on the root and in the day list.
    onShow = [&] {
        // This stands for the dialog's save: it changes the table while the dialog is up, and the
        // page has to pick the new remark up from there afterwards.
        ExecSQL(QStringLiteral("update tmpDayDtl set Remark='Late shift' where DIndex=? and ChannelIndex=0 and "
                               "DayType=0"),
                {dIndex});
    };
    Click(tree, root);
    page->pomnuitemEditDayRemarkNew->trigger();
    // The remark handed over is still the old one, because the arguments are recorded before the
    // hook changes the table.
    EXPECT_EQ(received["frmEditDayRemark"].mid(0, 12),
              (QVariantList{0, model, 1, 72, 104, 0, 0, 0, 0, dIndex, page->CurDayText, "Office hours"}));
    EXPECT_TRUE(Root(page)->text(0).endsWith("Late shift"));
    EXPECT_EQ(page->cboDayTypeInNew->itemText(0), GetLanguageText("frmTimer", "04736") + "(Late shift)");
    // Rewriting the entry's text must not lose the chosen day.
    EXPECT_EQ(page->cboDayTypeInNew->currentIndex(), 0);
}

TEST_F(TimerChannelNewActionsBus, TablesAreReadOnceWithProgressAndAFailedReadOpensNothing)
{
    TTimerChannelNewPage* page = OpenDay(1, 6);   // holiday 1
    ASSERT_NE(page, nullptr);
    // The over-day table: 64 reads, then the dialog; a second time nothing is read.
    page->pomnuitemSetOverDay->trigger();
    EXPECT_EQ(bus.PayloadsOf(0xD068).size(), 64u);
    // The last of the 64 payloads ends in 64, which fits entries numbered from one.
    EXPECT_EQ(bus.PayloadsOf(0xD068).back(), BytesOf({0, 64}));
    EXPECT_TRUE(received.contains("frmEditOverDayTable"));
    // isHidden looks at the panel's own flag, so the result does not depend on whether its parents
    // are shown.
    EXPECT_TRUE(editor->panShowProcess->isHidden() && page->pomnuitemSetOverDay->isEnabled());
    // The holiday table read through the dates node: the item then opens its dialog without a frame.
    Click(page->trvChannelInInNew, Root(page)->child(13));
    std::size_t before = Frames();
    page->pomnuitemSetFeastNew->trigger();
    EXPECT_EQ(Frames(), before);
    EXPECT_EQ(received["frmEditFeastTable"].mid(2), (QVariantList{1, 72, 0, page->cboChannelInNew->currentText(), 0,
                                                                  page->CurDIndex, "", 1}));

    // The mode remarks missing: all twelve modes are read, in order, before the dialog opens; then none again.
    ExecSQL(QStringLiteral("update tmpDayMode set IsHadUpdatedRemark=0"));
    // With the flag cleared above, the remarks count as not yet read, although the tree still
    // shows them.
    Click(page->trvChannelInInNew, Root(page)->child(0));
    // Building the tree has already asked for these remarks, so the new reads are the ones past
    // this count.
    const std::size_t remarksBefore = bus.PayloadsOf(0xD040).size();
    page->pomnuitemEditModeRemark->trigger();
    const std::vector<QByteArray> remarkReads = bus.PayloadsOf(0xD040);
    ASSERT_EQ(remarkReads.size() - remarksBefore, 12u);
    // The last byte of each request is the mode counted from zero, so the sixth new request must
    // end in 5. The cast is needed because back() yields a plain char.
    for (int mode = 0; mode < 12; ++mode)
        EXPECT_EQ(quint8(remarkReads[remarksBefore + mode].back()), mode);
    EXPECT_TRUE(received.contains("frmEditModeRemark"));
    before = Frames();
    page->pomnuitemEditModeRemark->trigger();
    EXPECT_EQ(Frames(), before);

    // The mode remarks missing and the sixth unanswered: no dialog, the item enabled again.
    ExecSQL(QStringLiteral("update tmpDayMode set IsHadUpdatedRemark=0"));
    // The count starts with this call: modes 0 to 4 are answered and mode 5 is not.
    bus.FindDevice(Sub, Newer)->FailFrom(0xD040, 6);
    // The successful opening above left an entry under the same name, which would hide whether the
    // dialog opened this time.
    received.clear();
    Click(page->trvChannelInInNew, Root(page)->child(0));
    page->pomnuitemEditModeRemark->trigger();
    EXPECT_FALSE(received.contains("frmEditModeRemark"));
    EXPECT_TRUE(page->pomnuitemEditModeRemark->isEnabled());
    EXPECT_FALSE(editor->IsBusy());
}

TEST_F(TimerChannelNewActionsBus, ChannelEnableReadsTheTypesChannelsAndRedrawsTheirMarks)
{
    // The page takes its number of channels from the device type's MaxValue when it reads the
    // device, so this has to be set before the page is opened. Four channels then give four reads
    // instead of twelve.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defDeviceType set MaxValue=4 where DeviceType=104")));
    TTimerChannelNewPage* page = OpenDay(0, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cboChannelInNew->count(), 4);
    ExecSQL(QStringLiteral("update tmpChannel set IsHadUpdatedEnable=0"));
    // Opening the page has already read the enable states once, so the button's reads are counted
    // from here.
    const std::size_t before = bus.PayloadsOf(0xD02C).size();
    // The dialog turns channel 3 off.
    onShow = [&] { ExecSQL(QStringLiteral("update tmpChannel set IsEnable=0 where ChannelIndex=2")); };
    QTest::mouseClick(page->bitbtnEditChannelEnableNew, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xD02C).size() - before, 4u);
    EXPECT_EQ(received["frmEditChannelEnable"], (QVariantList{0, editor->State().CurModel, 1, 72, 0, ""}));
    // List index 2 is channel 3, the one turned off by the hook. Its neighbour is checked as well,
    // so that a redraw marking the whole list as disabled would fail.
    EXPECT_EQ(page->cboChannelInNew->itemData(2, ImageIndexRole).toInt(), ImageDisabled);
    EXPECT_EQ(page->cboChannelInNew->itemData(1, ImageIndexRole).toInt(), ImageEnabled);
    EXPECT_EQ(page->cboChannelInNew->currentIndex(), 0);
    EXPECT_TRUE(page->bitbtnEditChannelEnableNew->isEnabled());
}

TEST_F(TimerChannelNewActionsBus, RefreshReadsThisTimerAgainAndLeavesTheOthers)
{
    TTimerChannelNewPage* page = OpenDay(1, 0);
    ASSERT_NE(page, nullptr);
    // The row belongs to a DIndex other than this timer's. It must survive the refresh, which
    // would fail if the refresh emptied the table instead of deleting by DIndex.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroup (DIndex, GroupName, Remark, IsHadUpdateRemark) "
                                       "values (9999, 7, 'Other timer', 1)")));
    // With a day: the channel list stays, the day is read again.
    const std::size_t remarks = bus.PayloadsOf(0xD054).size();
    const std::size_t enables = bus.PayloadsOf(0xD06C).size();
    page->pomnuitemRfreshInChannelNew->trigger();
    EXPECT_EQ(bus.PayloadsOf(0xD054).size(), remarks);
    // More reads than before are enough here; the exact number is not what this test is about.
    EXPECT_GT(bus.PayloadsOf(0xD06C).size(), enables);
    EXPECT_EQ(page->cboChannelInNew->count(), 12);
    ASSERT_NE(Root(page), nullptr);
    EXPECT_EQ(Root(page)->childCount(), 13);
    EXPECT_TRUE(HasRows(QStringLiteral("select 1 from tmpGroup where DIndex=9999")));
    // Without a day: the channels only.
    page->cboDayTypeInNew->setCurrentIndex(-1);
    const std::size_t modeReads = bus.PayloadsOf(0xD06C).size();
    page->pomnuitemRefreshInLsvNew->trigger();
    // The count from the start still serves, since the first refresh asked for no channel remarks.
    // One read for each of the twelve channels is added now.
    EXPECT_EQ(bus.PayloadsOf(0xD054).size(), remarks + 12);
    EXPECT_EQ(bus.PayloadsOf(0xD06C).size(), modeReads);
    // Without a device: told, nothing read.
    TestMessages().Clear();
    page->cboDeviceInNew->setCurrentIndex(-1);
    const std::size_t before = Frames();
    page->pomnuitemRfreshInChannelNew->trigger();
    page->bitbtnEditChannelEnable->click();
    // The same message is expected twice, once from the refresh item and once from the button.
    EXPECT_EQ(TestMessages().Messages, QStringList(2, GetLanguageText("frmQueControl", "00612")));
    EXPECT_EQ(Frames(), before);
}

TEST_F(TimerChannelNewActionsBus, DialogsReachTheChannelListAndTheTreeThroughTheWindow)
{
    TTimerChannelNewPage* page = OpenDay(0, 0);
    ASSERT_NE(page, nullptr);
    // The window is looked up the way a dialog has to find it, without a pointer to the editor.
    ITimerDialogHost* host = FindTimerDialogHost();
    ASSERT_NE(host, nullptr);
    host->RenameChannelItem(TTimerChannelList::Newer, 0, "1-Hall");
    host->SetChannelItemImage(TTimerChannelList::Newer, 0, ImageDisabled);
    EXPECT_EQ(host->ChannelItems(TTimerChannelList::Newer).value(0), "1-Hall");
    EXPECT_EQ(page->cboChannelInNew->itemData(0, ImageIndexRole).toInt(), ImageDisabled);
    // This timer is a newer model, so the older page's list has no channels and the calls above
    // must not have added one.
    EXPECT_TRUE(host->ChannelItems(TTimerChannelList::Older).isEmpty());

    // The key counts from zero, so Mode 2 is the third mode, the same node as child 2 of the root.
    // DayType 0 is the working day that OpenDay has chosen.
    const TTimerNodeKey night{.ChannelIndex = 0, .SeasonIndex = 0, .DayType = 0, .DayDtl = 0, .Mode = 2};
    TTimerNodeKey otherDay = night;
    otherDay.DayType = 1;
    // This pointer is used up to the last check, so renaming, marking and reloading must all keep
    // the mode's own item alive.
    QTreeWidgetItem* mode = Root(page)->child(2);
    const QString before = mode->text(0);
    host->RenameNewerNode(otherDay, "elsewhere");
    EXPECT_EQ(mode->text(0), before) << "a node of another day is not shown";
    host->RenameNewerNode(night, "Night shift");
    host->SetNewerNodeImage(night, ImageDisabled);
    EXPECT_EQ(mode->text(0), "Night shift");
    EXPECT_EQ(mode->data(0, ImageIndexRole).toInt(), ImageDisabled);

    // A content dialog put the hall lights into the first slot: the reload reads their remark and shows them.
    page->trvChannelInInNew->expandItem(mode);
    page->trvChannelInInNew->expandItem(mode->child(0));
    // Checks the starting label first, so that the new text below can be put down to the reload.
    ASSERT_TRUE(mode->child(0)->child(0)->text(0).endsWith("Stair lights"));
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpGroupInDayMode set GroupName=1 where DIndex=? and ChannelIndex=0 "
                                       "and DayType=0 and DayDtl=0 and Mode=2 and GroupIndex=0"),
                        {page->CurDIndex}));
    host->ReloadNewerNode(night);
    // GroupIndex 0 shows as NO.01, followed by the group's number 1 and its remark.
    EXPECT_EQ(mode->child(0)->child(0)->text(0), "NO.01    " + GetLanguageText("frmTimer", "04735") + "1    " +
                                                     GetLanguageText("public", "99815") + "Hall lights");
}

TEST_F(TimerChannelNewActionsBus, ADialogNotRegisteredIsSaidToBeNotAvailable)
{
    // SetUp has registered this name, so it is taken out again here. TearDown then unregisters it
    // a second time, which the registry has to tolerate.
    UnregisterFormFactory("frmEditChannelRemark");
    TTimerChannelNewPage* page = OpenDay(0, 0);
    ASSERT_NE(page, nullptr);
    // Drops anything said while the page was opening, so that the count below covers the button
    // alone.
    TestMessages().Clear();
    page->bitbtnEditChannelEnable->click();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_FALSE(received.contains("frmEditChannelRemark"));
}

} // namespace

} // namespace test_TimerChannelNewActionsBus
