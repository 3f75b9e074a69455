// The HVAC window's rules without a window (compensation slider, typed numbers) and its status poll: when a tick
// reads the status and when it stays quiet.
#include "tests/support/CommTestSupport.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/room/hvac/threadAirCondition.h"
#include "devices/room/hvac/unitAirConditionRules.h"

namespace test_AirConditionPoll {

namespace {

TEST(AirConditionRules, TheSliderCarriesTheCompensationCodeAndItsOffset)
{
    const struct {
        int Code;
        int Position;
        const char* Text;
    } cases[] = {{12, 7, "+2"}, {7, 2, "-3"}, {10, 5, "0"}, {5, 0, "-5"}, {15, 10, "+5"},
                 // A code outside what the window offers stays at the slider's end.
                 {0, 0, "-5"}, {200, 10, "+5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(AirSliderPositionOfCode(c.Code), c.Position);
        EXPECT_EQ(AirCompensationText(c.Position), QLatin1String(c.Text));
    }
    EXPECT_EQ(AirCodeOfSliderPosition(5), 10);
    EXPECT_EQ(AirCodeOfSliderPosition(0), 5);
    EXPECT_EQ(AirCodeOfSliderPosition(10), 15);
}

TEST(AirConditionRules, OnlyAWholeNumberInItsRangeIsTaken)
{
    const struct {
        const char* Text;
        std::optional<int> Temperature;
        std::optional<int> Interval;
    } cases[] = {{"18", 18, 18}, {" 32 ", 32, 32}, {"35", std::nullopt, 35}, {"17", std::nullopt, 17},
                 {"61", std::nullopt, std::nullopt}, {"0", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
                 {"2a", std::nullopt, std::nullopt}, {"20.5", std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(AirNumberIn(QLatin1String(c.Text), AirMinTemperature, AirMaxTemperature), c.Temperature);
        EXPECT_EQ(AirNumberIn(QLatin1String(c.Text), AirMinInterval, AirMaxInterval), c.Interval);
    }
}

class TPollHost final : public IAirConditionPollHost {
public:
    bool IsPollWanted() const override { return Wanted; }
    int PollIntervalSeconds() const override { return Interval; }
    void RefreshAirConditionStatus() override
    {
        ++Reads;
        if (OnRead)
            OnRead();
    }
    bool Wanted = true;
    int Interval = 2;
    int Reads = 0;
    std::function<void()> OnRead;
};

class AirConditionPoll : public TCommTest {};

TEST_F(AirConditionPoll, ATickReadsOnlyWhenWantedUnpausedAndNothingWaits)
{
    TPollHost host;
    TthreadAirCondition poll(host);
    poll.Start();
    EXPECT_EQ(poll.NextTickMs(), 2000);

    poll.Tick();
    EXPECT_EQ(host.Reads, 1);

    host.Wanted = false;   // another window active, or the device page shown
    poll.Tick();
    EXPECT_EQ(host.Reads, 1);
    EXPECT_EQ(poll.NextTickMs(), 2000) << "the poll goes on and reads again once wanted";

    host.Wanted = true;
    poll.Pause();
    poll.Tick();
    EXPECT_EQ(host.Reads, 1);
    poll.Resume();
    poll.Tick();
    EXPECT_EQ(host.Reads, 2);

    // The interval saved is used from the next pause on.
    host.Interval = 5;
    poll.Tick();
    EXPECT_EQ(poll.NextTickMs(), 5000);

    // Closing during the read: no further tick.
    host.OnRead = [&poll] { poll.Stop(); };
    poll.Tick();
    EXPECT_FALSE(poll.IsRunning());
    EXPECT_EQ(poll.NextTickMs(), -1);
}

TEST_F(AirConditionPoll, ATickWhileAnotherRequestWaitsIsSkipped)
{
    TPollHost host;
    TthreadAirCondition poll(host);
    poll.Start();
    // A request to a silent device waits; a tick fired from inside that wait must not read.
    bool ticked = false;
    clock.At(clock.now + 100, [&poll, &ticked] {
        ASSERT_TRUE(IsRequestPending());
        poll.Tick();
        ticked = true;
    });
    TBusRequest request;
    request.SubNetID = 1;
    request.DeviceID = 99;
    request.Op = 0xEC50;
    request.Tries = 1;
    RunBusRequest(request);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(host.Reads, 0);
    poll.Tick();
    EXPECT_EQ(host.Reads, 1);
}

} // namespace

} // namespace test_AirConditionPoll
