#include "foundation/database/zanProjectTemplate.h"

#include "foundation/database/zanSqliteFiles.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanSchemaSteps.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>

namespace {

// The fields of a database file's 100-byte header that tell a whole file (SQLite's documented file format).
constexpr qsizetype headerBytes = 100;
const QByteArray sqliteMagic("SQLite format 3", 16);   // with its closing zero byte
constexpr QFileDevice::Permissions sqliteFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ReadUser | QFileDevice::WriteUser
                                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther;

quint32 HeaderField(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// True when the header is that of a whole database file of `fileSize` bytes whose recorded step (user_version)
// is `step`: the page count in the header is valid (written by the SQLite that last changed the file) and the
// file holds exactly those pages.
bool IsWholeTemplate(const QByteArray& header, qint64 fileSize, int step)
{
    if (header.size() < headerBytes || !header.startsWith(sqliteMagic))
        return false;
    const quint32 storedPageSize = qFromBigEndian<quint16>(header.constData() + 16);
    const qint64 pageSize = storedPageSize == 1 ? 65536 : storedPageSize;
    const bool pageCountValid = HeaderField(header, 24) == HeaderField(header, 92);
    return pageCountValid && pageSize >= 512 && qint64(HeaderField(header, 28)) * pageSize == fileSize
           && HeaderField(header, 60) == quint32(step);
}

// Creates the new project from every step of `schemaDir` in the file `made` that becomes the template `path`.
bool CreateTemplateIn(const QString& made, const QString& path, const QString& schemaDir, QString* error)
{
    const QString connection = QStringLiteral("ProjectTemplate");
    TProjectUpgrade result = TProjectUpgrade::Failed;
    {
        QSqlDatabase db = AddSqliteConnection(connection);
        db.setDatabaseName(made);
        if (!db.open()) {
            FailWithReason(error, CannotWriteFile(path, db.lastError().text()));
        } else {
            result = UpgradeProjectDatabase(db, made, schemaDir, error);
            // In the journal mode every project is opened in, as a clean close leaves it: a first start then has
            // no mode to change (which writes and syncs the file again).
            if (result == TProjectUpgrade::Created && !QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                result = TProjectUpgrade::Failed;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (result == TProjectUpgrade::Created)
        return true;
    if (error && error->isEmpty())
        *error = QStringLiteral("%1 made no new project").arg(schemaDir);
    return false;
}

} // namespace

QString ShippedProjectTemplatePath()
{
    return ShippedFilePath(QStringLiteral("Database/NewProject.db"));
}

bool MakeProjectFromTemplate(const QString& templateFile, int step, const QString& databaseFile, QString* writeError)
{
    QFile source(templateFile);
    if (step <= 0 || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = source.read(headerBytes);
    if (!IsWholeTemplate(header, source.size(), step))
        return false;
    // Written whole or not at all: a start killed half way or a full disk leaves no half project.
    const bool existed = QFile::exists(databaseFile);
    if (!CopyOpenedFile(source, databaseFile, writeError, {.ReplaceExisting = true}))
        return false;
    // A new file has the mode SQLite gives a database it creates, 0644 within the umask (the save made it 0666
    // within the umask); a 0-byte file that was there keeps its own.
    if (!existed)
        QFile::setPermissions(databaseFile, QFile::permissions(databaseFile) & sqliteFileMode);
    return true;
}

bool WriteProjectTemplate(const QString& schemaDir, const QString& path, QString* error)
{
    // Built in its building file beside it, which replaces a template made before in one step: there is always a
    // whole one.
    TWholeFileWriter building(path);
    return FillBuildingDatabase(
               building, [&](const QString& made) { return CreateTemplateIn(made, path, schemaDir, error); }, error)
           && (building.Commit() || FailWithReason(error, building.Error()));
}
