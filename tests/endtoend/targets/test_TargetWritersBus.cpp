// The control-target editor's writers of key-function callers as the program registers its families: the real
// editor opened by fake caller windows saves its rows to simulated panels, room-division controllers, converters
// and a HAI converter over the real UDP way on loopback; the frames on the bus are compared byte for byte and
// the working rows, command records and caller grids checked.

#include "tests/devices/targets/editor/TargetWriteKinds.h"
#include "tests/devices/targets/editor/TargetWriterDriver.h"
#include "tests/support/SimLoopbackSupport.h"

#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/targets/protocol/zanTargetKeyFunWriters.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetWriters.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QPushButton>
#include <QSqlQuery>

namespace test_TargetWritersBus {

namespace {

// Every simulated device sits on subnet Sub. SetUp gives each device number below its device type,
// and the tests must pass the same pair to Open.
constexpr quint8 Sub = 3;
enum : quint8 { LargePanel = 10, Receiver = 11, DMXInput = 12, Division = 20, Combination = 21, Samsung = 30,
                CBus = 31, Hai = 40 };

// frmPanel with its open/close choice.
class TFakePanelWindow : public TFakeTargetCaller, public ITargetKeySideLink {
public:
    TFakePanelWindow() : TFakeTargetCaller(QStringLiteral("frmPanel")) {}
    // The answer comes from a plain flag, so a test can change sides between two saves without
    // reopening the editor.
    bool IsOpenSideChosen() const override { return OpenSide; }
    bool OpenSide = false;
};

// Each value is cut to one byte, so 255 becomes 0xFF. Larger numbers must be split by hand, high
// byte first: 300 is written as 1, 44.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class TargetWritersBusTest : public TSimLoopbackTest, protected TTargetWriterDriver {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        // The families register the real writers that the tests run. The two calls after it set up
        // the simulator's side, so that its devices can take the frames.
        RegisterAllFamilies();
        RegisterSimPanelKinds();
        RegisterSimTargetWriteKinds();
        OpenLanguageFile(1);
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        // Each device is entered twice with the same type: on the simulated bus, which answers the
        // frames, and among the program's searched devices. A new device needs both entries.
        for (const auto& [device, type] : {std::pair<quint8, quint16>{LargePanel, 604}, {Receiver, 2201},
                                           {DMXInput, 2214}, {Division, 202}, {Combination, 200}, {Samsung, 1005},
                                           {CBus, 1013}, {Hai, 1030}}) {
            bus.AddDevice(Sub, device, type);
            SaveSearchedDevice(Sub, device, type, 0, 0, false, QString(), true);
        }
        // The simulated link has to be running before the program's communication way is chosen
        // and any frame is sent.
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // The editor is closed while the reply entries and writers still exist. The registries are
        // emptied next, so nothing registered here reaches the following test, and the base
        // fixture goes last.
        CloseEditor();
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        TSimLoopbackTest::TearDown();
    }

    // Working rows are keyed by this index, which is read from the editor, so call it only after
    // Open.
    QString DIndex() const { return editor->State().CurDIndex; }

