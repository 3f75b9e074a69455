#include "touchscreen/files/zanStagedFiles.h"

#include "backup/zanLibraryFolders.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanPathState.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFolders.h"

#include <QDebug>
#include <QDir>
#include <QMultiHash>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>

namespace {

// The name of the file a staged file replaces (one an earlier version staged names none: its own name stands for it).
QString StagedPlaceName(const QString& staged)
{
    return IsBuildingFileName(staged) ? PlaceNameOfBuildingFile(staged) : staged;
}

// A path of the journal: a file below one of those folders, never outside them. A staged file's name is a building
// name of the file it replaces (or one an earlier version gave), whose own name must be safe.
bool IsScreenFilePath(const QString& relative, bool staged = false)
{
    const QString name = QFileInfo(relative).fileName();
    if (relative.contains(QLatin1String("..")) || relative.contains(QLatin1Char('\\'))
        || (staged ? !IsStagedCopyName(name) || !IsSafeDesignerFileName(StagedPlaceName(name))
                   : !IsSafeDesignerFileName(name)))
        return false;
    for (const QString& folder : ScreenFileFolders())
        if (relative.startsWith(folder + QLatin1Char('/')))
            return true;
    return false;
}

// A path of a backup's place outside the user's data (a backup of the designer's data into a folder of the
// installer's choice): absolute and plain.
bool IsPlacePath(const QString& path)
{
    return QDir::isAbsolutePath(path) && QDir::cleanPath(path) == path;
}

// A move of a backup's place that this program records: a staged copy to be removed (its backup stopped before it
// recorded its moves), or a staged copy put in the place of a file or folder beside it.
bool IsPlaceMove(const QString& staged, const QString& target)
{
    if (!IsPlacePath(target))
        return false;
    if (staged.isEmpty())
        return IsStagedCopyName(QFileInfo(target).fileName());
    return IsPlacePath(staged) && QFileInfo(staged).path() == QFileInfo(target).path()
           && IsPlainFileName(QFileInfo(target).fileName())
           && IsStagedCopyName(QFileInfo(staged).fileName(), QFileInfo(target).fileName());
}

// Removes what stands at the path for a move; what holds the move in *hold when it cannot. A path whose state cannot
// be told (its folder may be listed but not searched) holds it as such: nothing is said to stand in the way there.
bool RemoveForMove(const QString& path, TMoveHold* hold)
{
    QString why;
    switch (WhatStandsAt(path, &why)) {
    case TPathState::Absent:
        return true;
    case TPathState::Untold:
        *hold = {TMoveHold::TKind::Untold, path, why};
        return false;
    case TPathState::Present:
        break;
    }
    if (RemoveTree(path, &why))
        return true;
    *hold = {TMoveHold::TKind::CannotRemove, path, why};
    return false;
}

// One recorded move, done; what holds it in *hold when it cannot be. A staged file that is gone was moved before
// (the move is not done twice); a staged folder (a restore or a backup of the designer's data) replaces its folder
// whole (zanStagedFolders.h). What stands in the place is replaced or removed as it stands: a link as a link.
bool MoveIntoPlace(const QString& staged, const QString& target, TMoveHold* hold)
{
    const bool inPlace = IsPlaceMove(staged, target);
    if (!inPlace && (!IsScreenFilePath(target) || (!staged.isEmpty() && !IsScreenFilePath(staged, true))))
        return true;   // nothing this program records: nothing to do
    const QString place = inPlace ? target : UserFilePath(target);
    // A backup's folder that is not there (a disk taken out, a network folder not connected) holds the staged copies
    // and what they replace: the move waits for it, since a copy that is not there looks like one moved before.
    if (const QString folder = QFileInfo(place).path(); inPlace) {
        QString untold;
        if (WhatStandsAt(folder, &untold) == TPathState::Untold) {
            *hold = {TMoveHold::TKind::Untold, folder, untold};
            return false;
        }
        if (!QFileInfo(folder).isDir()) {
            *hold = {TMoveHold::TKind::FolderAbsent, folder, QString()};
            return false;
        }
    }
    // Beside a backup's database (staged or in place) a journal SQLite left (a backup or a change of the file that
    // was stopped) goes first, so that it is never played back into another file.
    if (inPlace && !RemoveForMove(place + QStringLiteral("-journal"), hold))
        return false;
    if (staged.isEmpty())
        return RemoveForMove(place, hold);
    const QString stagedPath = inPlace ? staged : UserFilePath(staged);
    if (!QFileInfo(stagedPath).isFile())
        return FinishFolderMove(stagedPath, place, hold);
    // Beside its place, on the same file system: the rename replaces the old file in one step.
    if (std::rename(QFile::encodeName(stagedPath).constData(), QFile::encodeName(place).constData()) == 0)
        return true;
    *hold = RenameHold(place, errno);
    return false;
}

// What a move that waits says: what stands in its way, or the backup folder it waits for, and what to do.
QString HoldText(const TMoveHold& hold)
{
    const QString path = QDir::toNativeSeparators(hold.Path);
    switch (hold.Kind) {
    case TMoveHold::TKind::PlaceTaken:
        return GetLanguageText("other", "00729").replace(QLatin1Char('&'), hold.Why).replace(QLatin1Char('%'), path);
    case TMoveHold::TKind::CannotWrite:
        return GetLanguageText("other", "06102").replace(QLatin1Char('&'), hold.Why).replace(QLatin1Char('%'), path);
    case TMoveHold::TKind::CannotRemove:
        return GetLanguageText("other", "00730").replace(QLatin1Char('&'), hold.Why).replace(QLatin1Char('%'), path);
    case TMoveHold::TKind::FolderAbsent:
        return GetLanguageText("other", "00731").replace(QLatin1Char('%'), path);
    case TMoveHold::TKind::Untold:
        return hold.Why;
    }
    return QString();
}

// The moves whose failure was said during this run, by record, staged copy and place: each is said once, not at
// every later finish.
QSet<QString>& FailuresSaid()
{
    static QSet<QString> said;
    return said;
}

// Staged files and folders that no run holds and no recorded move names: written by a change that never committed.
// False, with the first folder that could not be read in *error, when some could not be looked for.
bool RemoveUnrecordedStagedFiles(const QSet<QString>& recorded, QString* error)
{
    bool whole = true;
    for (const QString& folder : ScreenFileFolders()) {
        const QDir root(UserFilePath(folder));
        // A folder not made yet holds nothing to sweep.
        const bool walked = WalkFolderTree(
            root.path(), TIfNoFolder::HoldsNothing,
            [&](const QFileInfo& entry) {
                if (RemoveUnrecordedStagedFolder(folder, entry, recorded))
                    return false;
                if (!entry.isFile())
                    return true;
                if (IsBuildingFileName(entry.fileName()))
                    RemoveIfAbandonedBuildingFile(entry.filePath());
                else if (IsStagedFileName(entry.fileName())
                         && !recorded.contains(folder + QLatin1Char('/') + root.relativeFilePath(entry.filePath())))
                    QFile::remove(entry.filePath());
                return true;
            },
            whole ? error : nullptr);
        whole = whole && walked;
    }
    return whole;
}

// Whether the journal records the staged copy at `path` (absolute), to be moved or removed; true too when the
// project database cannot tell, so that no sweep takes away a copy whose change is committed.
bool IsRecordedStaging(const QString& path)
{
    if (!PublicConnection.isOpen())
        return true;
    const QString relative = QDir(UserDir()).relativeFilePath(path);
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select ID from tblTouchScreenFileMoves where Staged in (?,?) or (Staged is null "
                                     "and Target in (?,?)) limit 1"),
                      {path, relative, path, relative}))
        return true;
    return query.next();
}

} // namespace

