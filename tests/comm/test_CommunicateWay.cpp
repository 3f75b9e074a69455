// Choosing the PC address; no socket is opened here.
#include "tests/support/CommTestSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"

namespace test_CommunicateWay {

namespace {

// Checks how GetCurIPAddr settles on the PC address from the stored one and the host's address
// list, which each test sets through SetLocalAddressProvider. The result has to agree in the text
// PCIPAddr and, where checked, the bytes PCIPBytes and the table row. The provider outlives a
// test, so TearDown resets it.
class PCAddressTest : public TCommTest {
protected:
    void TearDown() override
    {
        SetLocalAddressProvider({});
        TCommTest::TearDown();
    }
    static QString StoredAddress()
    {
        QString stored;
        GetSearchResultFrmDB(QStringLiteral("select IPAddr from tblCurCommunicateWay"), QStringLiteral("IPAddr"),
                             QString(), stored);
        return stored;
    }
};

TEST_F(PCAddressTest, StoredAddressIsKeptWhileTheHostHasIt)
{
    // The stored address is the second entry and has blanks around it: it still counts as present
    // and wins over the first entry.
    SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.5"), QStringLiteral(" 127.0.0.1 ")}; });
    GetCurIPAddr();
    EXPECT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(PCIPBytes, (TIPv4Bytes{127, 0, 0, 1}));
    EXPECT_EQ(StoredAddress(), QStringLiteral("127.0.0.1"));
}

TEST_F(PCAddressTest, TheHostsOwnListKeepsAStoredLoopbackAddress)
{
    SetLocalAddressProvider({});
    GetCurIPAddr();
    EXPECT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(StoredAddress(), QStringLiteral("127.0.0.1"));
}

TEST_F(PCAddressTest, AnAddressTheHostLacksIsReplacedByItsFirstOne)
{
    SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.9"), QStringLiteral("127.0.0.8")}; });
    GetCurIPAddr();
    EXPECT_EQ(PCIPAddr, QStringLiteral("127.0.0.9"));
    EXPECT_EQ(PCIPBytes, (TIPv4Bytes{127, 0, 0, 9}));
    EXPECT_EQ(StoredAddress(), QStringLiteral("127.0.0.9"));
}

TEST_F(PCAddressTest, WithoutAHostListTheStoredAddressStaysAndABadOneIsReported)
{
    SetLocalAddressProvider([] { return QStringList(); });
    GetCurIPAddr();
    EXPECT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    // Three parts instead of four: this ends in an error entry naming the routine.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set IPAddr=?"), {QStringLiteral("127.0.0")}));
    GetCurIPAddr();
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith(QStringLiteral("(TfrmMain.GetCurIPAddr)")));
}

} // namespace

} // namespace test_CommunicateWay
