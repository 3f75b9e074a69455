#include "backup/zanLibraryFolders.h"

#include "backup/zanBackupBuildingFile.h"
#include "backup/zanBackupSnapshot.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanPathState.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/program/zanWholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <memory>
#include <vector>

namespace {

bool FailFolderCopy(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Copies what `from` holds into `to` (made when missing); a file of the same name is replaced once its copy is
// whole, others stay. No file waits for the disk as it is written: what the copy wrote goes into *written, for the
// caller to flush at the copy's end.
// Symbolic links are not followed, so nothing outside `from` is read; only regular files are copied. A folder or a
// file that cannot be read fails the copy by its name: a copy that left it out would be taken for whole.
bool CopyFolderInto(const QString& from, const QString& to, QStringList* written, QString* error)
{
    if (!MakeFolder(to, error))
        return false;
    *written << to;
    // Copied only once seen there: gone meanwhile, it fails the copy rather than making it look whole.
    const std::optional<QFileInfoList> entries = ListFolder(from, TIfNoFolder::Fails, error);
    if (!entries)
        return false;
    for (const QFileInfo& entry : *entries) {
        if (entry.isSymLink())
            continue;
        if (!IsPlainFileName(entry.fileName()))
            return FailFolderCopy(error, QStringLiteral("%1 is no usable file name").arg(entry.fileName()));
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            if (!CopyFolderInto(entry.filePath(), target, written, error))
                return false;
        } else if (entry.isFile()) {
            // A file or a link in its place is replaced as it stands; a folder cannot be, and goes first.
            if (const QFileInfo there(target); there.isDir() && !there.isSymLink() && !RemoveTree(target, error))
                return false;
            if (!CopyChosenFile(entry.filePath(), target, FileBound::Backup, error,
                                {.ReplaceExisting = true, .Synced = false}))
                return false;
            *written << target;
        }
    }
    return true;
}

// Copies staged beside their targets (each held while it is made, so that no sweep takes it for a killed run's),
// removed when the object goes away unless a journal has taken them over.
class TStagedCopies {
public:
    TStagedCopies() = default;
    TStagedCopies(const TStagedCopies&) = delete;
    TStagedCopies& operator=(const TStagedCopies&) = delete;
    ~TStagedCopies()
    {
        if (!kept_)
            for (const QString& staged : staged_)
                RemoveTree(staged);
    }

    // The copies of `sources` (those that exist, in order, later files replacing earlier ones) staged in `staging`,
    // flushed to the disk once all are made (no file waits for the disk while the copy goes on). A source whose state cannot be told
    // fails the staging by name: taken for missing, it would be carried as an empty folder, and a backup or restore
    // of it would be whole in name only.
    bool Stage(const QString& staging, const QStringList& sources, QString* error)
    {
        for (const QString& source : sources)
            if (QString untold; WhatStandsAt(source, &untold) == TPathState::Untold)
                return FailFolderCopy(error, untold);
        staged_ << staging;
        if (QString why; !RemoveTree(staging, &why))
            return FailFolderCopy(error,
                                  QStringLiteral("cannot remove %1 (%2)").arg(QDir::toNativeSeparators(staging), why));
        if (!MakeFolder(staging, error))
            return false;
        holds_.push_back(std::make_unique<TBuildingFolderHold>(staging));
        QStringList written;
        for (const QString& source : sources)
            if (QFileInfo(source).isDir() && !CopyFolderInto(source, staging, &written, error))
                return false;
        written.removeDuplicates();
        return SyncWrittenFiles(written, error);
    }

    // Whether every staged copy has been moved into its place (not when that cannot be told).
    bool AllMoved() const
    {
        for (const QString& staged : staged_)
            if (WhatStandsAt(staged, nullptr) != TPathState::Absent)
                return false;
        return true;
    }