QStringList ScreenFileFolders()
{
    return {UserFile::DesignerFolder, UserFile::StandaloneRoomFiles, UserFile::StandaloneIcons};
}

TStagedFiles::TStagedFiles()
{
    KeepRecordedStagedFiles();
}

// Staged files whose change was not committed go with their writers.
TStagedFiles::~TStagedFiles() = default;

bool TStagedFiles::Add(const QString& folder, const QString& name, const QByteArray& bytes, QString* error)
{
    const QString place = DesignerFilePath(folder, name, error);
    if (place.isEmpty())
        return false;
    if (IsStagedFileName(name)) {
        if (error)
            *error = QStringLiteral("\"%1\" is no safe file name").arg(name);
        return false;
    }
    // Written whole under its building name beside its place, and held by this set until the change commits; the
    // commit flushes it with the others first.
    auto file = std::make_unique<TWholeFileWriter>(place, TWholeFileOptions{.Synced = false});
    if (!file->Write(bytes) || !file->Stage()) {
        if (error)
            *error = file->Error();
        return false;
    }
    moves_.push_back({folder + QLatin1Char('/') + QFileInfo(file->BuildingPath()).fileName(),
                      folder + QLatin1Char('/') + QFileInfo(place).fileName()});
    files_.push_back(std::move(file));
    return true;
}

void TStagedFiles::Remove(const QString& folder, const QString& name)
{
    const QString existing = FindDesignerFile(folder, name);
    if (!existing.isEmpty())
        moves_.push_back({QString(), folder + QLatin1Char('/') + QFileInfo(existing).fileName()});
}

