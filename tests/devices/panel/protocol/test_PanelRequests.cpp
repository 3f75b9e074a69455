// The wall panels' requests: against scripted answers and through the real UDP way against the simulator.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/panel/protocol/zanPanelRequests.h"
#include "foundation/text/zanError.h"

#include <functional>

namespace test_PanelRequests {

namespace {

using namespace family_requests;

// Hands DownloadPic and ReadRemoteAddr as tables of cases to the shared helpers, which cover
// silence, an error during the request and a full exchange on the simulated bus. A case pairs a
// call with the operation code it must send and the outcome expected.
class PanelRequestsTest : public FamilyRequestsTest {};
class PanelRequestsOnBusTest : public FamilyRequestsOnBusTest {};

TEST_F(PanelRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    const QString timeOut = Text("public", "99915");
    ExpectSilentDeviceCases({
        {"picture block", [] { return DownloadPic(Sub, Dev, BytesOf({1, 2})); }, 0xE032, timeOut},
        {"remote address", [] { return ReadRemoteAddr(Sub, Dev); }, 0xE2F0, timeOut},
    });
}

TEST_F(PanelRequestsTest, AnErrorGivesEachRequestItsOwnResult)
{
    // An error must come back as false together with a text naming the request.
    ExpectErrorCases({
        {"picture block", [] { return DownloadPic(Sub, Dev, BytesOf({1})); }, false, "lost(TfrmMain.DownloadPic)"},
    });
}

TEST_F(PanelRequestsOnBusTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    // The picture bytes include 0 and values above 0x7F, so cutting at a zero byte or altering
    // high bytes would show. The remote address request carries no payload.
    ExpectBusCases({
        {"picture block", [] { return DownloadPic(Sub, Dev, BytesOf({0, 1, 0xFF, 0xD8})); }, 0xE032,
         BytesOf({0, 1, 0xFF, 0xD8}), 0xE033},
        {"remote address", [] { return ReadRemoteAddr(Sub, Dev); }, 0xE2F0, {}, 0xE2F1},
    });
}

} // namespace

} // namespace test_PanelRequests
