// The control-target editor's writers of timer, logic, touch-screen, sensor, security and EIB callers as the
// program registers its families: the real editor, opened by fake caller windows under the real names, saves its
// rows to simulated timers, a logic controller, sensors, IR receivers, an energy meter, security modules and an
// EIB converter. Each case runs over the real UDP way on loopback and again on the simulated bus in the same
// process on the fake clock (where the pause between two writes and the time-outs are measured); the frames on
// the bus are compared byte for byte and the working rows and the caller windows checked.

#include "tests/devices/targets/editor/TargetWriterDriver.h"
#include "tests/support/SimLoopTransport.h"
#include "tests/support/SimLoopbackSupport.h"

#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/targets/protocol/zanTargetSensorWriters.h"
#include "devices/targets/protocol/zanTargetsState.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetWriters.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

namespace test_TargetGroupWritersBus {

namespace {

constexpr quint8 Sub = 4;
// Device numbers on the subnet. The figure at the end of a name is the device type, while the
// number itself is just an address.
enum : quint8 { Timer101 = 10, Timer100 = 11, Timer108 = 12, Timer103 = 13, Logic = 20, TouchPoint80 = 30,
                Motion125 = 31, Meter899 = 32, Receiver305 = 33, Sensor93 = 40, Security3055 = 41,
                Security3049 = 42, Multi307 = 50, Ultrasonic308 = 51, Eib = 60 };

// SetUp puts each pair on the simulated bus and into the searched devices. A device that a test
// addresses needs its entry here, because Device() dereferences what the bus finds.
const std::vector<std::pair<quint8, quint16>> Devices{
    {Timer101, 101},     {Timer100, 100},      {Timer108, 108},   {Timer103, 103},          {Logic, 1102},
    {TouchPoint80, 80},  {Motion125, 125},     {Meter899, 899},   {Receiver305, 305},       {Sensor93, 93},
    {Security3055, 3055}, {Security3049, 3049}, {Multi307, 307},  {Ultrasonic308, 308},     {Eib, 1040}};

// Takes ints so that values above 127, such as 0x89 or 255, can be listed without a narrowing
// error; each is cut to one byte.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// The switch sensor's window with its action type, delay and valid list.
class TFakeTouchPointWindow : public TFakeTargetCaller, public ITouchPointTargetLink {
public:
    // The form name is what the editor knows its caller by, so the fake has to carry the real one.
    TFakeTouchPointWindow() : TFakeTargetCaller(TouchPointFormName) {}
    int ActionTypeCode() const override { return ActionType; }
    bool HasDelay() const override { return Delay; }
    void SetObjectValid(int objectNo, quint8 valid) override { Valid[objectNo] = valid; }
    int ActionType = 0;
    bool Delay = false;
    // The flag last handed back for each object number; an empty map means the editor reported
    // none.
    std::map<int, quint8> Valid;
};

// Stands in for the meter's window and records the block that the editor reports back. It starts
// at -1, which no quint8 can give, so a missing call shows.
class TFakeMeterWindow : public TFakeTargetCaller, public ITargetBlockLink {
public:
    TFakeMeterWindow() : TFakeTargetCaller(AmmeterFormName) {}
    void SetCurrentBlock(quint8 block) override { Block = block; }
    int Block = -1;
};

// The EIB window's scene grid: number, zone, scene, then the target's six cells (columns 4..9).
TTargetGridRows EibSceneRows(const QList<QStringList>& targets)
{
    // The header is row 0, and each following row has ten cells. Zone and scene are fixed at 1, as
    // the tests vary only the target cells.
    TTargetGridRows rows{{"", "No.", "Zone", "Scene", "Subnet", "Device", "Kind", "P1", "P2", "Time"}};
    for (int i = 0; i < targets.size(); ++i)
        rows << (QStringList{QString::number(i + 1), QString::number(i + 1), "1", "1"} + targets[i]);
    return rows;
}

// The two routes to the simulated devices: real UDP on loopback, or a transport within the process
// on the fake clock.
enum class TWay { Udp, Loop };

// Runs the real target editor against simulated devices over the way given by the parameter. The
// driver base supplies the callers, Open and Save. A test adds a caller window, opens the editor,
// saves marked rows and compares the frames.
class TargetGroupWritersBusTest : public TSimLoopbackTest,
                                  public ::testing::WithParamInterface<TWay>,
                                  protected TTargetWriterDriver {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterAllFamilies();
        RegisterSimSensorKinds();
        RegisterSimTimerKinds();
        RegisterSimTargetWriteKinds();
        OpenLanguageFile(1);
        CurUserIsAdmin = true;
        // The editor is exercised here as a user with full rights; refusals for lack of rights are
        // not the subject.
        CurUserIsCanModify = true;
        for (const auto& [device, type] : Devices) {
            bus.AddDevice(Sub, device, type);
            SaveSearchedDevice(Sub, device, type, 0, 0, false, QString(), true);
        }
        // Exactly one of the two links is created, so a test may touch loop only when the
        // parameter is Loop.
        if (GetParam() == TWay::Udp) {
            udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
            ASSERT_TRUE(udp->Start());
            ASSERT_TRUE(SetCommunicateWay(false));
        } else {
            // Reply waits and transport share one clock, so time-outs pass without real waiting
            // and the send times can be compared.
            SetReplyWaitClock(&clock);
            loop = std::make_unique<TSimLoopTransport>(bus, clock);
            SetBusTransport(loop.get());
        }
    }
    void TearDown() override
    {
        // The editor goes first, while the bus and its transport still exist.
        CloseEditor();
        // Detaches the transport before its owner destroys it with the fixture; otherwise the
        // program would keep a pointer to a dead object.
        SetBusTransport(nullptr);
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        // This flag is global and selects the receiver's record, so a leftover true would change
        // the frames of later sensor tests.
        Is305ReceiveTargets = false;
        TSimLoopbackTest::TearDown();
    }

