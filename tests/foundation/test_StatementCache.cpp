// Statements kept prepared per text, and the device areas held in memory: both must give what a fresh
// statement would, whatever ran before and whichever query object asks.
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/database/zanPublicConnection.h"
#include "tests/support/SqliteCounters.h"

#include <QSqlError>
#include <memory>

namespace test_StatementCache {

namespace {

// Each test starts with exactly the rows 3, 5 and 7 in defSubNetID, and the expected lists and
// counts below are worked out from them.
class StatementCacheTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        for (int id : {3, 5, 7})
            ASSERT_TRUE(ExecSQL("insert into defSubNetID(SubNetID) values (?)", {id}));
    }
    // Reads on from where the query stands to its last row, so the caller runs the statement first
    // and finds no row left afterwards.
    static QList<int> Ids(QSqlQuery& query)
    {
        QList<int> ids;
        while (query.next())
            ids << query.value(0).toInt();
        return ids;
    }
};

TEST_F(StatementCacheTest, ATextRunAgainBindsItsNewValuesWhateverRanBetween)
{
    const QString above = "select SubNetID from defSubNetID where SubNetID>? order by SubNetID";
    QSqlQuery query(PublicConnection);
    ASSERT_TRUE(RunStatement(query, above, {4}));
    EXPECT_EQ(Ids(query), (QList<int>{5, 7}));
    ASSERT_TRUE(RunStatement(query, "select count(*) from defSubNetID", {}));
    ASSERT_TRUE(RunStatement(PublicQuery1, above, {6}));   // the kept statement, now on another object
    EXPECT_EQ(Ids(PublicQuery1), QList<int>{7});
    // The object last ran the count and the text last ran with 6 on PublicQuery1. A value left
    // bound from there would give 7 alone instead of all three rows.
    ASSERT_TRUE(RunStatement(query, above, {0}));
    EXPECT_EQ(Ids(query), (QList<int>{3, 5, 7}));
    EXPECT_EQ(query.lastQuery(), above);
    // Same text, two values: below 6 stand 3 and 5, below 4 only 3. An answer kept along with the
    // statement would show as 2 twice.
    EXPECT_EQ(GetIntFrmSQL("select count(*) as n from defSubNetID where SubNetID<?", "n", {6}), 2);
    EXPECT_EQ(GetIntFrmSQL("select count(*) as n from defSubNetID where SubNetID<?", "n", {4}), 1);
}

TEST_F(StatementCacheTest, RowsBeingReadAreNotDisturbedByTheSameTextElsewhere)
{
    const QString all = "select SubNetID from defSubNetID order by SubNetID";
    QSqlQuery outer(PublicConnection);
    ASSERT_TRUE(RunStatement(outer, all, {}));
    QList<int> seen;
    while (outer.next()) {
        seen << outer.value(0).toInt();
        QSqlQuery inner(PublicConnection);
        // The outer query stands on a row of this very text. If both objects stepped one
        // statement, reading the inner one to its end would also end the outer loop, and seen
        // would hold only 3.
        ASSERT_TRUE(RunStatement(inner, all, {}));
        EXPECT_EQ(Ids(inner), (QList<int>{3, 5, 7}));
    }
    EXPECT_EQ(seen, (QList<int>{3, 5, 7}));
}

// A function with a query of its own, as the stores have.
QList<int> IdsAbove(int above)
{
    // The object lives for one call only, so a statement prepared here has to be kept somewhere
    // that outlasts it for the next call to find it.
    TCachedQuery query;
    QList<int> ids;
    // A statement that fails gives an empty list, the same as one that finds no rows.
    if (RunStatement(query, "select SubNetID from defSubNetID where SubNetID>? order by SubNetID", {above}))
        while (query.next())
            ids << query.value(0).toInt();
    return ids;
}

