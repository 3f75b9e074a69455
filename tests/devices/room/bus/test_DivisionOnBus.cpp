// Every room-division request of both variants over UDP on loopback against the simulated 200 and 202: each
// write read back through the real reply entry into the working tables. Binds the bus port 6000.
#include "tests/devices/room/protocol/DivisionSimTestSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/requests/zanRemarkRequests.h"
#include "devices/room/division/zanRoomDivisionLinks.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <memory>

namespace test_DivisionOnBus {

namespace {

using namespace division_sim;

// Writes the settings of two simulated room-division models over UDP and reads them back, one
// model per test. Most replies are stored in working tables, which the tests query under DIndex 12
// for the group model and 11 for the combination model; the valid flag goes to this window and the
// panel remarks to RoomRemarks. The window takes the form name of the division window, so the
// flag's reply has a place to go. Valid starts empty, so a comparison with false fails as long as
// no reply was shown.
class TValidWindow final : public TZanFormOf<QWidget>, public IRoomDivisionValidLink {
public:
    TValidWindow() : TZanFormOf<QWidget>(nullptr, RoomDivisionFormName) {}
    void ShowDeviceValid(bool valid) override { Valid = valid; }
    std::optional<bool> Valid;
};

// Both devices must be on the simulated bus and in tmpDevice under the same numbers and types. The
// DIndex values 11 and 12 given there are the ones by which the tests find the stored rows.
class DivisionOnBus : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        PresetSimRoomDivision(bus.AddDevice(Sub, Comb, CombType, "Ballroom"));
        PresetSimRoomDivision(bus.AddDevice(Sub, Groups, GroupType, "Meeting rooms"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(11, 1, 50, 200), (12, 1, 51, 202)")));
        // Started after the devices are on the bus and before the first request, so that no
        // request meets a simulator that cannot answer yet.
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // A message box fails the test even if the request that raised it was otherwise accepted.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    TMainTitled main;
    // Declared before the link that works on it, so the link is gone first at the end.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(DivisionOnBus, TheGroupModelsSettingsRoundTrip)
{
    TValidWindow window;
    // The window has to be open already, since the read below delivers the flag to it.
    ASSERT_TRUE(ModifyDivisionDeviceValid(Sub, Groups, 0));
    ASSERT_TRUE(ReadDivisionDeviceValid(Sub, Groups));
    EXPECT_EQ(window.Valid, false);

    // One leading byte 1 and three bytes per panel, group, subnet and device, make 25 bytes. Panel
    // 8 alone gets group 0, with subnet 2 and device 18.
    QByteArray grouping(1, 1);
    for (quint8 panel = 1; panel <= 8; ++panel)
        grouping += BytesOf({quint8(panel == 8 ? 0 : 1), 2, quint8(panel + 10)});
    ASSERT_TRUE(ModifyDivisionGroup(Sub, Groups, GroupType, grouping));
    ASSERT_TRUE(ReadDivisionGroupInfo(Sub, Groups, GroupType, 0));
    EXPECT_EQ(Row("select count(*) from tmpDivisionGroup where DIndex=12"), "1");
    // Panel 8 is the one checked because its group differs from the others, so a row from another
    // panel would not match.
    EXPECT_EQ(Row("select GroupIndex, SubNetID, DeviceID from tmpDivisionGroupDtl where DIndex=12 and GroupDtlID=8"),
              "0|2|18");

    ASSERT_TRUE(ModifyRemarkByCmd(Sub, Groups, 3, QStringLiteral("Lobby"), 0, 0));
    ASSERT_TRUE(ReadDivisionGroupRemark(Sub, Groups, 3, GroupType));
    EXPECT_EQ(Row("select Remark from tmpDivisionGroupDtl where DIndex=12 and GroupDtlID=3"), "Lobby");

    ASSERT_TRUE(ModifyDivisionKeyMode(Sub, Groups, QByteArray(16, '\3'), 0, GroupType));
    ASSERT_TRUE(ReadDivisionKeyMode(Sub, Groups, 0, GroupType));
    // Sixteen rows whose smallest and largest mode are both 3 leave no key with another mode.
    EXPECT_EQ(Row("select count(*), min(Mode), max(Mode) from tmpDivisionKey where DIndex=12"), "16|3|3");

    ASSERT_TRUE(ModifyDivisionKeyRemark(Sub, Groups, 5, QStringLiteral("Door"), GroupType, 0));
    ASSERT_TRUE(ReadDivisionKeyRemark(Sub, Groups, 5, GroupType, 0));
    EXPECT_EQ(Row("select Remark from tmpDivisionKey where DIndex=12 and KeyIndex=5"), "Door");

    // All fields have values that tell neighbours apart, such as First 3 and Second 4, or 1 minute
    // and 30 seconds, so swapped columns would show in the row.
    ASSERT_TRUE(ModifyDivisionKeyMember(Sub, Groups, {.Key = 19, .ObjectNo = 2, .Kind = 85, .SubNetID = 1,
                                                      .DeviceID = 9, .First = 3, .Second = 4, .Minutes = 1,
                                                      .Seconds = 30, .DeviceType = GroupType}));
    ASSERT_TRUE(ReadDivisionKeyMember(Sub, Groups, 19, 2, GroupType, 0));
    EXPECT_EQ(Row("select GroupIndex, Type, DeviceID, FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond "
                  "from tmpDivisionObject where DIndex=12 and KeyIndex=19 and ObjectID=2"),
              "2|85|9|3|4|1|30");
}

TEST_F(DivisionOnBus, TheCombinationModelsSettingsRoundTrip)
{
    // The head is combination 4, input state 0x21, which is stored as 33, and 2 groups. Twelve
    // panels of three bytes follow, 39 bytes in all; panels 1 to 6 belong to group 1 and 7 to 12
    // to group 2.
    QByteArray grouping = BytesOf({4, 0x21, 2});
    for (quint8 panel = 1; panel <= 12; ++panel)
        grouping += BytesOf({quint8(panel <= 6 ? 1 : 2), 3, panel});
    ASSERT_TRUE(ModifyDivisionGroup(Sub, Comb, CombType, grouping));
    ASSERT_TRUE(ReadDivisionGroupInfo(Sub, Comb, CombType, 4));
    // Panels 6 and 7 lie on either side of the change of group, and panel 12 shows that the list
    // was read to its end.
    EXPECT_EQ(Row("select InputState, GroupNumber, Flag6, Flag7, SubNetID12, DeviceID12 from tmpDivisionGroupNEW "
                  "where DIndex=11 and CombNumber=4"),
              "33|2|1|2|3|12");

    ASSERT_TRUE(ModifyDivisionGroupRemark(Sub, Comb, 4, QStringLiteral("Gala")));
    ASSERT_TRUE(ReadDivisionGroupRemark(Sub, Comb, 4, CombType));
    EXPECT_EQ(Row("select Remark from tmpDivisionGroupNEW where DIndex=11 and CombNumber=4"), "Gala");

    ASSERT_TRUE(ModifyRemarkByCmd(Sub, Comb, 12, QStringLiteral("Stage door"), 4, 200));
    ASSERT_TRUE(ReadDivisionPanelRemark(Sub, Comb, 4, 12));
    // The panel remark is looked up in memory by combination and panel, not in a working table.
    EXPECT_EQ(RoomRemarks[4].Remarks[12], "Stage door");

    QByteArray modes;
    // The modes run 2, 1, 0, 3 and repeat for the 32 keys. Neighbouring keys differ, so a shifted
    // or reordered reply gives another string.
    for (int key = 1; key <= 32; ++key)
        modes.append(char(3 - key % 4));
    ASSERT_TRUE(ModifyDivisionKeyMode(Sub, Comb, modes, 4, CombType));
    ASSERT_TRUE(ReadDivisionKeyMode(Sub, Comb, 4, CombType));
    // The rows are sorted by ID before they are joined. The expected text is the payload itself
    // with its raw bytes 0 to 3 turned into digits, starting with 2103.
    EXPECT_EQ(Row("select group_concat(Mode, '') from (select Mode from tmpDivisionGroupModeNew where DIndex=11 "
                  "and combNumber=4 order by ID)"),
              QString::fromLatin1(QByteArray(modes).replace('\0', '0').replace('\1', '1').replace('\2', '2')
                                      .replace('\3', '3')));

    ASSERT_TRUE(ModifyDivisionKeyRemark(Sub, Comb, 7, QStringLiteral("Curtain"), CombType, 4));
    ASSERT_TRUE(ReadDivisionKeyRemark(Sub, Comb, 7, CombType, 4));
    EXPECT_EQ(Row("select Remark from tmpDivisionGroupModeNew where DIndex=11 and combNumber=4 and ID=7"), "Curtain");

    // Selector carries the combination, which comes back as CombIndex 4. Seconds is left out and
    // is therefore 0, so the row ends in 60|0: a run time of 60 minutes is kept as it stands.
    ASSERT_TRUE(ModifyDivisionKeyMember(Sub, Comb, {.Key = 7, .ObjectNo = 1, .Kind = 88, .SubNetID = 1,
                                                    .DeviceID = 20, .First = 1, .Second = 2, .Minutes = 60,
                                                    .DeviceType = CombType, .Selector = 4}));
    ASSERT_TRUE(ReadDivisionKeyMember(Sub, Comb, 7, 1, CombType, 4));
    // The query filters by device and object alone, so combination 4 and key 7 are checked as
    // stored values and not assumed by the search.
    EXPECT_EQ(Row("select CombIndex, KeyIndex, Type, DeviceID, RunTimeMinute, RunTimeSecond from tmpDivisionObjectNew "
                  "where DIndex=11 and ObjectID=1"),
              "4|7|88|20|60|0");
}

} // namespace

} // namespace test_DivisionOnBus
