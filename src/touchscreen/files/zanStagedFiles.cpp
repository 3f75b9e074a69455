#include "touchscreen/files/zanStagedFiles.h"

#include "backup/zanLibraryFolders.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFolders.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QMultiHash>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Staged files are hidden and named apart from anything a screen or the user names; a staged file's own
// temporary file (while it is written) begins the same way.
const QString StagedPrefix = QStringLiteral(".staged-");

// The folders whose files come from a screen: the designer's, and the stand-alone designer's room files and
// pictures.
QStringList ScreenFileFolders()
{
    return {UserFile::DesignerFolder, UserFile::StandaloneRoomFiles, UserFile::StandaloneIcons};
}

// A path of the journal: a file below one of those folders, never outside them.
bool IsScreenFilePath(const QString& relative)
{
    if (relative.contains(QLatin1String("..")) || relative.contains(QLatin1Char('\\'))
        || !IsSafeDesignerFileName(QFileInfo(relative).fileName()))
        return false;
    for (const QString& folder : ScreenFileFolders())
        if (relative.startsWith(folder + QLatin1Char('/')))
            return true;
    return false;
}

// A staged copy's own name: ".staged-" and the move's id.
const QRegularExpression StagedCopyName(QStringLiteral("^\\.staged-[0-9a-f]{32}$"));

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
        return StagedCopyName.match(QFileInfo(target).fileName()).hasMatch();
    return IsPlacePath(staged) && StagedCopyName.match(QFileInfo(staged).fileName()).hasMatch()
           && QFileInfo(staged).path() == QFileInfo(target).path() && IsPlainFileName(QFileInfo(target).fileName());
}

QString ReasonOfErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// One recorded move, done; the reason in *why when it cannot be. A staged file that is gone was moved before (the
// move is not done twice); a staged folder (a restore or a backup of the designer's data) replaces its folder
// whole (zanStagedFolders.h). What stands in the place is replaced or removed as it stands: a link as a link.
bool MoveIntoPlace(const QString& staged, const QString& target, QString* why)
{
    const bool inPlace = IsPlaceMove(staged, target);
    if (!inPlace && (!IsScreenFilePath(target) || (!staged.isEmpty() && !IsScreenFilePath(staged))))
        return true;   // nothing this program records: nothing to do
    const QString place = inPlace ? target : UserFilePath(target);
    // Beside a backup's database (staged or in place) a journal SQLite left (a backup or a change of the file that
    // was stopped) goes first, so that it is never played back into another file.
    if (inPlace && !RemoveTree(place + QStringLiteral("-journal"), why))
        return false;
    if (staged.isEmpty())
        return RemoveTree(place, why);
    const QString stagedPath = inPlace ? staged : UserFilePath(staged);
    if (!QFileInfo(stagedPath).isFile())
        return FinishFolderMove(stagedPath, place, why);
    // Beside its place, on the same file system: the rename replaces the old file in one step.
    if (std::rename(QFile::encodeName(stagedPath).constData(), QFile::encodeName(place).constData()) == 0)
        return true;
    if (why)
        *why = ReasonOfErrno();
    return false;
}

// The moves whose failure was said during this run, by record, staged copy and place: each is said once, not at
// every later finish.
QSet<QString>& FailuresSaid()
{
    static QSet<QString> said;
    return said;
}

// Staged files and folders that no recorded move names: written by a change that never committed.
void RemoveUnrecordedStagedFiles(const QSet<QString>& recorded)
{
    for (const QString& folder : ScreenFileFolders()) {
        RemoveUnrecordedStagedFolders(folder, recorded);
        const QString root = UserFilePath(folder);
        QDirIterator it(root, {StagedPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!recorded.contains(folder + QLatin1Char('/') + QDir(root).relativeFilePath(path)))
                QFile::remove(path);
        }
    }
}

} // namespace

TStagedFiles::TStagedFiles() = default;

TStagedFiles::~TStagedFiles()
{
    if (committed_)
        return;
    for (const TMove& move : moves_)
        if (!move.Staged.isEmpty())
            QFile::remove(UserFilePath(move.Staged));
}

bool TStagedFiles::Add(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString place = DesignerFilePath(folder, name);
    if (place.isEmpty() || IsStagedFileName(name))
        return false;
    const QString staged = folder + QLatin1Char('/') + StagedPrefix + QUuid::createUuid().toString(QUuid::Id128);
    // Written whole and synced to disk before the change can commit.
    QSaveFile file(UserFilePath(staged));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    moves_.push_back({staged, folder + QLatin1Char('/') + QFileInfo(place).fileName()});
    return true;
}

void TStagedFiles::Remove(const QString& folder, const QString& name)
{
    const QString existing = FindDesignerFile(folder, name);
    if (!existing.isEmpty())
        moves_.push_back({QString(), folder + QLatin1Char('/') + QFileInfo(existing).fileName()});
}

bool TStagedFiles::CommitWithRows(const std::function<bool()>& writeRows)
{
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
    // The change is made: a file that cannot take its place now waits for the next start, and the change is not
    // said to have succeeded.
    FinishStagedFiles();
    QStringList own;
    for (const TMove& move : moves_)
        if (!move.Staged.isEmpty())
            own << move.Staged;
    return !AreMovesRecorded(own);
}

bool TStagedFiles::Commit()
{
    return CommitWithRows([] { return true; });
}

bool IsStagedFileName(const QString& name)
{
    return name.startsWith(StagedPrefix, Qt::CaseInsensitive);
}

bool FinishStagedFiles()
{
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
        if (QString why; !MoveIntoPlace(move.Staged, move.Target, &why)) {
            failed.insert(place, move);
            const QString said = QStringLiteral("%1|%2|%3").arg(move.ID).arg(move.Staged, move.Target);
            if (!FailuresSaid().contains(said)) {
                FailuresSaid().insert(said);
                toSay << GetLanguageText("other", "00729")
                             .replace(QLatin1Char('&'), why)
                             .replace(QLatin1Char('%'), IsPlacePath(move.Target) ? move.Target
                                                                                 : UserFilePath(move.Target));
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
    RemoveUnrecordedStagedFiles(recorded);
    for (const QString& text : toSay)
        ShowMessageBox(text);
    return failed.isEmpty() && forgotten;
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
