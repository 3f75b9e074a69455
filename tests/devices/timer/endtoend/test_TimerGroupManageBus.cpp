// The group overview of the newer timers and its remark dialog against the simulated 104 over UDP on loopback:
// the range rules (nothing sent on a refusal), what is read and what the working tables already hold, a failed
// read, the single-group row, the remark written through the dialog, the member links of the target editor, the
// mode tree after closing, and the database way.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "tests/support/TestEnvironment.h"

#include "devices/timer/dialogs/unitEditGroupRemark.h"
#include "devices/timer/dialogs/unitGroupManage.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerMemberRows.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanStringGrid.h"

#include <QTreeWidget>

namespace test_TimerGroupManageBus {

namespace {

using namespace timer_bus;

// Drives the group overview dialog through its widgets and checks three places against each other:
// the requests a simulated timer received, the rows in tmpGroup and tmpGroupMember, and the cells
// on screen. OpenOverview stores the editor and the device's table key in the two shared fields,
// and the tests then type ranges, trigger menu actions or alter table rows with that key.
// Simulated members must be in place before a step that reads them, because opening with a group
// already reads. Request counts run on for a whole test, so later steps compare with a count saved
// earlier.
class TimerGroupManageBus : public TTimerEditorBusTest {
protected:
    // The overview of the 104 as its channel page opens it, not yet shown.
    TfrmGroupManage* OpenOverview(quint8 language, quint16 group, quint8 way = 0)
    {
        editor = Open(language, Newer);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
        // The key is taken after the channel page has been made current. An empty one returns
        // null, so the caller's ASSERT_NE stops before any SQL runs with a blank DIndex.
        dIndex = editor->tabsheetChannelNew->CurDIndex;
        if (dIndex.isEmpty())
            return nullptr;
        auto* overview = new TfrmGroupManage(editor);
        // This call does the first listing, not the showing of the window: with a real group the
        // remark and member requests have already gone out when it returns. Way 0 talks to the
        // timer, way 1 is the database way.
        overview->ReceiveValueFrmSrcForm(way, editor->State().CurModel, Sub, Newer, 104, group, dIndex);
        return overview;
    }
    // The simulated 104's group with `count` members: member i is a dimmer channel of device 50 + i at level i.
    void GiveSimMembers(quint16 group, int count, quint8 kind = 1)
    {
        TSimDevice* timer = bus.FindDevice(Sub, Newer);
        // The group number is split high byte first, so group 5 and member 3 give the key {0, 5,
        // 3}. The value holds kind, subnet, device, two parameters and a two-byte run time; member
        // 3 becomes device 53 with level 3 and run time 0.
        for (int i = 0; i < count; ++i)
            timer->Memory[SimTimerKey(SimTimerGroupMember, {quint8(group >> 8), quint8(group), quint8(i)})] =
                BytesOf({kind, Sub, quint8(50 + i), 1, quint8(i), 0, 0});
    }
    static void Range(TfrmGroupManage* w, const QString& from, const QString& to)
    {
        // The text goes in through the edit fields, so their own input rules act before the button
        // is clicked. A refused number may therefore be gone by the time the range is checked.
        Retype(w->editFrmGroup, from);
        Retype(w->editToGroup, to);
        QTest::mouseClick(w->bitbtnEnter, Qt::LeftButton);
    }
    // Adds remark reads (0xD082) and member reads (0xD086). The sum counts from the start of the
    // test and does not reset between steps.
    std::size_t Reads() const { return Sent(0xD082) + Sent(0xD086); }
    static QStringList Column(TZanStringGrid* grid, int col)
    {
        QStringList cells;
        // Row 0 holds the headings and is skipped. A cleared grid still keeps one blank row, which
        // is why an empty grid compares equal to a list with one empty string, not to an empty
        // list.
        for (int r = 1; r < grid->RowCount(); ++r)
            cells << grid->Cells(col, r);
        return cells;
    }

