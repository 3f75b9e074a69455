// The older timers' groups window against the simulated 101 and 100 over UDP on loopback: opened from the older
// channel page, groups added, renumbered and deleted, members added, edited in the target editor and deleted,
// each checked on the timer and in the working rows and read back after the refresh; the member capacity, the
// type-108 remark button, refusals that change no row, the database way, and what closing leaves behind.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/TargetEditorShows.h"

#include "devices/timer/dialogs/unitAddNewGroup.h"
#include "devices/timer/dialogs/unitAddNewGroupMember.h"
#include "devices/timer/dialogs/unitAlterGroupName.h"
#include "devices/timer/dialogs/unitEditGroupRemark.h"
#include "devices/timer/dialogs/unitSetGroup.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QSqlQuery>

namespace test_TimerSetGroupBus {

namespace {

using namespace timer_bus;

constexpr quint8 OtherSub = 3;
constexpr quint8 Timer100 = 1;
constexpr quint8 Timer108 = 2;

class TimerSetGroupBus : public TTimerEditorBusTest {
protected:
    void SetUp() override
    {
        TTimerEditorBusTest::SetUp();
        PresetSimTimer(bus.AddDevice(OtherSub, Timer100, 100, "Yard timer", QByteArray::fromHex("5A56000000030001")));
        PresetSimTimer(bus.AddDevice(OtherSub, Timer108, 108, "Gate timer", QByteArray::fromHex("5A56000000030002")));
    }
    // The editor of the 101 with the 100 and 108 listed beside it.
    bool OpenEditor(quint8 language)
    {
        ShowMainWindow(language, {{Sub, Older, 101}, {OtherSub, Timer100, 100}, {OtherSub, Timer108, 108}});
        if (HasFatalFailure())
            return false;
        editor = DoubleClick<TfrmTimer>(Sub, Older, TimerEditorFormName);
        return editor != nullptr;
    }
    static QString ModelOf(quint8 sub, quint8 device)
    {
        QSqlQuery row(PublicConnection);
        RunStatement(row, QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"), {sub, device});
        return row.next() ? row.value(0).toString() : QString();
    }
    static QString DIndexOf(quint8 sub, quint8 device)
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(sub), QString::number(device), ModelOf(sub, device), dIndex);
        return dIndex;
    }
    // The window for a timer as its opener builds it (not shown).
    TfrmSetGroup* OpenWindow(quint8 sub, quint8 device, quint16 type, quint8 way = 0)
    {
        auto* w = new TfrmSetGroup(editor);
        w->ReceiveValueFrmSrcForm(way, ModelOf(sub, device), sub, device, type, QString());
        return w;
    }
    static QStringList Column(TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid->RowCount(); ++r)
            cells << grid->Cells(col, r);
        return cells;
    }
    static void SelectGroup(TfrmSetGroup* w, const QString& group)
    {
        const int row = int(Column(w->strgrdGroup, 1).indexOf(group)) + 1;
        ASSERT_GE(row, 1) << group.toStdString();
        w->strgrdGroup->SetRow(row);
    }
    // The working member rows of a timer's group: "index|kind|sub|device|first|second".
    static QStringList MemberRows(const QString& dIndex, int group)
    {
        QStringList rows;
        QSqlQuery q(PublicConnection);
        RunStatement(q, QStringLiteral("select GroupMemberIndex, ObjType, SubNetID, DeviceID, FirstParameter, "
                                       "SecondParameter from tmpGroupMember where DIndex=? and GroupName=? order by "
                                       "GroupMemberIndex"),
                     {DIndexParam(dIndex), group});
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(q.value(0).toString(), q.value(1).toString(),
                                                           q.value(2).toString(), q.value(3).toString(),
                                                           q.value(4).toString(), q.value(5).toString());
        return rows;
    }
    int SimMembers(quint8 sub, quint8 device, quint16 group)
    {
        int count = 0;
        while (bus.FindDevice(sub, device)->Memory.count(
            SimTimerKey(SimTimerGroupMember, {quint8(group >> 8), quint8(group), quint8(count)})))
            ++count;
        return count;
    }
    bool SimHasGroup(quint8 sub, quint8 device, quint16 group)
    {
        return bus.FindDevice(sub, device)->Memory.count(
                   SimTimerKey(SimTimerGroupRemark, {quint8(group >> 8), quint8(group)})) != 0;
    }
    void AddMembers(TfrmSetGroup* w, const QString& count, QString* remaining = nullptr)
    {
        ASSERT_TRUE(ThroughModalDialog<TfrmAddNewGroupMember>(w->btnAddNewMember, [&](TfrmAddNewGroupMember& d) {
            if (remaining)
                *remaining = d.lblRemainCountValue->text();
            Retype(d.editAddCount, count);
            QTest::mouseClick(d.bitbtnAddNew, Qt::LeftButton);
        }));
    }