    // The editor's row as the user left it: columns 2..7 (and 8).
    void Edit(int row, const QStringList& cells)
    {
        // A list shorter than the row leaves the remaining cells as they are: two entries change
        // the subnet and the device alone. The row is not marked here; Save does that for the rows
        // it is given.
        for (int i = 0; i < cells.size(); ++i)
            editor->strgrdMember->SetCells(TargetCol::SubNet + i, row, cells[i]);
    }

    // Taken from the open editor, so it is valid only after Open and changes with the device that
    // was opened.
    QVariant DIndex() const { return DIndexParam(editor->State().CurDIndex); }
    TSimDevice& Device(quint8 id) { return *bus.FindDevice(Sub, id); }

    // The ops of the requests the bus saw, in order, of those listed.
    std::vector<quint16> OpsAmong(std::initializer_list<quint16> ops) const
    {
        // Keeps the order between different operations, which the payload lists kept for one
        // operation cannot show.
        std::vector<quint16> seen;
        for (const QByteArray& frame : bus.Requests) {
            const quint16 op = TFrameView(frame).OperationCode();
            if (std::find(ops.begin(), ops.end(), op) != ops.end())
                seen.push_back(op);
        }
        return seen;
    }

    // Declared ahead of both links, so it outlives them on destruction.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
    std::unique_ptr<TSimLoopTransport> loop;
};

// The generator makes the test names end in Udp or Loop, so a failure tells at once which way it
// happened on.
INSTANTIATE_TEST_SUITE_P(Ways, TargetGroupWritersBusTest, ::testing::Values(TWay::Udp, TWay::Loop),
                         [](const auto& info) { return info.param == TWay::Udp ? "Udp" : "Loop"; });

TEST_P(TargetGroupWritersBusTest, OlderTimersReplaceAMemberWithItsOldValues)
{
    // Type 101: the 16-byte record, kind and first parameter packed into one byte, no run time whatever the grid
    // shows.
    auto& setGroup = AddCaller(TTargetCallerGrid::GroupMembers,
        {{"1", "20", "Universal switch", "9(Switch)", "OFF(Status)", "N/A"}},
        QStringLiteral("frmSetGroup"));
    // Group 300 is 1 * 256 + 44 and opens the record as the two bytes 1 and 44.
    Open({.ModelText = "Timer", .SubNetID = Sub, .DeviceID = Timer101, .GroupNo = 300, .DeviceType = 101});
    // The writer updates an existing row, so the member is put in first. The table counts it as 1
    // here, whereas the record below counts from 0.
    ASSERT_TRUE(ExecSQL("insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex, ObjType) values (?, 300, 1, 2)",
                        {DIndex()}));
    Edit(1, {"2", "30", "Sequence", "5(Zone)", "7(Sequence)", "1:30"});
    EXPECT_TRUE(Save({1}));
    // The old member comes first and the new one after it. Kind 2 over channel 9 gives 128 + 9 =
    // 0x89, and kind 1 over zone 5 gives 64 + 5 = 0x45. The 1:30 typed into the grid leaves only
    // zeros at the end.
    EXPECT_EQ(bus.PayloadsOf(0xD01E),
              std::vector<QByteArray>{Bytes({1, 44, 0, 1, 20, 0x89, 0, 2, 30, 0x45, 7, 0, 0, 0, 0, 0})});
    // The row stores the unpacked kind and parameter, and a run time of 0 in spite of the grid.
    EXPECT_EQ(Row("select ObjType, SubNetID, DeviceID, FirstParameter, SecondParameter, RunTimeMinute, "
                  "IsHadUpdated from tmpGroupMember where DIndex=? and GroupName=300 and GroupMemberIndex=1",
                  {DIndex()}),
              "1|2|30|5|7|0|1");
    EXPECT_EQ(setGroup.TakeCount, 1) << "the rows go back into the member grid";
    EXPECT_EQ(Device(Timer101).Memory.at(SimTimerKey(SimTimerGroupMember, {1, 44, 0})), Bytes({1, 2, 30, 5, 7, 0, 0}))
        << "the timer keeps the new member in its place";

    // Type 100: an old member shown as invalid sends the kind the timer keeps for it.
    callers.clear();
    // The earlier window is cleared first, so just one caller is present under this name.
    AddCaller(TTargetCallerGrid::GroupMembers,
        {{"1", "21", "Invalid", "3", "50", "0:10"}},
        QStringLiteral("frmSetGroup"));
    Open({.ModelText = "Timer", .SubNetID = Sub, .DeviceID = Timer100, .GroupNo = 2, .DeviceType = 100});
    // Kind 4 is known from this row alone, since the window shows the old member as invalid.
    ASSERT_TRUE(ExecSQL("insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex, ObjType, SecondParameter) "
                        "values (?, 2, 1, 4, 50)",
                        {DIndex()}));
    Edit(1, {"1", "21", "Single channel", "3(Channel)", "80(Level)", "1:30"});
    EXPECT_TRUE(Save({1}));
    // Group and member take three bytes, then come seven for the old member and seven for the new.
    // Each set ends with its kind, and the new 1:30 travels as 90 seconds.
    EXPECT_EQ(bus.PayloadsOf(0xD01E).back(),
              Bytes({0, 2, 0, 1, 21, 3, 50, 0, 0, 4, 1, 21, 3, 80, 0, 90, 4}));

    // Type 108: an old switch that is ON sends the level the timer keeps.
    callers.clear();
    AddCaller(TTargetCallerGrid::GroupMembers,
        {{"1", "22", "Universal switch", "9(Switch)", "ON(Status)", "N/A"}},
        QStringLiteral("frmSetGroup"));
    Open({.ModelText = "Timer", .SubNetID = Sub, .DeviceID = Timer108, .GroupNo = 3, .DeviceType = 108});
    // The level 60 is stored here because the text "ON" in the window does not tell it.
    ASSERT_TRUE(ExecSQL("insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex, ObjType, SecondParameter) "
                        "values (?, 3, 1, 2, 60)",
                        {DIndex()}));
    Edit(1, {"1", "22", "Universal switch", "9(Switch)", "OFF(Status)", "N/A"});
    EXPECT_TRUE(Save({1}));
    // The old member goes out with 60 rather than a plain ON value, and the new OFF as 0.
    EXPECT_EQ(bus.PayloadsOf(0xD01E).back(), Bytes({0, 3, 0, 1, 22, 9, 60, 0, 0, 2, 1, 22, 9, 0, 0, 0, 2}));
}

TEST_P(TargetGroupWritersBusTest, TheOlderTimerKeepsTheZoneOfAMemberWhoseDeviceAloneChanged)
{
    // A sequence of zone 3 (packed 0x43) that the timer holds; the installer changes only the device.
    AddCaller(TTargetCallerGrid::GroupMembers, {{"1", "20", "Sequence", "3(Zone)", "7(Sequence)", "N/A"}},
              QStringLiteral("frmSetGroup"));
    Open({.ModelText = "Timer", .SubNetID = Sub, .DeviceID = Timer101, .GroupNo = 300, .DeviceType = 101});
    // The stored kind 1 and zone 3 are what the packed byte 0x43 is made of: 64 + 3.
    ASSERT_TRUE(ExecSQL("insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex, ObjType, FirstParameter) "
                        "values (?, 300, 1, 1, 3)",
                        {DIndex()}));
    // Two cells only, so the zone and the sequence stay as the caller showed them.
    Edit(1, {"1", "21"});
    EXPECT_TRUE(Save({1}));
    EXPECT_EQ(bus.PayloadsOf(0xD01E),
              std::vector<QByteArray>{Bytes({1, 44, 0, 1, 20, 0x43, 7, 1, 21, 0x43, 7, 0, 0, 0, 0, 0})});
    EXPECT_EQ(Row("select ObjType, DeviceID, FirstParameter from tmpGroupMember where DIndex=? and GroupName=300 "
                  "and GroupMemberIndex=1",
                  {DIndex()}),
              "1|21|3");
    EXPECT_EQ(Device(Timer101).Memory.at(SimTimerKey(SimTimerGroupMember, {1, 44, 0})), Bytes({1, 1, 21, 3, 7, 0, 0}))
        << "the timer keeps the zone";

    // A zone the packed byte cannot carry is refused rather than sent as another zone.
    Edit(1, {"1", "21", "Sequence", "64(Zone)", "7(Sequence)", "N/A"});
    EXPECT_FALSE(Save({1}));
    // The single payload is the one from the first save.
    EXPECT_EQ(bus.PayloadsOf(0xD01E).size(), 1u) << "nothing more was sent";
}

TEST_P(TargetGroupWritersBusTest, NewerTimersWriteTheMemberIndexAndAWrongRowStopsThePass)
{
    AddCaller(TTargetCallerGrid::GroupMembers,
        {{"1", "5", "Scene", "1(Zone)", "2(Scene)", "N/A"}, {"1", "6", "Scene", "1(Zone)", "3(Scene)", "N/A"}},
        QStringLiteral("frmGroupManage"));
    Open({.ModelText = "Timer", .SubNetID = Sub, .DeviceID = Timer103, .GroupNo = 7, .DeviceType = 103});
    // The members of this timer are counted from 0 in the table too, unlike those of the older
    // types above.
    ASSERT_TRUE(ExecSQL("insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex) values (?, 7, 0), (?, 7, 1)",
                        {DIndex(), DIndex()}));
    Edit(1, {"1", "5", "Broadcast channel", "N/A", "70(Level)", "0:45"});
    // Row 2 is wrong on purpose and comes after a good row, to show what becomes of rows already
    // sent.
    Edit(2, {"1", "x", "Scene", "1(Zone)", "3(Scene)", "N/A"});
    EXPECT_FALSE(Save({1, 2})) << "a device number that is no number ends the pass";
    // Kind 6 goes out with first 255 and its run time as seconds.
    EXPECT_EQ(bus.PayloadsOf(0xD084), std::vector<QByteArray>{Bytes({0, 7, 0, 1, 5, 255, 70, 0, 45, 6})});
    // The first row is stored as written although the pass as a whole failed.
    EXPECT_EQ(Row("select ObjType, FirstParameter, SecondParameter, RunTimeSecond, IsHadUpdated from tmpGroupMember "
                  "where DIndex=? and GroupName=7 and GroupMemberIndex=0",
                  {DIndex()}),
              "6|255|70|45|1");
    // Row 1 keeps its mark although it was written, so the next save sends it again together with
    // the corrected row 2.
    EXPECT_EQ(editor->State().RowModified, (std::vector<quint8>{1, 1})) << "every mark stays for the next save";
}

TEST_P(TargetGroupWritersBusTest, LogicMembersGoOutTurnedAndTheWindowKeepsTheEditedKind)
{
    auto& logic = *new TFakeLogicWindow;
    // This window is put among the callers by hand, as it is a class of its own with a record of
    // the members handed back.
    callers.emplace_back(&logic);
    Open({.ModelText = "Logic", .SubNetID = Sub, .DeviceID = Logic, .GroupNo = 5, .DeviceType = 1102});
    Edit(1, {"1", "8", "Broadcast channel", "N/A", "80(Level)", "1:30"});
    Edit(2, {"1", "9", "Broadcast scene", "N/A", "4(Scene)", "N/A"});
    Edit(3, {"1", "9", "IR control", "2(Key)", "3(Code)", "N/A"});
    // Edit starts at the subnet column, so the number is set separately; it becomes the third byte
    // of each record.
    for (int row : {1, 2, 3})
        editor->strgrdMember->SetCells(TargetCol::Number, row, QString::number(row));
    // Reset so that the check for true further down proves this save set it.
    IsHadSaved = false;
    Save({1, 2, 3});
    // The kind on the bus differs from the one in the editor: 6 goes out as 4 and 5 as 0, while 12
    // stays 12. The run time 1:30 becomes 90 seconds in two bytes.
    EXPECT_EQ(bus.PayloadsOf(0xDA1E), (std::vector<QByteArray>{Bytes({0, 5, 1, 4, 1, 8, 255, 80, 0, 90}),
                                                                Bytes({0, 5, 2, 0, 1, 9, 255, 4, 0, 0}),
                                                                Bytes({0, 5, 3, 12, 1, 9, 2, 3, 0, 0})}));
    ASSERT_EQ(logic.Written.size(), 3);
    // The window gets the editor's own kind 6, and the run time split into minute and second, not
    // the turned values sent to the controller.
    EXPECT_EQ(std::tuple(logic.Written[0].MemberNo, logic.Written[0].Kind, logic.Written[0].First,
                         logic.Written[0].Minutes, logic.Written[0].Seconds),
              std::tuple(quint8(1), quint8(6), quint8(255), quint8(1), quint8(30)));
    EXPECT_EQ(logic.Written[1].Kind, 5);
    EXPECT_TRUE(IsHadSaved);
    EXPECT_EQ(SimLogicMember(Device(Logic), 5, 1), Bytes({4, 1, 8, 255, 80, 0, 90})) << "the member the logic keeps";
}

TEST_P(TargetGroupWritersBusTest, TouchScreenTargetsAreStoredWithoutAFrame)
{
    // Two rows that differ only in IsOwnCurRoom, so a statement that ignored this column would
    // change both.
    ASSERT_TRUE(ExecSQL("insert into tblGraphicsChnsInfoOfCurQue (RoomID, QueID, ObjectID, Kind, SubNetID, DeviceID, "
                        "FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond, IsOwnCurRoom) values "
                        "(2, 3, 1, 0, 1, 5, 1, 1, 0, 0, 0), (2, 3, 1, 0, 1, 5, 1, 1, 0, 0, 1)"));
    AddCaller(TTargetCallerGrid::SceneTargets, {}, QStringLiteral("frmEditImageQue"));
    Open({.ModelText = "Touch screen", .SubNetID = Sub, .DeviceID = 90, .DeviceType = 500, .RoomOrListNo = 2,
          .SceneNo = 3});
    // The wording is read from the table by its ID 4, and that ID is what comes back as the first
    // parameter below.
    const QString heating = Row("select NoteInEng from tmpAirControlTypeForPanelControl where ID=4");
    Edit(1, {"1", "5", "Panel control", heating, "25C", "N/A"});
    // Taken after the editor has opened, so it covers the saves and the second opening.
    const size_t before = bus.Requests.size();
    EXPECT_TRUE(Save({1}));
    // The outside target now has kind 14, parameter 4 and the 25 taken from "25C"; the other row
    // is as inserted.
    EXPECT_EQ(Row("select group_concat(IsOwnCurRoom || ':' || Kind || ':' || FirstParameter || ':' || SecondParameter) "
                  "from tblGraphicsChnsInfoOfCurQue where RoomID=2 and QueID=3"),
              "0:14:4:25,1:0:1:1")
        << "the scene's outside target only; the room's own object keeps its values";

    // The group member has to exist already, since the save fills in this row.
    ASSERT_TRUE(ExecSQL("insert into tblGraphicsMember (GroupID, MemberID) values (8, 1)"));
    AddCaller(TTargetCallerGrid::GroupMembers,
        {{"1", "7", "Single channel", "2(Channel)", "60(Level)", "0:20"}},
        QStringLiteral("frmEditTouchScreen"));
    Open({.ModelText = "Touch screen", .DeviceType = 500, .IsTsGroup = 1, .TsGroupID = 8, .TsGroupName = "Hall"});
    IsHadSaved = false;
    // Nothing was edited: the row goes out as the caller showed it, because Save marks it.
    EXPECT_TRUE(Save({1}));
    EXPECT_EQ(Row("select SubNetID, DeviceID, KindID, FirstParameter, SecondParameter, RunTimeSecond from "
                  "tblGraphicsMember where GroupID=8 and MemberID=1"),
              "1|7|4|2|60|20");
    EXPECT_TRUE(IsHadSaved);
    EXPECT_EQ(bus.Requests.size(), before) << "touch-screen targets never reach the bus";
}

TEST_P(TargetGroupWritersBusTest, SensorBlocksByType)
{
    // The meter 899's alarm condition 3 (block 2) is written as block 1, at every save.
    auto& meter = AddCaller<TFakeMeterWindow>(TTargetCallerGrid::Objects,
        {{"1", "5", "Scene", "1(Zone)", "2(Scene)", "N/A"}},
        AmmeterFormName);
    // Output 3 means block 2, which SensorWriteBlock turns into 1 for this type.
    Open({.ModelText = "Meter", .SubNetID = Sub, .DeviceID = Meter899, .DeviceType = 899, .OutputNo = 3,
          .SensorListNo = 6});
    // The meter's caller kind keeps no second list number: its blocks are written as sensor type 0.
    ASSERT_TRUE(ExecSQL("insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) values (?, 0, 1, 0)",
                        {DIndex()}));
    EXPECT_TRUE(Save({1}));
    // The second save has to start from block 2 again. Converting the 1 from the first save once
    // more would give 3.
    EXPECT_TRUE(Save({1}));
    EXPECT_EQ(bus.PayloadsOf(0xD80A), std::vector<QByteArray>(2, Bytes({0, 1, 0, 1, 5, 1, 2, 0, 0, 0})));
    // The window is told the converted block as well.
    EXPECT_EQ(meter.Block, 1);
    EXPECT_EQ(meter.TakeCount, 2) << "the rows go back into the output grid";
    EXPECT_EQ(Row("select Kind, FirstParameter, SecondParameter, IsHadUpdated from tmpSensorObjectInfo where DIndex=?",
                  {DIndex()}),
              "0|1|2|1");

    // Type 80, block 0: the block record with flag 192 before every target row; its short target record.
    callers.clear();
    AddCaller<TFakeTouchPointWindow>(TTargetCallerGrid::Objects,
        {{"1", "5", "Universal switch", "9(Switch)", "ON(Status)",
        "N/A"},
                                      {"1", "6", "Scene", "1(Zone)", "3(Scene)", "N/A"}}, TouchPointFormName);
    Open({.ModelText = "Dry contact", .SubNetID = Sub, .DeviceID = TouchPoint80, .DeviceType = 80,
          .SensorListNo = 1, .BlockNo = 0});
    // Cleared after the opening, so the lists below hold the frames of the save alone.
    bus.Requests.clear();
    EXPECT_TRUE(Save({1, 2}));
    // The two lists by operation would look the same if both block records came first; this one
    // proves that they alternate.
    EXPECT_EQ(OpsAmong({0xD808, 0xD80A}), (std::vector<quint16>{0xD808, 0xD80A, 0xD808, 0xD80A}));
    EXPECT_EQ(bus.PayloadsOf(0xD808), std::vector<QByteArray>(2, Bytes({1, 0, 192, 0, 0})));
    // The first row packs kind 2 over 9 as 0x89 and sends ON as 255. The second has kind 0, so its
    // zone 1 stays a plain 1.
    EXPECT_EQ(bus.PayloadsOf(0xD80A), (std::vector<QByteArray>{Bytes({1, 0, 0, 1, 5, 0x89, 255}),
                                                                Bytes({1, 0, 1, 1, 6, 1, 3})}));

    // The block record's flag: 208 only for a block other than 0 while the window has a delay.
    struct TBlockCase {
        quint8 Block;
        bool Delay;
        int Flag;
    };
    // The delay and a block other than 0 are each tried alone as well, and neither is enough for
    // 208.
    for (const TBlockCase& c : {TBlockCase{2, true, 208}, TBlockCase{2, false, 192}, TBlockCase{0, true, 192}}) {
        SCOPED_TRACE(testing::Message() << "block " << int(c.Block) << (c.Delay ? " with" : " without") << " delay");
        callers.clear();
        auto& window = AddCaller<TFakeTouchPointWindow>(TTargetCallerGrid::Objects,
                                                        {{"1", "6", "Scene", "1(Zone)", "3(Scene)", "N/A"}},
                                                        TouchPointFormName);
        // Set before the editor opens, so the value is there whenever the editor asks for it.
        window.Delay = c.Delay;
        Open({.ModelText = "Dry contact", .SubNetID = Sub, .DeviceID = TouchPoint80, .DeviceType = 80,
              .SensorListNo = 1, .BlockNo = c.Block});
        bus.Requests.clear();
        EXPECT_TRUE(Save({1}));
        EXPECT_EQ(bus.PayloadsOf(0xD808), std::vector<QByteArray>{Bytes({1, c.Block, c.Flag, 0, 0})});
    }
}

// The dry-contact sensor's targets as a user works them. Every row chosen in turn and Save pressed: nothing is
// sent and no cell changes, though row 3 holds a zone of 0 and row 4 a level of 150, which their kinds do not
// take (they are shown as stored, with the range beside them, and no message). Then one row changed: exactly
// that row is sent.
TEST_P(TargetGroupWritersBusTest, OnlyTheRowTheUserChangedIsSent)
{
    const QList<QStringList> rows{{"1", "6", "Scene", "1(Zone)", "3(Scene)", "N/A"},
                                  {"1", "7", "Universal switch", "9(No.)", "ON(Status)", "N/A"},
                                  {"1", "8", "Scene", "0(Zone)", "2(Scene)", "N/A"},
                                  {"1", "9", "Single channel", "3(Channel)", "150(Level)", "1:30"}};
    AddCaller<TFakeTouchPointWindow>(TTargetCallerGrid::Objects, rows, TouchPointFormName);
    Open({.ModelText = "Dry contact", .SubNetID = Sub, .DeviceID = TouchPoint80, .DeviceType = 80,
          .SensorListNo = 1, .BlockNo = 0});
    // Reads the six target cells of each row as text, so the whole grid can be compared with the
    // rows the caller gave.
    const auto cells = [this] {
        QList<QStringList> shown;
        for (int row = 1; row <= 4; ++row) {
            QStringList cells;
            for (int col = TargetCol::SubNet; col <= TargetCol::Third; ++col)
                cells << editor->strgrdMember->Cells(col, row).trimmed();
            shown << cells;
        }
        return shown;
    };
    // Opening alone must not normalise a cell; the checks after each step rely on this starting
    // point.
    ASSERT_EQ(cells(), rows);
    bus.Requests.clear();
    TestMessages().Clear();
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        // Selecting a row loads it into the input fields, and this loading must not count as an
        // edit.
        editor->strgrdMember->SetRow(row);
        ASSERT_EQ(editor->EditedRow(), row);
        // Rows 1 and 2 are within their ranges and show no note; rows 3 and 4 do.
        EXPECT_EQ(editor->lblOutOfRange->text().isEmpty(), row < 3) << editor->lblOutOfRange->text().toStdString();
    }
    // Row 4 is still selected after the loop, and its level appears as stored rather than cut to
    // 100.
    EXPECT_EQ(editor->editBright->text(), "150");
    EXPECT_TRUE(editor->lblOutOfRange->text().contains("0-100"));
    editor->strgrdMember->SetRow(3);
    EXPECT_EQ(editor->editFirst->text(), "0");
    EXPECT_TRUE(editor->lblOutOfRange->text().contains("1-48"));
    editor->strgrdMember->SetRow(1);
    EXPECT_FALSE(editor->bitbtnModifyDevice->isEnabled()) << "nothing to save";
    // The handler is called past the disabled button, so it too has to send nothing without a
    // mark.
    editor->bitbtnModifyDeviceClick();
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(cells(), rows);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
    EXPECT_EQ(editor->State().RowModified, std::vector<quint8>(editor->State().RowModified.size(), 0));

