// Every kind of target write a caller can make reaches the writer its family registered: the real editor, opened
// by a fake caller of each kind, saves one row against recording writers put in the families' place. The bytes
// each family sends are checked by tests/devices/targets/endtoend against the simulated devices.

#include "tests/devices/targets/editor/TargetWriteKinds.h"
#include "tests/devices/targets/editor/TargetWriterDriver.h"

#include "familylinks/zanTargetWriters.h"
#include "devices/targets/protocol/zanTargetGroupWriters.h"
#include "devices/targets/protocol/zanTargetKeyFunWriters.h"
#include "devices/targets/protocol/zanTargetSensorWriters.h"
#include "devices/targets/protocol/zanTargetsState.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"

#include <QLineEdit>
#include <QSet>
#include <functional>

namespace test_TargetWriterKinds {

namespace {

// Drives the real target editor from fake caller windows and checks which registered writer a save
// reaches, and for which device. SetUp lets the families register their writers and then puts a
// recorder in place of each kind. For each case the device is stored, the caller added, the editor
// opened and one row saved; the recorded names and addresses are then compared with the table. The
// table must reach each kind of write except the group remark, which has its own test. Sub is the
// sub-net of the edited devices, different from sub-net 1 in the target rows.
constexpr quint8 Sub = 4;

// One caller saving its first row, and the writes that must reach the families, in order.
struct TWriteCase {
    const char* Name;
    QString Caller;                 // the caller window's name
    TTargetCallerGrid Grid;
    TTargetEditorEntry Entry;
    // Null where the case needs no such row. The ? can be filled in only once the editor is open,
    // because the index is read from its state.
    const char* WorkingRow;         // the working-table row the writer updates, "?" the device's DIndex
    // Compared as a whole, so a missing, extra or swapped write fails the case.
    QStringList Writes;             // "<request> <sub-net>/<device>"
    // Runs on the open editor just before the save. It may stay empty, and calling an empty
    // std::function throws, hence the check before the call.
    std::function<void(TfrmEditGroupMember&)> BeforeSave = {};
};

// Six cells from sub-net to run time. They name the target 1/5, so a recorded 4/10 shows that the
// writer got the address of the device being edited and not that of the target.
const QStringList SceneRow{"1", "5", "Scene", "1(Zone)", "2(Scene)", "N/A"};

// The recorders hold a pointer to this fixture, so they must be unregistered before it is
// destroyed; TearDown does that.
class TargetWriterKindsTest : public TZanTest, protected TTargetWriterDriver {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        // The real writers go in first and the recorders over them. In the other order the real
        // ones would take the recorders' place and Writes would stay empty.
        RegisterKeyFunctionCallerWriters();
        RegisterGroupMemberCallerWriters();
        RegisterSensorCallerWriters();
        ForEachTargetWriteKind([this](auto kind) { Record(kind); });
    }
    void TearDown() override
    {
        // The editor goes first, while the writers and the fixture still exist.
        CloseEditor();
        ClearFamilyTargetWriters();
        // Walks the ids from KeyFun to LogicGroup, both included, so a new id has to lie between
        // these two to be covered. A recorder left behind would point to a destroyed fixture.
        for (int id = int(TTargetWriterId::KeyFun); id <= int(TTargetWriterId::LogicGroup); ++id)
            UnregisterTargetWriter(TTargetWriterId(id));
        // This global outlives the fixture; without the reset, a value set while a case ran would
        // carry over into the next test.
        Is305ReceiveTargets = false;
        TZanTest::TearDown();
    }

    // The family's writer of the kind, replaced by one that records the call and answers that it was written.
    template <typename TSignature>
    void Record(TTargetWriteKind<TSignature> kind)
    {
        // The lambda names the two address bytes and takes the other arguments as a pack, so one
        // body fits the signature of each kind. It captures kind by value because the parameter is
        // gone by the time the editor calls the recorder.
        RegisterTargetWriter(kind, [this, kind](quint8 subNetID, quint8 deviceID, const auto&...) {
            Writes << QStringLiteral("%1 %2/%3").arg(QLatin1String(kind.Name)).arg(subNetID).arg(deviceID);
            // Tells the editor that the write succeeded, so that it clears the row's mark; the
            // table test checks for that 0.
            return true;
        });
    }

