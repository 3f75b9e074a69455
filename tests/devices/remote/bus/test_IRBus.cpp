// The IR family's requests against the simulated IR sender 302, receiver 303 and remote sensor 305 over the real
// UDP way on loopback, answered through the dispatcher and the IR reply unit: each write, then its read, brings
// back what was written.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/zanRemoteFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <functional>
#include <memory>

namespace test_IRBus {

namespace {

// Puts three simulated devices on a bus of its own for each test and calls the IR request
// functions against it through real loopback sockets. A request returns only a bool; what its
// reply brought is left in global variables, the receive buffer RecBuf or temporary database
// tables, and the tests look there. So a typical step is a write, the matching read, then a check
// of that shared state before a later reply can change it. Requests that are expected to succeed
// go through ExpectAnswered, the expected refusals are called directly.
constexpr quint8 Sub = 1;
enum : quint8 { Sender = 100, Receiver = 101, Sensor = 102 };

class IRBusTest : public TSimLoopbackTest {
protected:
    // The devices are in place and the simulator is listening before the program opens its
    // communication way, so no request can go out with nobody there to answer. A failed ASSERT
    // here makes GoogleTest skip the test body.
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimRemoteKinds();
        RegisterRemoteFamily();
        LanguageType = 1;
        // Each device is entered twice: on the simulated bus, so that something answers, and in
        // the program's own list of found devices. The types are deduced as int in the pairs,
        // hence the casts to quint16.
        for (const auto& [device, type] : {std::pair{Sender, 302}, {Receiver, 303}, {Sensor, 305}}) {
            bus.AddDevice(Sub, device, quint16(type));
            SaveSearchedDevice(Sub, device, quint16(type), 0, 0, false, QString(), true);
        }
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    // The reply entries go first, while the simulator still exists; udp and bus are destroyed
    // later, together with the fixture.
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // Runs the request and checks it ended on the device's answer, not on a time-out.
    void ExpectAnswered(const std::function<bool()>& request)
    {
        EXPECT_TRUE(EndsWithoutATimeOut(request));
        // The lists hold whatever was reported since they were last cleared, so a test that
        // provokes a message has to clear it before its next ExpectAnswered.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(", ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(", ").toStdString();
    }
    // Gives the first column only, so a query that needs several values joins them with ||. A
    // statement that fails is recorded as a test failure and gives an empty list.
    static QStringList Rows(const QString& sql)
    {
        QStringList rows;
        TCachedQuery query;
        EXPECT_TRUE(RunStatement(query, sql, {}));
        while (query.next())
            rows << query.value(0).toString();
        return rows;
    }
    // Returns a copy, so the bytes stay as they were when a later telegram overwrites RecBuf. The
    // offset counts from the start of the buffer and differs from one reply to another.
    static QByteArray RecBufBytes(int from, int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + from, count);
    }