    TfrmTimer* editor = nullptr;
    QString dIndex;
};

TEST_F(TimerGroupManageBus, RangesAreCheckedBeforeAnythingIsSent)
{
    TfrmGroupManage* w = OpenOverview(1, TfrmGroupManage::NoGroup);
    ASSERT_NE(w, nullptr);
    // Opened without a group: both grids empty, nothing asked.
    EXPECT_EQ(Column(w->strgrdGroup, 1), QStringList{""});
    EXPECT_EQ(Column(w->strgrdMember, 1), QStringList{""});
    EXPECT_EQ(Reads(), 0u);

    // A case is refused in one of two ways: by a message after the click, or by the field emptying
    // itself. FromEmptied picks which of the two is checked, and Message is unused when it is set.
    struct TCase {
        QString From, To, Message;
        bool FromEmptied = false;
    };
    // 5 to 25 is 25 - 5 + 1 = 21 groups, one more than the twenty accepted below. 9 to 8 runs
    // backwards. 3001 and 4x do not survive as field text.
    const std::vector<TCase> refused{
        {"5", "25", GetLanguageText("frmGroupManage", "05244")},
        {"9", "8", GetLanguageText("frmGroupManage", "05243")},
        {"3001", "3001", {}, true},
        {"4x", "9", {}, true},
    };
    for (const TCase& c : refused) {
        SCOPED_TRACE((c.From + "-" + c.To).toStdString());
        // Messages pile up across cases, and the check below compares the whole list, so each case
        // starts with an empty one.
        TestMessages().Clear();
        Range(w, c.From, c.To);
        EXPECT_EQ(Reads(), 0u);
        EXPECT_EQ(Column(w->strgrdGroup, 1), QStringList{""});
        if (c.FromEmptied)
            EXPECT_TRUE(w->editFrmGroup->text().isEmpty());
        else
            EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
    }

    // 5 to 24 is twenty groups: every remark read once, then the first group's members.
    GiveSimMembers(5, TfrmGroupManage::Members);
    TestMessages().Clear();
    Range(w, "5", "24");
    QStringList numbers;
    for (int g = 5; g <= 24; ++g)
        numbers << QString::number(g);
    EXPECT_EQ(Column(w->strgrdGroup, 1), numbers);
    EXPECT_EQ(Sent(0xD082), 20u);
    // Members are read for group 5 alone although twenty groups are listed, so the click costs 20
    // + 26 = 46 reads and not 26 for each group.
    EXPECT_EQ(Sent(0xD086), std::size_t(TfrmGroupManage::Members));
    EXPECT_EQ(Column(w->strgrdMember, 1).size(), TfrmGroupManage::Members);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    delete w;
}

TEST_F(TimerGroupManageBus, MembersAreReadOnlyWhereTheTablesLackThem)
{
    GiveSimMembers(1, TfrmGroupManage::Members);
    TfrmGroupManage* w = OpenOverview(0, 1);
    ASSERT_NE(w, nullptr);
    // Opened with group 1: its remark and its 26 members read and shown.
    EXPECT_EQ(Column(w->strgrdGroup, 2), QStringList{"Hall lights"});
    ASSERT_EQ(Column(w->strgrdMember, 1).size(), TfrmGroupManage::Members);
    EXPECT_EQ(Column(w->strgrdMember, 1).first(), "1");
    EXPECT_EQ(Column(w->strgrdMember, 1).last(), "26");
    // Cells takes column, then row. Row 4 is member index 3, since row 1 shows index 0, so the
    // device is 50 + 3 = 53 and the level in column 6 is 3.
    EXPECT_EQ(w->strgrdMember->Cells(3, 4), "53");
    EXPECT_EQ(w->strgrdMember->Cells(6, 4), "3");

    // All in the tables: shown again without a request. Member 3 missing: exactly that one asked.
    const std::size_t before = bus.Requests.size();
    Range(w, "1", "1");
    // Compares the count of every request, not just the two read commands, so a repeated listing
    // may not cause other traffic either.
    EXPECT_EQ(bus.Requests.size(), before);
    // GroupMemberIndex counts from 0 in the table and on the bus, while the grid's first column
    // counts from 1. The row removed here is the one displayed as 4.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpGroupMember where DIndex=? and GroupName=1 and GroupMemberIndex=3"),
                        {DIndexParam(dIndex)}));
    Range(w, "1", "1");
    ASSERT_EQ(bus.PayloadsOf(0xD086).size(), std::size_t(TfrmGroupManage::Members) + 1);
    // The payload is group high byte, group low byte, member index. The total of 27 above is the
    // 26 reads of the opening plus this one.
    EXPECT_EQ(bus.PayloadsOf(0xD086).back(), BytesOf({0, 1, 3}));
    EXPECT_EQ(Column(w->strgrdMember, 1).size(), TfrmGroupManage::Members);