    TfrmTimer* editor = nullptr;
};

TEST_F(TimerSetGroupBus, GroupsAndMembersOfA101FromTheChannelPageReadBackAfterTheRefresh)
{
    ASSERT_TRUE(OpenEditor(0));
    TTimerChannelPage* page = editor->tabsheetChannel;
    editor->pageTimer->setCurrentWidget(page);
    page->cboChannelsInChannels->setCurrentIndex(0);
    emit page->cboChannelsInChannels->activated(0);
    const QString dIndex = DIndexOf(Sub, Older);
    ASSERT_FALSE(dIndex.isEmpty());

    const bool shown = ThroughModalDialog<TfrmSetGroup>(page->btnEditGroup, [&](TfrmSetGroup& w) {
        // The timer's own group with its dimmer channel, each value with its unit.
        EXPECT_EQ(Column(w.strgrdGroup, 1), QStringList{"1"});
        EXPECT_EQ(w.lblCountGroupValue->text(), "1");
        EXPECT_EQ(w.lblCurGroupNameValue->text(), "1");
        EXPECT_EQ(w.strgrdMember->Cells(3, 1), "50");
        EXPECT_EQ(w.strgrdMember->Cells(4, 1), GetGroupMemberTypeNoteFrmGroupMemberType(1));
        EXPECT_EQ(w.strgrdMember->Cells(5, 1), "1(" + GetLanguageText("public", "99840") + ")");
        EXPECT_EQ(w.strgrdMember->Cells(7, 1), "N/A");

        // A new group, listed in number order.
        ASSERT_TRUE(ThroughModalDialog<TfrmAddNewGroup>(w.btnAddNewGroup, [&](TfrmAddNewGroup& d) {
            Retype(d.editGroupName, "300");
            QTest::mouseClick(d.bitbtnAddNewGroupName, Qt::LeftButton);
        }));
        EXPECT_EQ(Column(w.strgrdGroup, 1), (QStringList{"1", "300"}));
        SelectGroup(&w, "300");
        EXPECT_EQ(w.lblCountMemberValue->text(), "0");

        // Its remark, written through the remark dialog, shows in the group's row.
        ASSERT_TRUE(ThroughModalDialog<TfrmEditGroupRemark>(w.btnEditGroupRemark, [&](TfrmEditGroupRemark& d) {
            Retype(d.editRemark, "Porch");
            QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
        }));
        EXPECT_EQ(w.strgrdGroup->Cells(2, 2), "Porch");

        // Three members: indexes 1-3, kind 0 at 0/0 with parameters 1 and 0, as the timer appends them.
        QString remaining;
        AddMembers(&w, "3", &remaining);
        EXPECT_EQ(remaining, "25");
        EXPECT_EQ(MemberRows(dIndex, 300), (QStringList{"1|0|0|0|1|0", "2|0|0|0|1|0", "3|0|0|0|1|0"}));
        EXPECT_EQ(Column(w.strgrdMember, 1), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(SimMembers(Sub, Older, 300), 3);

        // Member 1 edited in the target editor: scene 5 of zone 2 of 1/61 (the 101 packs the zone with the kind).
        w.strgrdMember->SetRow(1);
        bool saved = false;
        WhenTargetEditorShows([&](TfrmEditGroupMember& targets) {
            targets.HideParamWidgets();
            const QStringList cells{"1", "61", GetGroupMemberTypeNoteFrmGroupMemberType(0), "2", "5", "N/A"};
            for (int i = 0; i < cells.size(); ++i)
                targets.strgrdMember->SetCells(2 + i, 1, cells[i]);
            targets.MutableState().RowModified[0] = 1;
            targets.UpdateSaveButton();
            targets.bitbtnModifyDevice->click();
            saved = !targets.bitbtnModifyDevice->isEnabled();
            targets.close();
        });
        QTest::mouseClick(w.btnEditMember, Qt::LeftButton);
        EXPECT_TRUE(saved);
        EXPECT_EQ(Kept(bus.FindDevice(Sub, Older), SimTimerKey(SimTimerGroupMember, {1, 44, 0})).left(5),
                  BytesOf({0, 1, 61, 2, 5}));

        // Renumbered: the grid, the current group and the member rows follow.
        ASSERT_TRUE(ThroughModalDialog<TfrmAlterGroupName>(w.btnEditGroupName, [&](TfrmAlterGroupName& d) {
            EXPECT_EQ(d.lblOldGroupValue->text(), "300");
            Retype(d.editNewGroup, "301");
            QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
        }));
        EXPECT_EQ(Column(w.strgrdGroup, 1), (QStringList{"1", "301"}));
        EXPECT_EQ(w.lblCurGroupNameValue->text(), "301");
        EXPECT_EQ(MemberRows(dIndex, 301).size(), 3);

        // Member 2 deleted: 7 bytes, the kind in the first parameter's two high bits.
        w.strgrdMember->SetRow(2);
        TestMessages().Clear();
        TestMessages().Answers = {true};
        QTest::mouseClick(w.btnDeleteMember, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0xD01C), std::vector<QByteArray>{BytesOf({1, 45, 1, 0, 0, 1, 0})});
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetGroup", "00022")});
        EXPECT_EQ(Column(w.strgrdMember, 1), (QStringList{"1", "3"}));
        EXPECT_EQ(SimMembers(Sub, Older, 301), 2);

        // The refresh drops the rows and reads everything from the timer again.
        const std::size_t countReads = Sent(0xD060);
        w.mnuitemReflesh->trigger();
        EXPECT_EQ(Sent(0xD060), countReads + 1);
        EXPECT_EQ(Column(w.strgrdGroup, 1), (QStringList{"1", "301"}));
        SelectGroup(&w, "301");
        EXPECT_EQ(w.lblCountMemberValue->text(), "2");
        EXPECT_EQ(w.strgrdMember->Cells(3, 1), "61");

        // The group deleted, members and all.
        TestMessages().Answers = {true};
        QTest::mouseClick(w.btnDeleteGroup, Qt::LeftButton);
        EXPECT_FALSE(SimHasGroup(Sub, Older, 301));
        EXPECT_EQ(Column(w.strgrdGroup, 1), QStringList{"1"});
        EXPECT_TRUE(MemberRows(dIndex, 301).isEmpty());
    });
    ASSERT_TRUE(shown);
    // Closed: this timer's groups are read from the timer next time.
    EXPECT_FALSE(IsExsitData(QStringLiteral("select DIndex from tmpGroup where DIndex=?"), {DIndexParam(dIndex)}));
    EXPECT_FALSE(IsExsitData(QStringLiteral("select DIndex from tmpDevice where DIndex=? and IsHadUpdatedCountGroup=1"),
                             {DIndexParam(dIndex)}));
}

