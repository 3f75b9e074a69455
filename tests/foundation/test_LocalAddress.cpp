/*
 * Checks how IPv4 addresses are put into the global LocalIPList, which has five places, and how
 * the local computer's name and addresses are found.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/program/zanPCIdentity.h"

namespace test_LocalAddress {

namespace {

class LocalAddress : public TLanguageTest {
protected:
    static QList<QHostAddress> Addresses(int count)
    {
        QList<QHostAddress> addresses;
        for (int i = 1; i <= count; ++i)
            addresses << QHostAddress(QString("10.0.0.%1").arg(i));
        return addresses;
    }
};

TEST_F(LocalAddress, ListKeepsEntriesBeyondTheAddressesFound)
{
    LocalIPList.fill("old");
    EXPECT_EQ(FillLocalIPList(Addresses(3)), "10.0.0.1");
    EXPECT_EQ(LocalIPList, (TLocalIPList{"10.0.0.1", "10.0.0.2", "10.0.0.3", "old", "old"}));

    // Seven addresses meet five places: the fifth is stored last and the other two are dropped.
    EXPECT_EQ(FillLocalIPList(Addresses(7)), "10.0.0.1");
    EXPECT_EQ(LocalIPList[4], "10.0.0.5");

    LocalIPList.fill("kept");
    // An IPv6 address is not taken, so the result is empty and the list stays as it was.
    EXPECT_EQ(FillLocalIPList({QHostAddress("::1")}), "");
    EXPECT_EQ(LocalIPList[0], "kept");
}

TEST_F(LocalAddress, TheLocalComputerListsLoopbackLast)
{
    const QList<QHostAddress> local = LocalIPv4Addresses();
    ASSERT_FALSE(local.isEmpty());
    EXPECT_LE(local.size(), 5);
    EXPECT_EQ(local.last(), QHostAddress(QHostAddress::LocalHost));
    for (const QHostAddress& address : local)
        EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);

    // This call also refills LocalIPList, which is searched for the loopback address below.
    const QString first = GetIPFromHostName(GetLocalComputerName());
    EXPECT_EQ(first, local.first().toString());
    EXPECT_TRUE(std::find(LocalIPList.begin(), LocalIPList.end(), "127.0.0.1") != LocalIPList.end());
    EXPECT_FALSE(GetLocalComputerName().isEmpty());
    EXPECT_EQ(GetHostComputerName(), GetLocalComputerName());
    // The name is recognised in capitals too and gives the computer's first address.
    EXPECT_EQ(GetIPFromHostName("LOCALHOST"), first);
}

} // namespace

} // namespace test_LocalAddress