    // Row 2's target device changed: row 2 alone goes out.
    editor->strgrdMember->SetRow(2);
    editor->editDeviceID->setText("17");
    // Moving on before saving checks that the edit stays with row 2 and does not pass to the row
    // selected at the time of the save.
    editor->strgrdMember->SetRow(3);
    ASSERT_TRUE(editor->bitbtnModifyDevice->isEnabled());
    editor->bitbtnModifyDevice->click();
    // Row 2 is object 1, the third byte. Only the device byte, now 17, differs from what the row
    // held before.
    EXPECT_EQ(bus.PayloadsOf(0xD80A), (std::vector<QByteArray>{Bytes({1, 0, 1, 1, 17, 0x89, 255})}));
    QList<QStringList> expected = rows;
    // The list has no header row, so index 1 is grid row 2, and its second cell is the device.
    expected[1][1] = "17";
    EXPECT_EQ(cells(), expected);
}

TEST_P(TargetGroupWritersBusTest, ValidFlagsOfActionTypeOneAndTheReceiversNewLayout)
{
    QList<QStringList> rows;
    for (int i = 0; i < 5; ++i)
        rows << QStringList{"1", "5", "Scene", "1(Zone)", "2(Scene)", "N/A", "Valid"};
    auto& window = AddCaller<TFakeTouchPointWindow>(TTargetCallerGrid::Objects, rows, TouchPointFormName);
    // The action type is read from the window and enters the number sent with the valid flag.
    window.ActionType = 1;
    Open({.ModelText = "Motion", .SubNetID = Sub, .DeviceID = Motion125, .DeviceType = 125, .SensorListNo = 1,
          .BlockNo = 1});
    const QString invalid = Row("select NoteInEng from defValid where ID=0");
    editor->strgrdMember->SetCells(TargetCol::Valid, 5, invalid);
    // The marks for valid flags are kept apart from the row marks and count from 0, so index 4
    // belongs to row 5.
    editor->MutableState().ValidModified[4] = 1;
    IsHadSaved = false;
    // The empty list marks no target row, which leaves the valid flag as the only thing to save.
    EXPECT_TRUE(Save({}));
    // Row 5 under action type 1 goes out as 105 with the flag 0, and the window is told the same
    // number.
    EXPECT_EQ(bus.PayloadsOf(0xE01C), std::vector<QByteArray>{Bytes({105, 0})});
    EXPECT_EQ(window.Valid, (std::map<int, quint8>{{105, 0}}));
    EXPECT_TRUE(IsHadSaved);
    EXPECT_TRUE(bus.PayloadsOf(0xD80A).empty()) << "no target row was changed";

    // A remote-305 receiver's targets: the 9-byte record without the sensor type.
    callers.clear();
    AddCaller(TTargetCallerGrid::Objects,
        {{"1", "7", "Single channel", "2(Channel)", "50(Level)", "0:30"}},
        QStringLiteral("frmRemote305"));
    Open({.ModelText = "Remote", .SubNetID = Sub, .DeviceID = Receiver305, .DeviceType = 305, .SensorListNo = 2,
          .BlockNo = 4, .IsAssembledKey = 1});
    // Opening with this entry has to set the flag, because it selects the record checked below.
    ASSERT_TRUE(Is305ReceiveTargets);
    // The row is kept under sensor type 305, not under the list number 2 passed to Open.
    ASSERT_TRUE(ExecSQL("insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) values (?, 305, 4, 0)",
                        {DIndex()}));
    EXPECT_TRUE(Save({1}));
    // Block 4 and object 0 come first, then the address, the parameters, the run time and the kind
    // 4 at the end.
    EXPECT_EQ(bus.PayloadsOf(0xD98C), std::vector<QByteArray>{Bytes({4, 0, 1, 7, 2, 50, 0, 30, 4})});
    EXPECT_EQ(Row("select Kind, SecondParameter, RunTimeSecond from tmpSensorObjectInfo where DIndex=?", {DIndex()}),
              "4|50|30");
    EXPECT_FALSE(IsObjectNewLayout);
}