    // The target editor's links: a member changed in the table shows at once and is remembered for closing.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpGroupMember set DeviceID=99 where DIndex=? and GroupName=1 and "
                                       "GroupMemberIndex=0"),
                        {DIndexParam(dIndex)}));
    IGroupManageLink* link = FindFormAs<IGroupManageLink>(GroupManageFormName);
    // The target editor reaches the overview through its form name and this interface, without the
    // concrete type. The lookup must give the window under test, or the two calls below would act
    // on another one.
    ASSERT_EQ(link, w);
    link->SetMembersChanged();
    // Refreshing redraws from the working table; marking the change is a separate call. Both are
    // needed, one for the grid now and one for what happens on closing.
    link->RefreshGroupManage();
    EXPECT_EQ(w->strgrdMember->Cells(3, 1), "99");
    EXPECT_TRUE(w->IsMembersChanged);
    EXPECT_EQ(w->TargetGridRows(TTargetCallerGrid::GroupMembers).size(), TfrmGroupManage::Members + 1);

    // Members 3 and 5 missing and the timer silent: the reading stops at member 3 and the member grid stays empty.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpGroupMember where DIndex=? and GroupName=1 and "
                                       "GroupMemberIndex in (3, 5)"),
                        {DIndexParam(dIndex)}));
    bus.FindDevice(Sub, Newer)->Silent = true;
    // Saved so that the requests of the failed listing can be cut off the end of the complete
    // list, leaving out the 27 earlier reads.
    const std::size_t memberReads = Sent(0xD086);
    TestMessages().Clear();
    Range(w, "1", "1");
    const std::vector<QByteArray> asked = bus.PayloadsOf(0xD086);
    // Four equal payloads are the first try and three repeats. Member 5 is missing too, but is not
    // asked for once member 3 has failed.
    EXPECT_EQ(std::vector<QByteArray>(asked.begin() + std::ptrdiff_t(memberReads), asked.end()),
              std::vector<QByteArray>(4, BytesOf({0, 1, 3})))
        << "member 3, every try, and nothing after it";
    // The other 24 members are still in the table, yet none is listed: a partly read group shows
    // as empty. The four tries together give one message, and the group grid must be usable again
    // afterwards.
    EXPECT_EQ(Column(w->strgrdMember, 1), QStringList{""});
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(w->strgrdGroup->isEnabled());
    delete w;
}