    // A journal has taken the copies over.
    void Keep() { kept_ = true; }

private:
    QStringList staged_;
    std::vector<std::unique_ptr<TBuildingFolderHold>> holds_;
    bool kept_ = false;
};

bool HasJournal(const TLibraryFolderJournal& journal)
{
    return journal.StagedFolderFor && journal.RecordMove && journal.RecordStaging && journal.Finish;
}

// The folder a backup goes into: made when missing; a link or anything else but a folder of its own in its place
// is refused, so that nothing outside it is written or replaced. The folders it made (it and parents that were not
// there, the deepest first) in *made.
bool MakeBackupFolder(const QString& folder, QStringList* made, QString* error)
{
    const QFileInfo place(folder);
    QString untold;
    switch (WhatStandsAt(folder, &untold)) {
    case TPathState::Untold:
        return FailFolderCopy(error, untold);
    case TPathState::Present:
        if (place.isSymLink() || !place.isDir())
            return FailFolderCopy(error, QStringLiteral("%1 is no folder of its own (a link or a file stands there)")
                                             .arg(QDir::toNativeSeparators(folder)));
        return true;
    case TPathState::Absent:
        break;
    }
    for (QString missing = folder; WhatStandsAt(missing, nullptr) == TPathState::Absent;
         missing = QFileInfo(missing).path())
        *made << missing;
    return MakeFolder(folder, error);
}

// Each of the folders a backup made goes again, where nothing is left in it.
void RemoveMadeFolders(const QStringList& made)
{
    for (const QString& folder : made)
        if (!QDir().rmdir(folder) && QFileInfo::exists(folder))
            return;   // something stayed in it: its parents stay too
}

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
    const TLibraryFolderJournal& journal = handler->FolderJournal;
    if (!HasJournal(journal))
        return FailFolderCopy(error, QStringLiteral("no journal puts the backup of library page %1 in place")
                                         .arg(int(page)));
    // An earlier backup to this place that was stopped is finished (or undone) first.
    journal.Finish();
    const QString folder = QDir(QDir(dir).absolutePath()).filePath(name);
    // A backup that fails leaves no folder it made: they go (where nothing is left in them) once what the backup
    // staged in them has gone, as the guard is left after everything below.
    QStringList made;
    bool succeeded = false;
    const auto removeMadeFolders = qScopeGuard([&] {
        if (!succeeded)
            RemoveMadeFolders(made);
    });
    if (!MakeBackupFolder(folder, &made, error))
        return false;
    // The database and each folder are staged beside their places under names the journal records first, so that
    // whatever stops the backup, the next start removes the staged copies or puts them all in place. The database is
    // built in its building file, held by this run.
    TWholeFileWriter database(QDir(folder).filePath(name + QStringLiteral(".db")));
    std::vector<std::pair<QString, QString>> moves;   // staged copy, place
    moves.emplace_back(database.BuildingPath(), database.Target());
    if (moves.front().first.isEmpty())
        return FailFolderCopy(error, database.Error());
    for (const TLibraryBackupFolder& carried : handler->Folders) {
        const QString place = QDir(folder).filePath(carried.NameInBackup);
        moves.emplace_back(journal.StagedFolderFor(place), place);
    }
    TStagedCopies staged;
    const bool recorded = RunInTransaction([&] {
        for (const auto& [staging, place] : moves)
            if (!journal.RecordStaging(staging))
                return false;
        return true;
    });
    if (!recorded)
        return FailFolderCopy(error, QStringLiteral("cannot record the backup's copies in the project database"));
    bool built = true;
    for (std::size_t i = 1; built && i < moves.size(); ++i) {
        // A copy of its own: a backup never mixes the files of an earlier one with the user's.
        built = staged.Stage(moves[i].first, {UserFilePath(handler->Folders[i - 1].UserFolder)}, error);
        if (built && step)
            step();
    }
    built = built
            && BuildBackupInto(
                database,
                [&](QSqlDatabase backup) { return FillLibraryBackup(page, backup, database.Target(), step, error); },
                error)
            && (database.Stage() || FailFolderCopy(error, database.Error()))
            && RunInTransaction([&] {
                   for (const auto& [staging, place] : moves)
                       if (!journal.RecordMove(staging, place))
                           return false;
                   return true;
               });
    if (!built) {
        // The journal's finish removes the staged copies, and the record of them.
        journal.Finish();
        return false;
    }
    staged.Keep();
    database.HandOver();
    journal.Finish();
    succeeded = true;
    return (staged.AllMoved() && WhatStandsAt(moves.front().first, nullptr) == TPathState::Absent)
           || FailFolderCopy(error, QStringLiteral("the backup's files could not all be put in place in %1")
                                        .arg(QDir::toNativeSeparators(folder)));
}

TLibraryRestoreResult RunLibraryFolderRestore(TLibraryPage page, const QString& databasePath, const TLibraryStep& step,
                                              QString* error)
{
    const TBackupSnapshot backup(databasePath);
    if (!IsLibraryBackupFile(page, backup, error))
        return TLibraryRestoreResult::NotThisKind;
    const TLibraryBackupHandler& handler = *BackupHandlerOf(page);
    const TLibraryFolderJournal& journal = handler.FolderJournal;
    if (!HasJournal(journal)) {
        FailFolderCopy(error, QStringLiteral("no journal puts the folders of library page %1 in place").arg(int(page)));
        return TLibraryRestoreResult::Failed;
    }
    const QDir backupFolder = QFileInfo(databasePath).absoluteDir();
    TStagedCopies staged;
    std::vector<std::pair<QString, QString>> moves;   // staged copy, folder
    for (const TLibraryBackupFolder& carried : handler.Folders) {
        const QFileInfo copy(backupFolder.filePath(carried.NameInBackup));
        if (QString untold; WhatStandsAt(copy.filePath(), &untold) == TPathState::Untold) {
            FailFolderCopy(error, untold);
            return TLibraryRestoreResult::Failed;
        }
        if (!copy.isDir() || copy.isSymLink()) {
            FailFolderCopy(error, QStringLiteral("the backup has no folder %1").arg(carried.NameInBackup));
            return TLibraryRestoreResult::Failed;
        }
        const QString target = UserFilePath(carried.UserFolder);
        const QString stagedFolder = journal.StagedFolderFor(carried.UserFolder);
        if (!staged.Stage(UserFilePath(stagedFolder), {target, copy.filePath()}, error))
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
    if (result != TLibraryRestoreResult::Succeeded)
        return result;
    staged.Keep();
    journal.Finish();
    // The tables are restored; folders that could not take their places wait for the next start, and the restore
    // does not say it succeeded. The finish said what stands in their way.
    QStringList waiting;
    for (const auto& [stagedFolder, folder] : moves)
        if (WhatStandsAt(UserFilePath(stagedFolder), nullptr) != TPathState::Absent)
            waiting << QDir::toNativeSeparators(UserFilePath(folder));
    if (waiting.isEmpty())
        return result;
    FailFolderCopy(error,
                   QStringLiteral("the restored folders could not all be put in place: %1").arg(waiting.join(", ")));
    return TLibraryRestoreResult::Failed;
}