TEST_P(TargetGroupWritersBusTest, TwelveChannelAndSecurityListsByType)
{
    // The 12-channel sensor 93: first value 1 is list 3; the status is the ON list's flag.
    AddCaller(TTargetCallerGrid::Objects,
        {{"1", "5", "IR control", "2(Key)", "3(Code)", "Send twice"}},
        QStringLiteral("frm12ChannelSensor"));
    Open({.ModelText = "Inputs", .SubNetID = Sub, .DeviceID = Sensor93, .DeviceType = 93, .ListSelector = 1,
          .OnListFlag = 1});
    // Keyed with list 3, which is 4 minus the selector 1, and with the status taken from the ON
    // flag.
    ASSERT_TRUE(ExecSQL("insert into tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID) values (?, 3, 1, 0)",
                        {DIndex()}));
    // Looked up by its text, so the expected values do not depend on a fixed ID.
    const int twice = Row("select ID from tmpSentCount where NoteInEng='Send twice'").toInt();
    EXPECT_TRUE(Save({1}));
    // The send count travels in the run time as count times 60. The byte before it is expected to
    // be 0, which holds while the ID is at most 4.
    EXPECT_EQ(bus.PayloadsOf(0xD21E), std::vector<QByteArray>{Bytes({3, 1, 0, 12, 1, 5, 2, 3, 0, twice * 60})});
    EXPECT_EQ(Row("select ObjType, SecondParameter, RunTimeMinute, IsHadUpdated from tmp12SensorObjectInfo "
                  "where DIndex=?",
                  {DIndex()}),
              QString("12|3|%1|1").arg(twice));

    // The newer security module: list 5 goes out with 0x0118 and the list's flag in byte 2; list 2 with 0x0262.
    callers.clear();
    auto& newer = AddCaller(TTargetCallerGrid::SecurityList5,
        {{"1", "6", "Single channel", "1(Channel)", "90(Level)", "2:05"}},
        QStringLiteral("frmNewSecu"));
    // One window serves both lists, so the grid for list 2 is filled in before the first opening.
    newer.Grids[TTargetCallerGrid::SecurityList2] = CallerRows(1);
    Open({.ModelText = "Security", .SubNetID = Sub, .DeviceID = Security3049, .DeviceType = 3049,
          .ListSelector = 5, .OnListFlag = 1, .KeyNo = 2, .KeyMode = 3});
    EXPECT_TRUE(Save({1}));
    // Here 2:05 goes out as separate bytes 2 and 5, after key 2, mode 3, the flag and the target
    // number 1.
    EXPECT_EQ(bus.PayloadsOf(0x0118), std::vector<QByteArray>{Bytes({2, 3, 1, 1, 4, 1, 6, 1, 90, 2, 5})});
    Open({.ModelText = "Security", .SubNetID = Sub, .DeviceID = Security3049, .DeviceType = 3049,
          .ListSelector = 2, .KeyNo = 2, .KeyMode = 3});
    EXPECT_TRUE(Save({1}));
    // List 2 carries no status, so the target number follows the key directly.
    EXPECT_EQ(bus.PayloadsOf(0x0262), std::vector<QByteArray>{Bytes({2, 1, 0, 1, 11, 1, 2, 0, 0})});
    // The simulated module keeps the nine bytes of the record under key and target number.
    EXPECT_EQ(SimTargetWrite(Device(Security3049), 0x0262, Bytes({2, 1})).size(), 9);

    // The older module: lists above 3 with 0x0118 (11 bytes), the others with 0xD21E and its list kind second.
    callers.clear();
    auto& older = AddCaller(TTargetCallerGrid::SecurityList4,
        {{"1", "8", "Single channel", "1(Channel)", "90(Level)", "2:05"}},
        QStringLiteral("frmsecurityModule"));
    older.Grids[TTargetCallerGrid::SecurityList1] = CallerRows(1);
    Open({.ModelText = "Security", .SubNetID = Sub, .DeviceID = Security3055, .DeviceType = 3055,
          .ListSelector = 4, .OnListFlag = 1, .KeyNo = 3, .KeyMode = 2});
    EXPECT_TRUE(Save({1}));
    // The older module takes 2:05 as 125 seconds in two bytes. The last payload is compared
    // because the newer module above already used this operation.
    EXPECT_EQ(bus.PayloadsOf(0x0118).back(), Bytes({3, 1, 2, 0, 4, 1, 8, 1, 90, 0, 125}));
    Open({.ModelText = "Security", .SubNetID = Sub, .DeviceID = Security3055, .DeviceType = 3055,
          .ListSelector = 1, .KeyNo = 3, .KeyMode = 2});
    EXPECT_TRUE(Save({1}));
    // The 12-channel sensor at the start also sent 0xD21E, so again the last payload is the one
    // meant.
    EXPECT_EQ(bus.PayloadsOf(0xD21E).back(), Bytes({3, 1, 2, 0, 0, 1, 11, 1, 2, 0, 0}));
}

