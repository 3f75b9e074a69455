/*
 * Runs the SQL helpers against the project database supplied by the fixture: writes, one-field
 * reads, row tests, next indexes, device index lookups, transactions and store batches. A typical
 * test puts in rows through ExecSQL, calls a helper and compares its output string, its result,
 * the recorded error messages or SQLite's commit count. Expectations such as index 1 for an empty
 * table rely on a test starting with no rows in tmpDevice and defSubNetID. The script-splitting
 * test at the end works on plain text and uses no fixture.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTmpDeviceRow.h"
#include "foundation/database/zanWorkTable.h"
#include "tests/support/SqliteCounters.h"

namespace test_DBAccess {

namespace {

class DBAccessTest : public TZanTest {
protected:
    // The table name is joined into the SQL text, so pass plain table names. GetIntFrmSQL gives 0
    // for a query that fails, so a misspelt name looks like an empty table here.
    int CountRows(const QString& table)
    {
        return GetIntFrmSQL("select count(*) as N from " + table, "N");
    }
};

TEST_F(DBAccessTest, NewDatabaseTalksOnLoopbackUntilTheInstallerChoosesAnAddress)
{
    QString ip;
    GetSearchResultFrmDB("select IPAddr from tblCurCommunicateWay", "IPAddr", "", ip);
    EXPECT_EQ(ip, "127.0.0.1");
    QString port;
    GetIPPort(port);
    EXPECT_EQ(port, "6000");
}

TEST_F(DBAccessTest, HelpersWhileClosingFollowTheirOwnRule)
{
    ASSERT_TRUE(ExecSQL("insert into defSubNetID(SubNetID) values (5)"));
    // The flag is global and changes what the helpers do, so it is set only after the insert: from
    // here on ExecSQL would report success without storing the row.
    IsAppClosing = true;

    EXPECT_TRUE(ExecSQL("delete from defSubNetID"));              // reports success, runs nothing
    EXPECT_TRUE(ExecSQLOnQuery(PublicQuery2, "delete from defSubNetID"));
    EXPECT_FALSE(IsExsitData("select * from defSubNetID"));       // row test says no
    EXPECT_FALSE(IsExistedData(PublicQuery2, "select * from defSubNetID"));
    EXPECT_FALSE(HasRows("select * from defSubNetID"));

    // A non-empty start value tells an output left alone from one that was emptied.
    QString out = "kept";
    GetSearchResultFrmDB("select SubNetID from defSubNetID", "SubNetID", "", out);
    EXPECT_EQ(out, "kept");                                       // one-field read leaves its output alone
    GetSearchResultFrmDBOnQuery(PublicQuery2, "select SubNetID from defSubNetID", "SubNetID", "", out);
    EXPECT_EQ(out, "");                                           // ... but the query form empties it

    // Row 5 is still in the table, so a real lookup would give 6. The answer 1 shows that the
    // table is not consulted while closing.
    GetNextIndex(PublicQuery2, "defSubNetID", "SubNetID", "", out);
    EXPECT_EQ(out, "1");
    GetNextIndexTop1("defSubNetID", "SubNetID", out);
    EXPECT_EQ(out, "1");

    // Cleared before the count so that the helpers work normally again. The one row left proves
    // that neither delete reported as successful reached the table.
    IsAppClosing = false;
    EXPECT_EQ(CountRows("defSubNetID"), 1);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(DBAccessTest, TextOfOutsideOriginIsStoredAndReadBackIntact)
{
    // The remark holds both kinds of quote, a statement separator and a comment opener. It travels
    // as a bound value, both when stored and in the where clause, so none of them acts as SQL.
    const QString remark = "O'Brien's \"hall\"; drop table tmpDevice; --";
    ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, Model, Remark) values (1, 1, 12, ?, ?)",
                        {"DIM-6", remark}));
    QString read;
    GetSearchResultFrmDB("select Remark from tmpDevice where Remark=?", "Remark", "", read, {remark});
    // The one-field read trims what it returns, hence the trimmed comparison.
    EXPECT_EQ(read, remark.trimmed());
    EXPECT_TRUE(IsExsitData("select * from tmpDevice"));
}

TEST_F(DBAccessTest, OneFieldReadJoinsTrimmedFields)
{
    ASSERT_TRUE(ClearTable("defDeviceArea"));                     // used as a scratch table here
    ASSERT_TRUE(ExecSQL("insert into defDeviceArea(DeviceArea, NoteInChn, NoteInEng) values (1, '  12  ', 'x')"));
    QString out;
    // Each field is trimmed before the two are joined with a hyphen: '  12  ' and 'x' become 12-x.
    GetSearchResultFrmDB("select NoteInChn, NoteInEng from defDeviceArea", "NoteInChn", "NoteInEng", out);
    EXPECT_EQ(out, "12-x");
    // An empty first field name drops the hyphen as well, leaving just the second field.
    GetSearchResultFrmDB("select NoteInChn, NoteInEng from defDeviceArea", "", "NoteInEng", out);
    EXPECT_EQ(out, "x");
    // No row matches, and the output loses the "x" it held from the read before.
    GetSearchResultFrmDB("select NoteInChn from defDeviceArea where DeviceArea=2", "NoteInChn", "", out);
    EXPECT_EQ(out, "");
}

TEST_F(DBAccessTest, FailuresAreReportedByEachHelpersOwnRule)
{
    EXPECT_FALSE(ExecSQL("delete from noSuchTable"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());                 // statements report by result only

    EXPECT_FALSE(IsExsitData("select * from noSuchTable"));
    // Exactly one message: the failed ExecSQL above added none, so this one comes from the row
    // test.
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.IsExsitData)"));

    // Unlike the read while closing, a failed read empties its output, so the old text must not
    // survive.
    QString out = "old";
    GetSearchResultFrmDB("select x from noSuchTable", "x", "", out);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(TestMessages().Errors.last().endsWith("(TfrmMain.GetSearchResultFrmDB)"));

    // A failed query and a stored 0 look the same to the caller. HasRows throws instead, so its
    // callers must be ready for EZanError.
    EXPECT_EQ(GetIntFrmSQL("select x from noSuchTable", "x"), 0);
    EXPECT_THROW(HasRows("select * from noSuchTable"), EZanError);
    EXPECT_FALSE(ClearTable("tmpDevice; delete from tblDevice"));  // not a table name: nothing runs
}

TEST_F(DBAccessTest, NextIndexIsMaxPlusOneOrOneForAnEmptyTable)
{
    QString out;
    GetNextIndex(PublicQuery1, "tmpDevice", "DIndex", "", out);
    EXPECT_EQ(out, "1");
    ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID) values (41, 1)"));
    ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID) values (7, 2)"));
    // The highest index counts, not the last one inserted: 41 and 7 give 42.
    GetNextIndex(PublicQuery1, "tmpDevice", "DIndex", "", out);
    EXPECT_EQ(out, "42");
    // The caller's clause brings its own leading space and "where", and its value is bound. Only
    // the row with index 7 has SubNetID 2, so the result is 8.
    GetNextIndex(PublicQuery1, "tmpDevice", "DIndex", " where SubNetID=?", out, {2});
    EXPECT_EQ(out, "8");
    GetNextIndexTop1("tmpDevice", "DIndex", out);
    EXPECT_EQ(out, "42");

    ASSERT_TRUE(ExecSQL("insert into tblCurSkin(SkinName) values ('abc')"));
    GetNextIndexTop1("tblCurSkin", "SkinName", out);
    EXPECT_EQ(out, "");                                           // a non-numeric maximum gives no index
}

TEST_F(DBAccessTest, DeviceIndexLookups)
{
    // Both rows share the address 1/12 and differ only in model, so index 4 can be found only if
    // the model takes part in the search.
    ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, Model) values (3, 1, 12, 'A'), "
                        "(4, 1, 12, 'B')"));
    ASSERT_TRUE(ExecSQL("insert into tblDevice(DIndex, SubNetID, DeviceID) values (9, 2, 5)"));
    QString out = "x";
    // An empty subnet gives "0", while a complete address that no row has gives an empty string.
    // Callers that test the result have to tell the two apart.
    GetTmpDIndexFrmSubNetIDAndDeviceID("", "12", "", out);
    EXPECT_EQ(out, "0");
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", "12", "B", out);
    EXPECT_EQ(out, "4");
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", "13", "", out);
    EXPECT_EQ(out, "");
    // This lookup reads tblDevice, where the address 2/5 was stored under index 9, and not
    // tmpDevice.
    GetDIndexFrmSubNetIDAndDeviceID(2, 5, out);
    EXPECT_EQ(out, "9");
    EXPECT_EQ(ExistsRowByKey("tblDevice", "SubNetID", 2), 1);
    EXPECT_EQ(ExistsRowByKey("tblDevice", "SubNetID", 3), 0);
}

TEST_F(DBAccessTest, AMultiRowWriteThatFailsLeavesNothingWritten)
{
    // The function's result decides the outcome. The third insert repeats key 1 and returns false,
    // so the two rows already inserted are rolled back and the count is 0.
    const bool committed = RunInTransaction([] {
        return ExecSQL("insert into defSubNetID(SubNetID) values (1)")
               && ExecSQL("insert into defSubNetID(SubNetID) values (2)")
               && ExecSQL("insert into defSubNetID(SubNetID) values (1)");  // duplicate key
    });
    EXPECT_FALSE(committed);
    EXPECT_EQ(CountRows("defSubNetID"), 0);

    // A new transaction can start right after the failed one, which shows that the rollback left
    // nothing open.
    EXPECT_TRUE(RunInTransaction([] { return ExecSQL("insert into defSubNetID(SubNetID) values (3)"); }));
    EXPECT_EQ(CountRows("defSubNetID"), 1);
}

// A read that stores rows per reply: one transaction between two requests, nested ones as savepoints.
TEST_F(DBAccessTest, AStoreBatchCommitsOnlyWhenAskedOrAtItsEndAndANestedFailureUndoesOnlyItself)
{
    const auto insert = [](int id) { return ExecSQL("insert into defSubNetID(SubNetID) values (?)", {id}); };
    // Counting has to be switched on before the batch opens; the expected numbers below start from
    // 0 at this point.
    ASSERT_TRUE(CountProjectCommits());
    {
        const TStoreBatch batch;
        ASSERT_TRUE(insert(1));
        ASSERT_TRUE(RunInTransaction([&] { return insert(2); }));
        // Row 3 goes in, then key 1 is refused, and the savepoint takes row 3 back. Rows 1 and 2
        // belong to outer levels and stay, still uncommitted.
        EXPECT_FALSE(RunInTransaction([&] { return insert(3) && insert(1); }));   // the key 1 is taken
        EXPECT_EQ(CountRows("defSubNetID"), 2) << "the failed level undid its own row only";
        EXPECT_EQ(SqliteCommitCount(), 0);
        // Makes rows 1 and 2 permanent but does not end the batch: rows 4 and 5 below wait again,
        // and the count stays at 1.
        CommitStoreBatch();   // a request goes on the bus
        EXPECT_EQ(SqliteCommitCount(), 1);
        {
            const TStoreBatch inner;   // joins the outer one
            ASSERT_TRUE(insert(4));
        }
        // The inner batch has ended by now without a commit, and this row still joins the outer
        // one.
        ASSERT_TRUE(insert(5));
        EXPECT_EQ(SqliteCommitCount(), 1);
    }
    // Leaving the outer scope commits rows 4 and 5 together, as the second commit.
    EXPECT_EQ(SqliteCommitCount(), 2);
    ASSERT_TRUE(insert(6));
    EXPECT_EQ(SqliteCommitCount(), 3) << "without a batch each write commits on its own again";
    // Rows 1, 2, 4, 5 and 6 remain; 3 went with its savepoint.
    EXPECT_EQ(CountRows("defSubNetID"), 5);
}

TEST_F(DBAccessTest, AStoreBatchKeepsWhatAFailedReadStoredAndCommitsBeforeTheUserIsAsked)
{
    const auto insert = [](int id) { return ExecSQL("insert into defSubNetID(SubNetID) values (?)", {id}); };
    ASSERT_TRUE(CountProjectCommits());
    try {
        // The batch lives inside the try block, so the throw below destroys it, and its commit
        // happens before the handler is entered.
        const TStoreBatch batch;
        ASSERT_TRUE(insert(1));
        // Showing the message commits row 1 first. The batch stays open, so row 2 falls under the
        // commit at its end.
        ShowMessageBox("the device answered nothing", "");
        EXPECT_EQ(SqliteCommitCount(), 1) << "no row waits uncommitted while a message is on screen";
        ASSERT_TRUE(insert(2));
        throw EZanError("the read failed");
    } catch (const EZanError&) {
    }
    EXPECT_EQ(SqliteCommitCount(), 2) << "the batch's end commits what the failed read stored";
    EXPECT_EQ(CountRows("defSubNetID"), 2);
    ASSERT_TRUE(insert(3)) << "no transaction is left open";
    EXPECT_EQ(SqliteCommitCount(), 3);
}

TEST_F(DBAccessTest, ADeviceRowFoundIsAskedAgainOnceTheListChanged)
{
    SaveSearchedDevice(1, 50, 7, 0, 0, false, QString(), true);
    QString model;
    // The stored model name is read back because the lookup below has to match it exactly.
    GetSearchResultFrmDB("select Model from tmpDevice", "Model", "", model);
    ASSERT_FALSE(model.isEmpty());
    QString found;
    // Both lookups must succeed before the row changes; otherwise an answer kept from the first
    // search could not show up as stale afterwards.
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", "50", model, found);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(TmpDeviceRowAt(1, 50), found);

    // Model and address change while DIndex stays, so the old address must find nothing and the
    // new one must give the same index as before.
    ASSERT_TRUE(ExecSQL("update tmpDevice set Model=?, DeviceID=51", {model + "-B"}));   // the device was readdressed
    QString again = "unchanged";
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", "50", model, again);
    EXPECT_EQ(again, "");
    EXPECT_EQ(TmpDeviceRowAt(1, 50), "");
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", "51", model + "-B", again);
    EXPECT_EQ(again, found);
}

// The script has four semicolons, but the one in the comment and the one in 'x;y' do not split.
// The blank lines at the end make no third statement, and the returned text carries neither the
// closing semicolon nor the comment.
TEST(SqlScript, SplitsAtSemicolonsOutsideQuotesAndComments)
{
    const QStringList statements =
        SplitSqlScript("create table a (x text); -- a comment; with a semicolon\n"
                       "insert into a values ('x;y');\n\n");
    ASSERT_EQ(statements.size(), 2);
    EXPECT_EQ(statements[1], "insert into a values ('x;y')");
}

} // namespace

} // namespace test_DBAccess