    // The link is built from the bus and must stay declared after it: members are destroyed in
    // reverse order, so the link goes first.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(TargetWritersBusTest, TheProgramRegistersAWriterForEveryKindOfTargetWrite)
{
    // Names are collected instead of stopping at the first gap, so one failure message lists every
    // kind without a writer.
    QStringList missing;
    ForEachTargetWriteKind([&](auto kind) {
        if (!IsTargetWriterRegistered(kind))
            missing << QLatin1String(kind.Name);
    });
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

TEST_F(TargetWritersBusTest, PanelKeyTargetsAreWrittenStoredAndReadBack)
{
    auto& panel = AddCaller<TFakePanelWindow>(TTargetCallerGrid::KeyTargets,
                                              {{"1", "9", "Broadcast scene", "N/A", "4(Scene)", "N/A"},
                                               {"2", "5", "Single channel", "3(Channel)", "80(Level)", "1:30"},
                                               {"2", "6", "Scene", "1(Zone)", "2(Scene)", "N/A"}});
    Open({.ModelText = "Large panel", .SubNetID = Sub, .DeviceID = LargePanel, .DeviceType = 604, .KeyNo = 2});
    // The writer updates working rows that already exist, so functions 1 and 2 of key 2 are put in
    // first. Function 3 gets no row here.
    ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex) values (?, 2, 1), (?, 2, 2)",
                        {DIndexParam(DIndex()), DIndexParam(DIndex())}));
    EXPECT_TRUE(Save({1, 2}));
    // Kind 100 goes out as a scene of every zone; the run time of kind 89 as seconds.
    EXPECT_EQ(bus.PayloadsOf(0xE002), (std::vector<QByteArray>{Bytes({2, 1, 85, 1, 9, 255, 4, 0, 0, 0}),
                                                                Bytes({2, 2, 89, 2, 5, 3, 80, 0, 90, 0})}));
    // For a panel key the working row keeps kind 85, the one sent on the bus, and not the 100 of
    // the chosen broadcast scene.
    EXPECT_EQ(Row("select KeyFunType, SubNetID, DeviceID, FirstParameter, SecondParameter, RunTimeMinute, "
                  "RunTimeSecond, IsHadUpdated from tmpKeyFun where DIndex=? and KeyIndex=2 and KeyFunIndex=1",
                  {DIndexParam(DIndex())}),
              "85|1|9|255|4|0|0|1");
    EXPECT_EQ(panel.TakeCount, 1) << "the rows go back into the key grid";
    EXPECT_EQ(panel.TakenGrid, TTargetCallerGrid::KeyTargets);
    EXPECT_TRUE(editor->State().RowModified == std::vector<quint8>(3, 0));

    // What the panel keeps reads back as the record written.
    const TKeyTarget scene{.Key = 2, .FunIndex = 3, .Type = 85, .SubNetID = 2, .DeviceID = 6, .FirstParameter = 1,
                           .SecondParameter = 2};
    // Row 3 is function 3, which the insert above left out; the save still succeeds, and the
    // simulated panel itself is asked for what it kept.
    EXPECT_TRUE(Save({3}));
    EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(Sub, LargePanel), 2, 3), scene);

    // The open side of a key with an open/close choice is written 49 functions further on.
    panel.OpenSide = true;
    EXPECT_TRUE(Save({3}));
    // Function 3 becomes 3 + 49 = 52. Earlier frames stay recorded, so only the newest one is
    // looked at, and only its key and function bytes.
    EXPECT_EQ(bus.PayloadsOf(0xE002).back().left(2), Bytes({2, 52}));
}

TEST_F(TargetWritersBusTest, WirelessAndDMXCallersSendTheirLastByte)
{
    AddCaller(TTargetCallerGrid::KeyTargets, {{"1", "9", "Scene", "1(Zone)", "2(Scene)", "N/A"}});
    Open({.ModelText = "Receiver", .SubNetID = Sub, .DeviceID = Receiver, .DeviceType = 2201, .KeyNo = 1,
          .RemoteAddrIndex = 2});
    // The two rows differ only in their remote address, so an update that matched on key and
    // function alone would change both.
    ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex) values "
                        "(?, 1, 1, 0), (?, 1, 1, 2)",
                        {DIndexParam(DIndex()), DIndexParam(DIndex())}));
    EXPECT_TRUE(Save({1}));
    // For this caller the last byte is the remote address index, 2.
    EXPECT_EQ(bus.PayloadsOf(0xE002).back(), Bytes({1, 1, 85, 1, 9, 1, 2, 0, 0, 2}));
    EXPECT_EQ(Row("select group_concat(RemodeAddrIndex || ':' || KeyFunType) from tmpKeyFun where DIndex=?",
                  {DIndexParam(DIndex())}),
              "0:0,2:85")
        << "only the remote address's row is updated";

    // The previous caller is dropped so that the next Open works with the new window and its grid
    // alone.
    callers.clear();
    AddCaller(TTargetCallerGrid::DMXOnTargets, {{"1", "9", "Curtain switch", "1(Curtain)", "Close(Status)", "N/A"}},
              QStringLiteral("frmDMX"));
    Open({.ModelText = "DMX input", .SubNetID = Sub, .DeviceID = DMXInput, .DeviceType = 2214, .KeyNo = 3,
          .DMXOnOff = 1});
    EXPECT_TRUE(Save({1}));
    // "Close(Status)" has no leading number and is sent as 2. The last byte is the DMXOnOff value
    // given to Open, here 1.
    EXPECT_EQ(bus.PayloadsOf(0xE002).back(), Bytes({3, 1, 92, 1, 9, 1, 2, 0, 0, 1}));

    // A row of the OFF list goes out with the last byte 0 and updates the channel's OFF row only.
    callers.clear();
    AddCaller(TTargetCallerGrid::DMXOffTargets, {{"1", "9", "Curtain switch", "1(Curtain)", "Close(Status)", "N/A"}},
              QStringLiteral("frmDMX"));
    Open({.ModelText = "DMX input", .SubNetID = Sub, .DeviceID = DMXInput, .DeviceType = 2214, .KeyNo = 4,
          .DMXOnOff = 0});
    // Key 4 gets an OFF row and an ON row, so the check below can show that the ON row keeps type
    // 0.
    ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, DMXOnOffStatus) values "
                        "(?, 4, 1, 0), (?, 4, 1, 1)",
                        {DIndexParam(DIndex()), DIndexParam(DIndex())}));
    EXPECT_TRUE(Save({1}));
    EXPECT_EQ(bus.PayloadsOf(0xE002).back(), Bytes({4, 1, 92, 1, 9, 1, 2, 0, 0, 0}));
    EXPECT_EQ(Row("select group_concat(DMXOnOffStatus || ':' || KeyFunType) from tmpKeyFun where DIndex=? and "
                  "KeyIndex=4",
                  {DIndexParam(DIndex())}),
              "0:92,1:0");
}

