// The RS232/RS485 converter's switch groups dialog against the simulated 1011 on the fake clock: the arrangement
// read from the working tables, moving switches, making and clearing groups, the save that writes the whole
// arrangement and hands the groups back to the window, and what stays unchanged when the save fails or is declined.
#include "tests/devices/converter/protocol/Rs485SimTestSupport.h"
#include "devices/converter/dialogs/unit485To232Group.h"
#include "foundation/state/zanUserState.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace test_485To232GroupDialog {

namespace {

using namespace rs485_sim;

// Fixture for the dialog of the converter with DIndex 1. A test first fills the working tables
// with SetOnOnly and StoreGroups, then lets Open build the dialog from them, since rows changed
// later are not in its lists. After that it presses the dialog's own buttons and compares the
// simulated converter's bytes with those Groups builds.
class GroupDialog : public TRs485SimTest {
protected:
    void SetUp() override
    {
        TRs485SimTest::SetUp();
        // Model() reads this column and hands it to the dialog, so it is filled from the device
        // type before a test opens one.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Model=(select Model from defDeviceType where "
                                           "defDeviceType.DeviceType=tmpDevice.DeviceType)")));
        // Gives every switch a predictable remark, so that switch 4 is listed as "4-S4".
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmp485To232SwitchBaseInfo set Remark='S' || SwitchID")));
        // The right is global state that one test turns off, so each test starts with it on.
        CurUserIsCanModify = true;
    }
    void TearDown() override
    {
        // The dialog goes first, while everything the base fixture set up still stands.
        dialog.reset();
        TRs485SimTest::TearDown();
    }
    // Switches `onOnly` have status 1, every other switch status 2.
    static void SetOnOnly(const QList<int>& onOnly)
    {
        // All 20 switches are written on each call, so a second call fully replaces the statuses
        // of the first. IsHadUpdatedStatus=1 marks them as known, which spares the dialog reading
        // them from the converter.
        for (int switchNo = 1; switchNo <= 20; ++switchNo)
            ASSERT_TRUE(ExecSQL(QStringLiteral("update tmp485To232SwitchBaseInfo set Status=?, IsHadUpdatedStatus=1 "
                                               "where DIndex=1 and SwitchID=?"),
                                {onOnly.contains(switchNo) ? 1 : 2, switchNo}));
    }
    // Groups as the group page stored them: (group, switch) members and their group rows.
    static void StoreGroups(const QList<QPair<int, int>>& members, const QList<int>& groups)
    {
        // Members and group rows are given apart, so a test can store a group without switches, or
        // a switch whose group has no row. Rows are only inserted: a caller that wants a fresh
        // arrangement deletes the old one first.
        for (const int group : groups)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmp485To232GroupInfo (DIndex, GroupID, Remark) values (1, ?, ?)"),
                                {group, QStringLiteral("G%1").arg(group)}));
        for (const auto& [group, switchNo] : members)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmp485To232SwitchOfGroupInfo (DIndex, GroupID, SwitchID) "
                                               "values (1, ?, ?)"),
                                {group, switchNo}));
    }
    // Replaces any dialog still open by one built from the tables as they are now. The messages
    // and frames of the opening are dropped, so later checks see only what the buttons cause.
    void Open()
    {
        dialog = std::make_unique<Tfrm485To232Group>(nullptr);
        ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(Model(), Sub, Switches, QStringLiteral("1")));
        TestMessages().Clear();
        loop.Frames.clear();
    }
    static QString Model()
    {
        return Field(QStringLiteral("select Model from tmpDevice where DIndex=1"));
    }
    // Keeps the order of the list, so the comparisons check the sorting as well as the content.
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    // Ticks the items of these switches.
    static void Tick(QListWidget* list, const QList<int>& switches)
    {
        // The switch number is the part before the first dash: "12-S12" gives 12. A switch that is
        // not listed is passed over without an error, and items already ticked stay ticked.
        for (int i = 0; i < list->count(); ++i)
            if (switches.contains(list->item(i)->text().section('-', 0, 0).toInt()))
                list->item(i)->setCheckState(Qt::Checked);
    }
    // The converter's group count and the group of switches 1..20, as it keeps them.
    std::vector<quint8> DeviceGroups() { return SimRs485GroupOfSwitches(Device(Switches)); }
    // Adds up the rows of both tables, so 0 means that neither has one left, and one group with
    // one member counts 2.
    static int GroupRows()
    {
        return Field(QStringLiteral("select (select count(*) from tmp485To232GroupInfo where DIndex=1) + "
                                    "(select count(*) from tmp485To232SwitchOfGroupInfo where DIndex=1)"))
            .toInt();
    }
    static std::vector<quint8> Groups(quint8 count, const QList<QPair<int, int>>& members)
    {
        // Byte 0 is the group count and byte n the group of switch n, with 0 for ungrouped.
        // Groups(1, {{1, 2}, {1, 4}}) starts 1, 0, 1, 0, 1 and the other 16 bytes are 0.
        std::vector<quint8> bytes(21, 0);
        bytes[0] = count;
        for (const auto& [group, switchNo] : members)
            bytes[size_t(switchNo)] = quint8(group);
        return bytes;
    }

    // Null until Open or a test makes it.
    std::unique_ptr<Tfrm485To232Group> dialog;
};