    // The UDP link works on this bus, so bus is declared first: members are destroyed in reverse
    // order and the link goes before the bus it uses.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(IRBusTest, ASendersKeyWithItsCodeAndRemarkReadsBack)
{
    ExpectAnswered([] { return AddNewRemoteKey(Sub, Sender, 302, 9, 0x1234); });
    for (quint8 package = 1; package <= 2; ++package) {
        // The package number is not an argument of SendPackToRemote, so the global is set before
        // each call. Each package is filled with its own number, which makes the two differ.
        CurCodePackNo = package;
        ExpectAnswered([package] { return SendPackToRemote(Sub, Sender, 302, QByteArray(CodePackageBytes, char(package))); });
    }
    for (quint8 half : {0, 1})
        ExpectAnswered([half] { return ModifyRemoteKeyRemark(Sub, Sender, 302, 9, half, QStringLiteral("Living room TV")); });
    // The lower key is added after key 9, so FirstKeyNo being 4 below shows that the lowest key
    // number is reported, not the key stored first.
    ExpectAnswered([] { return AddNewRemoteKey(Sub, Sender, 302, 4, 0x0001); });

    ExpectAnswered([] { return ReadRemoteHowManyKeysD914(Sub, Sender, 302, 0); });
    EXPECT_EQ(IRSenderKeyCount, 2);
    EXPECT_EQ(FirstKeyNo, 4);
    // Asks for 2 keys from key 4 on, the same numbers the count request has just delivered.
    ExpectAnswered([] { return ReadRemoteHowManyKeys(Sub, Sender, 302, 4, 2); });
    EXPECT_EQ(Rows("select group_concat(KeyIndex) from (select KeyIndex from tmpRemoteKeyInfo order by KeyIndex)"),
              QStringList{"4,9"});
    // The remark is gathered in this global over two reads, half 0 and then half 1, so it has to
    // start empty.
    IRCodeText.clear();
    for (quint8 half : {0, 1})
        ExpectAnswered([half] { return ReadRemoteKeyRemark(Sub, Sender, 302, 9, half, 0); });
    EXPECT_EQ(IRCodeText, "Living room TV");
    ExpectAnswered([] { return PCSendKeyCode(Sub, Sender, 302, 9, 1); });

    ExpectAnswered([] { return DeleteRemoteKey(Sub, Sender, 302, 9); });
    // The same call succeeded before the key was deleted. It is made directly because false is the
    // expected result here.
    EXPECT_FALSE(PCSendKeyCode(Sub, Sender, 302, 9, 1)) << "a key without a code is refused";
    EXPECT_EQ(SendKeyFailReason, 1);
    // Takes no key number: key 4, which is still stored, goes too and the count drops to 0.
    ExpectAnswered([] { return DeleteRemoteKeyD9E0(Sub, Sender, 302); });
    ExpectAnswered([] { return ReadRemoteHowManyKeysD914(Sub, Sender, 302, 0); });
    EXPECT_EQ(IRSenderKeyCount, 0);
}

TEST_F(IRBusTest, GroupsAndTheControlObjectReadBack)
{
    // The arguments are group 3, member 1 and key 12, while the table row below puts the key
    // first: 12:3:1.
    ExpectAnswered([] { return ModifilyRemoteEditGroup(Sub, Sender, 3, 1, 12); });
    ExpectAnswered([] { return ReadRemoteEditGroup(Sub, Sender, 12); });
    // Key 13 was not put into a group. Its read is still answered and gives a row with group 255
    // and member 0.
    ExpectAnswered([] { return ReadRemoteEditGroup(Sub, Sender, 13); });
    EXPECT_EQ(Rows("select KeyIndex || ':' || GroupNo || ':' || GroupMember from tmpRemoteEditGroup order by KeyIndex"),
              (QStringList{"12:3:1", "13:255:0"}));
    // The flag of a grouped key holds the key's own number, not 1; 0 means the key has no group.
    // Deleting the group brings it back to 0 once the key is read again.
    EXPECT_EQ(RemoteGroupFlags[12], 12);
    EXPECT_EQ(RemoteGroupFlags[13], 0);
    ExpectAnswered([] { return DeleteRemoteEditGroup(Sub, Sender, 12); });
    ExpectAnswered([] { return ReadRemoteEditGroup(Sub, Sender, 12); });
    EXPECT_EQ(RemoteGroupFlags[12], 0);

    ExpectAnswered([] { return ModifilyRemoteEditGroupTime(Sub, Sender, 2, 60); });
    ExpectAnswered([] { return ReadRemoteEditGroupTime(Sub, Sender, 2); });
    EXPECT_EQ(RemoteGroupTime, 60);
    ExpectAnswered([] { return SendRemoteEditGroup(Sub, Sender, 3, 1, 1, 0); });
    ExpectAnswered([] { return PCSendKeyCodeE01C(Sub, Sender, 4, 1); });

    // The argument before the value selects the control key: 0 writes the one read back as
    // ControlKeyNo1, 1 the one read back as ControlKeyNo2. A single read delivers both.
    ExpectAnswered([] { return ModifyRemoteD960(Sub, Sender, 302, 0, 5); });
    ExpectAnswered([] { return ModifyRemoteD960(Sub, Sender, 302, 1, 6); });
    ExpectAnswered([] { return ReadRemoteD962(Sub, Sender, 302); });
    EXPECT_EQ(ControlKeyNo1, 5);
    EXPECT_EQ(ControlKeyNo2, 6);
    ExpectAnswered([] { return ReadRemoteD964(Sub, Sender, 302); });
    ExpectAnswered([] { return ModifyNewAirControlD972(Sub, Sender, 30, 7); });
    ExpectAnswered([] { return ReadNewAirControlD970(Sub, Sender); });
    EXPECT_EQ(ControlObjTimeValue, 30);
    EXPECT_EQ(ControlObjEleValue, 7);
    ExpectAnswered([] { return ReadNewAirControlD974(Sub, Sender); });
}

TEST_F(IRBusTest, ReceiverKeysReadBack)
{
    ExpectAnswered([] { return ModifyRemote305KeyRemark(Sub, Receiver, 2, QStringLiteral("Sofa lamp")); });
    ExpectAnswered([] { return ReadRemoteD93A(Sub, Receiver, 2); });
    // The remark is compared without the blanks around it, so padding from the device does not
    // matter.
    EXPECT_EQ(IRReceiveRemark.trimmed(), "Sofa lamp");
    ExpectAnswered([] { return ModifyReceiverKeyMode(Sub, Receiver, 2, 5); });
    ExpectAnswered([] { return ReadRemoteD940(Sub, Receiver, 2); });
    EXPECT_EQ(IRReceiveMode, 5);
}

TEST_F(IRBusTest, TheRemoteSensorsSettingsLogicFunctionsAndItemsReadBack)
{
    ExpectAnswered([] { return ModifyMoveSensorSensitivity(Sub, Sensor, QStringLiteral("15")); });
    ExpectAnswered([] { return ReadRemoteInfoD828(Sub, Sensor); });
    // Written and read values are on different scales: the text 15 comes back as 100.
    EXPECT_EQ(IRSensitivity, 100);
    // 300 does not fit in one byte (0x012C), so the check also covers the high byte of the delay.
    ExpectAnswered([] { return ModifyMoveSensorDelay(Sub, Sensor, QStringLiteral("300"), true); });
    ExpectAnswered([] { return ReadRemoteInfoD818(Sub, Sensor, true); });
    EXPECT_EQ(IRDepartTime, 300);

    ExpectAnswered([] { return ModifyRemoteDB30(Sub, Sensor, 6, 1); });
    ExpectAnswered([] { return ReadRemoteDB32(Sub, Sensor, 6); });
    EXPECT_EQ(LogicFunctionStatus, 1);

    ExpectAnswered([] { return ModifyRemoteRemark(Sub, Sensor, 2, QStringLiteral("Door"), 305); });
    ExpectAnswered([] { return ReadRemoteRemark(Sub, Sensor, 2, 305); });
    EXPECT_EQ(RecBufBytes(9, 20), QByteArray("Door").leftJustified(20, ' '));

    // A logic remark of another type travels in halves through LogicRemarkBuf (logic function 4 is number 3).
    CurLogicNo = 4;
    LogicRemarkBuf.fill(' ');
    const QByteArray text = QByteArray("Evening scene").leftJustified(20, ' ');
    // The write takes the text from byte 3 of the buffer, whereas the read leaves it from byte 4
    // on, as the comparison below shows.
    std::copy(text.begin(), text.end(), LogicRemarkBuf.begin() + 3);
    for (quint8 half : {0, 1})
        ExpectAnswered([half] { return ModifyRemoteRemark(Sub, Sender, half, QString(), 302); });
    // Wiped between write and read, so the comparison can only succeed on bytes that the two reads
    // brought back.
    LogicRemarkBuf.fill(0);
    for (quint8 half : {0, 1})
        ExpectAnswered([half] { return ReadRemoteBlockD986(Sub, Sender, 3, half, true); });
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(LogicRemarkBuf.data()) + 4, 20), text);

