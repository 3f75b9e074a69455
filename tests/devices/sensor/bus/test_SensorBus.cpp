// The demo's sensors found over loopback: the program (127.0.0.1) searches the bus port 6000 and the simulator
// answers from 127.0.0.2.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/transport/zanCommunicateWay.h"
#include "ui/forms/zanForm.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <algorithm>

namespace test_SensorBus {

namespace {

// A bare window that carries the search form's name and its link interface, so that the program
// finds a search window open while the answers come in. It has no content of its own.
class TOpenSearchWindow final : public TZanFormOf<QWidget>, public ISearchWindowLink {
public:
    TOpenSearchWindow() : TZanFormOf<QWidget>(nullptr, SearchFormName) {}
    int AdvSearchIndex() const override { return 0; }
};

using SensorBusTest = TSimLoopbackTest;

TEST_F(SensorBusTest, TheDemoListsItsSensorsFoundOverLoopback)
{
    // The kinds are registered before the demo sensors are added, and the simulator listens before
    // the program sends its search.
    RegisterSimSensorKinds();
    TSimBus bus;
    AddSimDemoSensors(bus);
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    LanguageType = 1;
    TOpenSearchWindow search;

    // The condition ends the wait as soon as eight devices are listed, so the 3000 ms are only the
    // upper limit. Fewer answers would end in a time-out and not in Replied.
    EXPECT_EQ(RunBusRequest(BroadcastSearch(3000, [] { return ListedDevices().size() == 8; })),
              TWaitOutcome::Replied);
    std::vector<TListedDevice> found = ListedDevices();
    // Stops the test here on a wrong count, as the checks below index up to found[7].
    ASSERT_EQ(found.size(), 8u);
    // The order in which the answers arrive is not fixed; sorting by device ID gives each sensor a
    // known index.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.DeviceID < b.DeviceID; });
    EXPECT_EQ(found[0].DeviceType, 80);
    EXPECT_EQ(found[0].Model, QStringLiteral("Dry contact sensor 4ch"));
    EXPECT_EQ(found[0].Remark, QStringLiteral("Garden contacts"));
    EXPECT_EQ(found[1].DeviceType, 125);
    EXPECT_EQ(found[1].Model, QStringLiteral("Motion sensor 4 zones"));
    EXPECT_EQ(found[1].Remark, QStringLiteral("Hall motion"));
    EXPECT_EQ(found[2].DeviceType, 132);
    EXPECT_EQ(found[2].Model, QStringLiteral("Security motion sensor 4 zones"));
    EXPECT_EQ(found[2].Remark, QStringLiteral("Corridor security"));
    EXPECT_EQ(found[3].DeviceType, 307);
    EXPECT_EQ(found[3].Remark, QStringLiteral("Lobby sensor"));
    EXPECT_EQ(found[4].DeviceType, 308);
    EXPECT_EQ(found[4].Model, QStringLiteral("Ultrasonic sensor"));
    EXPECT_EQ(found[4].Remark, QStringLiteral("Office ultrasonic"));
    EXPECT_EQ(found[5].DeviceType, 114);
    EXPECT_EQ(found[6].DeviceType, 116);
    EXPECT_EQ(found[6].Remark, QStringLiteral("Boiler analog"));
    EXPECT_EQ(found[7].DeviceType, 91);
    EXPECT_EQ(found[7].Remark, QStringLiteral("Daylight"));
}

} // namespace

} // namespace test_SensorBus
