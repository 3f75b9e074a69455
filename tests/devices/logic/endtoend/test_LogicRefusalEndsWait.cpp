// A logic controller that refuses a member write with 0xF5 ends the wait at its first answer (it used to be
// waited out as silence, four tries).

#include "tests/support/RefusalEndsWaitSupport.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/zanLogicFamily.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

namespace test_LogicRefusalEndsWait {

namespace {

constexpr quint8 LogicSub = 1;
constexpr quint8 Logic1102 = 90;

class LogicRefusalEndsWaitTest : public TRefusalEndsWaitTest {
protected:
    void SetUp() override
    {
        TRefusalEndsWaitTest::SetUp();
        RegisterSimLogicKinds();
        RegisterSimTargetWriteKinds();
        RegisterLogicFamily();
        AddSimDemoLogics(bus);
    }
};

TEST_F(LogicRefusalEndsWaitTest, ARefusedMemberWriteEndsAtItsFirstAnswer)
{
    ExpectEndsAtFirstAnswer({"logic member write (status, then the group and member)", LogicSub, Logic1102, 0xDA1E,
                             RefuseWrites, [] {
                                 return ModifyLogicControlledMember(LogicSub, Logic1102, 5, 1, {1, 1, 20, 3, 100, 0, 5});
                             }});
}

} // namespace

} // namespace test_LogicRefusalEndsWait