TEST_P(TargetGroupWritersBusTest, MultiFunctionSensorsOneRecordARowWithAPause)
{
    auto& ultrasonic = AddCaller(TTargetCallerGrid::KeyTargets, {{"1", "5", "Scene", "1(Zone)", "2(Scene)", "N/A"},
                                  {"1", "6", "Broadcast channel", "N/A", "40(Level)", "0:12"}}, QStringLiteral("frmUltrasonic"));
    Open({.ModelText = "Ultrasonic", .SubNetID = Sub, .DeviceID = Ultrasonic308, .DeviceType = 308, .BlockNo = 2,
          .KeyNo = 1, .Page = 3});
    EXPECT_TRUE(Save({1, 2}));
    // Targets are numbered from 1 in the second byte, with the kind after it. The broadcast row of
    // kind 6 has 255 as its first parameter.
    EXPECT_EQ(bus.PayloadsOf(0x1678), (std::vector<QByteArray>{Bytes({18, 1, 0, 1, 5, 1, 2, 0, 0}),
                                                                Bytes({18, 2, 6, 1, 6, 255, 40, 0, 12})}));
    EXPECT_EQ(ultrasonic.TakeCount, 1) << "the key page gets its rows back";
    // The send times are recorded by the in-process transport; over UDP there is no such record,
    // and loop is null.
    if (GetParam() == TWay::Loop) {
        // Fatal, because the next line indexes both entries.
        ASSERT_EQ(loop->SentAt.size(), 2u);
        EXPECT_GE(loop->SentAt[1] - loop->SentAt[0], 100) << "the second record waits 100 ms on the wait clock";
    }

    callers.clear();
    auto& sensor = AddCaller(TTargetCallerGrid::Objects,
        {{"1", "5", "Scene", "1(Zone)", "2(Scene)", "N/A"}},
        QStringLiteral("frmSensorsH"));
    Open({.ModelText = "Multi", .SubNetID = Sub, .DeviceID = Multi307, .DeviceType = 307, .BlockNo = 4});
    EXPECT_TRUE(Save({1}));
    // The same layout under another operation, with block 4 in front.
    EXPECT_EQ(bus.PayloadsOf(0x1614), std::vector<QByteArray>{Bytes({4, 1, 0, 1, 5, 1, 2, 0, 0})});
    EXPECT_EQ(sensor.TakeCount, 0) << "only the ultrasonic key page has a copy-back";
}

