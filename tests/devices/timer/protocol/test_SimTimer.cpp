// The simulated timers: what they keep, what they answer in the same process, and that a broadcast search over
// loopback lists an older and a newer timer. The loopback test binds the bus port 6000.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/requests/zanSearchRequests.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/frames/zanFrame.h"
#include "ui/forms/zanForm.h"
#include "mainwindow/settings/unitSetCommunicateWay.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <algorithm>

namespace test_SimTimer {

namespace {

// A request from the PC, from its length byte on.
QByteArray Request(quint16 op, quint8 subNetID, quint8 deviceID, const QByteArray& payload = {})
{
    // The PC sends as subnet 1, device 254, type 0xFFFE. mid(2) drops the two bytes in front of
    // the length byte, because the simulated bus takes a request from its length byte on.
    return BuildFrameFrom({1, 254, 0xFFFE}, reinterpret_cast<const quint8*>(payload.constData()),
                          int(payload.size()), op, subNetID, deviceID, false)
        .mid(2);
}

// The single answer's operation code and payload.
std::pair<quint16, QByteArray> OnlyAnswer(TSimBus& bus, const QByteArray& request)
{
    const std::vector<QByteArray> answers = bus.Answer(request);
    // No answer and several answers both come back as operation code 0 with an empty payload, so a
    // comparison with an expected answer fails instead of reading past an empty list.
    if (answers.size() != 1)
        return {0, QByteArray()};
    const QByteArray fromLength = answers[0].mid(2);
    const TFrameView view(fromLength);
    // The offset 11 counts from the start of the whole answer, two bytes ahead of where the view
    // begins, so the payload starts nine bytes after the length byte. The length given by the view
    // leaves off whatever follows the payload.
    return {view.OperationCode(), answers[0].mid(11, view.PayloadLength())};
}

// Four preset timers of different types share one bus. Types 101 and 108 (devices 70 and 73) keep
// three group slots per mode, types 103 and 104 (devices 71 and 72) keep sixteen, and several
// tests pair one of each to compare the layouts.
class SimTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Called twice on purpose of the checks below: a second registration must leave the kinds
        // usable, and the registration is repeated for each test anyway.
        RegisterSimTimerKinds();
        RegisterSimTimerKinds();
        PresetSimTimer(bus.AddDevice(1, 70, 101, "Garden timer"));
        PresetSimTimer(bus.AddDevice(1, 71, 103, "Building timer"));
        PresetSimTimer(bus.AddDevice(1, 72, 104, "Lobby timer"));
        PresetSimTimer(bus.AddDevice(1, 73, 108, "Rail timer"));
    }
    TSimBus bus;
};

TEST_F(SimTimerTest, ATimerAnswersItsDateAndChannelsFromWhatItKeeps)
{
    // Year 26, month 12, day 12, a weekday byte, then 8:30:00 and a second weekday byte. Both
    // weekday bytes are 0.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD000, 1, 70)),
              std::make_pair(quint16(0xD001), BytesOf({26, 12, 12, 0, 8, 30, 0, 0})));
    // Channels count from 0 on the bus and from 1 in their default names, so index 11 is "Channel
    // 12". The answer is the remark padded with blanks to 20 bytes, then the channel index.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD054, 1, 71, BytesOf({11}))),
              std::make_pair(quint16(0xD055), QByteArray("Channel 12").leftJustified(20, ' ') + char(11)));
    // The enable byte comes before the channel in the answer: channel 11 is off, channel 0 is on.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD02C, 1, 71, BytesOf({11}))), std::make_pair(quint16(0xD02D), BytesOf({0, 11})));
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD02C, 1, 71, BytesOf({0}))), std::make_pair(quint16(0xD02D), BytesOf({1, 0})));
    EXPECT_TRUE(bus.Answer(Request(0xD054, 1, 70, BytesOf({12}))).empty()) << "there is no channel 13";

    // What the program writes later is read back: a channel the device was told to rename.
    bus.FindDevice(1, 70)->Memory[SimTimerKey(SimTimerChannelRemark, {2})] = QByteArray("Pond").leftJustified(20, ' ');
    // Just the first four bytes are compared; the padding and the channel index follow them.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD054, 1, 70, BytesOf({2}))).second.left(4), QByteArray("Pond"));
}

