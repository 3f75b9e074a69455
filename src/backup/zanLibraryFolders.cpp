#include "backup/zanLibraryFolders.h"

#include "backup/zanBackupSnapshot.h"
#include "foundation/program/zanProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

bool FailFolderCopy(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Copies what `from` holds into `to` (made when missing); a file of the same name is replaced, others stay.
// Symbolic links are not followed, so nothing outside `from` is read.
bool CopyFolderInto(const QString& from, const QString& to, QString* error)
{
    if (!QDir().mkpath(to))
        return FailFolderCopy(error, QStringLiteral("cannot make %1").arg(to));
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        if (!IsPlainFileName(entry.fileName()))
            return FailFolderCopy(error, QStringLiteral("%1 is no usable file name").arg(entry.fileName()));
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            if (!CopyFolderInto(entry.filePath(), target, error))
                return false;
        } else if (entry.isFile()) {
            if (QFileInfo(target).isDir() || (QFileInfo::exists(target) && !QFile::remove(target))
                || !QFile::copy(entry.filePath(), target))
                return FailFolderCopy(error, QStringLiteral("cannot copy %1 to %2").arg(entry.filePath(), target));
        }
    }
    return true;
}

// Where a backup stages the copy of a folder that is to replace `target`: beside it, hidden.
QString StagingBeside(const QString& target)
{
    const QFileInfo place(target);
    return place.absolutePath() + QStringLiteral("/.") + place.fileName() + QStringLiteral(".staged-")
           + QString::number(QCoreApplication::applicationPid());
}

// Folders built beside their targets and put in their places together (or handed to a journal that does so).
// Until Keep() the targets are as they were: the object going away puts back what it moved aside and removes what
// it built.
class TStagedFolders {
public:
    TStagedFolders() = default;
    TStagedFolders(const TStagedFolders&) = delete;
    TStagedFolders& operator=(const TStagedFolders&) = delete;
    ~TStagedFolders()
    {
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (kept_) {
                if (entry->Swapped)
                    QDir(entry->Aside).removeRecursively();
                continue;
            }
            if (entry->Swapped) {
                QDir(entry->Target).removeRecursively();
                if (entry->HadTarget)
                    QDir().rename(entry->Aside, entry->Target);
            }
            QDir(entry->Staging).removeRecursively();
        }
    }

    // The copies of `sources` (those that exist, in order, later files replacing earlier ones) staged in `staging`
    // for `target`.
    bool Stage(const QString& target, const QString& staging, const QStringList& sources, QString* error)
    {
        const QFileInfo place(target);
        TEntry entry{target, staging,
                     place.absolutePath() + QStringLiteral("/.") + place.fileName() + QStringLiteral(".aside-")
                         + QString::number(QCoreApplication::applicationPid())};
        QDir(entry.Staging).removeRecursively();
        QDir(entry.Aside).removeRecursively();
        entries_.push_back(entry);
        if (!QDir().mkpath(entry.Staging))
            return FailFolderCopy(error, QStringLiteral("cannot make %1").arg(entry.Staging));
        for (const QString& source : sources)
            if (QFileInfo(source).isDir() && !CopyFolderInto(source, entry.Staging, error))
                return false;
        return true;
    }

    // Each target moved aside and its staged copy put in its place; false (and all put back) when one failed.
    bool PutInPlace(QString* error)
    {
        for (TEntry& entry : entries_) {
            entry.HadTarget = QFileInfo::exists(entry.Target);
            if (entry.HadTarget && !QDir().rename(entry.Target, entry.Aside))
                return FailFolderCopy(error, QStringLiteral("cannot move %1 aside").arg(entry.Target));
            entry.Swapped = true;
            if (!QDir().rename(entry.Staging, entry.Target))
                return FailFolderCopy(error, QStringLiteral("cannot put %1 in place").arg(entry.Target));
        }
        return true;
    }

    // The staged folders are in place, or a journal has taken them over.
    void Keep() { kept_ = true; }

