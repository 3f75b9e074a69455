// The search requests, the start-address write and the on-line question, against simulated devices wired
// straight to the dispatcher on the fake clock.
#include "foundation/state/zanProgramState.h"
#include "tests/support/CommTestSupport.h"
#include "comm/requests/zanAddressRequests.h"
#include "comm/requests/zanOnLineCheck.h"
#include "comm/requests/zanSearchRequests.h"
#include "tools/busim/sim/zanSimDirectLink.h"

namespace test_SearchRequests {

namespace {

constexpr quint16 RelayType = 423;

// Puts one answering device (1/10) and one silent device (1/11) on a simulated bus, so a test
// picks an answer or a timeout by the device number. Time is the fake clock's: events planned with
// clock.At run inside the wait of a request, which lets the tests compare lengths to the
// millisecond.
class SearchRequestsTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        bus.AddDevice(1, 10, RelayType, "Hall");
        bus.AddDevice(1, 11, RelayType, "Stair").Silent = true;
        SetBusTransport(&link);
        // The link hands over its answers from this hook while a request waits; without it device
        // 10 would look as silent as device 11.
        clock.OnPass = [this] { link.DeliverAnswers(); };
    }
    qint64 Elapsed(qint64 start) const { return clock.now - start; }
    // A user's remark read of the silent device, during which `during` runs (5 ms after the send).
    void WhileTheUserWaits(std::function<void()> during)
    {
        // Planned before the request starts, because RunBusRequest comes back only after its wait;
        // a call made later would find no request pending.
        clock.At(clock.now + 5, std::move(during));
        TBusRequest read;
        read.SubNetID = 1;
        read.DeviceID = 11;
        read.Op = 0x000E;
        // A single try puts one frame on the bus, so tests that count bus.Requests add exactly one
        // for this read.
        read.Tries = 1;
        RunBusRequest(read);
    }

    TSimBus bus;
    // Must stay below bus: members are built in the order of declaration, and link is built from
    // bus.
    TSimDirectLink link{bus};
};

TEST_F(SearchRequestsTest, BroadcastSearchCollectsForFiveSecondsUnlessStopped)
{
    struct Case {
        const char* name;
        std::function<void()> during;      // at 300 ms
        bool cancel;                       // the caller's predicate says so from 300 ms on
        qint64 length;
    };
    // Only the first row runs for the whole BroadcastSearchMs. The other three end in the same
    // millisecond as their event, 300 ms after the send.
    const Case cases[] = {
        {"nothing stops it", {}, false, BroadcastSearchMs},
        {"the stop flag", [] { IsStopSearch = true; }, false, 300},
        {"the caller cancels", {}, true, 300},
        {"the program closes", [] { IsAppClosing = true; }, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsAppClosing = false;
        bus.Requests.clear();
        // The clock runs on from case to case, so each length is measured from its own start.
        const qint64 start = clock.now;
        if (c.during)
            clock.At(start + 300, c.during);
        IsStopSearch = true;   // left over from an earlier search: the send clears it
        ReadBroadcastDevice(255, 255, 1, [&] { return c.cancel && Elapsed(start) >= 300; });
        EXPECT_EQ(Elapsed(start), c.length);
        // ASSERT rather than EXPECT, because the next line indexes the first request and must not
        // run on an empty list.
        ASSERT_EQ(bus.Requests.size(), 1u) << "one question, no retry";
        const TFrameView sent(bus.Requests[0]);
        EXPECT_EQ(sent.OperationCode(), 0x000E);
        EXPECT_EQ(sent.TargetSubNetID(), 255);
        EXPECT_EQ(sent.TargetDeviceID(), 255);
        EXPECT_TRUE(IsSearchMode) << "search mode stays until the next reset";
        EXPECT_EQ(CurContextCode, 1);
    }
    IsAppClosing = false;
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // The sub-net as text: a number is a broadcast to that sub-net, anything else sends nothing.
    bus.Requests.clear();
    // The blanks around the number are accepted: " 7 " goes out as a broadcast to 7/255.
    EXPECT_TRUE(ReadAllOnLineDevice(1, QStringLiteral(" 7 ")));
    ASSERT_EQ(bus.Requests.size(), 1u);
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetSubNetID(), 7);
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetDeviceID(), 255);
    // True does not mean that a frame went out: the request count stays at 1 and the one sign of
    // the bad text is a recorded error.
    EXPECT_TRUE(ReadAllOnLineDevice(1, QStringLiteral("seven")));
    EXPECT_EQ(bus.Requests.size(), 1u);
    EXPECT_EQ(TestMessages().Errors.size(), 1);
}

TEST_F(SearchRequestsTest, QuestionToOneAddressKeepsTheReplyStateAndEndsWhenAnswered)
{
    IsSearchMode = true;
    LastReplyCommand = 0x1234;
    // A value different from AdvancedSearchContext, so the check below proves that the search set
    // the context itself.
    CurContextCode = 9;
    qint64 start = clock.now;
    // Device 10 does answer, but the wait ends early only through the caller's predicate. As this
    // one stays false, the search lasts the full AddressSearchMs.
    SearchDeviceBroadcast(1, 10, AdvancedSearchContext, [] { return false; });
    EXPECT_EQ(Elapsed(start), AddressSearchMs) << "nobody said it was answered: the whole wait";
    EXPECT_FALSE(IsSearchMode) << "its own mode: an earlier broadcast's search mode would take the answer";
    EXPECT_EQ(CurContextCode, AdvancedSearchContext);
    EXPECT_EQ(CurSubNetID, 1);
    EXPECT_EQ(CurDeviceID, 10);

    int answeredAt = 0;
    start = clock.now;
    // Stands in for an answer from the silent device: the flag turns at 40 ms and the predicate
    // ends the wait there.
    clock.At(start + 40, [&] { answeredAt = 40; });
    SearchDeviceBroadcast(1, 11, AdvancedSearchContext, [&] { return answeredAt != 0; });
    EXPECT_EQ(Elapsed(start), 40);
    EXPECT_EQ(bus.Requests.size(), 2u);
}

