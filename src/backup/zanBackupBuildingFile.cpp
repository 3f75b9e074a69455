#include "backup/zanBackupBuildingFile.h"

#include "backup/zanBackupDatabase.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>
#include <cerrno>
#include <cstdio>

QString BuildingFileFor(const QString& target)
{
    // Beside the target: a rename within one folder replaces the target at once.
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1.%2.part")
                                   .arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
}

void RemoveLeftoverBuildingFiles(const QString& target)
{
    const QFileInfo info(target);
    // Compared as text, not as a pattern: a file name may hold '*' or '['.
    const QString prefix = QStringLiteral(".%1.").arg(info.fileName());
    QString why;
    const std::optional<QFileInfoList> entries = ListFolder(info.path(), TIfNoFolder::HoldsNothing, &why);
    if (!entries) {
        // The backup itself is built and put in place whole all the same; only the leftovers stay.
        qWarning().noquote() << why;
        return;
    }
    for (const QFileInfo& entry : *entries)
        if (entry.fileName().startsWith(prefix) && entry.fileName().contains(QStringLiteral(".part"))
            && entry.isFile() && !entry.isSymLink())
            QFile::remove(entry.filePath());
}

bool MoveIntoPlace(const QString& building, const QString& target)
{
    // A journal the target's previous file left would be taken for the new file's own and rolled into it.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(target + QLatin1String(suffix));
    return std::rename(QFile::encodeName(building).constData(), QFile::encodeName(target).constData()) == 0;
}

void DiscardBuildingFile(const QString& building)
{
    QFile::remove(building);
    QFile::remove(building + QStringLiteral("-journal"));
}

bool BuildBackupDatabase(const QString& target, const std::function<bool(QSqlDatabase db)>& write, QString* why)
{
    RemoveLeftoverBuildingFiles(target);
    const QString building = BuildingFileFor(target);
    if (!CopyBackupTemplate(building, why))
        return false;
    bool written = false;
    {
        TBackupConnection backup(building);
        written = backup.Open(why) && write(backup.Database());
    }
    return FinishBuildingFile(building, target, written, why);
}

bool FinishBuildingFile(const QString& building, const QString& target, bool complete, QString* why)
{
    if (complete && !MoveIntoPlace(building, target)) {
        FailWithReason(why, CannotWriteFile(target, errno));
        complete = false;
    }
    if (!complete)
        DiscardBuildingFile(building);
    return complete;
}

bool CommitBackup(QSqlDatabase db, const QString& target, QString* why)
{
    if (db.commit())
        return true;
    FailWithReason(why, CannotWriteFile(target, db.lastError().text()));
    db.rollback();
    return false;
}
