#pragma once
// Tests against the simulator on loopback: real time (the replies travel through the sockets), the program's
// own transports, and the PC on 127.0.0.1.

#include "tests/support/CommTestSupport.h"
#include "comm/zanCommunicateWay.h"
#include "foundation/zanLocalAddress.h"

class TSimLoopbackTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        SetReplyWaitClock(nullptr);
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
    }
    void TearDown() override
    {
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        TCommTest::TearDown();
    }
};