    QStringList Writes;
};

TEST_F(TargetWriterKindsTest, EveryCallerReachesTheWriterOfItsFamily)
{
    // Similar callers are told apart by device type: frmSetGroup reaches ModifyTimerGroupMember
    // with type 101 but ModifyTimerGroupMemberNewVersion with type 100, while frmGroupManage with
    // type 103 goes to ModifySensorObjectInfo.
    const std::vector<TWriteCase> cases{
        {"wall panel key", "frmPanel", TTargetCallerGrid::KeyTargets,
         {.ModelText = "Panel", .SubNetID = Sub, .DeviceID = 10, .DeviceType = 604, .KeyNo = 2},
         "insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex) values (?, 2, 1)", {"ModifyPanelKeyFunConfig 4/10"}},
        {"DMX input channel", "frmDMX", TTargetCallerGrid::DMXOnTargets,
         {.ModelText = "DMX input", .SubNetID = Sub, .DeviceID = 12, .DeviceType = 2214, .KeyNo = 3, .DMXOnOff = 1},
         nullptr, {"ModifyPanelKeyFunConfig 4/12"}},
        {"room division key", "frmRoomDivision", TTargetCallerGrid::Objects,
         {.ModelText = "Division", .SubNetID = Sub, .DeviceID = 20, .DeviceType = 202, .DivisionKeyNo = 3,
          .DivisionGroupNo = 1},
         "insert into tmpDivisionObject (ObjectID, KeyIndex, GroupIndex, DIndex) values (1, 3, 1, ?)",
         {"ModifyDivisionKeyMember 4/20"}},
        {"combination division key", "frmRoomDivision", TTargetCallerGrid::Objects,
         {.ModelText = "Combination", .SubNetID = Sub, .DeviceID = 21, .DeviceType = 200},
         "insert into tmpDivisionObjectNew (ObjectID) values (1)", {"ModifyDivisionKeyMember 4/21"},
         [](TfrmEditGroupMember& e) { e.SetDivisionTargetContext({.Selector = 5, .KeyNo = 4, .GroupIndex = 1}); }},
        {"converter command", "frmSumSungConvertToZanBus", TTargetCallerGrid::Objects,
         {.ModelText = "Samsung", .SubNetID = Sub, .DeviceID = 30, .DeviceType = 1005, .KeyNo = 7}, nullptr,
         {"ModifySumSungObject 4/30"}},
        {"older timer group (101)", "frmSetGroup", TTargetCallerGrid::GroupMembers,
         {.ModelText = "Timer", .SubNetID = Sub, .DeviceID = 40, .GroupNo = 3, .DeviceType = 101},
         "insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex) values (?, 3, 1)",
         {"ModifyTimerGroupMember 4/40"}},
        {"older timer group (100)", "frmSetGroup", TTargetCallerGrid::GroupMembers,
         {.ModelText = "Timer", .SubNetID = Sub, .DeviceID = 41, .GroupNo = 3, .DeviceType = 100},
         "insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex) values (?, 3, 1)",
         {"ModifyTimerGroupMemberNewVersion 4/41"}},
        {"newer timer group", "frmGroupManage", TTargetCallerGrid::GroupMembers,
         {.ModelText = "Timer", .SubNetID = Sub, .DeviceID = 42, .GroupNo = 3, .DeviceType = 103},
         "insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex) values (?, 3, 0)",
         {"ModifySensorObjectInfo 4/42"}},
        {"logic controlled group", LogicDeviceFormName, TTargetCallerGrid::Objects,
         {.ModelText = "Logic", .SubNetID = Sub, .DeviceID = 50, .GroupNo = 5, .DeviceType = 1102}, nullptr,
         {"ModifyLogicControlledMember 4/50"},
         [](TfrmEditGroupMember& e) {
             // The members come from the logic window, which has none yet: the user types the row.
             e.strgrdMember->SetCells(TargetCol::Number, 1, QStringLiteral("1"));
             // The cells lie side by side from the sub-net column on: i = 0 writes the sub-net "1"
             // and i = 5 the run time "N/A".
             for (int i = 0; i < SceneRow.size(); ++i)
                 e.strgrdMember->SetCells(TargetCol::SubNet + i, 1, SceneRow[i]);
         }},
        {"dry contact with its block record", TouchPointFormName, TTargetCallerGrid::Objects,
         {.ModelText = "Dry contact", .SubNetID = Sub, .DeviceID = 60, .DeviceType = 80, .SensorListNo = 1},
         "insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) values (?, 1, 0, 0)",
         {"ModifySensorBlockInfo 4/60", "ModifySensorBlockObjectInfo 4/60"}},
        {"motion sensor's valid flag", TouchPointFormName, TTargetCallerGrid::Objects,
         {.ModelText = "Motion", .SubNetID = Sub, .DeviceID = 61, .DeviceType = 125, .SensorListNo = 1, .BlockNo = 1},
         "insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) values (?, 1, 1, 0)",
         {"ModifySensorBlockObjectInfo 4/61", "ModifyMotionSensorObjectEnable 4/61"},
         [](TfrmEditGroupMember& e) { e.MutableState().ValidModified[0] = 1; }},
        {"remote-305 receiver", "frmRemote305", TTargetCallerGrid::Objects,
         {.ModelText = "Remote", .SubNetID = Sub, .DeviceID = 62, .DeviceType = 305, .SensorListNo = 2, .BlockNo = 4,
          .IsAssembledKey = 1},
         "insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) values (?, 305, 4, 0)",
         {"ModifySensorObjectInfoNew 4/62"}},
        {"12-channel sensor list", "frm12ChannelSensor", TTargetCallerGrid::Objects,
         {.ModelText = "Inputs", .SubNetID = Sub, .DeviceID = 70, .DeviceType = 93, .ListSelector = 1,
          .OnListFlag = 1},
         "insert into tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID) values (?, 3, 1, 0)",
         {"Modify12SensorObjectInfo 4/70"}},
        {"older security module, list 4", "frmsecurityModule", TTargetCallerGrid::SecurityList4,
         {.ModelText = "Security", .SubNetID = Sub, .DeviceID = 71, .DeviceType = 3055, .ListSelector = 4,
          .OnListFlag = 1, .KeyNo = 3, .KeyMode = 2},
         nullptr, {"ModifySecurity0118 4/71"}},
        {"older security module, list 1", "frmsecurityModule", TTargetCallerGrid::SecurityList1,
         {.ModelText = "Security", .SubNetID = Sub, .DeviceID = 71, .DeviceType = 3055, .ListSelector = 1,
          .KeyNo = 3, .KeyMode = 2},
         nullptr, {"Modify12SensorObjectInfo 4/71"}},
        {"newer security module", "frmNewSecu", TTargetCallerGrid::SecurityList2,
         {.ModelText = "Security", .SubNetID = Sub, .DeviceID = 72, .DeviceType = 3049, .ListSelector = 2,
          .KeyNo = 2, .KeyMode = 3},
         nullptr, {"ModifyNewSecurityTarget 4/72"}},
        {"newer security module of another model", "frmNewSecu", TTargetCallerGrid::SecurityList3,
         {.ModelText = "Security", .SubNetID = Sub, .DeviceID = 73, .DeviceType = 3048, .ListSelector = 3,
          .KeyNo = 1, .KeyMode = 2},
         nullptr, {"ModifyNewSecurityTarget 4/73"}},
        {"newer EIB converter", "frmEibNew", TTargetCallerGrid::VacationTargets,
         {.ModelText = "EIB", .SubNetID = Sub, .DeviceID = 80, .DeviceType = 1040, .KeyNo = 6, .KeyMode = 9},
         nullptr, {"ModifyEIBObject 4/80"}},
        {"HAI converter's RS232 object", "frmHaiToBus", TTargetCallerGrid::CommandObjects,
         {.ModelText = "HAI", .SubNetID = Sub, .DeviceID = 81, .DeviceType = 1030, .KeyNo = 4, .Page = 2}, nullptr,
         {"ModifyHaiObject 4/81"}},
    };
    QSet<QString> reached;
    for (const TWriteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveSearchedDevice(Sub, c.Entry.DeviceID, c.Entry.DeviceType, 0, 0, false, QString(), true);
        // Closes the editor of the case before, so that the new caller is added with none open.
        CloseEditor();
        // A copy, so that the two cells put in front for the EIB grid, making eight in all, do not
        // reach the next case.
        QStringList row = SceneRow;
        if (c.Grid == TTargetCallerGrid::VacationTargets)
            row = QStringList{"1", "1"} + row;   // the EIB scene grid: zone and scene before the target
        if (c.Caller == LogicDeviceFormName) {
            auto* logic = new TFakeLogicWindow;
            callers.emplace_back(logic);
        } else {
            AddCaller(c.Grid, {row}, c.Caller);
        }
        TfrmEditGroupMember& e = Open(c.Entry);
        if (c.WorkingRow) {
            // A failed insert ends the whole test, not just this case, so the cases after it do
            // not run.
            ASSERT_TRUE(ExecSQL(QString::fromLatin1(c.WorkingRow).replace('?', e.State().CurDIndex)));
        }
        // Comes after the opening because the hooks change the loaded editor: the motion case sets
        // ValidModified[0] here, and its save is then expected to make a second write for the
        // valid flag.
        if (c.BeforeSave)
            c.BeforeSave(e);
        // Cleared right before the save, so that only what the save causes is compared.
        Writes.clear();
        Save({1});
        EXPECT_EQ(Writes, c.Writes);
        // The marks count from 0 and the grid rows from 1, so at(0) belongs to row 1.
        EXPECT_EQ(editor->State().RowModified.at(0), 0) << "the row was written";
        // Keeps the part before the first space: "ModifyEIBObject 4/80" gives "ModifyEIBObject".
        for (const QString& write : Writes)
            reached << write.section(' ', 0, 0);
    }
    // The table leaves no kind out (the group remark is the editor's own button, below).
    ForEachTargetWriteKind([&](auto kind) {
        const QString name = QLatin1String(kind.Name);
        // A kind added without a case in the table fails here, and the message names it.
        EXPECT_TRUE(reached.contains(name) || name == QLatin1String("ModifyLogicGroupRemark")) << name.toStdString();
    });
}

TEST_F(TargetWriterKindsTest, TheLogicGroupsRemarkReachesTheLogicFamily)
{
    SaveSearchedDevice(Sub, 50, 1102, 0, 0, false, QString(), true);
    callers.emplace_back(new TFakeLogicWindow);
    TfrmEditGroupMember& e = Open({.ModelText = "Logic", .SubNetID = Sub, .DeviceID = 50, .GroupNo = 5,
                                   .DeviceType = 1102});
    e.editGroupRemark->setText(QStringLiteral("Stage"));
    // The button's handler is called directly, without a save. As the whole list is compared, a
    // member write made along with the remark would fail the test.
    e.bitbtnModifyRemarkClick();
    EXPECT_EQ(Writes, QStringList{"ModifyLogicGroupRemark 4/50"});
}

TEST_F(TargetWriterKindsTest, AKindNoFamilyRegisteredSaysSoAndWritesNothing)
{
    // Done after SetUp, so it takes away the recorder and leaves this kind with no writer at all.
    // The EIB check below shows that another kind keeps its own.
    UnregisterTargetWriter(TargetWrite::ModifyPanelKeyFunConfig);
    EXPECT_FALSE(IsTargetWriterRegistered(TargetWrite::ModifyPanelKeyFunConfig));
    EXPECT_TRUE(IsTargetWriterRegistered(TargetWrite::ModifyEIBObject));
    SaveSearchedDevice(Sub, 10, 604, 0, 0, false, QString(), true);
    AddCaller(TTargetCallerGrid::KeyTargets, {SceneRow});
    Open({.ModelText = "Panel", .SubNetID = Sub, .DeviceID = 10, .DeviceType = 604, .KeyNo = 2});
    EXPECT_FALSE(Save({1}));
    EXPECT_TRUE(Writes.isEmpty());
    // The whole list is compared: exactly one message, which names the kind.
    EXPECT_EQ(TestMessages().Messages, QStringList{FormNotAvailableText(QStringLiteral("ModifyPanelKeyFunConfig"))});
    EXPECT_EQ(editor->State().RowModified, std::vector<quint8>{1}) << "the row stays marked for the next save";
}

} // namespace

} // namespace test_TargetWriterKinds