TEST_F(SearchRequestsTest, QuestionToOneAddressAfterABroadcastEndsWhenTheDeviceAnswers)
{
    IsSearchMode = true;   // left by a fast search just before
    const qint64 start = clock.now;
    // The predicate reads the reply state itself, so it turns true only if the answer 0x000F to
    // the question 0x000E is recorded there.
    SearchDeviceBroadcast(1, 10, AdvancedSearchContext, [] { return LastReplyCommand == 0x000F; });
    EXPECT_LT(Elapsed(start), 10) << "the answer marks the address, not the broadcast's list";
}

TEST_F(SearchRequestsTest, StartAddressIsSentToEveryDeviceWithoutWaiting)
{
    TSimDevice& programmed = bus.AddDevice(1, 30, RelayType, "New");
    programmed.InAddressMode = true;
    const qint64 start = clock.now;
    EXPECT_TRUE(ModifyDeviceAddress(255, 255, 4, 44));
    EXPECT_EQ(clock.now, start);
    ASSERT_EQ(bus.Requests.size(), 1u);
    const TFrameView sent(bus.Requests[0]);
    EXPECT_EQ(sent.OperationCode(), 0xE5F7);
    EXPECT_EQ(sent.TargetSubNetID(), 255);
    EXPECT_EQ(sent.TargetDeviceID(), 255);
    // The payload is the new address, sub-net first: 4 is 04 and 44 is 2C.
    EXPECT_EQ(PayloadOf(sent), QByteArray::fromHex("042C"));
    EXPECT_EQ(programmed.SubNetID, 4) << "the device whose address button is pressed takes it";
    EXPECT_EQ(programmed.DeviceID, 44);
    EXPECT_NE(bus.FindDevice(1, 10), nullptr) << "the others keep their addresses";

    // While another request waits the write would reset its reply state: refused.
    bool sentDuringWait = true;
    // The result starts as true, so false afterwards shows both that the call ran during the wait
    // and that it was refused.
    WhileTheUserWaits([&] { sentDuringWait = ModifyDeviceAddress(255, 255, 5, 55); });
    EXPECT_FALSE(sentDuringWait);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99950")});
    // The first write and the user's read make two; the refused write added no frame.
    EXPECT_EQ(bus.Requests.size(), 2u);
}

TEST_F(SearchRequestsTest, OnLineQuestion)
{
    struct Case {
        const char* name;
        quint8 deviceID;
        bool retry;
        std::function<void()> during;   // at 100 ms
        TOnLineAnswer answer;
        std::size_t questions;
        qint64 length;
    };
    // With retry a silent device is asked four times, each with a full ReplyTimeoutMs; without it,
    // once. An interruption at 100 ms falls into the first wait, so no second question follows.
    // Closing the program yields Answered even though device 11 said nothing, so that result alone
    // does not prove a reply.
    const Case cases[] = {
        {"an answering device", 10, true, {}, TOnLineAnswer::Answered, 1, 1},
        {"a silent device, first pass", 11, false, {}, TOnLineAnswer::Silent, 1, ReplyTimeoutMs},
        {"a silent device, later passes", 11, true, {}, TOnLineAnswer::Silent, 4, 4 * ReplyTimeoutMs},
        {"a double click on the list", 11, true, [] { IsOnLineListBusy = true; }, TOnLineAnswer::Interrupted, 1, 100},
        {"the program closes", 11, true, [] { IsAppClosing = true; }, TOnLineAnswer::Answered, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsOnLineListBusy = false;
        IsAppClosing = false;
        bus.Requests.clear();
        // 77 is the address of no device here, so finding it unchanged afterwards shows that the
        // question left the field alone or put it back.
        CurSubNetID = 77;
        const qint64 start = clock.now;
        if (c.during)
            clock.At(start + 100, c.during);
        EXPECT_EQ(AskDeviceOnLine(1, c.deviceID, c.retry), c.answer);
        EXPECT_EQ(bus.Requests.size(), c.questions);
        EXPECT_EQ(Elapsed(start), c.length);
        EXPECT_EQ(TFrameView(bus.Requests.at(0)).OperationCode(), 0xF065);
        EXPECT_EQ(CurSubNetID, 77) << "the user's expected source stays";
        EXPECT_EQ(LastReplyCommand, -1) << "the reply state is reset afterwards";
    }
    IsOnLineListBusy = false;
    IsAppClosing = false;
    // The yes-or-no form of the same question: true for the answering device, false for the silent
    // one.
    EXPECT_TRUE(CheckDeviceOnLine(1, 10, false));
    EXPECT_FALSE(CheckDeviceOnLine(1, 11, false));

    // While another request waits the question is not asked at all, and says nothing.
    TOnLineAnswer duringWait = TOnLineAnswer::Answered;
    bus.Requests.clear();
    // Device 10 would answer, so Interrupted can only come from the read that is still waiting.
    // The one request counted below is that read.
    WhileTheUserWaits([&] { duringWait = AskDeviceOnLine(1, 10, false); });
    EXPECT_EQ(duringWait, TOnLineAnswer::Interrupted);
    EXPECT_EQ(bus.Requests.size(), 1u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

} // namespace

} // namespace test_SearchRequests