TEST_P(TargetGroupWritersBusTest, EibSceneTargets)
{
    auto& eib = AddCaller(TTargetCallerGrid::VacationTargets, {}, QStringLiteral("frmEibNew"));
    // The grid is set after the caller is added, because this window has ten columns instead of
    // the usual target cells.
    eib.Grids[TTargetCallerGrid::VacationTargets] = EibSceneRows({{"1", "5", "Single channel", "3(Channel)",
                                                                    "100(Level)", "0:07"}});
    Open({.ModelText = "EIB", .SubNetID = Sub, .DeviceID = Eib, .DeviceType = 1040, .KeyNo = 6, .KeyMode = 9});
    EXPECT_TRUE(Save({1}));
    // Key 6 and mode 9 are followed by the target number 1, the kind 4, the address, channel 3,
    // level 100 and seven seconds.
    EXPECT_EQ(bus.PayloadsOf(0x0156), std::vector<QByteArray>{Bytes({2, 6, 9, 1, 4, 1, 5, 3, 100, 0, 7})});
    EXPECT_EQ(eib.TakeCount, 1);
    // The number and the six target cells are taken back; columns 2 and 3, the zone and the scene
    // of the EIB side, are left alone.
    EXPECT_EQ(eib.TakenColumns, (QList<int>{1, 4, 5, 6, 7, 8, 9}));
}