TEST_F(StatementCacheTest, AFunctionsOwnQueryPreparesItsTextOnceWhateverRunsBetween)
{
    // The checks below compare two readings for equality, which a counter that never moves would
    // pass as well.
    ASSERT_TRUE(SqlitePrepareCountWorks());
    EXPECT_EQ(IdsAbove(4), (QList<int>{5, 7}));
    // Read after the first call, which may have to prepare the text; from here on the same text
    // must add nothing.
    qint64 prepared = SqlitePrepareCount();
    EXPECT_EQ(IdsAbove(0), (QList<int>{3, 5, 7}));
    EXPECT_EQ(SqlitePrepareCount(), prepared) << "the second call binds and runs the kept statement";

    // Its statement is kept while other texts run on other objects, and is not shared while a call holds it.
    ASSERT_TRUE(ExecSQL("insert into defSubNetID(SubNetID) values (?)", {9}));
    {
        // The block ends this object's hold on the statement before the count is read again below.
        TCachedQuery outer;
        ASSERT_TRUE(RunStatement(outer, "select SubNetID from defSubNetID where SubNetID>? order by SubNetID", {6}));
        ASSERT_TRUE(outer.next());
        EXPECT_EQ(IdsAbove(8), QList<int>{9}) << "a statement of its own while the outer one reads";
        // The outer query still stands on 7 after the inner call has bound 8 and read to its end,
        // and its next row is 9 by its own bound 6.
        EXPECT_EQ(outer.value(0).toInt(), 7);
        ASSERT_TRUE(outer.next());
        EXPECT_EQ(outer.value(0).toInt(), 9);
    }
    // Read anew, since the call made while the outer query was reading could need a second
    // statement.
    prepared = SqlitePrepareCount();
    EXPECT_EQ(IdsAbove(5), (QList<int>{7, 9}));
    EXPECT_EQ(SqlitePrepareCount(), prepared);

    // The savepoints of nested transactions are such statements too.
    const auto nested = [] {
        // The inner call runs inside the outer one's transaction, so it works with a savepoint.
        // The first run deletes row 9; the second finds none to delete and must still succeed.
        return RunInTransaction(
            [] { return RunInTransaction([] { return ExecSQL("delete from defSubNetID where SubNetID=9"); }); });
    };
    ASSERT_TRUE(nested());
    prepared = SqlitePrepareCount();
    ASSERT_TRUE(nested());
    EXPECT_EQ(SqlitePrepareCount(), prepared);
}

TEST_F(StatementCacheTest, AQueryThatOutlivesItsDatabaseKeepsNothing)
{
    // Held by pointer so that it can be destroyed at a chosen moment, after the database it ran on
    // has been closed.
    auto query = std::make_unique<TCachedQuery>();
    ASSERT_TRUE(RunStatement(*query, "select count(*) from defSubNetID", {}));
    TTempDatabase other;   // closes this project and opens an empty one
    query.reset();
    EXPECT_EQ(GetIntFrmSQL("select count(*) as n from defSubNetID", "n"), 0);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(StatementCacheTest, FailuresReportTheDriversMessageAndAReopenedDatabaseGetsFreshStatements)
{
    QString error;
    // SetUp already inserted 3, so the driver refuses this row. The same text with 9 must then
    // work, which shows that a failed run does not spoil the statement for later ones.
    EXPECT_FALSE(RunStatement(PublicQuery1, "insert into defSubNetID(SubNetID) values (?)", {3}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(ExecSQL("insert into defSubNetID(SubNetID) values (?)", {9}));

    const QString sql = "select count(*) as n from defSubNetID";
    // Rows 3, 5, 7 and the 9 just added; the refused 3 counts once.
    EXPECT_EQ(GetIntFrmSQL(sql, "n"), 4);
    TTempDatabase other;   // closes this project and opens an empty one
    EXPECT_EQ(GetIntFrmSQL(sql, "n"), 0);
}

TEST_F(StatementCacheTest, DeviceAreasFollowTheCatalogue)
{
    // Takes a listed type from the catalogue itself; 0 would mean that no row has area 1, and the
    // checks after it would prove nothing.
    const int known = GetIntFrmSQL("select DeviceType as t from defDeviceType where DeviceArea=1 limit 1", "t");
    ASSERT_NE(known, 0);
    EXPECT_EQ(CatalogueDeviceArea(quint16(known)), 1);
    EXPECT_EQ(CatalogueDeviceArea(0x7123), 0) << "a type the catalogue does not list";

    // This type was just looked up and gave 0, so the insert must also drop an answer of "not
    // listed" held in memory, as the update below must drop the 9.
    ASSERT_TRUE(ExecSQL("insert into defDeviceType (DeviceType, Model, DeviceArea) values (?, 'New', 9)", {0x7123}));
    EXPECT_EQ(CatalogueDeviceArea(0x7123), 9);
    ASSERT_TRUE(ExecSQL("update defDeviceType set DeviceArea=4 where DeviceType=?", {0x7123}));
    EXPECT_EQ(CatalogueDeviceArea(0x7123), 4);

    CloseDatabase();
    EXPECT_EQ(CatalogueDeviceArea(quint16(known)), 0) << "no database, no areas";
}

} // namespace

} // namespace test_StatementCache
