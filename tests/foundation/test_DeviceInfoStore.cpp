/*
 * Checks how remarks, MACs, indexes and types of devices are stored and looked up when one address
 * answers under two models. GetUpdatedRemark and GetUpdatedMAC return a bool and hand the value
 * over in the globals CurRemark and CurMAC, so the tests compare both. The index and type lookups
 * take a switch that picks the table: true for tmpDevice, false for tblDevice.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/database/zanPublicConnection.h"

namespace test_DeviceInfoStore {

namespace {

class DeviceInfoStoreTest : public TZanTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the inserts need the project's tables.
        TZanTest::SetUp();
        // One address answering under two models; only the first has a remark and MAC read in this run.
        ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, DeviceType, Model, Remark, MAC,"
                            " IsHadUpdatedRemark, IsHadUpdatedMAC) values"
                            " (1, 1, 12, 430, 'Relay 6ch', 'Hall', '01.02', 1, 1),"
                            " (2, 1, 12, 426, 'Relay 12ch', 'Stale', '09.09', 0, 0)"));
        // The project table holds only the first model, under an index of its own, so 9 can have
        // come only from here.
        ASSERT_TRUE(ExecSQL("insert into tblDevice(DIndex, SubNetID, DeviceID, DeviceType, Model) values"
                            " (9, 1, 12, 430, 'Relay 6ch')"));
    }
};

TEST_F(DeviceInfoStoreTest, StoredValuesCountOnlyWithTheirFlag)
{
    // Marker values show that a refused read leaves the globals alone: row 2 holds a remark and a
    // MAC, but its flags are 0.
    CurRemark = QStringLiteral("before");
    CurMAC = QStringLiteral("before");
    EXPECT_FALSE(GetUpdatedRemark(QStringLiteral("2")));
    EXPECT_FALSE(GetUpdatedMAC(PublicQuery2, QStringLiteral("2")));
    EXPECT_FALSE(GetUpdatedRemark(QStringLiteral("2 or 1=1"))) << "the index is a value, never SQL";
    EXPECT_EQ(CurRemark, QStringLiteral("before"));
    EXPECT_EQ(CurMAC, QStringLiteral("before"));

    EXPECT_TRUE(GetUpdatedRemark(QStringLiteral("1")));
    EXPECT_TRUE(GetUpdatedMAC(PublicQuery2, QStringLiteral("1")));
    EXPECT_EQ(CurRemark, QStringLiteral("Hall"));
    EXPECT_EQ(CurMAC, QStringLiteral("01.02"));
}

TEST_F(DeviceInfoStoreTest, MACIsStoredAndFlagsClearedForOneModelOnly)
{
    // The address is shared, so the model picks row 2. The flag must be set along with the value,
    // since the read below succeeds although the row began with 0.
    EXPECT_TRUE(SaveDeviceMAC(PublicQuery2, 1, 12, QStringLiteral("Relay 12ch"), QStringLiteral("AA.BB")));
    EXPECT_TRUE(GetUpdatedMAC(PublicQuery2, QStringLiteral("2")));
    EXPECT_EQ(CurMAC, QStringLiteral("AA.BB"));

    // Resets both flags of row 1, after which its remark and MAC no longer count as read. Row 2
    // has the same address and keeps its flag.
    ClearDeviceUpdatedFlags(PublicQuery2, 1, 12, QStringLiteral("Relay 6ch"));
    EXPECT_FALSE(GetUpdatedRemark(QStringLiteral("1")));
    EXPECT_FALSE(GetUpdatedMAC(PublicQuery2, QStringLiteral("1")));
    EXPECT_TRUE(GetUpdatedMAC(PublicQuery2, QStringLiteral("2"))) << "the other model keeps its MAC";
}

TEST_F(DeviceInfoStoreTest, IndexAndTypeFromEitherTable)
{
    QString dIndex = QStringLiteral("x");
    GetDIndexFrmDeviceType(PublicQuery2, 1, 12, 426, true, dIndex);
    EXPECT_EQ(dIndex, QStringLiteral("2"));
    // The output still holds "2" from the call above, so an index that is not found has to empty
    // it.
    GetDIndexFrmDeviceType(PublicQuery2, 1, 12, 426, false, dIndex);
    EXPECT_EQ(dIndex, QString()) << "not stored in the project";
    GetDIndexFrmModel(PublicQuery2, 1, 12, QStringLiteral("Relay 6ch"), false, dIndex);
    EXPECT_EQ(dIndex, QStringLiteral("9"));
    // The quotes are compared as part of the model name. If they were read as SQL, the condition
    // would match rows and give an index.
    GetDIndexFrmModel(PublicQuery2, 1, 12, QStringLiteral("' or ''='"), true, dIndex);
    EXPECT_EQ(dIndex, QString());

    EXPECT_EQ(GetDeviceTypeFrmModelOnQuery(PublicQuery2, 1, 12, QStringLiteral("Relay 12ch"), true), 426);
    // Type 0 stands for not found, and no error message is recorded for it.
    EXPECT_EQ(GetDeviceTypeFrmModelOnQuery(PublicQuery2, 1, 12, QStringLiteral("Relay 12ch"), false), 0);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_DeviceInfoStore
