#include "backup/zanBackupBuildingFile.h"

#include "backup/zanBackupDatabase.h"
#include "foundation/database/zanSqliteFiles.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

// Why the fill of a backup failed where a write of its file failed (SQLite says only that the disk is full): the
// target and the system's reason, in place of what was said.
void NameFailedWrite(const QString& building, const QString& target, QString* why)
{
    if (SqliteWriteFailedOn(building))
        FailWithReason(why, CannotWriteDatabase(building, target, QString()));
}

} // namespace

bool BuildBackupInto(TWholeFileWriter& building, const std::function<bool(QSqlDatabase db)>& write, QString* why)
{
    if (!CopyBackupTemplateInto(building, why))
        return false;
    const QString path = building.BuildingPath();
    if (path.isEmpty())
        return FailWithReason(why, building.Error());
    ForgetSqliteWriteFailure();
    bool written = false;
    {
        TBackupConnection backup(path);
        QString notOpened;
        written = backup.Open(&notOpened) || FailWithReason(why, CannotWriteFile(building.Target(), notOpened));
        written = written && write(backup.Database());
    }
    if (!written)
        NameFailedWrite(path, building.Target(), why);
    return written;
}

bool BuildBackupDatabase(const QString& target, const std::function<bool(QSqlDatabase db)>& write, QString* why)
{
    TWholeFileWriter building(target);
    return BuildBackupInto(building, write, why) && PutBackupInPlace(building, why);
}

bool PutBackupInPlace(TWholeFileWriter& building, QString* why)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(building.Place() + QLatin1String(suffix));
    return building.Commit() || FailWithReason(why, building.Error());
}

bool CommitBackup(QSqlDatabase db, const QString& target, QString* why)
{
    if (db.commit())
        return true;
    FailWithReason(why, CannotWriteFile(target, db.lastError().text()));
    db.rollback();
    return false;
}
