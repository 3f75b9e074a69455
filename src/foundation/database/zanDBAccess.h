#pragma once
// Access to the project database through the shared queries. Each helper uses its fixed query, reports
// failures its own way and runs nothing while the program is closing (IsAppClosing), as its comment says.
//
// Statements are SQLite. Every value that comes from outside the code (typed text, a device's reply or
// remark, a file) is passed in `params` and bound to a '?' placeholder; it is never joined into the text.
// Numbers the code computes may be formatted into the text.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>

using TSqlParams = QVariantList;

class QStringMatcher;

// ---- Connection -------------------------------------------------------------------------------------------

// Opens PublicConnection on the given database file and creates the six shared queries on it. The file is
// brought to the last schema step of schemaDir, by default the shipped Database/schema (see
// zanSchemaSteps): a missing or 0-byte file is created from every step (of the shipped schema: as a copy of the
// template the build made from them, zanProjectTemplate), an older project gets the later steps after a copy of
// it is kept. Returns false with a reason in *error when the file cannot be opened, created or
// upgraded, is damaged or no project, or comes from a newer program (then it is left untouched).
bool OpenPublicConnection(const QString& databaseFile, QString* error = nullptr,
                          const QString& schemaDir = QString());
// True when opening the file makes a new project: it is missing or holds nothing (0 bytes), or is ":memory:".
bool IsNewProjectFile(const QString& databaseFile);
// Drops the shared queries and closes the connection.
void CloseDatabase();
// The program's database file: Database/Environment.db in the user's data folder.
QString EnvironmentDatabasePath();
// Splits a script into statements at ';' outside quotes and comments.
QStringList SplitSqlScript(const QString& script);
// Runs every statement of the script on the open database in one transaction. On the first failing statement
// everything is rolled back and *error gets the driver's reason with the statement.
bool RunSqlScript(QSqlDatabase db, const QString& script, QString* error = nullptr);

// ---- A function's own query -------------------------------------------------------------------------------

// A query of a function's own on the project database (PublicConnection). RunStatement hands it the statement
// the cache keeps for its text; when the object ends the statement goes back into the cache, so that a function
// called again binds and runs its statements without preparing them again. Neither copied nor moved: it ends
// where it was made.
class TCachedQuery : public QSqlQuery {
public:
    TCachedQuery();
    ~TCachedQuery();
    TCachedQuery(const TCachedQuery&) = delete;
    TCachedQuery& operator=(const TCachedQuery&) = delete;
};

// ---- Statements and row tests ----------------------------------------------------------------------------

// Prepares the statement on the query, binds the values and runs it, leaving the rows to the caller (who
// finishes the query). Runs also while closing. False with the driver's message in *error on failure.
bool RunStatement(QSqlQuery& query, const QString& sql, const TSqlParams& params, QString* error = nullptr);
// PublicQuery5. Closing: runs nothing, true. Failure: false, no message.
bool ExecSQL(const QString& sql, const TSqlParams& params = {});
// The given query. Closing: runs nothing, true. Failure: false, no message.
bool ExecSQLOnQuery(QSqlQuery& query, const QString& sql, const TSqlParams& params = {});
// PublicQuery1. Runs also while closing; errors are ignored.
void ExecSQLQuiet(const QString& sql, const TSqlParams& params = {});
// PublicQuery3. True when the select gives a row. Closing: false. Failure: error box "(TfrmMain.IsExsitData)".
bool IsExsitData(const QString& sql, const TSqlParams& params = {});
// The given query. Closing: false. Failure: error box "(IsExistedData)", false.
bool IsExistedData(QSqlQuery& query, const QString& sql, const TSqlParams& params = {});
// PublicQuery1. Closing: false. Failure: throws EZanError to the caller.
bool HasRows(const QString& sql, const TSqlParams& params = {});
// PublicQuery1. 1 when "select * from <table> where <field>=<number>" gives a row, else 0; errors ignored.
int ExistsRowByKey(const QString& table, const QString& field, int number);
// "delete from <table>" through ExecSQL.
bool ClearTable(const QString& table);

// ---- One-field reads -------------------------------------------------------------------------------------

// PublicQuery4. The first row's field1, field2, or "field1-field2" (each trimmed); empty without a row.
// Closing: returns at once, `out` unchanged. Failure: error box "(TfrmMain.GetSearchResultFrmDB)", `out` empty.
void GetSearchResultFrmDB(const QString& sql, const QString& field1, const QString& field2, QString& out,
                          const TSqlParams& params = {});
// The given query, as above. Closing: `out` emptied, then returns. Failure: error box "(GetSearchResultFrmDB)".
void GetSearchResultFrmDBOnQuery(QSqlQuery& query, const QString& sql, const QString& field1,
                                 const QString& field2, QString& out, const TSqlParams& params = {});
