#include "backup/zanBackupDatabase.h"

#include "foundation/database/zanSqliteFiles.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/text/zanError.h"
#include "foundation/program/zanProgramDir.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QtEndian>
#include <optional>

namespace {

constexpr qsizetype UserVersionOffset = 60;
const QByteArray SqliteMagic("SQLite format 3\0", 16);

// The stamp a template built from `schema` carries: a positive number taken from the schema text's hash.
qint32 SchemaStamp(const QByteArray& schema)
{
    const QByteArray hash = QCryptographicHash::hash(schema, QCryptographicHash::Sha1);
    const quint32 value = qFromBigEndian<quint32>(hash.constData()) & 0x7FFFFFFF;
    return qint32(value == 0 ? 1 : value);
}

// The user_version of an SQLite file read from its header, without opening it; nullopt for another kind.
std::optional<qint32> StampOfFile(const QString& path)
{
    QFile file;
    if (!OpenChosenFile(path, file, FileBound::Backup).isEmpty())
        return std::nullopt;
    const QByteArray header = file.read(SQLiteHeaderSize);
    if (!IsSQLiteHeader(header))
        return std::nullopt;
    return qFromBigEndian<qint32>(header.constData() + UserVersionOffset);
}

// A connection of its own on `path` for one job, removed when the job is done.
class TScopedConnection {
public:
    TScopedConnection(const QString& name, const QString& path, bool readOnly) : name_(name)
    {
        QSqlDatabase db = AddSqliteConnection(name_);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~TScopedConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

// A second guard behind a restore's check of the schema (zanBackupSchema.h): SQLite takes nothing in the file's
// own schema for trusted, so a function that is not innocuous or a virtual table is refused wherever it is used.
bool DistrustSchema(QSqlDatabase db, QString* error)
{
    QSqlQuery distrust(db);
    return distrust.exec(QStringLiteral("pragma trusted_schema=off"))
           || FailWithReason(error, distrust.lastError().text());
}

// Runs the schema's statements on a new file at `path` in one transaction and stamps it.
bool BuildTemplate(const QString& path, const QByteArray& schema, QString* error)
{
    TScopedConnection connection(QStringLiteral("backup-template-build:") + path, path, false);
    QSqlDatabase db = connection.Database();
    if (!db.open())
        return FailWithReason(error, db.lastError().text());
    if (!RunSqlScript(db, QString::fromUtf8(schema), error))
        return false;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("pragma user_version = %1").arg(SchemaStamp(schema))))
        return FailWithReason(error, query.lastError().text());
    query.finish();
    return true;
}

} // namespace

QString BackupTemplatePath()
{
    return UserFilePath(UserFile::BackupTemplate);
}

bool EnsureBackupTemplate(QString* error)
{
    QFile schemaFile(ShippedFilePath(BackupTemplateSchema));
    if (!schemaFile.open(QIODevice::ReadOnly))
        return FailWithReason(error, QStringLiteral("%1: %2").arg(schemaFile.fileName(), schemaFile.errorString()));
    const QByteArray schema = schemaFile.readAll();
    const QString templatePath = BackupTemplatePath();
    if (StampOfFile(templatePath) == SchemaStamp(schema))
        return true;

    if (!MakeFolder(QFileInfo(templatePath).absolutePath(), error))
        return false;
    // Built in its building file beside it, which takes its place once whole: a failed build leaves the old one.
    TWholeFileWriter building(templatePath, {.OwnFileInUse = true});
    // A template that cannot be made names its file, with the system's reason where it is a full disk.
    const bool built = FillBuildingDatabase(
        building,
        [&](const QString& path) {
            QString why;
            return BuildTemplate(path, schema, &why) || FailWithReason(error, CannotWriteFile(templatePath, why));
        },
        error);
    return built && (building.Commit() || FailWithReason(error, building.Error()));
}

bool CopyBackupTemplateInto(TWholeFileWriter& building, QString* error)
{
    if (!EnsureBackupTemplate(error))
        return false;
    QFile source;
    if (QString refusal = OpenChosenFile(BackupTemplatePath(), source, FileBound::Backup); !refusal.isEmpty())
        return FailWithReason(error, refusal);
    return CopyOpenedFileInto(source, building, error);
}

bool CopyBackupTemplate(const QString& target, QString* error)
{
    if (QFileInfo::exists(target))
        return FailWithReason(error, QStringLiteral("%1 already exists").arg(target));
    // Whole or not at all, with the reason named: a full disk leaves no cut file that a backup would be built on.
    TWholeFileWriter copy(target, NewCopy);
    return CopyBackupTemplateInto(copy, error) && (copy.Commit() || FailWithReason(error, copy.Error()));
}

bool HasSQLiteHeader(const QString& path)
{
    return StampOfFile(path).has_value();
}

bool IsSQLiteHeader(const QByteArray& header)
{
    return header.size() >= SQLiteHeaderSize && header.startsWith(SqliteMagic);
}

bool IsDeviceBackupDatabase(const QString& path, QString* error)
{
    if (!StampOfFile(path))
        return FailWithReason(error, QStringLiteral("%1 is not a backup database").arg(path));
    TScopedConnection connection(QStringLiteral("backup-check:") + path, path, true);
    QSqlDatabase db = connection.Database();
    if (!db.open())
        return FailWithReason(error, db.lastError().text());
    return HoldsDeviceBackupTables(db) || FailWithReason(error, QStringLiteral("%1 is not a device backup").arg(path));
}

bool HoldsDeviceBackupTables(QSqlDatabase backup)
{
    // A project database holds the working tables too, and its definition tables besides.
    const QStringList tables = backup.tables(QSql::Tables);
    return tables.contains(QStringLiteral("tmpDevice"), Qt::CaseInsensitive)
           && !tables.contains(QStringLiteral("defDeviceType"), Qt::CaseInsensitive);
}

TBackupConnection::TBackupConnection(const QString& path, const QString& connectionName, TBackupAccess access)
    : path_(path), name_(connectionName.isEmpty() ? path : connectionName), access_(access)
{
}

TBackupConnection::~TBackupConnection()
{
    Close();
}

bool TBackupConnection::Open(QString* error)
{
    if (IsOpen())
        return true;
    // The driver would create a missing file, and wait on a FIFO: a backup is only ever opened on a regular file
    // that exists.
    if (!QFileInfo::exists(path_))
        return FailWithReason(error, QStringLiteral("%1 does not exist").arg(path_));
    if (QString refusal = ChosenFileRefusal(path_); !refusal.isEmpty())
        return FailWithReason(error, refusal);
    QSqlDatabase db = QSqlDatabase::contains(name_) ? QSqlDatabase::database(name_, false)
                                                    : AddSqliteConnection(name_);
    const bool readOnly = access_ != TBackupAccess::ReadWrite;
    if (access_ == TBackupAccess::ReadInPlace) {
        db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath()).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?mode=ro&immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        db.setDatabaseName(path_);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    }
    if (!db.open())
        return FailWithReason(error, db.lastError().text());
    if (readOnly && !DistrustSchema(db, error)) {
        db.close();
        return false;
    }
    return true;
}

void TBackupConnection::Close()
{
    if (!QSqlDatabase::contains(name_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

bool TBackupConnection::IsOpen() const
{
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase TBackupConnection::Database() const
{
    return QSqlDatabase::database(name_, false);
}
