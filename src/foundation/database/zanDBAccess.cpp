#include "foundation/database/zanDBAccess.h"

#include "foundation/database/zanDiskFailure.h"
#include "foundation/database/zanSqliteFiles.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanPathState.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanProjectTemplate.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanSchemaSteps.h"
#include "foundation/database/zanStatementCache.h"
#include "foundation/database/zanTmpDeviceRow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringMatcher>
#include <QSqlError>
#include <QSqlRecord>

namespace {

const QString connectionName = QStringLiteral("PublicConnection");

void JoinStoreBatch(const QString& sql);
void NoteIfStoreFailed(const QString& sql, const QSqlError& failure, quint64 writeMark);

// Closes the query, prepares the text (or takes its kept statement on the project database), binds the values
// and runs it. Returns false with the driver's message.
bool RunOn(QSqlQuery& query, const QString& sql, const TSqlParams& params, QString* error = nullptr)
{
    NoteCatalogueStatement(sql);
    NoteTmpDeviceStatement(sql);
    if (PublicConnection.isOpen() && query.driver() == PublicConnection.driver()) {
        JoinStoreBatch(sql);
        const quint64 writeMark = SqliteWriteFailureCount();
        if (RunCachedStatement(PublicConnection, query, sql, params, error))
            return true;
        NoteIfStoreFailed(sql, query.lastError(), writeMark);
        return false;
    }
    query.finish();
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& value : params)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok && error)
        *error = query.lastError().text();
    return ok;
}

void RunOrThrow(QSqlQuery& query, const QString& sql, const TSqlParams& params)
{
    QString error;
    if (!RunOn(query, sql, params, &error)) {
        query.finish();
        throw EZanError(error);
    }
}

// Value of a field of the current row; throws when the select has no such field.
QVariant FieldValue(const QSqlQuery& query, const QString& field)
{
    const int index = query.record().indexOf(field);
    if (index < 0)
        throw EZanError(QStringLiteral("Field '%1' not found").arg(field));
    return query.value(index);
}

QString FirstRowFields(QSqlQuery& query, const QString& field1, const QString& field2)
{
    if (!query.next())
        return {};
    const bool has1 = !field1.isEmpty();
    const bool has2 = !field2.isEmpty();
    if (has1 && has2)
        return FieldValue(query, field1).toString().trimmed() + "-" + FieldValue(query, field2).toString().trimmed();
    if (has1)
        return FieldValue(query, field1).toString().trimmed();
    if (has2)
        return FieldValue(query, field2).toString().trimmed();
    return {};
}

qint32 ReadInt(QSqlQuery& query, const QString& sql, const QString& field, const TSqlParams& params)
{
    try {
        RunOrThrow(query, sql, params);
        qint32 result = 0;
        if (query.next())
            result = FieldValue(query, field).toInt();
        query.finish();
        return result;
    } catch (const std::exception&) {
        query.finish();
        return 0;
    }
}

// Max + 1 of a numeric text; "1" for an empty one, empty for a text that is not a whole number.
QString NextOf(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("1");
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    return ok ? QString::number(n + 1) : QString();
}

} // namespace

// ---- Connection -------------------------------------------------------------------------------------------

QString EnvironmentDatabasePath()
{
    return UserFilePath(UserFile::ProjectDatabase);
}

QStringList SplitSqlScript(const QString& script)
{
    QStringList statements;
    QString current;
    bool inQuote = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!inQuote && c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            while (i < script.size() && script[i] != '\n')
                ++i;
            current += '\n';
            continue;
        }
        if (c == '\'')
            inQuote = !inQuote;
        if (c == ';' && !inQuote) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

bool RunSqlScript(QSqlDatabase db, const QString& script, QString* error)
{
    if (!db.transaction())
        return FailWithReason(error, db.lastError().text());
    QSqlQuery query(db);
    for (const QString& statement : SplitSqlScript(script)) {
        if (!query.exec(statement)) {
            const QString reason = query.lastError().text() + QStringLiteral(": ") + statement.simplified();
            query.finish();
            db.rollback();
            return FailWithReason(error, reason);
        }
    }
    query.finish();
    if (!db.commit())
        return FailWithReason(error, db.lastError().text());
    return true;
}

bool IsNewProjectFile(const QString& databaseFile)
{
    const QFileInfo file(databaseFile);
    return databaseFile == QStringLiteral(":memory:") || !file.exists() || (file.isFile() && file.size() == 0);
}

