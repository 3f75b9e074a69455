// The datagram rules, checked as data: no datagram is sent to any of these addresses.
#include "comm/transport/zanUDPDatagram.h"

#include <gtest/gtest.h>

namespace test_UDPDatagram {

namespace {

// The parse result is dereferenced unchecked, so pass only valid four-octet literals here. Texts
// that must be refused go to ParseIPv4 directly.
TIPv4Bytes IP(const char* text)
{
    return *ParseIPv4(QString::fromLatin1(text));
}

// The address written into the datagram is fixed at 127.0.0.2. Tests that vary the sender pass it
// separately, to the filter or to AcceptDatagram.
QByteArray DatagramWithFrame(const QByteArray& frame)
{
    return BuildDatagram(IP("127.0.0.2"), frame);
}

TEST(UDPDatagram, CarriesAddressTagAndFrame)
{
    const QByteArray frame = QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37");
    const QByteArray datagram = BuildDatagram(IP("192.168.1.20"), frame);
    EXPECT_EQ(datagram.toHex(), QByteArray("c0a80114") + DatagramTag.toHex() + frame.toHex());
}

TEST(UDPDatagram, ParseIPv4RefusesWhatIsNotFourOctets)
{
    EXPECT_EQ(IP("10.0.0.5"), (TIPv4Bytes{10, 0, 0, 5}));
    // Each text breaks one rule: too few or too many octets, a value above 255 or below 0,
    // letters. "10..0.5" does split into four parts, but one of them is empty.
    for (const char* bad : {"", "10.0.0", "10.0.0.5.1", "10.0.0.256", "10.0.-1.5", "a.b.c.d", "10..0.5"})
        EXPECT_FALSE(ParseIPv4(QString::fromLatin1(bad))) << bad;
}

TEST(UDPDatagram, BroadcastAddressFollowsTheAddressClass)
{
    struct Case {
        const char* pc;
        const char* broadcast;
    };
    for (const Case& c : {Case{"127.0.0.1", "127.255.255.255"}, Case{"10.0.0.5", "10.255.255.255"},
                          Case{"172.16.0.5", "172.16.255.255"}, Case{"192.168.1.20", "192.168.1.255"},
                          Case{"191.2.3.4", "191.2.255.255"}}) {
        EXPECT_EQ(IPv4Text(BroadcastAddressFor(IP(c.pc))), QString::fromLatin1(c.broadcast)) << c.pc;
    }
}

TEST(UDPDatagram, HeaderNeedsTwentySevenBytesAndAFrameStart)
{
    // 4 address bytes, 10 tag bytes and this 13-byte frame make 27, so the frame start sits at
    // offsets 14 and 15. The zero length byte does not matter to this check.
    QByteArray datagram = DatagramWithFrame(QByteArray::fromHex("AA55") + QByteArray(11, '\0'));
    ASSERT_EQ(datagram.size(), 27);
    EXPECT_TRUE(PassesDatagramHeader(datagram));
    EXPECT_FALSE(PassesDatagramHeader(datagram.left(26)));
    // The second start byte may be 0x55 or 0xAA, but 0x56 is refused. The first must not become
    // 0x55, even with 0xAA behind it.
    datagram[15] = char(0x56);
    EXPECT_FALSE(PassesDatagramHeader(datagram));
    datagram[15] = char(0xAA);
    datagram[14] = char(0x55);
    EXPECT_FALSE(PassesDatagramHeader(datagram));
}

TEST(UDPDatagram, NetworkFilterByTheSendersAddressClass)
{
    struct Case {
        const char* pc;
        const char* sender;
        bool accepted;
    };
    for (const Case& c : {Case{"192.168.1.20", "192.168.1.7", true}, Case{"192.168.1.20", "192.168.2.7", false},
                          Case{"192.168.1.20", "10.1.2.3", false}, Case{"192.168.1.20", "230.0.0.1", true},
                          Case{"172.16.0.5", "150.16.9.9", true}, Case{"172.16.0.5", "172.17.0.5", false},
                          Case{"10.0.0.5", "10.200.1.1", true}, Case{"10.0.0.5", "11.0.0.5", false},
                          Case{"127.0.0.1", "127.0.0.2", true}}) {
        EXPECT_EQ(PassesNetworkFilter(IP(c.sender), IP(c.pc), false, false), c.accepted)
            << c.pc << " <- " << c.sender;
    }
}

TEST(UDPDatagram, TestWindowComparesTheFirstOctetOrTakesEveryNetwork)
{
    // The first flag opens the test window, the second takes every network. With the window open,
    // 192 = 192 is enough, although the sub-nets differ.
    EXPECT_TRUE(PassesNetworkFilter(IP("192.1.1.1"), IP("192.168.1.20"), true, false));
    EXPECT_FALSE(PassesNetworkFilter(IP("10.1.2.3"), IP("192.168.1.20"), true, false));
    EXPECT_TRUE(PassesNetworkFilter(IP("10.1.2.3"), IP("192.168.1.20"), true, true));
    // Without the window, a class C sender on another sub-net is refused even though the first octet matches.
    EXPECT_FALSE(PassesNetworkFilter(IP("192.1.1.1"), IP("192.168.1.20"), false, true));
}

TEST(UDPDatagram, OwnEchoIsDroppedUnlessTheTestWindowIsOpen)
{
    const QByteArray datagram = DatagramWithFrame(QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37"));
    TDatagramContext context{QStringLiteral("127.0.0.1"), IP("127.0.0.1")};
    EXPECT_FALSE(AcceptDatagram(datagram, QStringLiteral("127.0.0.1"), context));
    EXPECT_TRUE(AcceptDatagram(datagram, QStringLiteral("127.0.0.2"), context));
    context.TestWindowOpen = true;
    EXPECT_TRUE(AcceptDatagram(datagram, QStringLiteral("127.0.0.1"), context));
    // An open window lifts only the echo rule; a datagram without a sender is still refused.
    EXPECT_FALSE(AcceptDatagram(datagram, QString(), context));
    // Only the text is cleared and the address bytes stay, so the refusal below comes from the
    // missing PC address, not from the network filter.
    context.PCIPAddr.clear();
    EXPECT_FALSE(AcceptDatagram(datagram, QStringLiteral("127.0.0.2"), context));
}

TEST(UDPDatagram, OrdinaryFrameIsTheRestOfTheDatagram)
{
    const QByteArray frame = QByteArray::fromHex("AAAA0B01FEFFFE000EFFFFFC37");
    const std::optional<TReceivedFrame> received = FrameFromDatagram(DatagramWithFrame(frame));
    ASSERT_TRUE(received);
    EXPECT_FALSE(received->IsLong);
    // Len is the frame's own length byte, 0x0B = 11: the 13 bytes sent less the two start bytes,
    // which Bytes leaves out.
    EXPECT_EQ(received->Len, 11);
    EXPECT_EQ(received->Bytes, frame.mid(2));
}

// A long frame of count 0x0010 is 27 bytes from its length byte on: the datagram must carry all of them. Fewer
// is a frame cut short and dropped (zeros in place of its missing bytes would read as device values); more is
// cut to the 27.
TEST(UDPDatagram, LongFrameIsItsCountPlusElevenAndDroppedWhenCutShort)
{
    // The 11 bytes are counted from 0xFF, after the two start bytes. With 16 more behind the count
    // that makes the 27 a long frame needs; 15 more give 26 and the frame is dropped.
    const QByteArray header = QByteArray::fromHex("AAAAFF01020000ABCDFFFE0010");   // 11 bytes, count 0x0010
    const struct {
        const char* name;
        int carriedAfterCount;
        bool taken;
    } cases[] = {
        {"three data bytes of fourteen", 3, false},
        {"every data byte but not the CRC", 12, false},
        {"one CRC byte short", 15, false},
        {"exactly the frame", 16, true},
        {"trailing bytes beyond the frame", 40, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray frame = header;
        // The filler bytes differ from one another and are never zero, so a shifted or zero-filled
        // result would not compare equal.
        for (int i = 0; i < c.carriedAfterCount; ++i)
            frame.append(char(0x30 + i));
        const std::optional<TReceivedFrame> received = FrameFromDatagram(DatagramWithFrame(frame));
        ASSERT_EQ(received.has_value(), c.taken);
        // A refused frame holds no value, so the checks below must not dereference it.
        if (!received)
            continue;
        EXPECT_TRUE(received->IsLong);
        EXPECT_EQ(received->Len, 27);
        // With 40 bytes after the count, 51 follow the start bytes; the first 27 are kept and the
        // other 24 cut off.
        EXPECT_EQ(received->Bytes, frame.mid(2, 27));
    }
}

} // namespace

} // namespace test_UDPDatagram
