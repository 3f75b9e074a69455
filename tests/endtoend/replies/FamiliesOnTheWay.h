#pragma once
// The fixture of the reply-path walks: every family's reply units registered as the program registers them, and,
// after each test, the message sink, the message hold, the wait clock, the communication way and the registrations put
// back as the comm tests expect them.

#include "tests/support/CommTestSupport.h"
#include "app/families/zanFamilies.h"
#include "comm/transport/zanCommunicateWay.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/text/zanMessage.h"

class TFamiliesOnTheWayTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterAllFamilies();
    }
    void TearDown() override
    {
        SetMessageSink(&TestMessages());
        SetMessageHold(nullptr);
        SetReplyWaitClock(nullptr);
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        TCommTest::TearDown();
    }
};
