#pragma once
// A device that refuses a request with 0xF5 ends the wait at its first answer, with the refusal message and
// false: one frame sent, well inside one try's time-out. The fixture runs the simulated bus in this process on the
// fake clock; each family's test registers its simulated kinds and its family, and names its refused requests.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "tools/busim/sim/zanSimBus.h"

#include <functional>

class TRefusalEndsWaitTest : public TCommTest {
protected:
    struct TRefusal {
        const char* Name;
        quint8 SubNetID;
        quint8 DeviceID;
        quint16 Operation;
        std::function<void(TSimDevice&)> Refuse;   // how the device refuses: with its status first, or alone
        std::function<bool()> Run;
    };

    void SetUp() override
    {
        TCommTest::SetUp();
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }

    static void RefuseWrites(TSimDevice& device) { device.RefuseWrites = true; }

    void ExpectEndsAtFirstAnswer(const TRefusal& refusal)
    {
        SCOPED_TRACE(refusal.Name);
        loop.Frames.clear();
        TestMessages().Clear();
        refusal.Refuse(*bus.FindDevice(refusal.SubNetID, refusal.DeviceID));
        const qint64 started = clock.now;
        EXPECT_FALSE(refusal.Run());
        EXPECT_LT(clock.now - started, ReplyTimeoutMs) << "ended on the refusal, not on a time-out";
        EXPECT_EQ(loop.Frames.size(), 1u) << "sent once";
        if (!loop.Frames.empty()) {
            EXPECT_EQ(TSent(loop.Frames[0]).View.OperationCode(), refusal.Operation);
        }
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};
