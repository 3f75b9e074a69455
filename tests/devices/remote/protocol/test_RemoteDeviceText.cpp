// The address read back from an IR device list's text: a device the bus cannot address is none, never a
// wrapped-around byte.
#include "devices/remote/protocol/zanRemoteDeviceText.h"

#include <gtest/gtest.h>

namespace test_RemoteDeviceText {

namespace {

TEST(RemoteDeviceText, TheAddressIsTwoBytesOrNone)
{
    struct TCase {
        const char* Text;
        bool Valid;
        quint8 SubNetID;
        quint8 DeviceID;
        const char* Model;
    };
    for (const TCase c : {TCase{"4-20-Hall remote sensor", true, 4, 20, "Hall remote sensor"},
                          TCase{" 255-0-A-B ", true, 255, 0, "A-B"},
                          TCase{"4-20", true, 4, 20, ""},
                          TCase{"256-20-X", false, 0, 0, ""},
                          TCase{"4--1-X", false, 0, 0, ""},
                          TCase{"a-20-X", false, 0, 0, ""},
                          TCase{"", false, 0, 0, ""}}) {
        SCOPED_TRACE(c.Text);
        const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(QString::fromUtf8(c.Text));
        ASSERT_EQ(device.has_value(), c.Valid);
        if (!device)
            continue;
        EXPECT_EQ(device->SubNetID, c.SubNetID);
        EXPECT_EQ(device->DeviceID, c.DeviceID);
        EXPECT_EQ(device->Model, QString::fromUtf8(c.Model));
    }
}

} // namespace

} // namespace test_RemoteDeviceText