    // The first byte, 1, is the number the read then asks for. The other eight all differ, so
    // swapped bytes would show.
    const QByteArray record = BytesOf({1, 9, 8, 7, 6, 5, 4, 3, 2});
    ExpectAnswered([&] { return Remote305InTotalDB04(Sub, Sensor, record); });
    ExpectAnswered([] { return Remote305InTotalDB06(Sub, Sensor, 1); });
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(SecurityItemBuf.data()), 9), record);

    ExpectAnswered([] { return Remote305InTotalD994(Sub, Sensor, 305); });
    EXPECT_EQ(Remote305Enables, (TBytes8From0{1, 1, 1, 1, 1, 1, 0, 0}));
    ExpectAnswered([] { return Remote305InTotalD98E(Sub, Sensor, 2, QStringLiteral("300"), QStringLiteral("1000")); });
    ExpectAnswered([] { return Remote305InTotalD990(Sub, Sensor, 2); });
    // The reply starts with the number asked for, 2, and then gives the second argument before the
    // first, high byte first: 0x03E8 is 1000 and 0x012C is 300.
    EXPECT_EQ(Remote305Limits, (TBytes8From0{2, 0x03, 0xE8, 0x01, 0x2C, 0, 0, 0}));

    ExpectAnswered([] { return ModifyDeviceRemarkDB36(Sub, Sensor, 3, QStringLiteral("Hall")); });
    ExpectAnswered([] { return ReadRemoteBlockD982(Sub, Sensor, 1, 6); });

    // A logic function's conditions read back after the block part that carries them was written.
    const QByteArray conditions = BytesOf({0x23, 0, 0x81, 0, 0x0E, 0x8D});
    ExpectAnswered([&] { return ModifyRemote305Condition(Sub, Sensor, true, 0, 6, conditions); });
    ExpectAnswered([] { return ReadRemoteBlockD982(Sub, Sensor, 0, 6); });
    // This reply carries the six condition bytes at 12 to 17 of RecBuf, not at 9 where the remark
    // reply had its text.
    EXPECT_EQ(RecBufBytes(12, 6), conditions);
}