TEST_F(TimerSetGroupBus, A100GroupTakesFourteenMembersAndDeletesWithTheRunTime)
{
    ASSERT_TRUE(OpenEditor(1));
    // Group 5 of the 100 with ten members; the second a single channel running 1:30.
    TSimDevice* timer = bus.FindDevice(OtherSub, Timer100);
    timer->Memory[SimTimerKey(SimTimerGroupRemark, {0, 5})] = QByteArray(20, ' ');
    for (int i = 0; i < 10; ++i)
        timer->Memory[SimTimerKey(SimTimerGroupMember, {0, 5, quint8(i)})] =
            i == 1 ? BytesOf({4, 1, 40, 3, 80, 0, 90}) : BytesOf({1, 1, quint8(50 + i), 1, 100, 0, 0});
    TfrmSetGroup* w = OpenWindow(OtherSub, Timer100, 100);
    SelectGroup(w, "5");
    EXPECT_EQ(w->lblCountMemberValue->text(), "10");
    EXPECT_EQ(w->strgrdMember->Cells(7, 2), "1:30(" + GetLanguageText("frmQueControl", "00646") + ")");
    EXPECT_TRUE(w->btnEditGroupRemark->isEnabled());

    // Five is one too many: the number check answers and nothing is sent.
    QString remaining;
    TestMessages().Clear();
    AddMembers(w, "5", &remaining);
    EXPECT_EQ(remaining, "4");
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(Sent(0xD008), 0u);
    AddMembers(w, "4");
    EXPECT_EQ(Sent(0xD008), 4u);
    EXPECT_EQ(w->lblCountMemberValue->text(), "14");
    TestMessages().Clear();
    AddMembers(w, "1", &remaining);
    EXPECT_EQ(remaining, "0");
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAddNewGroupMember", "00008")});
    EXPECT_EQ(Sent(0xD008), 4u);

    // The single channel deleted: 10 bytes with its run time in seconds and its kind last.
    w->strgrdMember->SetRow(2);
    TestMessages().Answers = {true};
    QTest::mouseClick(w->btnDeleteMember, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xD01C), std::vector<QByteArray>{BytesOf({0, 5, 1, 1, 40, 3, 80, 0, 90, 4})});
    EXPECT_EQ(SimMembers(OtherSub, Timer100, 5), 13);
    delete w;
}

