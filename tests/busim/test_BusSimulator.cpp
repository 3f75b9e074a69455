// The simulated devices themselves, without a transport.
#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimBus.h"

#include <gtest/gtest.h>

namespace test_BusSimulator {

namespace {

// A request from the PC (1/254, type 0xFFFE), from its length byte on.
QByteArray Request(quint16 op, quint8 subNetID, quint8 deviceID, const QByteArray& payload = {})
{
    // The built frame starts with two bytes ahead of its length byte, and the bus takes a request
    // without them. Its answers still carry both, which is why the tests below cut them off with
    // mid(2) before viewing a frame.
    return BuildFrameFrom({1, 254, 0xFFFE}, reinterpret_cast<const quint8*>(payload.constData()),
                          int(payload.size()), op, subNetID, deviceID, false)
        .mid(2);
}

// Takes an answer as the bus returns it, lead bytes included. The payload starts at offset 11: two
// lead bytes, then nine from the length byte through the target address. Its count comes from the
// view, so the two closing CRC bytes stay out.
QByteArray PayloadOf(const QByteArray& answer)
{
    const QByteArray fromLength = answer.mid(2);
    const TFrameView view(fromLength);
    return answer.mid(11, view.PayloadLength());
}

class BusSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pointer is kept while two more devices are added and is used throughout the tests,
        // so AddDevice must not move devices that exist already. Device 10 occurs in subnets 1 and
        // 2, so an answer has to match on both halves of the address.
        hall = &bus.AddDevice(1, 10, 423, "Hall", QByteArray::fromHex("0102030405060708"));
        hall->SwitchID = 3;
        hall->SwitchPort = 4;
        bus.AddDevice(1, 20, 603, "Stair");
        bus.AddDevice(2, 10, 40, "Cellar");
    }
    TSimBus bus;
    TSimDevice* hall = nullptr;
};

TEST_F(BusSimulatorTest, SearchIsAnsweredByEveryAddressedDevice)
{
    // 255 stands for any subnet or any device: 255/255 reaches all three devices, 1/255 the two in
    // subnet 1, and 3/255 none.
    const std::vector<QByteArray> all = bus.Answer(Request(0x000E, 255, 255));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(bus.Answer(Request(0x000E, 1, 255)).size(), 2u);
    EXPECT_EQ(bus.Answer(Request(0x000E, 3, 255)).size(), 0u);

    const std::vector<QByteArray> one = bus.Answer(Request(0x000E, 1, 10));
    ASSERT_EQ(one.size(), 1u);
    const QByteArray fromLength = one[0].mid(2);
    const TFrameView answer(fromLength);
    // The check runs from the length byte on, so the size passed leaves out four bytes: the two in
    // front and the two of the CRC at the end.
    EXPECT_TRUE(CheckCRC(reinterpret_cast<const quint8*>(one[0].constData()) + 2, int(one[0].size()) - 4));
    EXPECT_EQ(answer.OperationCode(), 0x000F);
    EXPECT_EQ(answer.SourceSubNetID(), 1);
    EXPECT_EQ(answer.SourceDeviceID(), 10);
    EXPECT_EQ(answer.SourceDeviceType(), 423);
    EXPECT_EQ(answer.TargetSubNetID(), 1);
    EXPECT_EQ(answer.TargetDeviceID(), 254);
    // The search payload is the remark filled with blanks to 20 bytes, followed by SwitchID and
    // SwitchPort as set in SetUp.
    EXPECT_EQ(PayloadOf(one[0]), QByteArray("Hall").leftJustified(20, ' ') + "\x03\x04");

    hall->Silent = true;
    EXPECT_TRUE(bus.Answer(Request(0x000E, 1, 10)).empty());
}

TEST_F(BusSimulatorTest, RemarkWriteIsConfirmedAndReadBackBySearch)
{
    const QByteArray remark = QByteArray("Kitchen").leftJustified(20, ' ');
    const std::vector<QByteArray> confirmed = bus.Answer(Request(0x0010, 1, 10, remark));
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(TFrameView(confirmed[0].mid(2)).OperationCode(), 0x0011);
    // 0xF8 is the answer to a write that was carried out; a refused one is answered with 0xF5, as
    // the tests further down show.
    EXPECT_EQ(PayloadOf(confirmed[0]), QByteArray(1, char(0xF8)));
    EXPECT_EQ(hall->Remark(), remark);
    // The search answer adds the two switch bytes after the remark, so the comparison stops at 20.
    EXPECT_EQ(PayloadOf(bus.Answer(Request(0x000E, 1, 10))[0]).left(20), remark);

    const std::vector<QByteArray> mac = bus.Answer(Request(0xF003, 1, 10));
    ASSERT_EQ(mac.size(), 1u);
    EXPECT_EQ(TFrameView(mac[0].mid(2)).OperationCode(), 0xF004);
    EXPECT_EQ(PayloadOf(mac[0]), QByteArray::fromHex("0102030405060708"));
}

