#pragma once
// Backup databases: the template Database/Backup.db in the user's folder, built from the shipped schema file
// Database/Backup.sql, and the files made from it. A backup is a byte copy of the template that never replaces
// an existing file; the template itself is never written by a backup. A backup file is opened by its path on a
// connection of its own.

#include <QSqlDatabase>
#include <QString>

class TWholeFileWriter;

// The shipped schema of the template, relative to the shipped folder.
inline const QString BackupTemplateSchema = QStringLiteral("Database/Backup.sql");
// The template: a user file (UserFile::BackupTemplate), beside the project database.
QString BackupTemplatePath();

// Builds the template from the shipped schema when it is missing or was built from another text of the schema
// (the template records which, in its user_version). The new file is built beside it and then takes its place,
// so a failed build leaves the old template (or none). False with the reason in *error.
bool EnsureBackupTemplate(QString* error = nullptr);

// Copies the template (built first when needed) to `target`. An existing target is refused and left untouched.
// False with the reason in *error.
bool CopyBackupTemplate(const QString& target, QString* error = nullptr);
// Writes the template (built first when needed) into the file a backup is built in (zanWholeFile.h); false with
// the reason, naming the backup, in *error.
bool CopyBackupTemplateInto(TWholeFileWriter& building, QString* error = nullptr);

// True when the file is an SQLite database holding a device backup's tables. A file of another kind (an older
// Windows backup, an INI file, a project database) is refused with the reason in *error. Only reads.
bool IsDeviceBackupDatabase(const QString& path, QString* error = nullptr);
// The same for a backup already open.
bool HoldsDeviceBackupTables(QSqlDatabase backup);
// True when the file begins as an SQLite database does (whether or not the rest of it is sound); a file that is no
// regular file is not opened (zanChosenFile.h) and is none.
bool HasSQLiteHeader(const QString& path);
// The same for the first bytes of a file.
inline constexpr qsizetype SQLiteHeaderSize = 100;
bool IsSQLiteHeader(const QByteArray& header);

// How a backup database is opened: for writing (a backup being built) or for reading only (a restore's own copy,
// zanBackupSnapshot.h), where SQLite also takes nothing in the file's schema for trusted; or read where it lies
// (the installer's own file, for a glance at what it holds): read only, as a file that nothing changes, so that
// SQLite neither looks at nor makes a journal or log beside it and takes no lock on it.
enum class TBackupAccess { ReadWrite, ReadOnly, ReadInPlace };

// A backup database opened by its path; the connection is named by the path, or by `connectionName` for a job
// that must not share it with another connection on the same file. Closed and removed when the object goes away.
// Open() never creates a file: a missing file is an error.
class TBackupConnection {
public:
    explicit TBackupConnection(const QString& path, const QString& connectionName = {},
                               TBackupAccess access = TBackupAccess::ReadWrite);
    ~TBackupConnection();
    TBackupConnection(const TBackupConnection&) = delete;
    TBackupConnection& operator=(const TBackupConnection&) = delete;

    bool Open(QString* error = nullptr);
    void Close();
    bool IsOpen() const;
    QSqlDatabase Database() const;
    const QString& Path() const { return path_; }

private:
    QString path_;
    QString name_;
    TBackupAccess access_;
};
