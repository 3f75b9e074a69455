// The energy meter's requests: against scripted answers and through the real UDP way against the simulator.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanError.h"

#include <functional>

namespace test_AmmeterRequests {

namespace {

using namespace family_requests;

class AmmeterRequestsTest : public FamilyRequestsTest {};
class AmmeterRequestsOnBusTest : public FamilyRequestsOnBusTest {};

// Most requests share one time-out text, but the period degrees and the voltage range have their
// own, so the expected message is part of each case. The calls are lambdas so that the helper
// decides when each one runs.
TEST_F(AmmeterRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    const QString timeOut = Text("public", "99915");
    ExpectSilentDeviceCases({
        {"meter voltage", [] { return ReadAmmeterVoltage(Sub, Dev, 2); }, 0xD902, timeOut},
        {"meter rate", [] { return ModifyAmmeterRate(Sub, Dev, 500, 2); }, 0xD91E, timeOut},
        {"meter timer address", [] { return ReadAmmeterTimer(Sub, Dev); }, 0xD99A, timeOut, 4, ReplyTimeoutMs, ""},
        {"meter period", [] { return ReadOrModifyAmmeterPeriod(Sub, Dev, 0, 3); }, 0xD996, timeOut, 4,
         ReplyTimeoutMs, ""},
        {"period degrees", [] { return ModifyAmmeterByCmd1(Sub, Dev, 0, 3); }, 0xDB04, MainText("00959"), 4,
         ReplyTimeoutMs, ""},
        {"voltage range", [] { return ReadAmmeterVoltageRange(Sub, Dev, 1); }, 0xD954, " Time out!", 4,
         ReplyTimeoutMs, ""},
    });
}

// The energy reply's meaning depends on the context number passed to the request, so
// CurContextCode must already hold it when the reply arrives. The code given here is that of the
// reply, 0xD91B, not of the request, 0xD91A.
TEST_F(AmmeterRequestsTest, ReadsSetTheirContextAndEchoNumbersBeforeTheyWait)
{
    ExpectContextCases({
        {"meter energy", [] { return ReadAmmeterEnergy(Sub, Dev, 4); }, 0xD91B, [] { EXPECT_EQ(CurContextCode, 4); }},
    });
}

// Each request returns false and reports the error text "lost". Some add a name in brackets after
// it, and the frequency read adds none. The names are compared literally and need not match the
// function called, as with ReadAmmeterTimer2.
TEST_F(AmmeterRequestsTest, AnErrorGivesEachRequestItsOwnResult)
{
    // Nothing was confirmed, so none of them reports success.
    ExpectErrorCases({
        {"meter: the message alone", [] { return ReadAmmeterFrequency(Sub, Dev, 1); }, false, "lost"},
        {"meter reset names itself", [] { return ClearAmmeterDegree(Sub, Dev, 1); }, false,
         "lost(TfrmMain.ClearAmmeterDegree)"},
        {"meter clock", [] { return ReadAmmeterTimer2(Sub, Dev); }, false, "lost(TfrmMain.zanReadLogicTimer)"},
        {"meter timer write", [] { return ModifyAmmeterTimer(Sub, Dev, 1, 2); }, false,
         "lost(TfrmMain.zanModifyLogicTimer)"},
        {"period degrees", [] { return ModifyAmmeterByCmd1(Sub, Dev, 1, 0); }, false, "lost(ModifyAmmeterByCmd1)"},
    });
}

TEST_F(AmmeterRequestsTest, APeriodRequestOfAnUnknownModeOrPeriodSendsNothing)
{
    // With all 12 periods present, period 12 is refused because it is one past the last index, 11,
    // and not because the table is empty.
    AmmeterPeriods.assign(12, TAmmeterPeriod{});
    // Mode and period stay int until the call, because a quint8 would be printed as a character in
    // the failure message.
    for (const auto& [mode, period] : {std::pair{2, 0}, {255, 0}, {1, 12}}) {
        Restart();
        EXPECT_FALSE(ReadOrModifyAmmeterPeriod(Sub, Dev, quint8(mode), quint8(period)));
        EXPECT_TRUE(transport.Frames.empty()) << mode << " " << period;
        // The refusal is silent: the caller gets false, but the user sees neither an error nor a
        // time-out.
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
    }
}

// Each answer code is the request code plus one. Reads send an empty payload, and the calibrations
// send their four value bytes in argument order, leaving out the last argument. The rate goes high
// byte first: 1000 = 3 × 256 + 232.
TEST_F(AmmeterRequestsOnBusTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    ExpectBusCases({
        {"meter voltage", [] { return ReadAmmeterVoltage(Sub, Dev, 0); }, 0xD902, {}, 0xD903},
        {"meter power factor", [] { return ReadAmmeterPowerFactor(Sub, Dev, 0); }, 0xD904, {}, 0xD905},
        {"meter current", [] { return ReadAmmeterCurrent(Sub, Dev, 0); }, 0xD908, {}, 0xD909},
        {"meter active power", [] { return ReadAmmeterActivePower(Sub, Dev, 0); }, 0xD90A, {}, 0xD90B},
        {"meter frequency", [] { return ReadAmmeterFrequency(Sub, Dev, 0); }, 0xD90E, {}, 0xD90F},
        {"meter voltage adjust", [] { return AdjustAmmeterVoltage(Sub, Dev, 1, 2, 3, 4, 1); }, 0xD910,
         BytesOf({1, 2, 3, 4}), 0xD911},
        {"meter current adjust", [] { return AdjustAmmeterCurrent(Sub, Dev, 0, 0, 0, 2, 1); }, 0xD912,
         BytesOf({0, 0, 0, 2}), 0xD913},
        {"meter D914", [] { return ModifyAmmeterD914(Sub, Dev, 5, 6, 7, 1, 1); }, 0xD914, BytesOf({5, 6, 7, 1}), 0xD915},
        {"meter D918", [] { return ModifyAmmeterD918(Sub, Dev, 5, 6, 7, 3, 1); }, 0xD918, BytesOf({5, 6, 7, 3}), 0xD919},
        {"meter energy", [] { return ReadAmmeterEnergy(Sub, Dev, 0); }, 0xD91A, {}, 0xD91B},
        {"meter reset", [] { return ClearAmmeterDegree(Sub, Dev, 0); }, 0xD91C, {}, 0xD91D},
        {"meter rate write", [] { return ModifyAmmeterRate(Sub, Dev, 1000, 0); }, 0xD91E, BytesOf({3, 232}), 0xD91F},
        {"meter rate", [] { return ReadAmmeterRate(Sub, Dev, 0); }, 0xD920, {}, 0xD921},
    });
}

} // namespace

} // namespace test_AmmeterRequests