TEST_F(TimerGroupManageBus, AFailedRemarkReadEndsTheListingWithNoMembers)
{
    TfrmGroupManage* w = OpenOverview(0, TfrmGroupManage::NoGroup);
    ASSERT_NE(w, nullptr);
    // IsHadUpdateRemark = 1 marks a remark as already read, so groups 5 to 7 are served from the
    // table and the first request is for group 8.
    for (int g = 5; g <= 7; ++g)
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroup (DIndex, GroupName, Remark, IsHadUpdateRemark) "
                                           "values (?, ?, ?, 1)"),
                            {DIndexParam(dIndex), g, QStringLiteral("Kept %1").arg(g)}));
    bus.FindDevice(Sub, Newer)->Silent = true;
    TestMessages().Clear();
    Range(w, "5", "9");
    // The grid has a row for each of the five groups from the start. Number 8 is filled in before
    // its remark is asked for, so it stays without a remark, and the row meant for 9 stays blank.
    EXPECT_EQ(Column(w->strgrdGroup, 1), (QStringList{"5", "6", "7", "8", ""}));
    EXPECT_EQ(Column(w->strgrdGroup, 2), (QStringList{"Kept 5", "Kept 6", "Kept 7", "", ""}));
    EXPECT_EQ(Column(w->strgrdMember, 1), QStringList{""});
    EXPECT_EQ(Sent(0xD086), 0u);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(w->bitbtnEnter->isEnabled());
    delete w;
}

TEST_F(TimerGroupManageBus, ASingleGroupRowIsAddedOnceAndNotRead)
{
    GiveSimMembers(1, TfrmGroupManage::Members);
    TfrmGroupManage* w = OpenOverview(1, 1);
    ASSERT_NE(w, nullptr);
    const std::size_t before = bus.Requests.size();
    TestMessages().Clear();
    // Group 1 is already listed from the opening, so adding it again must give the message and no
    // second row.
    Retype(w->editGroup, "1");
    QTest::mouseClick(w->bitbtnAddOne, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("2006-09-09", "00001")});
    Retype(w->editGroup, "7");
    QTest::mouseClick(w->bitbtnAddOne, Qt::LeftButton);
    EXPECT_EQ(Column(w->strgrdGroup, 1), (QStringList{"1", "7"}));
    // The new row has an empty remark because adding it does not ask the timer. The request count
    // at the end covers the duplicate, the new row and the rejected text together.
    EXPECT_EQ(Column(w->strgrdGroup, 2), (QStringList{"Hall lights", ""}));
    // A text that is no group number empties the field as it is typed.
    Retype(w->editGroup, "30x");
    EXPECT_TRUE(w->editGroup->text().isEmpty());
    EXPECT_EQ(bus.Requests.size(), before);
    delete w;
}

TEST_F(TimerGroupManageBus, ARemarkWithAQuoteIsWrittenStoredAndShownInBothLanguages)
{
    GiveSimMembers(1, TfrmGroupManage::Members);
    QString before = QStringLiteral("Hall lights");
    // Both passes use the same simulated timer, so the second one must open with the remark the
    // first one wrote. That is what `before` carries over.
    for (quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmGroupManage* w = OpenOverview(language, 1);
        ASSERT_NE(w, nullptr);
        const QString remark = language == 0 ? QStringLiteral("大厅's 灯") : QStringLiteral("Joe's hall");
        // Triggering the action blocks until the dialog closes, so the second function does its
        // work while the first is still running. The returned flag tells whether the dialog
        // appeared at all.
        const bool shown = ThroughModalDialog<TfrmEditGroupRemark>(
            [w] { w->pomnuitemEditGroupRemark->trigger(); },
            [&](TfrmEditGroupRemark& dialog) {
                EXPECT_EQ(dialog.lblGroupValue->text(), "1");
                EXPECT_EQ(dialog.editRemark->text(), before);
                Retype(dialog.editRemark, remark);
                QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
                // The button going grey is the sign of a successful write; after a refused one it
                // stays enabled.
                EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
            });
        ASSERT_TRUE(shown);
        // Compares just the leading bytes, as many as the remark encodes to, so whatever the timer
        // keeps after the text does not matter.
        EXPECT_EQ(Kept(bus.FindDevice(Sub, Newer), SimTimerKey(SimTimerGroupRemark, {0, 1})).left(
                      TextToBusBytes(remark).size()),
                  TextToBusBytes(remark));
        QSqlQuery row(PublicConnection);
        // The remark is bound as a parameter or escaped on its way into the table, otherwise its
        // apostrophe would end the SQL text. The flag in the condition also requires the row to
        // count as read.
        ASSERT_TRUE(RunStatement(row, QStringLiteral("select Remark from tmpGroup where DIndex=? and GroupName=1 and "
                                                     "IsHadUpdateRemark=1"),
                                 {DIndexParam(dIndex)}));
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), remark);
        EXPECT_EQ(w->strgrdGroup->Cells(2, 1), remark);
        EXPECT_TRUE(w->IsRemarkChanged);
        delete w;
        // The next pass opens a new editor in the other language, so the windows of this one must
        // go first. The overview is deleted before the main window and the remaining forms.
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
        before = remark;
    }
}