TEST_F(GroupDialog, ANewGroupTakesTheTickedSwitchesAndTheSaveWritesTheWholeArrangement)
{
    SetOnOnly({1, 2, 3, 4, 5});
    Open();
    // Only the five on-only switches are offered; 6 to 20 have status 2 and are left out.
    EXPECT_EQ(Items(dialog->lsvUnUsedSwitch), (QStringList{"1-S1", "2-S2", "3-S3", "4-S4", "5-S5"}));
    EXPECT_EQ(dialog->lblMaxGroupValue->text(), "0");
    // The total counts all 20 switches of the converter, not the five that can be grouped.
    EXPECT_EQ(dialog->lblMaxSwitchValue->text(), "20");

    dialog->bitbtnCreatNewGroup->click();
    EXPECT_EQ(dialog->lblCurGroupValue->text(), "1");
    // The new group has a number but no remark yet, so nothing follows the dash.
    EXPECT_EQ(dialog->cboGroup->currentText(), "1-");
    // The order given here does not matter: Tick walks the list, and the moved switches stand by
    // ascending number.
    Tick(dialog->lsvUnUsedSwitch, {4, 2});
    dialog->bitbtnMoveRight->click();
    EXPECT_EQ(Items(dialog->lsvSwitchOfGroup), (QStringList{"2-S2", "4-S4"}));
    EXPECT_EQ(Items(dialog->lsvUnUsedSwitch), (QStringList{"1-S1", "3-S3", "5-S5"}));
    EXPECT_TRUE(loop.Frames.empty()) << "nothing is written before the save";

    dialog->bitbtnModifyDevice->click();
    EXPECT_EQ(DeviceGroups(), Groups(1, {{1, 2}, {1, 4}}));
    // A successful save leaves nothing pending, so its button is disabled until something changes.
    EXPECT_TRUE(dialog->IsGroupSaved());
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(GroupDialog, TheArrangementIsReadFromTheTablesAndTheSaveHandsTheGroupsBack)
{
    // Switch 12 (status 2) is still stored in group 2: it is never listed and is written ungrouped.
    SetOnOnly({1, 2, 3, 4, 5, 6, 7, 8});
    // Groups 1 and 3 have a row; group 2 exists only through switch 12.
    StoreGroups({{1, 3}, {1, 7}, {3, 4}, {2, 12}}, {1, 3});
    Open();
    EXPECT_EQ(dialog->cboGroup->currentText(), "1-G1");
    EXPECT_EQ(Items(dialog->lsvSwitchOfGroup), (QStringList{"3-S3", "7-S7"}));
    EXPECT_EQ(Items(dialog->lsvUnUsedSwitch), (QStringList{"1-S1", "2-S2", "5-S5", "6-S6", "8-S8"}));
    EXPECT_EQ(dialog->lblMaxGroupValue->text(), "2");

    // Group 2 has no switch left: a new group shows it instead of making group 4.
    dialog->bitbtnCreatNewGroup->click();
    // The message text holds a '%' as placeholder, filled here with the number of the group shown.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditZone", "01311").replace('%', '2')});
    EXPECT_EQ(dialog->lblCurGroupValue->text(), "2");
    EXPECT_TRUE(dialog->lsvSwitchOfGroup->count() == 0);

    dialog->cboGroup->setCurrentIndex(0);
    // Setting the index in code is not a click, so the handler is called by hand to show group 1
    // and its switches again.
    dialog->cboGroupClick();
    Tick(dialog->lsvSwitchOfGroup, {7});
    dialog->bitbtnMoveLeft->click();
    dialog->bitbtnModifyDevice->click();
    // The count byte is 3 although only groups 1 and 3 hold switches: the numbers are kept, and
    // the empty group 2 between them still counts. Switch 7, moved out, and switch 12 are both
    // written as 0.
    EXPECT_EQ(DeviceGroups(), Groups(3, {{1, 3}, {3, 4}}));
    EXPECT_EQ(GroupRows(), 0) << "the window reads the groups back from the converter";
    EXPECT_TRUE(dialog->IsGroupSaved());
}

TEST_F(GroupDialog, TheButtonsSayWhyNothingHappens)
{
    struct Case {
        const char* name;
        QList<int> onOnly;
        QList<QPair<int, int>> members;
        QList<int> groups;
        // A pointer to member lets the table name a button before a dialog exists; it is applied
        // below to the dialog each case opens.
        QPushButton* Tfrm485To232Group::*button;
        const char* key;
    };
    // Each case stores just enough for one button to have nothing to do. For "00017" group 1 has a
    // row but no switch while 1 and 2 are free; for "00018" both switches are already in group 1.
    const Case cases[] = {
        {"nothing to move in", {}, {}, {}, &Tfrm485To232Group::bitbtnMoveRight, "00013"},
        {"nothing ticked to move in", {1, 2}, {}, {}, &Tfrm485To232Group::bitbtnMoveRight, "00014"},
        {"nothing to move out", {1, 2}, {}, {}, &Tfrm485To232Group::bitbtnMoveLeft, "00015"},
        {"nothing ticked to move out", {1, 2}, {{1, 1}}, {1}, &Tfrm485To232Group::bitbtnMoveLeft, "00016"},
        {"the group shown is empty", {1, 2}, {}, {1}, &Tfrm485To232Group::bitbtnCreatNewGroup, "00017"},
        {"every switch is grouped", {1, 2}, {{1, 1}, {1, 2}}, {1}, &Tfrm485To232Group::bitbtnCreatNewGroup, "00018"},
        {"nothing is grouped", {1, 2}, {}, {}, &Tfrm485To232Group::bitbtnCancel, "00020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // StoreGroups only inserts, so the rows of the case before must go first.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232GroupInfo")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232SwitchOfGroupInfo")));
        SetOnOnly(c.onOnly);
        StoreGroups(c.members, c.groups);
        Open();
        // Taken before the click, to prove that the refused button moved nothing.
        const QStringList unused = Items(dialog->lsvUnUsedSwitch), grouped = Items(dialog->lsvSwitchOfGroup);
        (dialog.get()->*c.button)->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frm485To232Group", c.key)});
        EXPECT_EQ(Items(dialog->lsvUnUsedSwitch), unused);
        EXPECT_EQ(Items(dialog->lsvSwitchOfGroup), grouped);
        EXPECT_FALSE(dialog->HasUnsavedChange());
    }
}

TEST_F(GroupDialog, ClearingUngroupsEverySwitchAndNothingGroupedIsWrittenAsOneEmptyGroup)
{
    SetOnOnly({1, 2, 3});
    StoreGroups({{1, 1}, {2, 3}}, {1, 2});
    Open();
    // Queues Yes for the question that clearing asks.
    TestMessages().Answers = {true};
    dialog->bitbtnCancel->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frm485To232Group", "00021")});
    EXPECT_EQ(Items(dialog->lsvUnUsedSwitch), (QStringList{"1-S1", "2-S2", "3-S3"}));
    // One group stays after clearing, group 1 with its stored remark, and not an empty list.
    EXPECT_EQ(dialog->cboGroup->count(), 1);
    EXPECT_EQ(dialog->cboGroup->currentText(), "1-G1");
    dialog->bitbtnModifyDevice->click();
    // With no switch grouped the count byte is still 1, not 0.
    EXPECT_EQ(DeviceGroups(), Groups(1, {}));
}

TEST_F(GroupDialog, AFailedOrDeclinedSaveLeavesConverterAndTablesAsTheyWere)
{
    SetOnOnly({1, 2, 3});
    StoreGroups({{1, 1}}, {1});
    // This is the converter's own arrangement. StoreGroups changed only the tables, so it need not
    // match them.
    const std::vector<quint8> before = DeviceGroups();

    // Refused: the arrangement stays marked and closing asks again; answering No keeps everything.
    Open();
    Tick(dialog->lsvUnUsedSwitch, {2});
    dialog->bitbtnMoveRight->click();
    Device(Switches).RefuseWrites = true;
    dialog->bitbtnModifyDevice->click();
    EXPECT_FALSE(dialog->IsGroupSaved());
    EXPECT_TRUE(dialog->HasUnsavedChange());
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    // Drops what the refused save reported, so that only the question of the closing is checked.
    TestMessages().Clear();
    TestMessages().Answers = {false};
    dialog->reject();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_EQ(DeviceGroups(), before);
    // One group row and one member row: the refused save did not clear the tables.
    EXPECT_EQ(GroupRows(), 2);

    // Without the right to modify devices nothing is sent.
    Device(Switches).RefuseWrites = false;
    CurUserIsCanModify = false;
    // A new dialog reads the unchanged tables, so switch 2 is ungrouped again and has to be moved
    // once more.
    Open();
    Tick(dialog->lsvUnUsedSwitch, {2});
    dialog->bitbtnMoveRight->click();
    dialog->bitbtnModifyDevice->click();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_FALSE(dialog->IsGroupSaved());
    EXPECT_EQ(GroupRows(), 2);

    // Answering Yes on closing saves.
    CurUserIsCanModify = true;
    // The same dialog still holds the unsaved move of switch 2; with the right given back, Yes now
    // sends it.
    TestMessages().Answers = {true};
    dialog->reject();
    EXPECT_EQ(DeviceGroups(), Groups(1, {{1, 1}, {1, 2}}));
    EXPECT_TRUE(dialog->IsGroupSaved());
}

TEST_F(GroupDialog, AGroupedSwitchWhoseStatusWasNeverReadKeepsItsGroup)
{
    // Switch 4 (on-only on the converter) is grouped but its status is not known yet: it is read first.
    SetOnOnly({1, 2, 3});
    // With the flag at 0 the dialog has to ask the converter for this status before it can list
    // the switch.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmp485To232SwitchBaseInfo set Status=null, IsHadUpdatedStatus=0 "
                                       "where DIndex=1 and SwitchID=4")));
    StoreGroups({{1, 3}, {2, 4}}, {1, 2});
    dialog = std::make_unique<Tfrm485To232Group>(nullptr);
    ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(Model(), Sub, Switches, QStringLiteral("1")));
    EXPECT_EQ(dialog->lblMaxGroupValue->text(), "2");
    dialog->bitbtnModifyDevice->click();
    // Group 2 is kept because the status read was on-only; a switch of another status would have
    // been written as 0.
    EXPECT_EQ(DeviceGroups(), Groups(2, {{1, 3}, {2, 4}}));

    // Without an answer the dialog is not shown, so nothing can be written ungrouped.
    Device(Switches).Silent = true;
    // The first opening got the status, so the flag is put back to make the next dialog ask again.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmp485To232SwitchBaseInfo set IsHadUpdatedStatus=0 where SwitchID=4")));
    // Group 2 is stored anew, since a successful save empties both group tables.
    StoreGroups({{2, 4}}, {2});
    Tfrm485To232Group unanswered(nullptr);
    EXPECT_FALSE(unanswered.ReceiveValueFrmSrcForm(Model(), Sub, Switches, QStringLiteral("1")));
}

TEST_F(GroupDialog, WithoutAConverterTheDialogIsNotShown)
{
    // No model and zero addresses stand for no converter chosen; the false result tells the caller
    // not to show the dialog.
    Tfrm485To232Group empty(nullptr);
    EXPECT_FALSE(empty.ReceiveValueFrmSrcForm(QString(), 0, 0, QString()));
}

} // namespace

} // namespace test_485To232GroupDialog
