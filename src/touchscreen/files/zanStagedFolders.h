#pragma once
// The designer's folders that a restore of its data replaces whole (CFG, RoomPic, Timer), through the journal of
// the screens' files (zanStagedFiles.h, tblTouchScreenFileMoves): the new folder is first copied beside the old
// one as a folder being built (".CFG.writing-<id>", zanWholeFile.h, held while it is copied); the restore commits its
// rows together with the journal's record of the move; then the old folder is moved aside (".CFG.aside-<id>"), the
// staged one takes its place and the old one is removed. A program stopped before the commit leaves the old folder,
// and the next start removes the staged copy; one stopped after it leaves the record, and the next start finishes
// the move from whichever step it reached. Copies an earlier version staged (".staged-<id>", ".aside-<id>") are
// finished or removed the same way.

#include <QSet>
#include <QString>

class QFileInfo;

// Where the copy that is to replace `folder` (a folder of the user's data, relative to it, or a place outside it) is
// staged: beside it, under a building name of its own.
QString StagedFolderFor(const QString& folder);
// Whether `name` is that of a staged copy (of the place named `placeName`, when one is given): a building name, or
// one an earlier version gave.
bool IsStagedCopyName(const QString& name, const QString& placeName = QString());
// Records, inside the caller's transaction on the project database, that the staged copy takes the folder's place
// (a record that the copy was being staged, RecordFolderStaging, goes with it).
bool RecordFolderMove(const QString& staged, const QString& folder);
// Records, before a copy outside the user's data is staged (an absolute path), that the next finish is to remove
// it unless a move of it is recorded first: a backup stopped while it stages leaves nothing behind.
bool RecordFolderStaging(const QString& staged);

// Why a recorded move is not done yet: what stands in its way, or the folder it waits for, and the reason.
struct TMoveHold {
    enum class TKind {
        PlaceTaken,     // Path stands in the place and could not be replaced
        CannotWrite,    // nothing stands in the place, but its folder Path cannot be written
        CannotRemove,   // Path (what the move replaced, or a file to remove) could not be removed
        FolderAbsent,   // the folder Path, which holds the move's copies, is not there (a disk taken out)
        Untold,         // what stands at Path cannot be told; Why says so whole (other/00487)
    };
    TKind Kind = TKind::PlaceTaken;
    QString Path;
    QString Why;
};

// Why a rename into `place` failed with `error`: what stands there and could not be replaced, or, when nothing
// does, its folder that cannot be written, or that whether anything stands there cannot be told.
TMoveHold RenameHold(const QString& place, int error);

// For the journal's finish (FinishStagedFiles): the recorded move of `staged` (a folder, or gone when the move was
// done) into `place`, absolute paths. A folder moved aside is put back when its copy cannot take its place, so the
// place is never left empty; what stood in the place (a link to a folder elsewhere, say) is removed as it stood,
// never through a link. True when the move is done; what holds it in *hold otherwise.
bool FinishFolderMove(const QString& staged, const QString& place, TMoveHold* hold = nullptr);
// For the journal's sweep of the user's folder `folder` (relative): when the entry (below it) is a staged or
// moved-aside folder, removes it unless a run holds it or it belongs to a move in `recorded` (the staged paths the
// journal holds, relative to the user's data folder), and gives true (what it holds is not looked into).
bool RemoveUnrecordedStagedFolder(const QString& folder, const QFileInfo& entry, const QSet<QString>& recorded);