TEST_F(TargetWritersBusTest, RoomDivisionKeysOfGroupTwoAndTheCombinationModel)
{
    AddCaller(TTargetCallerGrid::Objects, {{"1", "9", "Broadcast scene", "N/A", "4(Scene)", "N/A"}},
              QStringLiteral("frmRoomDivision"));
    Open({.ModelText = "Division", .SubNetID = Sub, .DeviceID = Division, .DeviceType = 202, .DivisionKeyNo = 3,
          .DivisionGroupNo = 2});
    // The working row carries the key as the bus knows it: key 3 of group 2 is 3 + 16 = 19.
    ASSERT_TRUE(ExecSQL("insert into tmpDivisionObject (ObjectID, KeyIndex, GroupIndex, DIndex) values (1, 19, 2, ?)",
                        {DIndexParam(DIndex())}));
    // Cleared first, so that the later check proves the save itself sets it.
    IsHadSaved = false;
    EXPECT_TRUE(Save({1}));
    EXPECT_TRUE(Save({1})) << "a second save addresses the same key";
    // Were the group offset added again on each save, the second frame would carry 19 + 16 = 35.
    // These frames have nine bytes, without the last byte of the panel frames.
    EXPECT_EQ(bus.PayloadsOf(0xE21A),
              std::vector<QByteArray>(2, Bytes({19, 1, 85, 1, 9, 255, 4, 0, 0})));
    EXPECT_TRUE(IsHadSaved);
    EXPECT_EQ(Row("select Type, FirstParameter, SecondParameter, IsHadUpdated from tmpDivisionObject where DIndex=?",
                  {DIndexParam(DIndex())}),
              "100|255|4|1")
        << "stored as the kind the user chose";

    callers.clear();
    AddCaller(TTargetCallerGrid::Objects, {{"2", "7", "Single channel", "4(Channel)", "60(Level)", "0:10"}},
              QStringLiteral("frmRoomDivision"));
    // The editor is built directly here instead of through Open. The division context is handed
    // over after the caller's values and before the save, which needs it for the frame's leading
    // bytes.
    editor = std::make_unique<TfrmEditGroupMember>();
    editor->ReceiveValueFrmSrcForm({.ModelText = "Combination", .SubNetID = Sub, .DeviceID = Combination,
                                    .DeviceType = 200});
    editor->SetDivisionTargetContext({.Selector = 5, .KeyNo = 4, .GroupIndex = 1});
    ASSERT_TRUE(ExecSQL("insert into tmpDivisionObjectNew (ObjectID) values (1)"));
    EXPECT_TRUE(Save({1}));
    // Selector 5 and key 4 lead the frame. The key gets no offset in group 1, and the run time
    // 0:10 is sent as 0, 10.
    EXPECT_EQ(bus.PayloadsOf(0xE46A), std::vector<QByteArray>{Bytes({5, 4, 1, 89, 2, 7, 4, 60, 0, 10})});
    EXPECT_EQ(Row("select Type, RunTimeSecond from tmpDivisionObjectNew where ObjectID=1", {}), "89|10");
}

