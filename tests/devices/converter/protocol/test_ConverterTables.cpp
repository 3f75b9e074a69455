// The RS232/485 converter's working tables: one device's rows or every row, cleared in one transaction.
#include "tests/support/TestEnvironment.h"
#include "devices/converter/rs485/zanConverterTables.h"
#include "foundation/database/zanDBAccess.h"

namespace test_ConverterTables {

namespace {

QString Field(const QString& sql)
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out);
    return out;
}

class ConverterTablesTest : public TZanTest {};

TEST_F(ConverterTablesTest, WorkingTablesAreClearedTogetherOrNotAtAll)
{
    for (const char* table : {"tmp485To232SwitchOfGroupInfo", "tmp485To232GroupInfo", "tmp485To232BoundRate"})
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into %1 (DIndex) values (1), (2)").arg(QLatin1String(table))));
    Clear485To232TmpData(false, true, QStringLiteral("2"));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex) as v from tmp485To232GroupInfo")), QStringLiteral("1"));

    // A table that cannot be cleared (here: gone) undoes the whole clearing.
    ASSERT_TRUE(ExecSQL(QStringLiteral("drop table tmp485To232SwitchBaseInfo")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("create view tmp485To232SwitchBaseInfo as select 1 as DIndex")));
    Clear485To232TmpData(false, false, QString());
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex) as v from tmp485To232GroupInfo")), QStringLiteral("1"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << "silently";
}

} // namespace

} // namespace test_ConverterTables