// PublicQuery1 / PublicQuery2 / PublicQuery1: the first row's field; 0 without a row or on failure.
qint32 GetIntFrmSQL(const QString& sql, const QString& field, const TSqlParams& params = {});
qint32 GetIntFrmSQL2(const QString& sql, const QString& field, const TSqlParams& params = {});
quint8 GetByteFrmSQL(const QString& sql, const QString& field, const TSqlParams& params = {});
// The IPPort of tblCurCommunicateWay.
void GetIPPort(QString& out);

// ---- Next index ------------------------------------------------------------------------------------------

// "select Max(field) as MaxIndex from table" + clause (which starts with " where ..."): Max + 1 as text, "1"
// when there is no row. A non-numeric maximum or an error leaves `out` empty. Closing: "1".
void GetNextIndex(QSqlQuery& query, const QString& table, const QString& field, const QString& clause,
                  QString& out, const TSqlParams& params = {});
// The largest value of field + 1 as text through PublicQuery4; "1" for an empty table. Closing: "1".
void GetNextIndexTop1(const QString& table, const QString& field, QString& out);

// ---- Quoting and device indexes --------------------------------------------------------------------------

// "'" + text + "'" for literal texts the code itself writes into a statement ("-" in a select).
QString QuoteText(const QString& text);

// DIndex of a working-table device: "0" when subnet or device text is empty (nothing is read), empty when no
// row matches. The model narrows the match when it is not empty.
void GetTmpDIndexFrmSubNetIDAndDeviceID(const QString& subNetID, const QString& deviceID, const QString& model,
                                        QString& out);
// DIndex of a stored project device; empty when there is none.
void GetDIndexFrmSubNetIDAndDeviceID(quint8 subNetID, quint8 deviceID, QString& out);

// ---- Transactions ----------------------------------------------------------------------------------------

// Runs body inside one transaction of PublicConnection: committed when body returns true, rolled back when
// it returns false or throws (the exception goes on to the caller). Returns whether it was committed. Called
// inside another RunInTransaction it runs in a savepoint: its failure undoes only its own statements, and the
// outer transaction still decides whether anything is kept.
bool RunInTransaction(const std::function<bool()>& body);

// A read of many items from a device (an editor page reading its scenes, say) stores a few rows per reply: each
// store its own transaction would cost a commit per reply. While a batch lives, the writes go into one
// transaction, begun by the first write and committed when the batch ends (a read done, failed or stopped), so a
// whole read is one commit. It is committed earlier, and the next write begins another, whenever the program would
// otherwise keep it open while it waits for something else than a prompt reply: before a message box or question
// (zanMessage, zanQuestion), when a wait for the bus lasts longer than StoreBatchWaitMs or pauses on the wait
// clock (zanReplyWait), and when the database closes. RunInTransaction inside it runs in a savepoint, its failure
// undoes only its own statements as before. Batches made inside a batch join it.
class TStoreBatch {
public:
    TStoreBatch();
    ~TStoreBatch();
    TStoreBatch(const TStoreBatch&) = delete;
    TStoreBatch& operator=(const TStoreBatch&) = delete;
};
// Commits what the batch wrote so far; nothing without an open batch transaction, or inside a RunInTransaction
// body.
void CommitStoreBatch();

// A row write or a commit on the project that fails for the disk (zanDiskFailure: full, an I/O error) loses what a
// device's answer was to store: the listener (the request wait, which sets it) is told other/06106 naming the project
// and the reason, and whether it was the commit of a store batch, and says whether a waiting request took it as its
// outcome. A batch's commit that no request takes is said in an error box. Other failures stay with their callers.
using TStoreFailureListener = bool (*)(const QString& text, bool ofBatch);
void SetStoreFailureListener(TStoreFailureListener listener);
// other/06106: the device answered, but the project cannot be written, for `reason`.
QString StoreFailureText(const QString& reason);
// The store failures so far: a mark for NameUntoldStoreFailure.
quint64 StoreFailureCount();
// A job of its own that stores what devices answer (a backup's read) and failed: when the project refused a store
// since `mark` that no request or box told, and none was told since either, its text becomes the job's reason in *why
// (unless the job has a reason of its own there already), so that the job fails naming the disk's reason once.
void NameUntoldStoreFailure(quint64 mark, QString* why);

// True when the statement may change rows of the table: it is no select and names the table (any case). The
// catalogue and the device rows kept in memory are forgotten on such a statement, so more is forgotten than
// strictly needed, never less.
bool MayWriteTable(const QString& sql, const QStringMatcher& table);

// A table or column name that the code passes: letters, digits and '_' only.
bool IsPlainSqlName(const QString& name);
// A name read from a file (a column of a backup's own schema) as SQL takes it as a name, never as SQL: in double
// quotes, a double quote in it doubled.
QString QuotedSqlName(const QString& name);
