// The panel test window's key reads: against scripted answers, and through the real UDP way against the simulator
// on loopback.
#include "foundation/state/zanProgramState.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"

#include <functional>

namespace test_PanelTestRequests {

namespace {

using namespace family_requests;

// Checks ReadPanelKeyMode and ReadPanelKeyFunConfigForTest for their tries, the state they set,
// cancelling and their exact bytes. The scripted tests look at globals such as CurKeyNo and
// IsCancelRead, which the reads share with other code, while the bus test follows a request to the
// simulated panel and back.
class PanelTestRequestsTest : public FamilyRequestsTest {};
class PanelTestRequestsOnBusTest : public FamilyRequestsOnBusTest {};

// Has no content of its own; it exists so that a window with a chosen name is present during a
// read.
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

TEST_F(PanelTestRequestsTest, KeyFunctionReadEndsOnCancelOnlyForTheKeyFunctionDialog)
{
    // With no dialog of the expected name open, the cancel flag is ignored and all four tries run.
    IsCancelRead = true;
    EXPECT_FALSE(ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1));
    EXPECT_EQ(transport.Frames.size(), 4u);

    // Starts the frame count afresh; otherwise the four frames above would be counted again below.
    Restart();
    const TNamedWindow dialog(QStringLiteral("frmEditPanelKeyFunConfig"));
    // A cancelled read returns true after its first frame, just as an answered one does.
    EXPECT_TRUE(ReadPanelKeyFunConfigForTest(Sub, Dev, 1, 0, 1));
    EXPECT_EQ(transport.Frames.size(), 1u);
}

TEST_F(PanelTestRequestsOnBusTest, EveryReadReachesThePanelByteForByteAndEndsOnItsAnswer)
{
    // Key 3 and function 2 differ, so swapped payload bytes would be noticed.
    ExpectBusCases({
        {"key modes", [] { return ReadPanelKeyMode(Sub, Dev, 191, 0, true); }, 0xE008, BytesOf({0}), 0xE009},
        {"key function", [] { return ReadPanelKeyFunConfigForTest(Sub, Dev, 3, 0, 2); }, 0xE000, BytesOf({3, 2}),
         0xE001},
    });
}

} // namespace

} // namespace test_PanelTestRequests