TEST_F(TimerGroupManageBus, ARemarkIsCutToTwentyBytesAndAFailedWriteKeepsTheTable)
{
    TfrmGroupManage* w = OpenOverview(1, TfrmGroupManage::NoGroup);
    ASSERT_NE(w, nullptr);
    auto* dialog = new TfrmEditGroupRemark(w);
    ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(0, "TM", Sub, Newer, "12", "old", dIndex));
    Retype(dialog->editRemark, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    // Of the 26 letters the first 20 stay, a to t; with one byte per letter the byte limit and the
    // letter count agree here.
    EXPECT_EQ(dialog->editRemark->text(), "abcdefghijklmnopqrst");
    bus.FindDevice(Sub, Newer)->RefuseWrites = true;
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    // Group 12 had no row before, so a refused write must not create one. The table would
    // otherwise show a remark the timer does not hold.
    EXPECT_FALSE(IsExsitData(QStringLiteral("select DIndex from tmpGroup where DIndex=? and GroupName=12"),
                             {DIndexParam(dIndex)}));
    dialog->close();
    EXPECT_FALSE(w->IsRemarkChanged);
    // The project database way writes nothing.
    auto* databaseWay = new TfrmEditGroupRemark(w);
    ASSERT_TRUE(databaseWay->ReceiveValueFrmSrcForm(1, "TM", Sub, Newer, "12", "old", dIndex));
    EXPECT_FALSE(databaseWay->bitbtnModifyDevice->isEnabled());
    delete w;
}

TEST_F(TimerGroupManageBus, FromTheModeTreeAMemberIsEditedInTheTargetEditorAndShownAgain)
{
    editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    TTimerChannelNewPage* page = editor->tabsheetChannelNew;
    editor->pageTimer->setCurrentWidget(page);
    page->cboChannelInNew->setCurrentIndex(0);
    // Qt sends activated for a user's choice, not for setCurrentIndex, so the test emits it by
    // hand. The same goes for the day type below and for itemClicked on the tree.
    emit page->cboChannelInNew->activated(0);
    page->cboDayTypeInNew->setCurrentIndex(0);
    emit page->cboDayTypeInNew->activated(0);
    QTreeWidget* tree = page->trvChannelInInNew;
    QTreeWidgetItem* groups = tree->topLevelItem(0)->child(2)->child(0);
    // The outer item is expanded before the inner one, and the slot is fetched after both, so it
    // is taken from the tree as it stands once expanded.
    tree->expandItem(tree->topLevelItem(0)->child(2));
    tree->expandItem(groups);
    tree->setCurrentItem(groups->child(0));   // the slot of group 2
    emit tree->itemClicked(groups->child(0), 0);
    ASSERT_EQ(page->CurGroupNo, 2);

    // Set inside the nested dialog and checked at the end, because a failing ASSERT in a lambda
    // leaves that lambda alone and the test itself runs on.
    bool saved = false;
    const bool shown = ThroughModalDialog<TfrmGroupManage>(
        [page] { page->pomnuitemGroupManage->trigger(); },
        [&](TfrmGroupManage& overview) {
            ASSERT_EQ(overview.strgrdGroup->Cells(1, 1), "2");
            ASSERT_EQ(overview.strgrdMember->Cells(1, 1), "1");
            overview.strgrdMember->SetRow(1);
            // Must be registered before the action below is triggered: that call does not return
            // until the target editor has closed.
            WhenTargetEditorShows([&](TfrmEditGroupMember& targets) {
                targets.HideParamWidgets();
                const QStringList cells{"1", "61", GetGroupMemberTypeNoteFrmGroupMemberType(0), "1", "2", "N/A"};
                // The cells fill columns 2 to 7 of row 1: subnet, device, kind, two parameters and
                // run time.
                for (int i = 0; i < cells.size(); ++i)
                    targets.strgrdMember->SetCells(2 + i, 1, cells[i]);
                // Setting cells from code does not stand in for a user's edit, so the row is
                // marked by hand. Index 0 belongs to grid row 1, and the save button is then
                // brought up to date so that the click takes effect.
                targets.MutableState().RowModified[0] = 1;
                targets.UpdateSaveButton();
                targets.bitbtnModifyDevice->click();
                saved = !targets.bitbtnModifyDevice->isEnabled();
                targets.close();
            });
            overview.pomnuitemEditGroupMember->trigger();
            EXPECT_EQ(overview.strgrdMember->Cells(3, 1), "61");
            EXPECT_TRUE(overview.IsMembersChanged);
        });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(saved);
    // Five bytes are compared: kind, subnet, device and both parameters. The run time after them
    // is left out here and has its own test.
    EXPECT_EQ(Kept(bus.FindDevice(Sub, Newer), SimTimerKey(SimTimerGroupMember, {0, 2, 0})).left(5),
              BytesOf({0, Sub, 61, 1, 2}));
    // Closed with members changed: the slot is chosen again and its members listed from the tables.
    EXPECT_EQ(tree->currentItem(), groups->child(0));
    EXPECT_GT(page->lsvDtlInNew->topLevelItemCount(), 0);
}

