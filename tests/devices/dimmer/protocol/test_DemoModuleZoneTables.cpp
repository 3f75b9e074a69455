// The demo installation's dimmer and relay modules answer the zone configuration read as their type lays it out:
// the zone count (payload byte 4, or 6 behind the long frame's count on the area-7 models), then one zone byte for
// each of the type's channels (its MaxValue), so that the program reads their zones whole. (The 240-channel show
// controller lists its zones by position instead; the demo's has none.)
#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/requests/zanDeviceRequests.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimDemo.h"

namespace test_DemoModuleZoneTables {

namespace {

class DemoModuleZoneTables : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterDimmerFamily();
        RegisterEverySimKind();
        AddSimDemoDevices(bus);
        SetBusTransport(&loop);
    }
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

TEST_F(DemoModuleZoneTables, EveryModuleAnswersTheWholeTableOfItsType)
{
    QStringList zones;
    int modules = 0;
    for (const TSimDevice& device : bus.Devices()) {
        const int area = DeviceAreaOf(device.DeviceType);
        const int channels = GetMaxValueFrmDeviceType(device.DeviceType);
        if (area != 1 && area != 6 && area != 7 && area != 23)
            continue;
        SCOPED_TRACE(QStringLiteral("%1/%2, type %3").arg(device.SubNetID).arg(device.DeviceID).arg(device.DeviceType)
                         .toStdString());
        ++modules;
        SaveSearchedDevice(device.SubNetID, device.DeviceID, device.DeviceType, 0, 0, false, QString(), true);
        const bool newLayout = area == 7;
        ASSERT_TRUE(ReadDeviceConfig(device.SubNetID, device.DeviceID, 0, newLayout, channels));
        const TFrameView reply(RecBuf.data(), int(RecBuf.size()));
        const int countByte = newLayout ? 6 : 4;
        if (!(newLayout && channels == 240))
            EXPECT_EQ(reply.PayloadLength(), countByte + 1 + channels);
        EXPECT_TRUE(ShowQueCtrlConfig(RecBuf, 0));
        for (const QString& zone :
             Rows("select ZoneIndex, QtyChns from tmpZone join tmpDevice using (DIndex) where SubNetID=? and "
                  "DeviceID=? order by ZoneIndex",
                  {device.SubNetID, device.DeviceID}))
            zones << QStringLiteral("%1/%2: %3").arg(device.SubNetID).arg(device.DeviceID).arg(zone);
    }
    EXPECT_GE(modules, 9) << "relays, hotel, DALI, dimmer, show controllers and load relays";
    // The DALI module's twelve ballasts and the lounge dimmer's twelve channels in two zones of six.
    EXPECT_EQ(zones, (QStringList{"1/30: 1|6", "1/30: 2|6", "1/50: 1|6", "1/50: 2|6"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

} // namespace

} // namespace test_DemoModuleZoneTables
