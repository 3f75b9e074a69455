// A device that refuses a request with 0xF5 ends the wait at its first answer, with the refusal message and
// false: one frame sent, well inside one try's time-out. The logic controller's member write, the energy meter's
// tariff period write and the audio player's station read each used to be waited out as silence (four tries).

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/zanLogicFamily.h"
#include "devices/room/audio/zanAudioRequests.h"
#include "devices/room/zanRoomFamily.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "devices/security/zanSecurityFamily.h"
#include "tools/busim/sim/zanSimAmmeter.h"
#include "tools/busim/sim/zanSimAudio.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <functional>

namespace test_RefusalEndsWait {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Logic1102 = 90;
constexpr quint8 Meter = 113;
constexpr TAudioDevice Player{Sub, 95, AudioPlayer902};

class RefusalEndsWaitTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimLogicKinds();
        RegisterSimTargetWriteKinds();
        RegisterSimAmmeterKinds();
        RegisterSimAudioKinds();
        RegisterLogicFamily();
        RegisterSecurityFamily();
        RegisterRoomFamily();
        AddSimDemoLogics(bus);
        AddSimDemoAmmeters(bus);
        PresetSimAudio(bus.AddDevice(Player.SubNetID, Player.DeviceID, Player.DeviceType));
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

TEST_F(RefusalEndsWaitTest, ARefusalEndsTheRequestAtItsFirstAnswer)
{
    struct Case {
        const char* name;
        quint8 deviceID;
        quint16 op;
        std::function<void(TSimDevice&)> refuse;   // how the device refuses: with its status first, or alone
        std::function<bool()> run;
    };
    const auto refuseWrites = [](TSimDevice& d) { d.RefuseWrites = true; };
    const Case cases[] = {
        {"logic member write (status, then the group and member)", Logic1102, 0xDA1E, refuseWrites,
         [] { return ModifyLogicControlledMember(Sub, Logic1102, 5, 1, {1, 1, 20, 3, 100, 0, 5}); }},
        {"meter tariff period write (status alone)", Meter, 0xD994, refuseWrites,
         [] { return ReadOrModifyAmmeterPeriod(Sub, Meter, 1, 2); }},
        {"radio station read (status alone)", Player.DeviceID, 0xE140,
         [](TSimDevice& d) { d.FailFrom(0xE140, 1, true); }, [] { return ReadRadioStation(Player, 3); }},
    };
    AmmeterPeriods.assign(12, TAmmeterPeriod{});
    AmmeterPeriods[2] = {2, 8, 30, 17, 0, 0x82, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loop.Frames.clear();
        TestMessages().Clear();
        c.refuse(*bus.FindDevice(Sub, c.deviceID));
        const qint64 started = clock.now;
        EXPECT_FALSE(c.run());
        EXPECT_LT(clock.now - started, ReplyTimeoutMs) << "ended on the refusal, not on a time-out";
        EXPECT_EQ(loop.Frames.size(), 1u) << "sent once";
        if (!loop.Frames.empty()) {
            EXPECT_EQ(TSent(loop.Frames[0]).View.OperationCode(), c.op);
        }
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
}

} // namespace

} // namespace test_RefusalEndsWait