bool OpenPublicConnection(const QString& databaseFile, QString* error, const QString& schemaDir)
{
    CloseDatabase();
    const bool inMemory = databaseFile == QStringLiteral(":memory:");
    // SQLite's open refuses a FIFO or a device in the project's place or in that of its journal, log or shared memory
    // (zanSqliteFiles) with its own plain error: such a file is refused here first, by its name. SQLite would also
    // write through a link in the place of one of these, which are its own. A link naming nothing would
    // have it make a new project where the link points, outside the user's folder, and a journal or log it may not
    // read would be taken for a damaged project: each is refused by its name.
    for (const char* beside : {"", "-journal", "-wal", "-shm"}) {
        const QString path = databaseFile + QLatin1String(beside);
        if (inMemory)
            break;
        QString untold;
        switch (WhatStandsAt(path, &untold)) {
        case TPathState::Untold:
            return FailWithReason(error, untold);
        case TPathState::Present:
            if (QString refusal = ChosenFileRefusal(path); !refusal.isEmpty())
                return FailWithReason(error, refusal);
            break;
        case TPathState::Absent:
            break;
        }
        if (*beside && QFileInfo(path).isSymLink())
            return FailWithReason(error, LinkInPlaceOfOwnFile(path));
    }
    const bool isNew = inMemory || !QFileInfo::exists(databaseFile);
    // A database in memory has no folder (its name would make a folder called ":").
    if (isNew && !inMemory)
        MakeFolder(QFileInfo(databaseFile).absolutePath());
    QList<TSchemaStep> steps;
    if (!ReadSchemaSteps(schemaDir.isEmpty() ? ShippedFilePath(QStringLiteral("Database/schema")) : schemaDir, steps,
                         error))
        return false;
    // A new project of the shipped schema is a copy of the template the build made from its steps (when that
    // template is whole and at the steps' end; else the steps below make it). A copy that cannot be written (a full
    // disk, a folder the program may not write in) says why by the file's name: the steps would fail the same way.
    QString templateError;
    const bool madeFromTemplate = schemaDir.isEmpty() && !inMemory && IsNewProjectFile(databaseFile)
                                  && MakeProjectFromTemplate(ShippedProjectTemplatePath(), int(steps.size()),
                                                             databaseFile, &templateError);
    if (!templateError.isEmpty())
        return FailWithReason(error, templateError);

    PublicConnection = AddSqliteConnection(connectionName);
    PublicConnection.setDatabaseName(databaseFile);
    if (!PublicConnection.open()) {
        if (error)
            *error = PublicConnection.lastError().text();
        CloseDatabase();
        return false;
    }
    // The step is checked before anything is written: a project this program refuses stays byte for byte.
    const TProjectUpgrade upgrade = UpgradeProjectDatabase(PublicConnection, databaseFile, steps, error);
    if (upgrade == TProjectUpgrade::Newer || upgrade == TProjectUpgrade::Damaged ||
        upgrade == TProjectUpgrade::Failed) {
        CloseDatabase();
        if ((isNew && !inMemory) || madeFromTemplate)
            QFile::remove(databaseFile);
        return false;
    }
    QSqlQuery pragma(PublicConnection);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    pragma.finish();
    for (QSqlQuery* query : {&PublicQuery1, &PublicQuery2, &PublicQuery3, &PublicQuery4, &PublicQuery5,
                             &PublicQuery6})
        *query = QSqlQuery(PublicConnection);
    return true;
}