TEST_F(BusSimulatorTest, FamilyRulesAddItemsKeyedByTheirNumber)
{
    // With KeyBytes 1 the first payload byte picks the item within the slot and the rest is its
    // value: "\x02Lamp" stores "Lamp" under key 2. Both answers repeat the key byte, and a read of
    // a key never written gives the rule's Answer text.
    RegisterSimDeviceKind({0x7001}, {{.Request = 0xF00E, .Reply = 0xF00F, .Kind = TSimRuleKind::Read,
                                      .Slot = "chn", .KeyBytes = 1, .Answer = "none"},
                                     {.Request = 0xF010, .Reply = 0xF011, .Kind = TSimRuleKind::Write,
                                      .Slot = "chn", .KeyBytes = 1}});
    bus.AddDevice(5, 1, 0x7001);
    const std::vector<QByteArray> written = bus.Answer(Request(0xF010, 5, 1, "\x02Lamp"));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(PayloadOf(written[0]), QByteArray("\x02\xF8"));
    EXPECT_EQ(PayloadOf(bus.Answer(Request(0xF00E, 5, 1, "\x02"))[0]), QByteArray("\x02Lamp"));
    EXPECT_EQ(PayloadOf(bus.Answer(Request(0xF00E, 5, 1, "\x03"))[0]), QByteArray("\x03none"));
    EXPECT_TRUE(bus.Answer(Request(0xF00E, 1, 10, "\x02")).empty()) << "other kinds do not know the code";
}

TEST_F(BusSimulatorTest, AFaultSilencesOrRefusesACodeFromItsNthRequestOnAndLeavesOtherCodesAlone)
{
    RegisterSimDeviceKind({0x7002}, {{.Request = 0xF010, .Reply = 0xF011, .Kind = TSimRuleKind::Write,
                                      .Slot = "chn", .KeyBytes = 1}});
    TSimDevice& silent = bus.AddDevice(5, 2, 0x7002);
    TSimDevice& refusing = bus.AddDevice(5, 3, 0x7002);
    // The count includes the failing request itself: with 2, the first write passes and the second
    // and later ones fail. The third argument turns silence into a refusal.
    silent.FailFrom(0xF010, 2);
    refusing.FailFrom(0xF010, 2, true);
    for (TSimDevice* device : {&silent, &refusing}) {
        SCOPED_TRACE(device->DeviceID);
        const auto write = [&](const char* payload) {
            return bus.Answer(Request(0xF010, 5, device->DeviceID, QByteArray(payload)));
        };
        ASSERT_EQ(write("\x01One").size(), 1u);
        // Key 2 is sent twice because a fault has to last: a repeat of the failed request must
        // fail as well.
        for (const char* later : {"\x02Two", "\x02Two", "\x03Three"}) {
            const std::vector<QByteArray> answers = write(later);
            if (device == &silent) {
                EXPECT_TRUE(answers.empty());
            } else {
                ASSERT_EQ(answers.size(), 1u);
                EXPECT_EQ(PayloadOf(answers[0]), QByteArray(later).left(1) + char(0xF5));
            }
        }
        // Memory is keyed by the slot's name with the key byte appended, so item 2 of "chn" is
        // "chn\x02".
        EXPECT_EQ(device->Memory.count(QByteArray("chn\x02")), 0u) << "a failed write stores nothing";
        EXPECT_EQ(device->Memory.at(QByteArray("chn\x01")), QByteArray("One"));
        EXPECT_EQ(bus.Answer(Request(0x000E, 5, device->DeviceID)).size(), 1u) << "other codes are answered";
    }
}