TEST_F(SimTimerTest, DayModesHaveTheGroupSlotsOfTheirType)
{
    // The key is channel, season, day type, day and mode. at() throws if the preset left this mode
    // out, which fails the test instead of creating an empty entry.
    const auto modeOf = [&](quint8 deviceID) {
        return bus.FindDevice(1, deviceID)->Memory.at(SimTimerKey(SimTimerMode, {0, 0, 0, 0, 0}));
    };
    // Three bytes for the enable and the two-byte start, plus two bytes per group slot: 9 bytes
    // for three slots, 35 for sixteen.
    EXPECT_EQ(modeOf(70).size(), 3 + 2 * 3);
    EXPECT_EQ(modeOf(73).size(), 3 + 2 * 3);
    EXPECT_EQ(modeOf(71).size(), 3 + 2 * 16);
    EXPECT_EQ(modeOf(72).size(), 3 + 2 * 16);
    EXPECT_EQ(modeOf(71).mid(3, 4), BytesOf({0, 1, 0xFF, 0xFF})) << "group 1 in the first slot, the rest empty";
}

TEST_F(SimTimerTest, MembersTravelInTheModelsRecordsAsFarAsOneFrameCarries)
{
    for (quint8 deviceID : {70, 71}) {
        TSimDevice& timer = *bus.FindDevice(1, deviceID);
        // The preset group 1 already has member 0, so adding members 1 to 19 makes twenty, more
        // than one frame can carry in either record size.
        for (quint8 member = 1; member < 20; ++member)
            timer.Memory[SimTimerKey(SimTimerGroupMember, {0, 1, member})] = BytesOf({2, 1, member, 5, 6, 0, 200});
    }
    // Success byte, group number as a word, then the member count of 20.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD012, 1, 70, WordBytes(1))).second, BytesOf({0xF8, 0, 1, 20}));
    // The 101 packs kind and first parameter into one byte and sends no run time.
    const QByteArray older = OnlyAnswer(bus, Request(0xD00A, 1, 70, BytesOf({0, 1, 1, 19}))).second;
    // Asked for 19 members from number 1 on, the timer answers with 15, which take 60 bytes. In
    // the first record 0x85 is kind 2, held as 0x80, joined with the first parameter 5.
    EXPECT_EQ(older.left(10), BytesOf({0xF8, 0, 0, 1, 1, 15, 1, 1, 0x85, 6})) << "15 four-byte records fit a frame";
    const QByteArray newer = OnlyAnswer(bus, Request(0xD00A, 1, 71, BytesOf({0, 1, 0, 19}))).second;
    // Here the request starts at member 0, so the first record is the preset one: subnet 1, device
    // 50. Nine records of seven bytes take 63 bytes, and the kind is the last byte of each.
    EXPECT_EQ(newer.left(13), BytesOf({0xF8, 0, 0, 1, 0, 9, 1, 50, 1, 100, 0, 0, 1})) << "9 seven-byte records fit";
    // A single member is sent without a success byte. The kind is stored first but travels last:
    // stored {2, 1, 3, 5, 6, 0, 200} goes out as {1, 3, 5, 6, 0, 200, 2} after the group and
    // member number.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD086, 1, 71, BytesOf({0, 1, 3}))).second,
              BytesOf({0, 1, 3, 1, 3, 5, 6, 0, 200, 2}));
    EXPECT_TRUE(bus.Answer(Request(0xD086, 1, 71, BytesOf({0, 1, 30}))).empty()) << "no such member";
}

// Written as signed bytes (the longitude in 16 bits), kept, and read back in the read's own layout.
TEST_F(SimTimerTest, TheLocationWrittenIsTheLocationRead)
{
    for (const char* location : {"e2f1ff8800fde2", "00e2007800051e", "2d0000000000fe"}) {
        SCOPED_TRACE(location);
        const QByteArray written = QByteArray::fromHex(location);
        // The write is confirmed by a lone 0xF8, while the read sends the seven bytes with no
        // status in front, so written and read bytes can be compared directly.
        EXPECT_EQ(OnlyAnswer(bus, Request(0xD050, 1, 72, written)), std::make_pair(quint16(0xD051), BytesOf({0xF8})));
        EXPECT_EQ(OnlyAnswer(bus, Request(0xD04E, 1, 72)).second.toHex(), written.toHex());
    }
}

