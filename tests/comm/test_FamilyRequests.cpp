// The numbered remark write that several families' editors call, against scripted device answers: how it ends
// without an answer, the number it makes the reply echo, and what an error gives. Each family's own requests:
// tests/devices/<family>; what they send, byte for byte: tests/busim and the families' bus tests.
#include "tests/support/FamilyRequestTestSupport.h"
#include "comm/requests/zanRemarkRequests.h"
#include "foundation/text/zanError.h"

namespace test_FamilyRequests {

namespace {

using namespace family_requests;

class NumberedRemarkTest : public FamilyRequestsTest {};

TEST_F(NumberedRemarkTest, SilentDeviceGetsEveryTryThenTheTimeOut)
{
    const QString timeOut = Text("public", "99915");
    ExpectSilentDeviceCases({
        {"numbered remark", [] { return ModifyRemarkByCmd(Sub, Dev, 4, QStringLiteral("TV"), 0, 1); }, 0xE21E,
         timeOut},
    });
}

TEST_F(NumberedRemarkTest, TheReplyMustEchoTheNumber)
{
    ExpectContextCases({
        {"numbered remark", [] { return ModifyRemarkByCmd(Sub, Dev, 6, QStringLiteral("x"), 2, 200); }, 0xE473,
         [] { EXPECT_EQ(CurObjNo, 6); }},
    });
}

TEST_F(NumberedRemarkTest, AnErrorShowsItsMessageAloneAndCountsAsDone)
{
    clock.At(10, [] { throw EZanError(QStringLiteral("lost")); });
    EXPECT_TRUE(ModifyRemarkByCmd(Sub, Dev, 1, {}, 0, 1));
    EXPECT_EQ(TestMessages().Errors, QStringList{QStringLiteral("lost")});
}

} // namespace

} // namespace test_FamilyRequests