// The refused EIB row on the fake clock: the refusal ends the pass at once with false and keeps the marks.
TEST_P(TargetGroupWritersBusTest, ARefusedEibRowKeepsItsMark)
{
    // SetUp has already run by now; the skip only leaves out the body for the UDP way.
    if (GetParam() != TWay::Loop)
        GTEST_SKIP() << "the time-outs are measured on the fake clock";
    auto& eib = AddCaller(TTargetCallerGrid::VacationTargets, {}, QStringLiteral("frmEibNew"));
    eib.Grids[TTargetCallerGrid::VacationTargets] = EibSceneRows(
        {{"1", "5", "Scene", "1(Zone)", "2(Scene)", "N/A"}, {"1", "5", "Scene", "1(Zone)", "3(Scene)", "N/A"}});
    Open({.ModelText = "EIB", .SubNetID = Sub, .DeviceID = Eib, .DeviceType = 1040, .KeyNo = 1, .KeyMode = 1});
    // From here on the simulated converter answers writes with a refusal, which is different from
    // not answering at all.
    Device(Eib).RefuseWrites = true;
    EXPECT_FALSE(Save({1, 2}));
    EXPECT_EQ(bus.PayloadsOf(0x0156).size(), 1u) << "the first row only, no further try after its refusal";
    // The second row was not tried, and its mark has to survive as well.
    EXPECT_EQ(editor->State().RowModified, (std::vector<quint8>{1, 1}));
    EXPECT_TRUE(editor->bitbtnModifyDevice->isEnabled());
    Device(Eib).RefuseWrites = false;
    // Marks no further row, so it can only write what the refused save left marked.
    EXPECT_TRUE(Save({}));
    // One refused record and two accepted ones.
    EXPECT_EQ(bus.PayloadsOf(0x0156).size(), 3u) << "the next save writes both rows";
}

