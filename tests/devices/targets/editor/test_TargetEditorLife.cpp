// The editor's life: the close questions, the refusal to close while a save waits, the callers told after a
// save, and the logic caller's group controls against a fake logic window (each member kind's columns).

#include "tests/devices/targets/editor/TargetEditorTestSupport.h"

#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanLogicTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "ui/forms/zanFormRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_TargetEditorLife {

namespace {

// The scene editor and the timer's group management, recording what the editor told them.
class TFakeSceneEditor : public TFakeTargetCaller, public ISceneTargetsRefreshLink {
public:
    // No test hands this object to the editor. The form name given to the base is the only tie
    // between the two, so it has to be the scene editor's own name.
    TFakeSceneEditor() : TFakeTargetCaller(SceneEditorFormName) {}
    // Counted rather than flagged, so that a test can tell an editor told once from one told
    // twice.
    void ShowObjectsOfCurQue() override { ++Shown; }
    int Shown = 0;
};
class TFakeGroupManage : public TFakeTargetCaller, public IGroupManageLink {
public:
    TFakeGroupManage() : TFakeTargetCaller(GroupManageFormName) {}
    // Stays true once set, so only a check made before the first save can show that nothing was
    // told.
    void SetMembersChanged() override { Changed = true; }
    void RefreshGroupManage() override { ++Refreshed; }
    bool Changed = false;
    int Refreshed = 0;
};

// Each test registers its writer, opens the editor through one of the helpers, marks rows and then
// closes or saves. The marks go straight into the editor's state, so no cell has to be edited to
// make a row count as changed. The writers capture the fixture, which is why TearDown takes them
// away again.
class TargetEditorLifeTest : public TargetEditorTest {
protected:
    void TearDown() override
    {
        // Askers and writers are lambdas that may hold references to a test's locals, and those
        // are gone once the test body has returned. Both are dropped before the base TearDown
        // runs, so nothing done there can call them.
        SetYesNoCancelAsker({});
        ClearFamilyTargetWriters();
        TargetEditorTest::TearDown();
    }
    // The caller's rows and the device type are in place before Open. Each call adds a caller and
    // opens the editor again, so a test can go through several closings with unmarked rows at the
    // start of each.
    TfrmEditGroupMember& OpenPanelKey()
    {
        AddCaller("frmPanel")->Grids[TTargetCallerGrid::KeyTargets] = CallerRows(3);
        EnsureType(172, 2);
        return Open({.ModelText = "Panel", .SubNetID = 1, .DeviceID = 20, .DeviceType = 172, .KeyNo = 1});
    }
    // The fake logic window exists before Open. Opening does not read a group through it:
    // LoadingALogicGroup still finds ReadGroups empty after this call, so a test can fill Members
    // afterwards and then load.
    TfrmEditGroupMember& OpenLogic(quint16 group = 3)
    {
        EnsureType(1102, 51);
        logic = std::make_unique<TFakeLogicWindow>();
        return Open({.ModelText = "Logic", .SubNetID = 1, .DeviceID = 60, .GroupNo = group, .DeviceType = 1102});
    }
    void CountWrites(TTargetWriterId id, bool result = true)
    {
        // The result is captured by value because the writer runs long after this call has
        // returned. Both outcomes are counted, but only a successful one raises IsTargetSaved.
        RegisterTargetWriter(id, [this, result](TTargetSaveContext& ctx) {
            ++writes;
            if (result)
                ctx.State.IsTargetSaved = true;
            return result;
        });
    }
    // The user closes the window; true when it closed.
    bool UserCloses()
    {
        // A window that was never shown is not visible either and would pass for a closed one, so
        // it is shown first.
        editor->show();
        editor->close();
        return !editor->isVisible();
    }
    // Rows count from 1 and the marks from 0: row 2 sets entry 1. The entry must already exist, so
    // this comes after Open. The Save button is not refreshed; the tests here call its click
    // handler directly.
    void Mark(int row) { editor->MutableState().RowModified[size_t(row - 1)] = 1; }