// The 100's scene and sequence show no run time, but the timer holds 3600 s and 125 s for them: editing their
// addresses in the target editor sends the old and the new record with those run times, not with 0.
TEST_F(TimerSetGroupBus, A100SceneAndSequenceKeepTheRunTimesTheTimerHolds)
{
    ASSERT_TRUE(OpenEditor(1));
    TSimDevice* timer = bus.FindDevice(OtherSub, Timer100);
    timer->Memory[SimTimerKey(SimTimerGroupRemark, {0, 5})] = QByteArray(20, ' ');
    timer->Memory[SimTimerKey(SimTimerGroupMember, {0, 5, 0})] = BytesOf({0, 1, 61, 1, 2, 0x0E, 0x10});
    timer->Memory[SimTimerKey(SimTimerGroupMember, {0, 5, 1})] = BytesOf({1, 1, 62, 3, 4, 0x00, 0x7D});
    TfrmSetGroup* w = OpenWindow(OtherSub, Timer100, 100);
    SelectGroup(w, "5");
    ASSERT_EQ(w->lblCountMemberValue->text(), "2");
    w->strgrdMember->SetRow(1);
    const auto saved = WhenTargetEditorShowsRetypeDevices({"71", "72"});
    QTest::mouseClick(w->btnEditMember, Qt::LeftButton);
    EXPECT_TRUE(*saved);
    // Group, member, then the old and the new member: address, parameters, run time in seconds, kind.
    EXPECT_EQ(bus.PayloadsOf(0xD01E),
              (std::vector<QByteArray>{BytesOf({0, 5, 0, 1, 61, 1, 2, 0x0E, 0x10, 0, 1, 71, 1, 2, 0x0E, 0x10, 0}),
                                       BytesOf({0, 5, 1, 1, 62, 3, 4, 0, 0x7D, 1, 1, 72, 3, 4, 0, 0x7D, 1})}));
    EXPECT_EQ(Kept(timer, SimTimerKey(SimTimerGroupMember, {0, 5, 1})), BytesOf({1, 1, 72, 3, 4, 0, 0x7D}));
    delete w;
}

TEST_F(TimerSetGroupBus, RefusalsChangeNoRowAndThe108KeepsItsRemarkButtonOff)
{
    ASSERT_TRUE(OpenEditor(1));
    const QString dIndex = DIndexOf(Sub, Older);
    TfrmSetGroup* w = OpenWindow(Sub, Older, 101);
    bus.FindDevice(Sub, Older)->RefuseWrites = true;
    TestMessages().Answers = {true, true};
    QTest::mouseClick(w->btnDeleteMember, Qt::LeftButton);
    QTest::mouseClick(w->btnDeleteGroup, Qt::LeftButton);
    EXPECT_EQ(Sent(0xD01C), 1u);
    EXPECT_EQ(Sent(0xF71E), 1u);
    EXPECT_EQ(MemberRows(dIndex, 1).size(), 1);
    EXPECT_EQ(Column(w->strgrdGroup, 1), QStringList{"1"});
    EXPECT_TRUE(w->btnDeleteGroup->isEnabled());
    delete w;

    // The 108: no remark button, whichever group is listed.
    TfrmSetGroup* gate = OpenWindow(OtherSub, Timer108, 108);
    EXPECT_TRUE(gate->btnAddNewGroup->isEnabled());
    EXPECT_FALSE(gate->btnEditGroupRemark->isEnabled());
    gate->mnuitemReflesh->trigger();
    SelectGroup(gate, "1");
    EXPECT_FALSE(gate->btnEditGroupRemark->isEnabled());
    delete gate;
}

TEST_F(TimerSetGroupBus, ClosingDropsOnlyThisTimersGroupsAndTheDatabaseWayLoadsNothing)
{
    ASSERT_TRUE(OpenEditor(0));
    TfrmSetGroup* yard = OpenWindow(OtherSub, Timer100, 100);
    TfrmSetGroup* garden = OpenWindow(Sub, Older, 101);
    const std::size_t countReads = Sent(0xD060);
    garden->reject();
    delete garden;
    const QString yardIndex = DIndexOf(OtherSub, Timer100);
    EXPECT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpGroup where DIndex=?"), {DIndexParam(yardIndex)}));
    // Opened again: the 101's groups come from the timer again, the 100's from the tables.
    TfrmSetGroup* again = OpenWindow(Sub, Older, 101);
    EXPECT_EQ(Sent(0xD060), countReads + 1);
    EXPECT_EQ(Column(again->strgrdGroup, 1), QStringList{"1"});
    delete again;
    delete yard;

    const std::size_t frames = bus.Requests.size();
    TfrmSetGroup* database = OpenWindow(Sub, Older, 101, 1);
    EXPECT_EQ(bus.Requests.size(), frames);
    EXPECT_EQ(Column(database->strgrdGroup, 1), QStringList{""});
    EXPECT_FALSE(database->btnAddNewGroup->isEnabled());
    delete database;
}

} // namespace

} // namespace test_TimerSetGroupBus