// A scene and a sequence show no run time, but the timer holds one for them (3600 s and 125 s): editing their
// address in the target editor writes the run times back as the timer holds them, not as 0.
TEST_F(TimerGroupManageBus, AnEditedSceneAndSequenceKeepTheRunTimesTheTimerHolds)
{
    GiveSimMembers(1, TfrmGroupManage::Members);
    TSimDevice* timer = bus.FindDevice(Sub, Newer);
    // These replace two of the 26 members given above. 0x0E10 is 3600 and 0x007D is 125, high byte
    // first.
    timer->Memory[SimTimerKey(SimTimerGroupMember, {0, 1, 0})] = BytesOf({0, Sub, 61, 1, 2, 0x0E, 0x10});
    timer->Memory[SimTimerKey(SimTimerGroupMember, {0, 1, 1})] = BytesOf({1, Sub, 62, 3, 4, 0x00, 0x7D});
    TfrmGroupManage* w = OpenOverview(1, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->strgrdMember->Cells(3, 2), "62");
    w->strgrdMember->SetRow(1);
    // The returned flag is filled in while the editor is open, so it can be read only after the
    // trigger below has returned.
    const auto saved = WhenTargetEditorShowsRetypeDevices({"71", "72"});
    w->pomnuitemEditGroupMember->trigger();
    EXPECT_TRUE(*saved);
    const auto writes = bus.PayloadsOf(0xD084);
    // Two writes for two edited rows; the 24 untouched members are not sent again.
    ASSERT_EQ(writes.size(), 2u);
    // Group, member, address, parameters, run time in seconds, kind.
    EXPECT_EQ(writes[0], BytesOf({0, 1, 0, Sub, 71, 1, 2, 0x0E, 0x10, 0}));
    EXPECT_EQ(writes[1], BytesOf({0, 1, 1, Sub, 72, 3, 4, 0x00, 0x7D, 1}));
    EXPECT_EQ(Kept(timer, SimTimerKey(SimTimerGroupMember, {0, 1, 1})), BytesOf({1, Sub, 72, 3, 4, 0x00, 0x7D}));
    // The table splits the seconds into minutes and seconds: 3600 gives 60 and 0, 125 gives 2 and
    // 5.
    for (const auto& [member, minutes, seconds] : {std::tuple(0, 60, 0), std::tuple(1, 2, 5)})
        EXPECT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpGroupMember where DIndex=? and GroupName=1 and "
                                               "GroupMemberIndex=? and RunTimeMinute=? and RunTimeSecond=?"),
                                {DIndexParam(dIndex), member, minutes, seconds}))
            << "member " << member;
    delete w;
}