void CloseDatabase()
{
    // What an open store batch wrote is kept: it was stored like any reply.
    CommitStoreBatch();
    ClearStatementCache();
    NoteCatalogueChanged();
    ForgetTmpDeviceRows();
    for (QSqlQuery* query : {&PublicQuery1, &PublicQuery2, &PublicQuery3, &PublicQuery4, &PublicQuery5,
                             &PublicQuery6})
        *query = QSqlQuery();
    if (PublicConnection.isValid())
        PublicConnection.close();
    PublicConnection = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

// ---- Statements and row tests ----------------------------------------------------------------------------

bool RunStatement(QSqlQuery& query, const QString& sql, const TSqlParams& params, QString* error)
{
    return RunOn(query, sql, params, error);
}

bool ExecSQL(const QString& sql, const TSqlParams& params)
{
    return ExecSQLOnQuery(PublicQuery5, sql, params);
}

bool ExecSQLOnQuery(QSqlQuery& query, const QString& sql, const TSqlParams& params)
{
    if (IsAppClosing)
        return true;
    const bool ok = RunOn(query, sql, params);
    query.finish();
    return ok;
}

void ExecSQLQuiet(const QString& sql, const TSqlParams& params)
{
    RunOn(PublicQuery1, sql, params);
    PublicQuery1.finish();
}

// Whether the query finds a row; a failing statement is shown under the caller's name and finds none.
static bool FindsRow(QSqlQuery& query, const QString& sql, const TSqlParams& params, const QString& caller)
{
    if (IsAppClosing)
        return false;
    QString error;
    if (!RunOn(query, sql, params, &error)) {
        query.finish();
        ShowErrorBox(error, caller);
        return false;
    }
    const bool found = query.next();
    query.finish();
    return found;
}

bool IsExsitData(const QString& sql, const TSqlParams& params)
{
    return FindsRow(PublicQuery3, sql, params, QStringLiteral("(TfrmMain.IsExsitData)"));
}

bool IsExistedData(QSqlQuery& query, const QString& sql, const TSqlParams& params)
{
    return FindsRow(query, sql, params, QStringLiteral("(IsExistedData)"));
}

bool HasRows(const QString& sql, const TSqlParams& params)
{
    if (IsAppClosing)
        return false;
    RunOrThrow(PublicQuery1, sql, params);
    bool found = false;
    while (PublicQuery1.next())
        found = true;
    PublicQuery1.finish();
    return found;
}

int ExistsRowByKey(const QString& table, const QString& field, int number)
{
    if (!IsPlainSqlName(table) || !IsPlainSqlName(field))
        return 0;
    int found = 0;
    if (RunOn(PublicQuery1, "select * from " + table + " where " + field + "=" + QString::number(number), {})) {
        while (PublicQuery1.next())
            found = 1;
    }
    PublicQuery1.finish();
    return found;
}

bool ClearTable(const QString& table)
{
    if (!IsPlainSqlName(table))
        return false;
    return ExecSQL("delete from " + table);
}

// ---- One-field reads -------------------------------------------------------------------------------------

void GetSearchResultFrmDB(const QString& sql, const QString& field1, const QString& field2, QString& out,
                          const TSqlParams& params)
{
    if (IsAppClosing)
        return;
    try {
        RunOrThrow(PublicQuery4, sql, params);
        out = FirstRowFields(PublicQuery4, field1, field2);
        PublicQuery4.finish();
    } catch (const std::exception& e) {
        PublicQuery4.finish();
        out.clear();
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.GetSearchResultFrmDB)"));
    }
}

void GetSearchResultFrmDBOnQuery(QSqlQuery& query, const QString& sql, const QString& field1,
                                 const QString& field2, QString& out, const TSqlParams& params)
{
    if (IsAppClosing) {
        out.clear();
        return;
    }
    try {
        RunOrThrow(query, sql, params);
        out = FirstRowFields(query, field1, field2);
        query.finish();
    } catch (const std::exception& e) {
        query.finish();
        out.clear();
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(GetSearchResultFrmDB)"));
    }
}

qint32 GetIntFrmSQL(const QString& sql, const QString& field, const TSqlParams& params)
{
    return ReadInt(PublicQuery1, sql, field, params);
}

qint32 GetIntFrmSQL2(const QString& sql, const QString& field, const TSqlParams& params)
{
    return ReadInt(PublicQuery2, sql, field, params);
}

quint8 GetByteFrmSQL(const QString& sql, const QString& field, const TSqlParams& params)
{
    return static_cast<quint8>(ReadInt(PublicQuery1, sql, field, params) & 0xFF);
}

void GetIPPort(QString& out)
{
    GetSearchResultFrmDB(QStringLiteral("select IPPort from tblCurCommunicateWay"), QStringLiteral("IPPort"),
                         QString(), out);
}

// ---- Next index ------------------------------------------------------------------------------------------

void GetNextIndex(QSqlQuery& query, const QString& table, const QString& field, const QString& clause,
                  QString& out, const TSqlParams& params)
{
    if (IsAppClosing) {
        out = QStringLiteral("1");
        return;
    }
    out.clear();
    if (!IsPlainSqlName(table) || !IsPlainSqlName(field))
        return;
    QString max;
    GetSearchResultFrmDBOnQuery(query, "select Max(" + field + ") as MaxIndex  from " + table + clause,
                                QStringLiteral("MaxIndex"), QString(), max, params);
    if (query.lastError().isValid())
        return;
    out = NextOf(max);
}