private:
    struct TEntry {
        QString Target;
        QString Staging;
        QString Aside;
        bool HadTarget = false;
        bool Swapped = false;
    };
    std::vector<TEntry> entries_;
    bool kept_ = false;
};

} // namespace

bool IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool RunLibraryFolderBackup(TLibraryPage page, const QString& dir, const QString& name, const TLibraryStep& step,
                            QString* error)
{
    const TLibraryBackupHandler* handler = BackupHandlerOf(page);
    if (!handler)
        return FailFolderCopy(error, QStringLiteral("no backup is registered for library page %1").arg(int(page)));
    if (!IsPlainFileName(name))
        return FailFolderCopy(error, QStringLiteral("%1 is no usable folder name").arg(name));
    const QString folder = QDir(dir).filePath(name);
    if (!QDir().mkpath(folder))
        return FailFolderCopy(error, QStringLiteral("cannot make %1").arg(folder));
    TStagedFolders staged;
    for (const TLibraryBackupFolder& carried : handler->Folders) {
        // A copy of its own: a backup never mixes the files of an earlier one with the user's.
        const QString target = QDir(folder).filePath(carried.NameInBackup);
        if (!staged.Stage(target, StagingBeside(target), {UserFilePath(carried.UserFolder)}, error))
            return false;
        if (step)
            step();
    }
    if (!RunLibraryBackup(page, QDir(folder).filePath(name + QStringLiteral(".db")), step, error)
        || !staged.PutInPlace(error))
        return false;
    staged.Keep();
    return true;
}

TLibraryRestoreResult RunLibraryFolderRestore(TLibraryPage page, const QString& databasePath, const TLibraryStep& step,
                                              QString* error)
{
    const TBackupSnapshot backup(databasePath);
    if (!IsLibraryBackupFile(page, backup, error))
        return TLibraryRestoreResult::NotThisKind;
    const TLibraryBackupHandler& handler = *BackupHandlerOf(page);
    const TLibraryFolderJournal& journal = handler.FolderJournal;
    if (!journal.StagedFolderFor || !journal.RecordMove || !journal.Finish) {
        FailFolderCopy(error, QStringLiteral("no journal puts the folders of library page %1 in place").arg(int(page)));
        return TLibraryRestoreResult::Failed;
    }
    const QDir backupFolder = QFileInfo(databasePath).absoluteDir();
    TStagedFolders staged;
    std::vector<std::pair<QString, QString>> moves;   // staged copy, folder
    for (const TLibraryBackupFolder& carried : handler.Folders) {
        const QFileInfo copy(backupFolder.filePath(carried.NameInBackup));
        if (!copy.isDir() || copy.isSymLink()) {
            FailFolderCopy(error, QStringLiteral("the backup has no folder %1").arg(carried.NameInBackup));
            return TLibraryRestoreResult::Failed;
        }
        const QString target = UserFilePath(carried.UserFolder);
        const QString stagedFolder = journal.StagedFolderFor(carried.UserFolder);
        if (!staged.Stage(target, UserFilePath(stagedFolder), {target, copy.filePath()}, error))
            return TLibraryRestoreResult::Failed;
        moves.emplace_back(stagedFolder, carried.UserFolder);
        if (step)
            step();
    }
    // The moves are recorded with the tables, in their transaction: both are committed, or neither.
    const auto recordMoves = [&] {
        for (const auto& [stagedFolder, folder] : moves)
            if (!journal.RecordMove(stagedFolder, folder))
                return FailFolderCopy(error, QStringLiteral("cannot record the move of %1").arg(folder));
        return true;
    };
    const TLibraryRestoreResult result = RunLibraryRestore(page, backup, step, recordMoves, error);
    if (result == TLibraryRestoreResult::Succeeded) {
        staged.Keep();
        journal.Finish();
    }
    return result;
}