bool TStagedFiles::CommitWithRows(const std::function<bool()>& writeRows, QString* error)
{
    // Every file stands whole under its building name: on the disk before the journal names any of them, so that
    // a power cut after the commit never puts a file in place that the disk lost.
    QStringList staged;
    for (const std::unique_ptr<TWholeFileWriter>& file : files_)
        staged << file->BuildingPath();
    if (!SyncWrittenFiles(staged, error))
        return false;
    QSet<QString> replaced;
    for (const TMove& move : moves_)
        if (!move.Staged.isEmpty())
            replaced.insert(move.Target.toLower());
    committed_ = RunInTransaction([&] {
        if (!writeRows())
            return false;
        for (const TMove& move : moves_) {
            // A file that a new one replaces is not removed after it.
            if (move.Staged.isEmpty() && replaced.contains(move.Target.toLower()))
                continue;
            if (!ExecSQL(QStringLiteral("insert into tblTouchScreenFileMoves(Staged,Target) values(?,?)"),
                         {move.Staged.isEmpty() ? QVariant() : QVariant(move.Staged), move.Target}))
                return false;
        }
        return true;
    });
    if (!committed_)
        return false;
    // The change is made: the journal puts the files in place (they stay held until then), and a file that cannot
    // take its place now waits for the next start, the change not being said to have succeeded.
    for (const std::unique_ptr<TWholeFileWriter>& file : files_)
        file->HandOver();
    FinishStagedFiles();
    QStringList own;
    for (const TMove& move : moves_)
        if (!move.Staged.isEmpty())
            own << move.Staged;
    return !AreMovesRecorded(own);
}

bool TStagedFiles::Commit(QString* error)
{
    return CommitWithRows([] { return true; }, error);
}

bool IsStagedFileName(const QString& name)
{
    return IsBuildingFileName(name) || name.startsWith(QStringLiteral(".staged-"), Qt::CaseInsensitive);
}

void KeepRecordedStagedFiles()
{
    KeepBuildingFilesWhere(QStringLiteral("screen files"), IsRecordedStaging);
}

bool FinishStagedFiles()
{
    KeepRecordedStagedFiles();
    struct TRecordedMove {
        qint64 ID;
        QString Staged;
        QString Target;
    };
    QList<TRecordedMove> moves;
    {
        TCachedQuery query;
        QString error;
        if (!RunStatement(query, QStringLiteral("select ID,Staged,Target from tblTouchScreenFileMoves order by ID"),
                          {}, &error)) {
            qWarning().noquote() << error;
            return false;
        }
        while (query.next())
            moves.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()});
    }
    QSet<QString> recorded;
    for (const TRecordedMove& move : moves)
        recorded.insert(move.Staged);
    QList<qint64> done;
    const auto forgetDone = [&done] {
        const bool forgotten = done.isEmpty() || RunInTransaction([&done] {
            for (const qint64 id : done)
                if (!ExecSQL(QStringLiteral("delete from tblTouchScreenFileMoves where ID=?"), {id}))
                    return false;
            return true;
        });
        done.clear();
        return forgotten;
    };
    // The moves that could not be done, by their place: each waits for the next start, unless a later move of the
    // same place is done, which makes it needless (it would put an older file over a newer one).
    QMultiHash<QString, TRecordedMove> failed;
    QStringList toSay;
    bool forgotten = true;
    // In the order recorded, so that a later change never runs ahead of an earlier one of the same place.
    for (const TRecordedMove& move : moves) {
        const QString place = move.Target.toLower();
        if (TMoveHold hold; !MoveIntoPlace(move.Staged, move.Target, &hold)) {
            failed.insert(place, move);
            const QString said = QStringLiteral("%1|%2|%3").arg(move.ID).arg(move.Staged, move.Target);
            if (!FailuresSaid().contains(said)) {
                FailuresSaid().insert(said);
                toSay << HoldText(hold);
            }
            continue;
        }
        done << move.ID;
        for (const TRecordedMove& superseded : failed.values(place)) {
            done << superseded.ID;
            if (!superseded.Staged.isEmpty())
                RemoveTree(IsPlacePath(superseded.Staged) ? superseded.Staged : UserFilePath(superseded.Staged));
        }
        failed.remove(place);
        // A removal is forgotten before anything after it is done: done again later, it could take away a file
        // that a later move has put there.
        if (move.Staged.isEmpty()) {
            forgotten = forgetDone();
            if (!forgotten)
                break;
        }
    }
    forgotten = forgetDone() && forgotten;
    // A folder the sweep cannot read may hold staged copies that nothing else removes: it is said by name.
    QString unread;
    const bool swept = RemoveUnrecordedStagedFiles(recorded, &unread);
    if (!swept && !FailuresSaid().contains(unread)) {
        FailuresSaid().insert(unread);
        toSay << unread;
    }
    // The moves of one backup that wait for its folder say so once.
    toSay.removeDuplicates();
    for (const QString& text : toSay)
        ShowMessageBox(text);
    return failed.isEmpty() && forgotten && swept;
}

bool AreMovesRecorded(const QStringList& staged)
{
    for (const QString& path : staged)
        if (HasRows(QStringLiteral("select ID from tblTouchScreenFileMoves where Staged=? or (Staged is null and "
                                   "Target=?) limit 1"),
                    {path, path}))
            return true;
    return false;
}