// Calls the rule functions directly, without a bus, an editor or a fixture, so the tables can be
// checked for values the editor tests do not reach.
TEST(TargetSensorWriterRules, BlocksListsAndRecords)
{
    // The voltage meter's alarm conditions.
    for (const auto& [block, code] : std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {2, 1}, {3, 4}, {4, 2}, {5, 5}})
        EXPECT_EQ(SensorWriteBlock(899, quint8(block)), code) << block;
    // Other types keep their block number; the same 2 becomes 1 for type 899.
    EXPECT_EQ(SensorWriteBlock(80, 2), 2);

    TTargetEditorState s;
    s.CallerKind = 16;
    // The flag of the ON list is what each resulting status below is made of.
    s.OnListFlag = 1;
    s.Entry.ListSelector = 2;
    s.Entry.RoomOrListNo = 1;
    s.Entry.KeyMode = 3;
    struct TCase {
        quint16 type;
        int mode;
        int list;
    };
    // One state gives different lists by type and mode. For type 93 the selector 2 yields 4 - 2 =
    // 2.
    for (const TCase& c : {TCase{93, 0, 2}, TCase{94, 0, 1}, TCase{116, 1, 11}, TCase{114, 1, 1}}) {
        s.SourceDeviceType = c.type;
        const auto list = TwelveSensorList(s, c.mode);
        // Fatal, since the result may be empty and is dereferenced next.
        ASSERT_TRUE(list) << c.type;
        EXPECT_EQ(list->ListNo, c.list) << c.type;
        EXPECT_EQ(list->Status, 1) << c.type;
    }
    s.Entry.ListSelector = 5;
    s.SourceDeviceType = 93;
    EXPECT_FALSE(TwelveSensorList(s, 0)) << "4 - 5 is no list";

    // The operation depends on the list number; 7 is past the last list and gives 0, meaning no
    // operation.
    EXPECT_EQ(NewSecurityTargetOp(1), 0x024E);
    EXPECT_EQ(NewSecurityTargetOp(6), 0x0272);
    EXPECT_EQ(NewSecurityTargetOp(7), 0);

    // The 3049 lists' records of target 4: list 2 without a status, list 5 with the status and the list's flag,
    // lists 1, 3, 4 and 6 with the status.
    TTargetEditorState security;
    // Set for all six cases, so the records also show that the flag appears only for list 5.
    security.OnListFlag = 1;
    const TTargetBytes target{.Kind = 89, .SubNetID = 1, .DeviceID = 6, .First = 2, .Second = 3, .Third = 0,
                              .Fourth = 5};
    // The target number 4 leads, followed by kind, address and the four parameters in order; this
    // part is the same for each list.
    const QByteArray targetBytes = Bytes({4, 89, 1, 6, 2, 3, 0, 5});
    // Head is the part that varies: the 7 in it is the status passed in, and the 1 is the flag set
    // above.
    struct TRecordCase {
        quint8 List;
        QByteArray Head;
    };
    for (const TRecordCase& c : {TRecordCase{2, Bytes({2})}, TRecordCase{5, Bytes({5, 7, 1})},
                                 TRecordCase{1, Bytes({1, 7})}, TRecordCase{3, Bytes({3, 7})},
                                 TRecordCase{4, Bytes({4, 7})}, TRecordCase{6, Bytes({6, 7})}}) {
        // The state and the list passed to the function have to name the same list, so both are
        // set from the case.
        security.SecuritySubKind = c.List;
        EXPECT_EQ(NewSecurityTargetRecord(security, {.ListNo = c.List, .Status = 7}, 4, target), c.Head + targetBytes)
            << "list " << int(c.List);
    }
}

} // namespace

} // namespace test_TargetGroupWritersBus
