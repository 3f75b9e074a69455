/*
 * Keeps one named SQLite connection to the designer's database and runs statements over it. Open
 * builds a missing or empty file from the shipped schema, then checks the file before it leaves
 * the connection registered; Close removes the connection again. The object holds no state of its
 * own: whether the module is open is read from Qt's connection registry under
 * DesignerConnectionName. The statement methods do not open the database themselves, so a
 * successful Open has to come first.
 */
#include "touchscreen/standalone/UDModule.h"

#include "foundation/database/zanSqliteFiles.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString DesignerConnectionName = QStringLiteral("designer-database");

// Builds the database at `path` from the shipped schema, beside it first so that a failed build leaves nothing.
bool BuildDesignerDatabase(const QString& path, QString* error)
{
    QFile schemaFile(ShippedFilePath(DesignerDatabaseSchema));
    if (!schemaFile.open(QIODevice::ReadOnly))
        return FailWithReason(error, QStringLiteral("%1: %2").arg(schemaFile.fileName(), schemaFile.errorString()));
    const QString script = QString::fromUtf8(schemaFile.readAll());
    if (!MakeFolder(QFileInfo(path).absolutePath(), error))
        return false;

    // Built in its building file beside it, which takes its place once whole: a failed build leaves nothing.
    TWholeFileWriter building(path);
    const bool built = FillBuildingDatabase(
        building,
        [&](const QString& buildingPath) {
            // The build uses a connection name of its own, apart from the module's. The inner
            // block ends the life of db before removeDatabase, because Qt requires that no
            // QSqlDatabase object still refers to a connection being removed.
            const QString buildConnection = DesignerConnectionName + QStringLiteral("-build");
            bool filled = false;
            {
                QSqlDatabase db = AddSqliteConnection(buildConnection);
                db.setDatabaseName(buildingPath);
                filled = db.open() ? RunSqlScript(db, script, error)
                                   : FailWithReason(error, CannotWriteFile(path, db.lastError().text()));
                db.close();
            }
            QSqlDatabase::removeDatabase(buildConnection);
            return filled;
        },
        error);
    // A failed fill ends the expression here, so Commit never puts a half-filled file in place.
    return built && (building.Commit() || FailWithReason(error, building.Error()));
}

// Why the open database is not a sound designer database; empty when it is one. Reads only.
QString DesignerDatabaseFault(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("pragma quick_check")))
        return query.lastError().text();
    // SQLite answers quick_check with the single row "ok" for a sound file and otherwise with rows
    // that describe problems; the first of those becomes the fault text.
    const QString check = query.next() ? query.value(0).toString() : QString();
    if (check != QLatin1String("ok"))
        return check.isEmpty() ? QStringLiteral("its check gives no answer") : check;
    query.finish();
    const QStringList tables = db.tables(QSql::Tables);
    // A well-formed SQLite file of another program also passes quick_check, so two of the
    // designer's tables are looked for by name.
    for (const char* table : {"RmIcons", "SceneInfos"})
        if (!tables.contains(QLatin1String(table), Qt::CaseInsensitive))
            return QStringLiteral("it holds no table %1").arg(QLatin1String(table));
    return QString();
}

} // namespace

bool TDModule::Open(QString* error)
{
    if (IsOpen())
        return true;
    const QString path = UserFilePath(UserFile::DesignerDatabase);
    const QFileInfo file(path);
    // A folder at this path does not count as holding nothing: no build is tried, and the isFile
    // test below refuses it.
    const bool holdsNothing = !file.exists() || (file.isFile() && file.size() == 0);
    if (holdsNothing && !BuildDesignerDatabase(path, error))
        return false;
    // The driver would make a file where there is none: only a file that is there is opened.
    if (!QFileInfo(path).isFile())
        return FailWithReason(error, QStringLiteral("%1 is not a database file").arg(path));

    QString fault;
    {
        // On success the block is left with the connection open, since Qt's registry keeps it
        // alive after db is gone. On a fault db has to be gone before removeDatabase; with the
        // name removed, IsOpen stays false and a later Open starts afresh.
        QSqlDatabase db = AddSqliteConnection(DesignerConnectionName);
        db.setDatabaseName(path);
        fault = db.open() ? DesignerDatabaseFault(db) : db.lastError().text();
        if (fault.isEmpty())
            return true;
        db.close();
    }
    QSqlDatabase::removeDatabase(DesignerConnectionName);
    return FailWithReason(error, QStringLiteral("%1 is damaged or not the designer's database: %2").arg(path, fault));
}

bool TDModule::OpenOrReport()
{
    QString reason;
    if (Open(&reason))
        return true;
    ShowErrorBox(reason, QStringLiteral("(TDModule.Open)"));
    return false;
}

void TDModule::Close()
{
    if (!QSqlDatabase::contains(DesignerConnectionName))
        return;
    {
        // The false argument stops Qt from opening a closed connection just to fetch it.
        QSqlDatabase db = QSqlDatabase::database(DesignerConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(DesignerConnectionName);
}

bool TDModule::IsOpen() const
{
    return QSqlDatabase::contains(DesignerConnectionName) && Database().isOpen();
}

QSqlDatabase TDModule::Database() const
{
    return QSqlDatabase::database(DesignerConnectionName, false);
}

bool TDModule::ExecSQL(const QString& sql, const TSqlParams& params)
{
    if (!IsOpen())
        return false;
    QSqlQuery query(Database());
    return RunStatement(query, sql, params);
}

bool TDModule::IsExsitData(const QString& sql, const TSqlParams& params)
{
    QSqlQuery query(Database());
    QString reason = QStringLiteral("the designer's database is not open");
    // The preset reason is what the box shows for a closed module, because RunStatement is then
    // skipped. The false returned here looks the same to the caller as a select without rows.
    if (!IsOpen() || !RunStatement(query, sql, params, &reason)) {
        ShowErrorBox(reason, QStringLiteral("(TfrmMain.IsExsitData)"));
        return false;
    }
    return query.next();
}

QString TDModule::GetSearchResultFrmDB(const QString& sql, const QString& field1, const QString& field2,
                                       const TSqlParams& params)
{
    QSqlQuery query(Database());
    QString reason = QStringLiteral("the designer's database is not open");
    if (!IsOpen() || !RunStatement(query, sql, params, &reason)) {
        ShowErrorBox(reason, QStringLiteral("(TfrmMain.GetSearchResultFrmDB)"));
        return QString();
    }
    if (!query.next())
        return QString();
    // With both fields named, " 3 " and "Hall" give "3-Hall"; the dash stays even when one value
    // is empty, as in "3-". An empty field name is never looked up, and the other value is then
    // returned alone.
    const QString first = field1.isEmpty() ? QString() : query.value(field1).toString().trimmed();
    const QString second = field2.isEmpty() ? QString() : query.value(field2).toString().trimmed();
    if (!field1.isEmpty() && !field2.isEmpty())
        return first + QLatin1Char('-') + second;
    return field1.isEmpty() ? second : first;
}

bool TDModule::RunInTransaction(const std::function<bool()>& body)
{
    // SQLite does not nest transactions, so a call made from inside a body fails at transaction()
    // and returns false without running its own body.
    QSqlDatabase db = Database();
    if (!IsOpen() || !db.transaction())
        return false;
    bool done = false;
    try {
        done = body();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (done && db.commit())
        return true;
    // Reached when the body returned false or the commit failed; the rollback keeps the connection
    // from staying inside an open transaction.
    db.rollback();
    return false;
}

TDModule& DModule()
{
    static TDModule module;
    return module;
}