void GetNextIndexTop1(const QString& table, const QString& field, QString& out)
{
    if (IsAppClosing) {
        out = QStringLiteral("1");
        return;
    }
    out.clear();
    if (!IsPlainSqlName(table) || !IsPlainSqlName(field))
        return;
    QString top;
    GetSearchResultFrmDB("select " + field + " as MaxIndex  from " + table + " order by " + field + " desc limit 1",
                         QStringLiteral("MaxIndex"), QString(), top);
    if (PublicQuery4.lastError().isValid())
        return;
    out = NextOf(top);
}

// ---- Quoting and device indexes --------------------------------------------------------------------------

QString QuoteText(const QString& text)
{
    return "'" + text + "'";
}

void GetTmpDIndexFrmSubNetIDAndDeviceID(const QString& subNetID, const QString& deviceID, const QString& model,
                                        QString& out)
{
    if (subNetID.trimmed().isEmpty() || deviceID.trimmed().isEmpty()) {
        out = QStringLiteral("0");
        return;
    }
    // Without a model the address alone is known: the row in use for it, as every reply store takes it.
    if (model.isEmpty()) {
        out = TmpDeviceRowAt(subNetID.trimmed().toInt(), deviceID.trimmed().toInt());
        return;
    }
    if (IsAppClosing)
        return;   // as the one-field reads: `out` stays as it is
    out = TmpDeviceRowOfModel(subNetID.trimmed().toInt(), deviceID.trimmed().toInt(), model);
}

void GetDIndexFrmSubNetIDAndDeviceID(quint8 subNetID, quint8 deviceID, QString& out)
{
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tblDevice where SubNetID=%1 and DeviceID=%2")
                             .arg(subNetID)
                             .arg(deviceID),
                         QStringLiteral("DIndex"), QString(), out);
}

// ---- Transactions ----------------------------------------------------------------------------------------

namespace {

// How deep RunInTransaction calls are nested: the outermost one owns the transaction, inner ones a savepoint. An
// open store batch counts as the outermost level.
int transactionDepth = 0;

struct TBatchState {
    int Depth = 0;       // store batches alive (nested ones join the outermost)
    bool Open = false;   // the batch's transaction is begun
} batch;

// Begin, commit, roll back and the savepoints: kept prepared like any statement (the driver's own transaction
// calls would prepare "BEGIN" and "COMMIT" for every transaction).
bool RunTransactionStatement(const QString& statement)
{
    TCachedQuery query;
    return RunOn(query, statement, {});
}

void OpenBatchTransaction()
{
    if (batch.Depth == 0 || batch.Open || transactionDepth != 0 || !PublicConnection.isOpen())
        return;
    if (RunTransactionStatement(QStringLiteral("begin"))) {
        batch.Open = true;
        transactionDepth = 1;
    }
}

// A statement that changes rows: within a batch it goes into the batch's transaction.
bool IsRowWrite(const QString& sql)
{
    const QString head = sql.trimmed().left(7).toLower();
    return head.startsWith(QLatin1String("insert")) || head.startsWith(QLatin1String("update"))
           || head.startsWith(QLatin1String("delete")) || head.startsWith(QLatin1String("replace"));
}

// A row write while a batch lives and no transaction is open begins the batch's transaction.
void JoinStoreBatch(const QString& sql)
{
    if (batch.Depth > 0 && !batch.Open && transactionDepth == 0 && IsRowWrite(sql))
        OpenBatchTransaction();
}

TStoreFailureListener storeFailureListener = nullptr;
bool committingBatch = false;   // CommitStoreBatch runs its commit

// The store failures so far, and the last one that nobody told and the last one told, by their numbers.
struct TStoreFailures {
    quint64 Count = 0;
    quint64 LastTold = 0;
    quint64 LastUntold = 0;
    QString UntoldText;
} storeFailures;

// A row write or a commit that the disk refused is told (SetStoreFailureListener), so that the request whose answer it
// was to store fails with it. A store batch's commit that no request takes loses what a read stored: it is said here.
// Any other is kept for the job that made it to name (NameUntoldStoreFailure).
void NoteIfStoreFailed(const QString& sql, const QSqlError& failure, quint64 writeMark)
{
    if (!(IsRowWrite(sql) || sql.compare(QLatin1String("commit"), Qt::CaseInsensitive) == 0) || !IsDiskFailure(failure))
        return;
    const QString text = StoreFailureText(DiskFailureReason(PublicConnection.databaseName(), failure, writeMark));
    const bool ofBatch = committingBatch;
    const quint64 number = ++storeFailures.Count;
    if (storeFailureListener && storeFailureListener(text, ofBatch)) {
        storeFailures.LastTold = number;
    } else if (ofBatch) {
        storeFailures.LastTold = number;
        ShowErrorBox(text, QStringLiteral("(CommitStoreBatch)"));
    } else {
        storeFailures.LastUntold = number;
        storeFailures.UntoldText = text;
    }
}

// One level of RunInTransaction: begin, then commit or roll back what the body did at this level.
class TTransactionLevel {
public:
    TTransactionLevel() : savepoint_((OpenBatchTransaction(), QStringLiteral("nested_%1").arg(transactionDepth)))
    {
        started_ =
            RunTransactionStatement(transactionDepth == 0 ? QStringLiteral("begin") : "savepoint " + savepoint_);
        if (started_)
            ++transactionDepth;
    }
    ~TTransactionLevel()
    {
        if (started_ && !finished_)
            RollBack();
    }
    TTransactionLevel(const TTransactionLevel&) = delete;
    TTransactionLevel& operator=(const TTransactionLevel&) = delete;