TEST_F(BusSimulatorTest, AddressChangeByMACAnswersFromTheNewAddress)
{
    const QByteArray mac = QByteArray::fromHex("0102030405060708");
    // The payload is the eight MAC bytes, then the new subnet and device: 0x02 and 0x1E make 2/30.
    // Here the MAC differs in its last byte, so hall stays silent although the frame is addressed
    // to it.
    EXPECT_TRUE(bus.Answer(Request(0xF005, 1, 10, QByteArray::fromHex("0102030405060709") + "\x02\x1E")).empty())
        << "another device's MAC";
    EXPECT_EQ(hall->SubNetID, 1);

    // A refusal is still an answer, 0xF5, and must leave the old address in force; the same
    // request succeeds once the flag is cleared.
    hall->RefuseWrites = true;
    std::vector<QByteArray> answer = bus.Answer(Request(0xF005, 1, 10, mac + "\x02\x1E"));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(PayloadOf(answer[0]), QByteArray("\xF5"));
    EXPECT_EQ(hall->SubNetID, 1);

    hall->RefuseWrites = false;
    answer = bus.Answer(Request(0xF005, 1, 10, mac + "\x02\x1E"));
    ASSERT_EQ(answer.size(), 1u);
    const QByteArray fromLength = answer[0].mid(2);
    const TFrameView view(fromLength);
    EXPECT_EQ(view.OperationCode(), 0xF006);
    // The confirmation already names the new address as its source, so a caller waiting for an
    // answer from 1/10 would miss it.
    EXPECT_EQ(view.SourceSubNetID(), 2);
    EXPECT_EQ(view.SourceDeviceID(), 30);
    EXPECT_EQ(PayloadOf(answer[0]), QByteArray("\xF8"));
    EXPECT_EQ(bus.FindDevice(2, 30), hall);
}

TEST_F(BusSimulatorTest, BusSwitchAnswersThePortQuestionAtAnyAddress)
{
    RegisterSimDeviceKind({0x7002}, BusSwitchSimRules());
    TSimDevice& busSwitch = bus.AddDevice(1, 200, 0x7002);
    // This item has no key byte, so the slot's name alone is its key and the answer is the stored
    // bytes as they are.
    busSwitch.Memory["portinfo"] = QByteArray::fromHex("020307");
    // No device sits at 0/0; the switch at 1/200 answers by its rules, whatever the target
    // address.
    const std::vector<QByteArray> answers = bus.Answer(Request(0xFF00, 0, 0));
    ASSERT_EQ(answers.size(), 1u) << "only the switch answers a question to 0/0";
    EXPECT_EQ(TFrameView(answers[0].mid(2)).OperationCode(), 0xFF01);
    EXPECT_EQ(PayloadOf(answers[0]), QByteArray::fromHex("020307"));
}

TEST_F(BusSimulatorTest, NewProtocolConfigurationAnswersInALongFrame)
{
    // The last three bytes written here, 02 01 02, come back at the end of the read below.
    EXPECT_EQ(PayloadOf(bus.Answer(Request(0x1102, 1, 10, QByteArray::fromHex("0006020102")))[0]), "\xF8");
    QByteArray request = Request(0x1100, 1, 10, QByteArray(2, '\0'));
    // 0xFF in place of the length marks a long frame, whose payload opens with a two-byte count of
    // its own.
    request[0] = char(0xFF);
    const std::vector<QByteArray> answer = bus.Answer(request);
    ASSERT_EQ(answer.size(), 1u);
    const QByteArray frame = answer[0].mid(2);
    EXPECT_EQ(quint8(frame[0]), 0xFF);
    const TFrameView view(frame);
    EXPECT_EQ(view.FrameLength(), frame.size()) << "the count covers the payload with its own two bytes";
    // Nine header bytes and two closing bytes surround the payload, hence size minus 11. The count
    // 0009 covers itself and the seven bytes after it, among them the device's address 01 0a, so
    // the whole frame is 9 + 9 + 2 = 20 bytes.
    EXPECT_EQ(frame.mid(9, frame.size() - 11).toHex(), QByteArray("0009010a0000020102"));
}

TEST_F(BusSimulatorTest, CorruptFramesAndDevicesOwnFramesGetNoAnswer)
{
    QByteArray corrupt = Request(0x000E, 255, 255);
    // One flipped bit in the closing CRC is enough for a search that three devices would otherwise
    // answer to be dropped.
    corrupt[corrupt.size() - 1] = char(corrupt[corrupt.size() - 1] ^ 0x10);
    EXPECT_TRUE(bus.Answer(corrupt).empty());
    // The same search sent as device 1/20 of type 603 instead of the PC: simulated devices must
    // not answer one another's frames.
    const QByteArray fromDevice = BuildFrameFrom({1, 20, 603}, nullptr, 0, 0x000E, 255, 255, false).mid(2);
    EXPECT_TRUE(bus.Answer(fromDevice).empty());
    EXPECT_TRUE(bus.Answer(QByteArray()).empty());
}

} // namespace

} // namespace test_BusSimulator
