// Which tmpDevice row stands for an address when several rows share it: the row a window works on, else the
// lowest DIndex; and the answers of the device a window works on keep that row, whatever language it is listed in.

#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTmpDeviceRow.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>

namespace test_TmpDeviceRow {

namespace {

class TmpDeviceRowTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // Two rows at 1/12 (the higher DIndex first in the table) and one at 1/13.
        ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, DeviceType, Model) values "
                            "(4, 1, 12, 7, 'Listed later'), (3, 1, 12, 7, 'Listed first'), (5, 1, 13, 7, 'Other')"));
    }
    static QString Address(const char* subNetID, const char* deviceID)
    {
        QString out = "x";
        GetTmpDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, QString(), out);
        return out;
    }
    static QStringList DeviceRows()
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, "select DIndex || ':' || Model || ':' || ifnull(Remark, '') from tmpDevice "
                                        "order by DIndex", {}));
        while (query.next())
            rows << query.value(0).toString();
        return rows;
    }
};

TEST_F(TmpDeviceRowTest, AnAddressGivesTheRowInUseThereElseItsLowestDIndex)
{
    struct TCase {
        const char* RowInUse;
        const char* At12;
        const char* At13;
    };
    for (const TCase& c : {TCase{"", "3", "5"}, TCase{"4", "4", "5"}, TCase{"3", "3", "5"},
                           TCase{"5", "3", "5"},      // in use at another address
                           TCase{"9", "3", "5"}}) {   // a row that no longer exists
        SCOPED_TRACE(c.RowInUse);
        UseTmpDeviceRow(c.RowInUse);
        EXPECT_EQ(Address("1", "12"), c.At12);
        EXPECT_EQ(Address("1", "13"), c.At13);
        EXPECT_EQ(Address("1", "14"), "");
    }
    // A model still names its own row.
    QString out;
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", "12", "Listed first", out);
    EXPECT_EQ(out, "3");
}

TEST_F(TmpDeviceRowTest, AListEntryMakesItsRowTheOneInUse)
{
    EXPECT_EQ(UseListedTmpDeviceRow(1, 12, "Listed later"), "4");
    EXPECT_EQ(Address("1", "12"), "4");
    // An entry whose model no row carries takes the address's row: the one in use there, else the first.
    EXPECT_EQ(UseListedTmpDeviceRow(1, 12, "Renamed since"), "4");
    EXPECT_EQ(UseListedTmpDeviceRow(1, 13, "Renamed since"), "5");
    EXPECT_EQ(Address("1", "12"), "3");
    EXPECT_EQ(UseListedTmpDeviceRow(1, 14, "Listed first"), "");
    EXPECT_EQ(Address("1", "13"), "5");
}

TEST_F(TmpDeviceRowTest, EmptiedWorkingTablesForgetTheRowInUse)
{
    UseTmpDeviceRow("4");
    ASSERT_TRUE(ClearWorkingTables());
    ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, DeviceType, Model) values "
                        "(4, 1, 12, 7, 'Found again'), (3, 1, 12, 9, 'Found first')"));
    EXPECT_EQ(Address("1", "12"), "3");
}

// The device answers while a window works on its row listed under another language's model: the answer updates
// that row. Without a row in use, or when the row in use is another device type, the answer has its own row.
TEST_F(TmpDeviceRowTest, TheAnswerOfTheDeviceInUseKeepsItsRow)
{
    LanguageType = 1;
    const QStringList before = DeviceRows();
    UseTmpDeviceRow("4");
    SaveSearchedDevice(1, 12, 7, 2, 3, true, "Hall", true);
    EXPECT_TRUE(MarkSearchedDevice(1, 12, 7));
    QStringList updated = before;
    updated[1] = "4:Listed later:Hall";
    EXPECT_EQ(DeviceRows(), updated);
    EXPECT_EQ(GetIntFrmSQL("select IsSearchDevice from tmpDevice where DIndex=4", "IsSearchDevice"), 1);

    SaveSearchedDevice(1, 12, 9, 0, 0, false, QString(), true);   // another type at the address
    EXPECT_EQ(DeviceRows().size(), before.size() + 1);
    UseTmpDeviceRow(QString());
    SaveSearchedDevice(1, 13, 7, 0, 0, false, QString(), true);   // listed as 'Other': a row of this language's name
    EXPECT_EQ(DeviceRows().size(), before.size() + 2);
}

} // namespace

} // namespace test_TmpDeviceRow