TEST_F(TimerGroupManageBus, TheDatabaseWayServesNothing)
{
    // The last argument selects the database way. Group 1 is passed as well, so the empty grid and
    // the missing reads come from the way and not from a missing group.
    TfrmGroupManage* w = OpenOverview(0, 1, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Reads(), 0u);
    EXPECT_FALSE(w->bitbtnEnter->isEnabled());
    EXPECT_EQ(Column(w->strgrdGroup, 1), QStringList{""});
    delete w;
}

TEST_F(TimerGroupManageBus, ClosingAfterARemarkChangeFillsTheModeTreesGroupLinesAgain)
{
    editor = Open(0, Newer);
    ASSERT_NE(editor, nullptr);
    TTimerChannelNewPage* page = editor->tabsheetChannelNew;
    editor->pageTimer->setCurrentWidget(page);
    page->cboChannelInNew->setCurrentIndex(0);
    emit page->cboChannelInNew->activated(0);
    page->cboDayTypeInNew->setCurrentIndex(0);
    emit page->cboDayTypeInNew->activated(0);
    QTreeWidgetItem* root = page->trvChannelInInNew->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    // This item is kept and used again after the refresh, so the check at the end also relies on
    // the group lines being refilled under the same parent.
    QTreeWidgetItem* groups = root->child(0)->child(0);
    page->trvChannelInInNew->expandItem(root->child(0));
    page->trvChannelInInNew->expandItem(groups);
    ASSERT_TRUE(groups->child(0)->text(0).contains("Hall lights"));

    // A remark changed by another way while the overview is open: the tree takes it when the overview closes.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpGroup set Remark='Stairs' where DIndex=? and GroupName=1"),
                        {DIndexParam(page->CurDIndex)}));
    // Stands in for an overview that closes with a changed remark and unchanged members. The
    // changes are reported first and applied by the second call, so the order matters.
    page->GroupManageClosed(false, true);
    page->ApplyGroupManageChanges();
    EXPECT_TRUE(groups->child(0)->text(0).contains("Stairs")) << groups->child(0)->text(0).toStdString();
}

// Needs the language texts but no simulated bus, since the function under test turns plain values
// into strings.
class TimerMemberTexts : public TLanguageTest { };

TEST_F(TimerMemberTexts, KindsShowTheirOwnColumns)
{
    struct TCase {
        quint8 Kind;
        QString First, Second, Run;
    };
    // With the same input, kind 4 shows both values and the run time. Kind 5 replaces the first
    // value with a word and has no run time, kind 6 replaces it and keeps the run time, and kind 7
    // keeps both values without a run time.
    const std::vector<TCase> cases{
        {4, "7", "9", "2:30"},
        {5, GetLanguageText("public", "99919"), "9", "N/A"},
        {6, GetLanguageText("public", "99920"), "9", "2:30"},
        {7, "7", "9", "N/A"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        const QStringList texts = NewerTimerMemberTexts(
            {.Index = 2, .SubNetID = "1", .DeviceID = "8", .Kind = c.Kind, .First = 7, .Second = 9, .Minutes = 2,
             .Seconds = 30});
        // Index 2 appears as 3, as the list counts from 1. Text 3 lies between the two checked
        // ranges and is not compared.
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"3", "1", "8"}));
        EXPECT_EQ(texts.mid(4), (QStringList{c.First, c.Second, c.Run}));
    }
}

} // namespace

} // namespace test_TimerGroupManageBus