TEST_F(TargetWritersBusTest, ConverterObjectsByTypeAndTable)
{
    AddCaller(TTargetCallerGrid::Objects, {{"1", "9", "IR control", "4(Key)", "2(Code)", "Send twice"},
                                          {"1", "8", "Single channel", "1(Channel)", "100(Level)", "1:0"}},
              QStringLiteral("frmSumSungConvertToZanBus"));
    Open({.ModelText = "Samsung", .SubNetID = Sub, .DeviceID = Samsung, .DeviceType = 1005, .KeyNo = 7});
    EXPECT_TRUE(Save({1, 2}));
    // Kind 93 carries its send count in place of the run time.
    EXPECT_EQ(bus.PayloadsOf(0xE407), (std::vector<QByteArray>{Bytes({7, 1, 93, 1, 9, 4, 2, 2, 0}),
                                                                Bytes({7, 2, 89, 1, 8, 1, 100, 0, 60})}));
    // The record is found by command number 7 and object number 2. It keeps the run time as
    // entered, one minute, although the bus carries 60 seconds.
    const TSumSungObject& kept = SumSungCommands[7].Objects[2];
    EXPECT_EQ(std::tuple(kept.Kind, kept.DeviceID, kept.Param2, kept.RunTimeMinute, kept.IsHadUpdated),
              std::tuple(quint8(89), quint8(8), quint8(100), quint8(1), quint8(1)));

    callers.clear();
    AddCaller(TTargetCallerGrid::CommandObjects, {{"1", "9", "Scene", "1(Zone)", "3(Scene)", "N/A"}},
              QStringLiteral("frmSumSungConvertToZanBus"));
    // For this device type, Page 3 leads to request 0xDA57 and to the records in CBUSTable2, where
    // KeyNo 2 picks the command.
    Open({.ModelText = "RS485", .SubNetID = Sub, .DeviceID = CBus, .DeviceType = 1013, .KeyNo = 2, .Page = 3});
    EXPECT_TRUE(Save({1}));
    EXPECT_EQ(bus.PayloadsOf(0xDA57), std::vector<QByteArray>{Bytes({2, 1, 85, 1, 9, 1, 3, 0, 0})});
    EXPECT_EQ(CBUSTable2[2].Objects[1].Param2, 3);
    // The object read back from the simulated converter lacks the two leading bytes of the frame,
    // which only address it.
    EXPECT_EQ(SimConverterObject(*bus.FindDevice(Sub, CBus), 0xDA57, 2, 1), Bytes({85, 1, 9, 1, 3, 0, 0}));
}

TEST_F(TargetWritersBusTest, HaiRowsAreEachTriedAndAFailedOneStaysMarked)
{
    auto& hai = AddCaller(TTargetCallerGrid::CommandObjects,
                          {{"1", "9", "Curtain switch", "1(Curtain)", "Close(Status)", "N/A"},
                           {"1", "8", "Scene", "1(Zone)", "2(Scene)", "N/A"},
                           {"1", "7", "Single channel", "2(Channel)", "50(Level)", "0:5"}},
                          QStringLiteral("frmHaiToBus"));
    Open({.ModelText = "HAI", .SubNetID = Sub, .DeviceID = Hai, .DeviceType = 1030, .KeyNo = 4, .Page = 2});
    // Only the second write is refused, and only once, so the third row and the later retry go
    // through.
    bus.FindDevice(Sub, Hai)->Faults.push_back({.Request = 0x023A, .FromNth = 2, .Refuse = true, .Times = 1});
    EXPECT_FALSE(Save({1, 2, 3}));
    // The frame starts with the page and key, then a 0. The kind byte uses the converter's own
    // numbers: 7 for the curtain switch, 0 for the scene and 4 for the single channel, where
    // panels get 92, 85 and 89.
    EXPECT_EQ(bus.PayloadsOf(0x023A), (std::vector<QByteArray>{Bytes({2, 4, 0, 7, 1, 9, 1, 2, 0, 0}),
                                                                Bytes({2, 4, 0, 0, 1, 8, 1, 2, 0, 0}),
                                                                Bytes({2, 4, 0, 4, 1, 7, 2, 50, 0, 0})}));
    EXPECT_EQ(editor->State().RowModified, (std::vector<quint8>{0, 1, 0})) << "the refused row is saved next time";
    EXPECT_EQ(hai.TakeCount, 2) << "the grid goes back after each written row";
    EXPECT_EQ(hai.TakenGrid, TTargetCallerGrid::CommandObjects);
    // A partly failed save must leave the button usable, or the user could not try the marked row
    // again.
    EXPECT_TRUE(editor->bitbtnModifyDevice->isEnabled());
    // No row is newly edited, so only the row still marked goes out: three earlier frames plus one
    // make four.
    EXPECT_TRUE(Save({}));
    EXPECT_EQ(bus.PayloadsOf(0x023A).size(), 4u);
}