    bool Started() const { return started_; }
    bool Commit()
    {
        finished_ = true;
        --transactionDepth;
        const bool committed =
            RunTransactionStatement(transactionDepth == 0 ? QStringLiteral("commit") : "release " + savepoint_);
        if (!committed) {
            ++transactionDepth;
            RollBack();
        }
        return committed;
    }
    void RollBack()
    {
        finished_ = true;
        --transactionDepth;
        if (transactionDepth == 0) {
            RunTransactionStatement(QStringLiteral("rollback"));
            return;
        }
        // Undoes this level only; the enclosing transaction decides about the rest.
        RunTransactionStatement("rollback to " + savepoint_);
        RunTransactionStatement("release " + savepoint_);
    }

private:
    QString savepoint_;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace

void CommitStoreBatch()
{
    if (!batch.Open || transactionDepth != 1)
        return;
    batch.Open = false;
    transactionDepth = 0;
    committingBatch = true;
    const bool committed = RunTransactionStatement(QStringLiteral("commit"));
    committingBatch = false;
    if (!committed)
        RunTransactionStatement(QStringLiteral("rollback"));
}

QString StoreFailureText(const QString& reason)
{
    // The project's path goes in last, so that nothing in it is taken for a placeholder.
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("06106")),
                         "The device answered, but its answer cannot be stored: the project % cannot be written (&).")
        .replace(QLatin1Char('&'), reason)
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(PublicConnection.databaseName()));
}

void SetStoreFailureListener(TStoreFailureListener listener)
{
    storeFailureListener = listener;
}

quint64 StoreFailureCount()
{
    return storeFailures.Count;
}

void NameUntoldStoreFailure(quint64 mark, QString* why)
{
    if (why && why->isEmpty() && storeFailures.LastUntold > mark && storeFailures.LastTold <= mark)
        *why = storeFailures.UntoldText;
}

TStoreBatch::TStoreBatch()
{
    ++batch.Depth;
}

TStoreBatch::~TStoreBatch()
{
    if (--batch.Depth == 0)
        CommitStoreBatch();
}

bool RunInTransaction(const std::function<bool()>& body)
{
    TTransactionLevel level;
    if (!level.Started())
        return false;
    if (body())   // an exception rolls this level back in the destructor and goes on to the caller
        return level.Commit();
    level.RollBack();
    return false;
}

bool MayWriteTable(const QString& sql, const QStringMatcher& table)
{
    const QStringView head = QStringView(sql).trimmed().left(6);
    return head.compare(QLatin1String("select"), Qt::CaseInsensitive) != 0 && table.indexIn(sql) >= 0;
}

bool IsPlainSqlName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

QString QuotedSqlName(const QString& name)
{
    // Not the driver's escapeIdentifier: it leaves a name that begins or ends with a quote, or holds brackets, as
    // it is.
    QString quoted = name;
    return QLatin1Char('"') + quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}
