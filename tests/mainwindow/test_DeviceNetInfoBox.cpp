// The network settings group's bytes: what the fields show becomes the 14 bytes the device gets, or nothing.

#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"

#include <gtest/gtest.h>

namespace test_DeviceNetInfoBox {

namespace {

// Gives NetInfoBytesOf one acceptable set of field texts and seven with one wrong field each: the
// first must yield an exact byte array, the others an empty optional.
TEST(DeviceNetInfoBytes, TheShownFieldsBecomeTheFourteenBytesOrNothing)
{
    const std::array<QString, 3> letters{"Z", "A", "N"};
    const std::array<QString, 3> numbers{"0", "1", "2"};
    const std::optional<TNetInfoBytes> bytes = NetInfoBytesOf("192.168. 1. 10", " 192.168.1.1", letters, numbers);
    ASSERT_TRUE(bytes.has_value()) << "a mask's padding is no fault";
    // The IP address comes first, then the route's, then the letters as character codes and the
    // numbers by value: "0" becomes 0, not '0'. Blanks around a part are dropped, so " 10" is 10.
    EXPECT_EQ(*bytes, (TNetInfoBytes{192, 168, 1, 10, 192, 168, 1, 1, 'Z', 'A', 'N', 0, 1, 2}));

    // Each row changes a single field of acceptable input, so a refusal can come from that field
    // alone.
    const struct {
        const char* Why;
        QString IP;
        QString RouteIP;
        std::array<QString, 3> Letters;
        std::array<QString, 3> Numbers;
    } refused[] = {
        {"three fields", "192.168.1", "192.168.1.1", letters, numbers},
        {"five fields", "192.168.1.1.5", "192.168.1.1", letters, numbers},
        {"a field above 255", "192.168.1.10", "192.168.1.256", letters, numbers},
        {"an empty letter", "192.168.1.10", "192.168.1.1", {"Z", " ", "N"}, numbers},
        {"a letter of no single byte", "192.168.1.10", "192.168.1.1", {"Z", QStringLiteral("中"), "N"}, numbers},
        {"a number above 255", "192.168.1.10", "192.168.1.1", letters, {"0", "256", "2"}},
        {"a number that is none", "192.168.1.10", "192.168.1.1", letters, {"0", "x", "2"}},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(NetInfoBytesOf(c.IP, c.RouteIP, c.Letters, c.Numbers)) << c.Why;
}

} // namespace

} // namespace test_DeviceNetInfoBox