TEST_F(SimTimerTest, ATimerThatRefusesWritesKeepsWhatItHas)
{
    TSimDevice& timer = *bus.FindDevice(1, 71);
    timer.RefuseWrites = true;
    // A copy of the whole memory, so the comparison at the end also catches a write that landed
    // under an unexpected key.
    const auto before = timer.Memory;
    // Member 0 of group 1 exists, so the refusal comes from the flag and not from the check
    // against the end of the group. Group and member are echoed in front of 0xF5.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD084, 1, 71, BytesOf({0, 1, 0, 1, 9, 1, 2, 0, 0, 1}))).second,
              BytesOf({0, 1, 0, 0xF5}));
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD080, 1, 71, WordBytes(1) + QByteArray(20, 'x'))).second, BytesOf({0xF5}));
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD02E, 1, 71, BytesOf({0, 0}))).second, BytesOf({0xF5}));
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD02A, 1, 71, BytesOf({3, 0, 5, 1, 1}))).second, BytesOf({3, 0, 0xF5}))
        << "the holiday entry's echo, then the refusal";
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD050, 1, 71, QByteArray(7, '\1'))).second, BytesOf({0xF5}));
    EXPECT_EQ(timer.Memory, before);
}

TEST_F(SimTimerTest, ModeContentTakesTheLayoutOfTheModel)
{
    const QByteArray older = OnlyAnswer(bus, Request(0xD044, 1, 70, BytesOf({0, 0, 0, 0, 0, 0}))).second;
    // 21 bytes up to the enable, 9 bytes of enable, slots and start, then the 5-byte key: 21 + 9 +
    // 5 = 35.
    ASSERT_EQ(older.size(), 35);
    // The start is a word with the high byte first: 1 * 256 + 0xE0 = 480.
    EXPECT_EQ(older.mid(21, 9), BytesOf({1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0xE0})) << "enable, 3 slots, start 480";
    const QByteArray newer = OnlyAnswer(bus, Request(0xD044, 1, 71, BytesOf({0, 0, 0, 0, 0, 0}))).second;
    ASSERT_EQ(newer.size(), 61);
    // Sixteen slots fill bytes 22 to 53, so the start sits at 54, and the 5-byte key after it
    // makes the size 61.
    EXPECT_EQ(newer.mid(54, 2), BytesOf({1, 0xE0}));
    // The last request byte picks the item: 0 is the mode's own content, 2 a sensor group with 18
    // bytes of data and a 6-byte key.
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD044, 1, 71, BytesOf({0, 0, 0, 0, 0, 2}))).second.size(), 24)
        << "a sensor group";
    // An unknown item gets no answer when read, whereas writing it is answered with 0xF5.
    EXPECT_TRUE(bus.Answer(Request(0xD044, 1, 71, BytesOf({0, 0, 0, 0, 0, 5}))).empty()) << "there is no item 5";
}