    // Owned by the fixture and destroyed with it, so it is still there while TearDown runs.
    std::unique_ptr<TFakeLogicWindow> logic;
    int writes = 0;
};

TEST_F(TargetEditorLifeTest, ClosingAsksAboutChangedRows)
{
    CountWrites(TTargetWriterId::KeyFun);
    OpenPanelKey();
    EXPECT_TRUE(UserCloses()) << "nothing changed: no question";
    EXPECT_TRUE(TestMessages().Questions.isEmpty());

    OpenPanelKey();
    Mark(2);
    // The recording sink answers with a bool: false is No, true is Yes.
    TestMessages().Answers = {false};
    EXPECT_TRUE(UserCloses());
    // The whole list is compared, so this also proves that the question came exactly once.
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_EQ(writes, 0) << "No closes without saving";

    OpenPanelKey();
    Mark(2);
    TestMessages().Answers = {true};
    EXPECT_TRUE(UserCloses());
    // The counter runs over all three openings. It was 0 after the No, so 1 means that the Yes
    // saved once and not twice.
    EXPECT_EQ(writes, 1) << "Yes saves first";
}

TEST_F(TargetEditorLifeTest, TheLogicCallersCancelKeepsTheWindow)
{
    CountWrites(TTargetWriterId::LogicGroup, false);
    OpenLogic();
    Mark(4);
    // A No waits in the recording sink. If the question went there instead of to the three-way
    // asker, the window would close and the next check would fail.
    TestMessages().Answers = {false};
    QStringList asked;
    // The comma operator notes the text first and then yields Cancel as the answer.
    SetYesNoCancelAsker([&](QWidget*, const QString& text, const QString&) { return asked << text, TAnswer::Cancel; });
    EXPECT_FALSE(UserCloses());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(editor->isVisible());
    SetYesNoCancelAsker([&](QWidget*, const QString&, const QString&) { return TAnswer::No; });
    EXPECT_TRUE(UserCloses());
    EXPECT_EQ(writes, 0);
}

TEST_F(TargetEditorLifeTest, AWaitingSaveKeepsTheWindowOpen)
{
    // Starts as true, so the test also fails if the writer never runs.
    bool closedDuringSave = true;
    RegisterTargetWriter(TTargetWriterId::KeyFun, [&](TTargetSaveContext&) {
        // The user closes the window while the request waits: the writer still uses the window.
        editor->close();
        closedDuringSave = !editor->isVisible();
        return true;
    });
    TfrmEditGroupMember& e = OpenPanelKey();
    // The writer reads the window's visibility, which means something only if the window was on
    // screen before the save.
    e.show();
    Mark(1);
    e.bitbtnModifyDeviceClick();
    EXPECT_FALSE(closedDuringSave);
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99908")));
    EXPECT_TRUE(UserCloses()) << "after the save the window closes";
}

TEST_F(TargetEditorLifeTest, CallersAreToldAfterASave)
{
    // Both fakes are present for both kinds of save, so each save can be checked for telling its
    // own caller and leaving the other alone.
    TFakeSceneEditor scenes;
    TFakeGroupManage groups;
    EnsureType(103, 4);
    CountWrites(TTargetWriterId::GroupMember);
    Open({.ModelText = "Timer", .SubNetID = 1, .DeviceID = 70, .GroupNo = 2, .DeviceType = 103});
    EXPECT_TRUE(UserCloses());
    EXPECT_FALSE(groups.Changed) << "nothing saved, nothing told";

    Open({.ModelText = "Timer", .SubNetID = 1, .DeviceID = 70, .GroupNo = 2, .DeviceType = 103});
    Mark(1);
    editor->bitbtnModifyDeviceClick();
    // The callers are checked only after the close, so the test does not fix whether they are told
    // at the save or at the closing.
    EXPECT_TRUE(UserCloses());
    EXPECT_TRUE(groups.Changed);
    EXPECT_EQ(groups.Refreshed, 1);
    EXPECT_EQ(scenes.Shown, 0);

    CountWrites(TTargetWriterId::GraphicsChns);
    Open({.SubNetID = 0, .DeviceID = 0, .DeviceType = 500, .RoomOrListNo = 1, .SceneNo = 1});
    // Mark writes into an entry that must exist. This opening has no caller grid behind it, so the
    // marks are first made exactly one entry long.
    editor->MutableState().RowModified.assign(1, 1);
    editor->bitbtnModifyDeviceClick();
    EXPECT_TRUE(UserCloses());
    EXPECT_EQ(scenes.Shown, 1);
}

TEST_F(TargetEditorLifeTest, LoadingALogicGroup)
{
    TfrmEditGroupMember& e = OpenLogic(3);
    TLogicGroupMemberRecord timed{.MemberNo = 2, .Kind = 6, .SubNetID = 1, .DeviceID = 9, .First = 0, .Second = 40,
                                  .Minutes = 1, .Seconds = 5};
    // Members counts from 0 and member numbers from 1, so member 2 is entry 1.
    logic->Members[1] = timed;
    // A scene of zone 2: the zone and the scene with their units, no run time.
    logic->Members[2] = TLogicGroupMemberRecord{.MemberNo = 3, .Kind = 0, .SubNetID = 1, .DeviceID = 10, .First = 2,
                                                .Second = 5, .Minutes = 1, .Seconds = 5};
    for (const QString& refused : {QStringLiteral("0"), QStringLiteral("1001"), QStringLiteral("x")}) {
        TestMessages().Clear();
        e.editGroupNO->setText(refused);
        e.bitbtnLoadGroupClick();
        EXPECT_EQ(TestMessages().Messages.size(), 1) << refused.toStdString();
    }
    EXPECT_TRUE(logic->ReadGroups.isEmpty()) << "nothing is read for a number out of range";

    e.editGroupNO->setText("7");
    // Return in the number field loads the group just as the button does, and one key press makes
    // one read.
    QTest::keyClick(e.editGroupNO, Qt::Key_Return);
    EXPECT_EQ(logic->ReadGroups, QList<quint16>{7});
    EXPECT_EQ(e.State().CurGroupNo, 7);
    EXPECT_EQ(e.editGroupRemark->text(), "Group 7");
    EXPECT_EQ(Cell(1, 2), "2");
    EXPECT_EQ(Cell(5, 2), GetLanguageText("public", "99920"));
    // One minute and five seconds appear as 1:5; the seconds are not padded with a zero.
    EXPECT_EQ(Cell(7, 2), "1:5");
    EXPECT_EQ(Cell(7, 1), "N/A");
    EXPECT_EQ(Cell(5, 3), "2(" + GetLanguageText("public", "99840") + ")");
    EXPECT_EQ(Cell(6, 3), "5(" + GetLanguageText("public", "99841") + ")");
    EXPECT_EQ(Cell(7, 3), "N/A");
    EXPECT_TRUE(e.bitbtnLoadGroup->isEnabled());

    // Columns 5-7 of the other kinds, each parameter with its unit; only a timed kind shows its run time.
    const auto unit = [](const char* section, const char* key) {
        return "(" + GetLanguageText(QLatin1String(section), QLatin1String(key)) + ")";
    };
    // Cells holds columns 5, 6 and 7. For kind 5 the first parameter, 9, does not appear: a fixed
    // text takes its column, and only the second parameter is shown as a number.
    const struct {
        quint8 Kind;
        quint8 First;
        quint8 Second;
        QStringList Cells;
    } kinds[] = {
        {1, 2, 5, {"2" + unit("public", "99840"), "5" + unit("public", "99842"), "N/A"}},
        {2, 3, 1, {"3" + unit("public", "99843"), "ON" + unit("public", "99844"), "N/A"}},   // any value but 0 is on
        {2, 3, 0, {"3" + unit("public", "99843"), "OFF" + unit("public", "99844"), "N/A"}},
        {4, 7, 60, {"7" + unit("public", "99912"), "60" + unit("frmQueControl", "00647"), "2:15"}},
        {5, 9, 4, {GetLanguageText("public", "99919"), "4" + unit("public", "99841"), "N/A"}},
        {7, 2, 1, {"2" + unit("public", "99843"), "Open" + unit("public", "99844"), "N/A"}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(QStringLiteral("kind %1, second %2").arg(k.Kind).arg(k.Second).toStdString());
        // Every kind gets the same run time of 2:15, so an N/A in column 7 shows that the kind
        // hides it and not that the record had none.
        logic->Members[3] = TLogicGroupMemberRecord{.MemberNo = 4, .Kind = k.Kind, .SubNetID = 1, .DeviceID = 11,
                                                    .First = k.First, .Second = k.Second, .Minutes = 2, .Seconds = 15};
        e.editGroupNO->setText("7");
        e.bitbtnLoadGroupClick();
        // Joined into one string, so that a failure prints the whole row at once.
        EXPECT_EQ((QStringList{Cell(1, 4), Cell(3, 4), Cell(5, 4), Cell(6, 4), Cell(7, 4)}).join(" | "),
                  (QStringList({"4", "11"}) + k.Cells).join(" | "));
    }

    // Changed rows and Cancel: the number shown goes back and the grid stays.
    const qsizetype reads = logic->ReadGroups.size();
    e.MutableState().RowModified[0] = 1;
    e.strgrdMember->SetCells(2, 1, "5");
    SetYesNoCancelAsker([](QWidget*, const QString&, const QString&) { return TAnswer::Cancel; });
    e.editGroupNO->setText("8");
    e.bitbtnLoadGroupClick();
    EXPECT_EQ(e.editGroupNO->text(), "7");
    EXPECT_EQ(Cell(2, 1), "5");
    EXPECT_EQ(logic->ReadGroups.size(), reads);

    // A read that fails leaves the grid empty and the group as it was.
    SetYesNoCancelAsker([](QWidget*, const QString&, const QString&) { return TAnswer::No; });
    logic->ReadSucceeds = false;
    e.editGroupNO->setText("9");
    e.bitbtnLoadGroupClick();
    EXPECT_EQ(e.State().CurGroupNo, 7);
    EXPECT_EQ(Cell(2, 1), "");
}

TEST_F(TargetEditorLifeTest, WritingAGroupRemark)
{
    TfrmEditGroupMember& e = OpenLogic(3);
    QList<std::pair<quint16, QString>> sent;
    // Captured by reference, so changing it later turns the same registered writer from failing to
    // succeeding.
    bool answer = false;
    RegisterTargetWriter(TargetWrite::ModifyLogicGroupRemark,
                         [&](quint8, quint8, quint16 group, const QString& remark) {
                             sent << std::pair{group, remark};
                             return answer;
                         });
    // Typed text is cut at 20 bus bytes, never inside a character.
    e.editGroupRemark->setText(QStringLiteral("会议室照明组合场景ABCDE"));
    // Each of the nine Chinese characters takes two bytes, 18 together. A and B fill the 20, and C
    // would be the 21st.
    EXPECT_EQ(e.editGroupRemark->text(), QStringLiteral("会议室照明组合场景AB"));
    e.editGroupRemark->setText(QStringLiteral("Stage"));
    e.bitbtnModifyRemarkClick();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "a failed write shows only the request's own message";
    answer = true;
    e.bitbtnModifyRemarkClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyLogicMode", "00007")});
    EXPECT_EQ(sent, (QList<std::pair<quint16, QString>>{{3, "Stage"}, {3, "Stage"}}));
    e.editGroupNO->setText("1001");
    e.bitbtnModifyRemarkClick();
    // A group number out of range is put to 1 and nothing is sent, so the list keeps its two
    // entries.
    EXPECT_EQ(e.editGroupNO->text(), "1");
    EXPECT_EQ(sent.size(), 2);
}

} // namespace

} // namespace test_TargetEditorLife
