// An energy meter that refuses a tariff period write or a calibration with 0xF5 ends the wait at its first answer (it
// used to be waited out as silence, four tries).

#include "tests/support/RefusalEndsWaitSupport.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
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

// A calibration is answered with a reading or a register's result; the meter refuses it with the status alone.
TEST_F(AmmeterRefusalEndsWaitTest, ARefusedCalibrationEndsAtItsFirstAnswer)
{
    const TRefusal refusals[] = {
        {"voltage", MeterSub, Meter, 0xD910, RefuseWrites,
         [] { return AdjustAmmeterVoltage(MeterSub, Meter, 5, 53, 0, 1, 0); }},
        {"current", MeterSub, Meter, 0xD912, RefuseWrites,
         [] { return AdjustAmmeterCurrent(MeterSub, Meter, 5, 53, 0, 1, 0); }},
        {"first power register", MeterSub, Meter, 0xD914, RefuseWrites,
         [] { return ModifyAmmeterD914(MeterSub, Meter, 5, 53, 0, 1, 2); }},
        {"second power register", MeterSub, Meter, 0xD918, RefuseWrites,
         [] { return ModifyAmmeterD918(MeterSub, Meter, 253, 252, 255, 1, 4); }},
    };
    for (const TRefusal& refusal : refusals)
        ExpectEndsAtFirstAnswer(refusal);
}

} // namespace

} // namespace test_AmmeterRefusalEndsWait
