// The panel test window's key reads: against scripted answers (through the real UDP way:
// tests/busim).
#include "foundation/zanProgramState.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "mainwindow/zanPanelTestRequests.h"

#include <functional>

namespace {

using namespace family_requests;

class PanelTestRequestsTest : public FamilyRequestsTest {};

// A form with nothing but a name, enough for code that only asks whether a form of that name is
// open.
class TNamedWindow final : public TZanFormOf<QWidget> {
public:
    explicit TNamedWindow(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}
};

TEST_F(PanelTestRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    ExpectSilentDeviceCases({
        {"key modes", [] { return ReadPanelKeyMode(Sub, Dev, 191, 0, true); }, 0xE008, MainText("00957")},
        {"key function", [] { return ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1); }, 0xE000, MainText("00956")},
    });
}

// An answer is matched against these globals, so they must be set before the wait starts. Key 3
// and function 2 differ from each other, so mixing up the two would show.
TEST_F(PanelTestRequestsTest, ReadsSetTheirContextAndEchoNumbersBeforeTheyWait)
{
    ExpectContextCases({
        {"key function", [] { return ReadPanelKeyFunConfigForTest(Sub, Dev, 3, 0, 2); }, 0xE001,
         [] {
             EXPECT_EQ(CurContextCode, TestPanelKeyFunContext);
             EXPECT_EQ(CurKeyNo, 3);
             EXPECT_EQ(CurKeyFunIndex, 2);
         }},
    });
}

// The cancel flag alone does not stop the read: with no dialog of that name it sends all 4 frames
// and returns false. With the dialog open it ends after 1 frame and returns true, so true does not
// prove that an answer came.
TEST_F(PanelTestRequestsTest, KeyFunctionReadEndsOnCancelOnlyForTheKeyFunctionDialog)
{
    IsCancelRead = true;
    EXPECT_FALSE(ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1));
    EXPECT_EQ(transport.Frames.size(), 4u);

    Restart();
    const TNamedWindow dialog(QStringLiteral("frmEditPanelKeyFunConfig"));
    EXPECT_TRUE(ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1));
    EXPECT_EQ(transport.Frames.size(), 1u);
}

} // namespace