TEST_F(IRBusTest, TargetsTheTargetEditorWroteReadBackIntoTheWorkingTable)
{
    // As the target writes 0xD80A (a receiver key's target) and 0xD98C (a logic function's) left them.
    TSimDevice& sensor = *bus.FindDevice(Sub, Sensor);
    // The slot's key is the command followed by the numbers that address the target, here 0, 2, 1.
    // The stored bytes repeat these and go on with subnet 1, device 61 and first parameter 100,
    // which gives the row 0:2:1:1/61:100.
    sensor.Memory[SimTargetWriteSlot + BytesOf({0xD8, 0x0A, 0, 2, 1})] = BytesOf({0, 2, 1, 1, 61, 100, 0, 0, 5, 3});
    // Only two address bytes, 6 and 3, come before the target 1/60 with parameter 90; its row is
    // filed under sensor type 305.
    sensor.Memory[SimTargetWriteSlot + BytesOf({0xD9, 0x8C, 6, 3})] = BytesOf({6, 3, 1, 60, 90, 0, 1, 2, 4});

    ExpectAnswered([] { return ReadSensorBlockObjectInfoD814(Sub, Sensor, 305, 0, 2, 1, 1001); });
    // Set to the same logic function number as the request's argument before the read.
    CurLogicNo = 6;
    ExpectAnswered([] { return ReadSensorBlockObjectInfo(Sub, Sensor, 6, 3); });
    EXPECT_EQ(Rows("select SensorType || ':' || BlockID || ':' || ObjectID || ':' || SubNetID || '/' || DeviceID || ':' "
                   "|| FirstParameter from tmpSensorObjectInfo order by SensorType, BlockID"),
              (QStringList{"0:2:1:1/61:100", "305:6:3:1/60:90"}));
}

TEST_F(IRBusTest, ADeviceThatRefusesWritesKeepsWhatItHad)
{
    // Affects this test only, since each test gets a new fixture with its own bus.
    bus.FindDevice(Sub, Sender)->RefuseWrites = true;
    EXPECT_FALSE(AddNewRemoteKey(Sub, Sender, 302, 9, 0));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText(QStringLiteral("public"), QStringLiteral("99917"))});
    // ExpectAnswered demands an empty message list, so the refusal's message is removed first. The
    // read is still answered, and its count of 0 shows that the refused key was not stored.
    TestMessages().Clear();
    ExpectAnswered([] { return ReadRemoteHowManyKeysD914(Sub, Sender, 302, 0); });
    EXPECT_EQ(IRSenderKeyCount, 0);
}

} // namespace

} // namespace test_IRBus
