/*
 * Builds a backup database in a building file and moves it over the target only after the template
 * copy and the fill have both succeeded.
 */
#include "backup/zanBackupBuildingFile.h"

#include "backup/zanBackupDatabase.h"
#include "foundation/database/zanSqliteFiles.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>

bool BuildBackupInto(TWholeFileWriter& building, const std::function<bool(QSqlDatabase db)>& write, QString* why)
{
    return CopyBackupTemplateInto(building, why)
           && FillBuildingDatabase(
               building,
               [&](const QString& path) {
                   // The connection lives only inside this lambda, so it is closed before
                   // PutBackupInPlace moves the file. The write function must not keep the
                   // database handle it is given.
                   TBackupConnection backup(path);
                   QString notOpened;
                   return (backup.Open(&notOpened)
                           || FailWithReason(why, CannotWriteFile(building.Target(), notOpened)))
                          && write(backup.Database());
               },
               why);
}

bool BuildBackupDatabase(const QString& target, const std::function<bool(QSqlDatabase db)>& write, QString* why)
{
    TWholeFileWriter building(target);
    return BuildBackupInto(building, write, why) && PutBackupInPlace(building, why);
}

bool PutBackupInPlace(TWholeFileWriter& building, QString* why)
{
    // Removal results are ignored, since usually none of these files exists.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(building.Place() + QLatin1String(suffix));
    return building.Commit() || FailWithReason(why, building.Error());
}

bool CommitBackup(QSqlDatabase db, const QString& target, QString* why)
{
    if (db.commit())
        return true;
    // The error text is taken before the rollback, which could replace the connection's last
    // error.
    FailWithReason(why, CannotWriteFile(target, db.lastError().text()));
    db.rollback();
    return false;
}
