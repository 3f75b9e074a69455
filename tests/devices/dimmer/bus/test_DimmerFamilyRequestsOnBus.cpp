// The dimmer family's scene, sequence, power-on, channel and load requests: through the program's real UDP way
// against the simulator on loopback: what reaches the bus, byte for byte, and the end on the device's answer.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/load/zanLoadRequests.h"
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"
#include "devices/dimmer/protocol/zanQueRequests.h"

#include <functional>

namespace test_DimmerFamilyRequestsOnBus {

namespace {

using namespace family_requests;

// Runs a table of dimmer family requests through the shared loopback fixture and compares what
// each puts on the bus with bytes written out by hand. The class adds nothing to its base; it
// gives the suite its own name, while sockets, simulator and comparison come from the shared
// support code.
class DimmerFamilyRequestsOnBusTest : public FamilyRequestsOnBusTest {};

// Each row holds a call, the operation code and payload it must produce and, where given, the code
// of the answer that ends it. The two newer previews carry -1 in place of an answer code. The
// channel count helps to pick the code: the same preview call goes out as 0x100C for 64 channels
// and as 0x1120 for 512, so a change to one layout has to leave the other rows as they are.
TEST_F(DimmerFamilyRequestsOnBusTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    // Four different levels, so a cut or a shift shows in the bytes. The old scene row passes them
    // with a channel count of 3 and expects 10, 20, 30 with the 40 dropped; the row after it
    // passes two levels for 6 channels and expects four zeros behind them.
    const QByteArray levels4 = BytesOf({10, 20, 30, 40});
    // With its two count bytes this makes 66, which is 0x42, so the payload starts 00 42. The
    // count of maximum levels includes itself.
    const QByteArray levels64 = Repeated(64, 'd');
    // 512 levels and the two count bytes make 514, or 2 * 256 + 2, hence the leading 2, 2.
    const QByteArray levels512 = Repeated(512, '\x7F');
    // Old scenes send whole seconds: 1 min 5 s gives 0, 65 and the 9 tenths are dropped. New
    // scenes send tenths: 1 s and 5 tenths give 15, and 2 min give 1200, sent as 4, 176. Their
    // count leaves out its own two bytes: zone 1, scene 2, time 2 and three levels make 8. Scene
    // 300 travels as 1, 44, while the old end of preview keeps just the low byte of 0x0107. Both
    // hotel delays share 0xE90A, told apart by a first byte of 4 for power-on and 3 for turn-on.
    ExpectBusCases({
        {"free sequence memory", [] { return ReadSeriesLeftCountRoom(Sub, Dev, 138); }, 0xF070, {}, 0xF071},
        {"resume sequence", [] { return ResumeSeries(2, 5, Sub, Dev, true); }, 0xF06E, BytesOf({2, 5}), 0xF06F},
        {"power-on kinds", [] { return ReadPowerOnResumeQueFlag(Sub, Dev, 0, true); }, 0xF051, {}, 0xF052},
        {"power-on scenes", [] { return ReadPowerOnResumeQue(Sub, Dev, 0, true); }, 0xF055, {}, 0xF056},
        {"power-on kinds write", [] { return ModifyPowerOnResumeQueFlag(Sub, Dev, BytesOf({1, 0, 1})); }, 0xF053,
         BytesOf({1, 0, 1}), 0xF054},
        {"old preview", [&] { return PreviewQue(Sub, Dev, levels4, false, 4); }, 0xF074, levels4},
        {"new preview", [&] { return PreviewQue(Sub, Dev, BytesOf({0, 4}) + levels4, true, 64); }, 0x100C,
         BytesOf({0, 4}) + levels4, -1, true},
        {"512-channel preview", [&] { return PreviewQue(Sub, Dev, levels4, true, 512); }, 0x1120, levels4, -1, true},
        {"old end of preview", [] { return EndPreviewQue(2, 0x0107, Sub, Dev, true, false, 4); }, 0xF076,
         BytesOf({2, 7}), 0xF077},
        {"new end of preview", [] { return EndPreviewQue(2, 300, Sub, Dev, true, true, 64); }, 0xF076,
         BytesOf({2, 1, 44}), 0xF077},
        {"512-channel end of preview", [] { return EndPreviewQue(2, 300, Sub, Dev, true, true, 512); }, 0x1122,
         BytesOf({2, 1, 44}), 0x1123},
        {"old scene remark", [] { return ModifyQueRemark(Sub, Dev, 2, 7, QStringLiteral(" Dinner "), false); },
         0xF026, BytesOf({2, 7}) + Remark("Dinner"), 0xF027},
        {"new scene remark", [] { return ModifyQueRemark(Sub, Dev, 2, 300, QStringLiteral("Dinner"), true); }, 0xF026,
         BytesOf({2, 1, 44}) + Remark("Dinner"), 0xF027},
        {"old scene: seconds, the levels cut at the channel count",
         [&] { return ModifyQueOfZone(Sub, Dev, 3, 2, 7, 1, 5, levels4, false, 9); }, 0x0008,
         BytesOf({2, 7, 0, 65, 10, 20, 30}), 0x0009},
        {"old scene: the zone's levels first, 0 up to the channel count",
         [] { return ModifyQueOfZone(Sub, Dev, 6, 2, 7, 0, 3, BytesOf({10, 20}), false, 0); }, 0x0008,
         BytesOf({2, 7, 0, 3, 10, 20, 0, 0, 0, 0}), 0x0009},
        {"new scene: 3 levels make 10 bytes counted 8, time in tenths",
         [] { return ModifyQueOfZone(Sub, Dev, 3, 2, 7, 0, 1, BytesOf({10, 20, 30}), true, 5); }, 0x1001,
         BytesOf({0, 8, 2, 0, 7, 0, 15, 10, 20, 30}), 0x0009, true},
        {"512-channel scene", [] { return ModifyQueOfZone(Sub, Dev, 512, 1, 300, 2, 0, BytesOf({1}), true, 0); },
         0x111A, BytesOf({0, 6, 1, 1, 44, 4, 176, 1}), 0x111B, true},
        {"old maximum levels", [&] { return ModifyChnsMaxLevel(Sub, Dev, 4, levels4, false); }, 0xF022, levels4,
         0xF023},
        {"new maximum levels of 64 channels: 66 bytes from 00 42",
         [&] { return ModifyChnsMaxLevel(Sub, Dev, 64, levels64, true); }, 0x1007, BytesOf({0, 0x42}) + levels64,
         0xF023},
        {"maximum levels of 512 channels", [&] { return ModifyChnsMaxLevel(Sub, Dev, 512, levels512, true); }, 0x110E,
         BytesOf({2, 2}) + levels512, 0x110F, true},
        {"power-on delays", [] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 2, BytesOf({5, 6, 7}), RelayType); },
         0xF041, BytesOf({5, 6}), 0xF042},
        {"turn-on delays", [] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 2, BytesOf({5, 6}), RelayType); }, 0xF04F,
         BytesOf({5, 6}), 0xF050},
        {"hotel power-on delays", [] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 2, BytesOf({5, 6}), HotelType); },
         0xE90A, BytesOf({4, 5, 6}), 0xE90B},
        {"hotel turn-on delays", [] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 2, BytesOf({5, 6}), HotelType); },
         0xE90A, BytesOf({3, 5, 6}), 0xE90B},
        {"wiring of a new-layout module", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 7, 0, false); }, 0x100A,
         BytesOf({0, 0}), 0xF05A},
        {"wiring of the 512-channel model", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 7, 0, true); }, 0x1114,
         BytesOf({0, 0}), 0x1115},
        {"wiring of a DALI module", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 23, 0, false); }, 0xA012, {},
         0xA013},
        {"wiring of area 5: 1 and the page, answered with the page's block",
         [] { return ReadChnsDistributeTable(Sub, Dev, 67, 5, 2, false); }, 0xF059, BytesOf({1, 2}), 0xF05A, false,
         Dev, BytesOf({2}) + QByteArray(64, '\x01')},
        {"DMX group remark", [] { return Modify96ChannelGroupRemark(Sub, Dev, 3, QStringLiteral("Stage")); }, 0xF906,
         BytesOf({3}) + Remark("Stage"), 0xF907},
        {"single channel", [] { return SetSingleChannel(Sub, Dev, 2, 50, true, true); }, 0x0031,
         BytesOf({2, 50, 0, 1}), 0x0032},
        {"load power", [] { return ReadLoadPower(Sub, Dev, 1, true); }, 0xE025, {}, 0xE026},
        {"load information", [] { return ReadLoadInfo(Sub, Dev, 1, true); }, 0xE027, {}, 0xE028},
        {"load test", [] { return StartLoadTest(Sub, Dev, true); }, 0xE029, {}, 0xE02A},
    });
}

} // namespace

} // namespace test_DimmerFamilyRequestsOnBus