// What a timer cannot do it refuses with 0xF5 and keeps what it has: a member beyond its capacity or beyond the
// end of the group, a group it does not have or a number already taken, a content block too short for its model.
TEST_F(SimTimerTest, WritesATimerCannotTakeAreRefused)
{
    // Thirteen members are put behind the preset member 0, so the 108 holds fourteen and is full
    // before the first case runs.
    for (quint8 member = 1; member < 14; ++member)
        bus.FindDevice(1, 73)->Memory[SimTimerKey(SimTimerGroupMember, {0, 1, member})] = BytesOf({0, 0, 0, 1, 0, 0, 0});
    const struct {
        const char* Name;
        quint8 DeviceID;
        quint16 Op;
        QByteArray Payload;
    } cases[] = {
        {"a fifteenth member on the 108", 73, 0xD008, BytesOf({0, 1, 0, 0, 1, 0})},
        {"a member of a group the timer does not have", 71, 0xD008, BytesOf({0, 9, 0, 0, 1, 0})},
        {"a member replaced beyond the end of the group", 71,  0xD01E, BytesOf({0, 1, 2}) + QByteArray(14, '\0')},
        {"a member written beyond the end of the group", 71, 0xD084, BytesOf({0, 1, 2, 1, 9, 1, 2, 0, 0, 1})},
        {"a member deleted beyond the end of the group", 71, 0xD01C, BytesOf({0, 1, 1, 1, 50, 1, 100, 0, 0, 1})},
        {"a group renumbered to a number taken", 71, 0xD018, BytesOf({0, 1, 0, 1})},
        {"a group renumbered that the timer does not have", 71, 0xD018, BytesOf({0, 9, 0, 10})},
        {"a group deleted that the timer does not have", 71, 0xF71E, BytesOf({0, 9})},
        {"a three-slot content block on a sixteen-slot timer", 71, 0xD046,
         BytesOf({0, 0, 0, 0, 0, 0}) + QByteArray(30, '\0')},
        {"a sensor group 5", 71, 0xD046, BytesOf({0, 0, 0, 0, 0, 5}) + QByteArray(18, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Taken anew for each case, because the cases use two different timers.
        const auto before = bus.FindDevice(1, c.DeviceID)->Memory;
        const auto [op, payload] = OnlyAnswer(bus, Request(c.Op, 1, c.DeviceID, c.Payload));
        // The refusal arrives under the answer code of the request, one above it: 0xD008 is
        // refused with 0xD009.
        EXPECT_EQ(op, c.Op == 0xF71E ? 0xF71F : c.Op + 1);
        // Just the last byte is checked, since some answers echo the item in front of the refusal.
        EXPECT_EQ(payload.right(1), BytesOf({0xF5}));
        EXPECT_EQ(bus.FindDevice(1, c.DeviceID)->Memory, before);
    }
}

// A holiday's content is written and read under the day it names, whatever the season, on every model.
TEST_F(SimTimerTest, AHolidaysContentIsKeptUnderItsDay)
{
    // After 21 leading bytes come the enable, three group slots and the start, 1 + 3 * 2 + 2 = 9
    // bytes, the same stretch that the read returns from offset 21.
    QByteArray block = BytesOf({0}) + QByteArray(20, '\0') + BytesOf({1}) + WordBytes(3) + WordBytes(10000)
                       + WordBytes(10000) + WordBytes(60);
    EXPECT_EQ(OnlyAnswer(bus, Request(0xD046, 1, 70, BytesOf({2, 1, 5, 0, 3, 0}) + block)).second, BytesOf({0xF8}));
    const QByteArray read = OnlyAnswer(bus, Request(0xD044, 1, 70, BytesOf({2, 1, 5, 0, 3, 0}))).second;
    EXPECT_EQ(read.mid(21, 9).toHex(' '), block.mid(21).toHex(' '));
    EXPECT_EQ(read.mid(30).toHex(' '), BytesOf({2, 1, 5, 0, 3}).toHex(' ')) << "the key: holiday 5";
    // Channel 1, season 4, day type 2, holiday 5, mode 3. The season is a fixed 4 for a holiday
    // although the request carried 0, so one entry serves the whole year.
    EXPECT_EQ(bus.FindDevice(1, 70)->Memory.count(SimTimerKey(SimTimerMode, {1, 4, 2, 5, 3})), 1u);
}

class SimTimerLoopbackTest : public TSimLoopbackTest {
protected:
    TSimBus bus;
};

TEST_F(SimTimerLoopbackTest, ABroadcastSearchListsAnOlderAndANewerTimer)
{
    RegisterSimTimerKinds();
    PresetSimTimer(bus.AddDevice(1, 70, 101, "Garden timer"));
    PresetSimTimer(bus.AddDevice(1, 71, 103, "Building timer"));
    // The link refers to the fixture's bus, which outlives this local object, and it has to be
    // started before the search goes out.
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    struct TSearchWindow final : TZanFormOf<QWidget>, ISearchWindowLink {
        TSearchWindow() : TZanFormOf<QWidget>(nullptr, SearchFormName) {}
        int AdvSearchIndex() const override { return 0; }
    } search;

    // The condition turns true once both timers are listed, and the search is then expected to end
    // as replied.
    EXPECT_EQ(RunBusRequest(BroadcastSearch(BroadcastSearchMs, [] { return ListedDevices().size() == 2; })), TWaitOutcome::Replied);
    std::vector<TListedDevice> found = ListedDevices();
    ASSERT_EQ(found.size(), 2u);
    // The order in which the answers arrive is not fixed, so the list is sorted by device before
    // it is indexed.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.DeviceID < b.DeviceID; });
    EXPECT_EQ(found[0].DeviceType, 101);
    EXPECT_EQ(found[0].Remark, QStringLiteral("Garden timer"));
    EXPECT_EQ(found[1].DeviceType, 103);
    EXPECT_EQ(found[1].Remark, QStringLiteral("Building timer"));
}

} // namespace

} // namespace test_SimTimer
