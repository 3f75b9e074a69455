// An energy meter that refuses a tariff period write with 0xF5 ends the wait at its first answer (it used to be
// waited out as silence, four tries).

#include "tests/support/RefusalEndsWaitSupport.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "devices/security/zanSecurityFamily.h"
#include "tools/busim/sim/zanSimAmmeter.h"

namespace test_AmmeterRefusalEndsWait {

namespace {

constexpr quint8 MeterSub = 1;
constexpr quint8 Meter = 113;

class AmmeterRefusalEndsWaitTest : public TRefusalEndsWaitTest {
protected:
    void SetUp() override
    {
        TRefusalEndsWaitTest::SetUp();
        RegisterSimAmmeterKinds();
        RegisterSecurityFamily();
        AddSimDemoAmmeters(bus);
    }
};

TEST_F(AmmeterRefusalEndsWaitTest, ARefusedTariffPeriodWriteEndsAtItsFirstAnswer)
{
    AmmeterPeriods.assign(12, TAmmeterPeriod{});
    AmmeterPeriods[2] = {2, 8, 30, 17, 0, 0x82, 3};
    ExpectEndsAtFirstAnswer({"meter tariff period write (status alone)", MeterSub, Meter, 0xD994, RefuseWrites,
                             [] { return ReadOrModifyAmmeterPeriod(MeterSub, Meter, 1, 2); }});
}

} // namespace

} // namespace test_AmmeterRefusalEndsWait