TEST_F(TargetWritersBusTest, InChineseTheRowsCarryThatLanguagesNotes)
{
    // SetUp has loaded language 1. Both the language setting and the texts must change before the
    // editor opens, because the rows are recognised by their words in the current language.
    LanguageType = 0;
    OpenLanguageFile(0);
    AddCaller(TTargetCallerGrid::KeyTargets, {{"1", "9", "窗帘开关", "1(窗帘)", "关闭(状态)", "N/A"},
                                              {"1", "9", "广播回路", "N/A", "30(亮度)", "0:20"}});
    Open({.ModelText = "Large panel", .SubNetID = Sub, .DeviceID = LargePanel, .DeviceType = 604, .KeyNo = 1});
    EXPECT_TRUE(Save({1, 2}));
    // The broadcast channel goes out as a single channel, kind 89, with 255 as its channel; 0:20
    // is sent as 20 seconds.
    EXPECT_EQ(bus.PayloadsOf(0xE002), (std::vector<QByteArray>{Bytes({1, 1, 92, 1, 9, 1, 2, 0, 0, 0}),
                                                                Bytes({1, 2, 89, 1, 9, 255, 30, 0, 20, 0})}));
}

TEST_F(TargetWritersBusTest, LogicGroupRemarkAsTwentyBusBytes)
{
    bus.AddDevice(Sub, 50, 1102);
    SaveSearchedDevice(Sub, 50, 1102, 0, 0, false, QString(), true);
    // This writer runs without an editor. Group 300 is sent as 1 * 256 + 44, and the blanks around
    // the remark are removed before it is cut to length.
    EXPECT_TRUE(RunTargetWriter(TargetWrite::ModifyLogicGroupRemark, Sub, 50, 300,
                                QStringLiteral(" 会议室照明组合场景ABCDE ")));
    // Nine Chinese characters of two bytes each make 18, so only A and B still fit into the 20
    // bytes and CDE is dropped.
    const QByteArray gbk = TextToBusBytes(QStringLiteral("会议室照明组合场景AB"));
    ASSERT_EQ(gbk.size(), 20);
    EXPECT_EQ(bus.PayloadsOf(0xDA32), std::vector<QByteArray>{Bytes({1, 44}) + gbk});
    EXPECT_TRUE(RunTargetWriter(TargetWrite::ModifyLogicGroupRemark, Sub, 50, 7, QStringLiteral("Hall")));
    // A short remark is filled up with zero bytes: 4 for "Hall" plus 16 make 20.
    EXPECT_EQ(bus.PayloadsOf(0xDA32).back(), Bytes({0, 7}) + QByteArray("Hall") + QByteArray(16, '\0'));
    EXPECT_EQ(TProfileIni(UserFilePath(UserFile::LogicGroupRemarks)).ReadString("REMARK7", "REMARK"), "Hall");
    // A refused write must leave no section in the remarks file, so the file never shows a remark
    // the device did not accept.
    bus.FindDevice(Sub, 50)->RefuseWrites = true;
    EXPECT_FALSE(RunTargetWriter(TargetWrite::ModifyLogicGroupRemark, Sub, 50, 8, QStringLiteral("Refused")));
    EXPECT_FALSE(TProfileIni(UserFilePath(UserFile::LogicGroupRemarks)).SectionExists("REMARK8"));
}

TEST_F(TargetWritersBusTest, AFunctionNumberOnTheOpenSide)
{
    EXPECT_EQ(PanelFunctionNumber(1, true, 604), 50);
    EXPECT_EQ(PanelFunctionNumber(1, false, 604), 1);
    // These types take no offset, so the function number stays 1 even with the open side chosen.
    for (quint16 type : {3057, 3060, 3062})
        EXPECT_EQ(PanelFunctionNumber(1, true, type), 1) << type;
    // Group 2 keys follow 16 further on, 3 + 16 = 19, while group 1 keys keep their number.
    EXPECT_EQ(DivisionKeyOf(3, 2), 19);
    EXPECT_EQ(DivisionKeyOf(3, 1), 3);
}

} // namespace

} // namespace test_TargetWritersBus
