// The address a device list item names, as the security modules' pages (an item needs its model) and the energy
// meter's pages (sub-net and device suffice) read it.
#include "devices/security/pages/unitSecurityListedDevice.h"

#include <gtest/gtest.h>

namespace test_SecurityListedDevice {

namespace {

struct TListedCase {
    const char* Item;
    int LeastFields;
    bool Named;
    int SubNetID;
    int DeviceID;
};

TEST(SecurityListedDevice, AnItemNamesItsAddressOnlyWithItsFieldsAndBytes)
{
    const TListedCase cases[] = {
        {"1-110-SEC3055", 3, true, 1, 110},
        {"  4-1-SEC-3048 ", 3, true, 4, 1},   // a model may hold "-" itself
        {"0-255-X", 3, true, 0, 255},
        {"1-113", 3, false, 0, 0},   // a module's item without its model
        {"1-113", 2, true, 1, 113},   // a meter's item needs none
        {"1", 2, false, 0, 0},
        {"", 2, false, 0, 0},
        {"256-1-X", 3, false, 0, 0},
        {"1-256-X", 3, false, 0, 0},
        {"-1-2-X", 3, false, 0, 0},
        {"a-2-X", 2, false, 0, 0},
        {"1-b", 2, false, 0, 0},
    };
    for (const TListedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.Item << "\" with " << c.LeastFields << " fields");
        const std::optional<TDeviceAddress> address = ListedDeviceAddress(QString::fromLatin1(c.Item), c.LeastFields);
        ASSERT_EQ(address.has_value(), c.Named);
        if (address) {
            EXPECT_EQ(address->SubNetID, c.SubNetID);
            EXPECT_EQ(address->DeviceID, c.DeviceID);
        }
    }
}

} // namespace

} // namespace test_SecurityListedDevice
