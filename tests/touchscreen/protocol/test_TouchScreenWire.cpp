// The texts the link and its windows hand over: the host of an address entry, the names a room picture gives,
// and the simulated screen's refusal to listen anywhere but on loopback.

#include "tests/support/QStringPrinting.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/link/zanTouchScreenLink.h"

#include <gtest/gtest.h>

namespace test_TouchScreenWire {

namespace {

TEST(TouchScreenWire, HostOfAnAddressEntry)
{
    struct TCase {
        QString entry;
        QString upload;     // the upload window's "<IP>-<Remark>"
        QString download;   // the download window's "<IP>(<Remark>)"
    } cases[] = {
        {"192.168.1.5-Hall", "192.168.1.5", ""},
        {"192.168.1.5-", "192.168.1.5", ""},
        {" 10 . 0.0 .7 -x", "10.0.0.7", ""},
        {"192.168.1.5(Hall)", "", "192.168.1.5"},
        {"192.168.1.5", "192.168.1.5", "192.168.1.5"},
        {"1.2.3-Hall", "", ""},
        {"1..2.3-Hall", "", ""},
        {"1.2.3.4.5-Hall", "", ""},
        {"", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        EXPECT_EQ(TTouchScreenLink::UploadHostOf(c.entry), c.upload);
        EXPECT_EQ(TTouchScreenLink::DownloadHostOf(c.entry), c.download);
    }
}

TEST(TouchScreenWire, RoomAndConfigurationNamesOfARoomPicture)
{
    struct TCase {
        QString picture;
        QString room;
        QString config;
    } cases[] = {
        {"hall.jpg", "hall", "hall.ini"},
        {"a.b.jpg", "a", "a.b.ini"},
        {"plain", "plain", "plain.ini"},
        {"客厅.bmp", "客厅", "客厅.ini"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TTouchScreenLink::RoomNameOf(c.picture), c.room);
        EXPECT_EQ(TTouchScreenLink::ConfigNameOf(c.picture), c.config);
    }
}

TEST(SimTouchScreen, ListensOnlyOnLoopback)
{
    for (const QString& address : {QString("0.0.0.0"), QString("192.168.1.5"), QString("10.0.0.1"), QString("::1")}) {
        TSimTouchScreen screen;
        QString error;
        EXPECT_FALSE(screen.Start(QHostAddress(address), 0, &error)) << address.toStdString();
        EXPECT_TRUE(error.contains("127.0.0.0/8")) << error.toStdString();
        EXPECT_EQ(screen.Port(), 0);
    }
    TSimTouchScreen screen;
    ASSERT_TRUE(screen.Start(QHostAddress("127.0.0.3"), 0));
    EXPECT_NE(screen.Port(), 0);
    EXPECT_EQ(screen.Address(), QHostAddress("127.0.0.3"));
}

} // namespace

} // namespace test_TouchScreenWire
