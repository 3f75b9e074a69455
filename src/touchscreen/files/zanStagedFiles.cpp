#include "touchscreen/files/zanStagedFiles.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFolders.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUuid>
#include <cstdio>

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

// One recorded move, done. A staged file that is gone was moved before (the move is not done twice); a staged
// folder (a restore of the designer's data) replaces its folder whole (zanStagedFolders.h).
bool MoveIntoPlace(const QString& staged, const QString& target)
{
    if (!IsScreenFilePath(target) || (!staged.isEmpty() && !IsScreenFilePath(staged)))
        return true;   // nothing this program records: nothing to do
    const QString place = UserFilePath(target);
    if (staged.isEmpty())
        return !QFileInfo::exists(place) || QFile::remove(place);
    const QString stagedPath = UserFilePath(staged);
    if (!QFileInfo(stagedPath).isFile())
        return FinishFolderMove(stagedPath, place);
    // Beside its place, on the same file system: the rename replaces the old file in one step.
    return std::rename(QFile::encodeName(stagedPath).constData(), QFile::encodeName(place).constData()) == 0;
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
    // The change is made: a file that cannot take its place now is put there at the next start.
    FinishStagedFiles();
    return true;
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
    QString failed;
    bool forgotten = true;
    // In the order recorded, so that a later change never runs ahead of an earlier one.
    for (const TRecordedMove& move : moves) {
        if (!MoveIntoPlace(move.Staged, move.Target)) {
            failed = UserFilePath(move.Target);
            break;
        }
        done << move.ID;
        // A removal is forgotten before anything after it is done: done again later, it could take away a file
        // that a later move has put there.
        if (move.Staged.isEmpty()) {
            forgotten = forgetDone();
            if (!forgotten)
                break;
        }
    }
    forgotten = forgotten && forgetDone();
    RemoveUnrecordedStagedFiles(recorded);
    if (!failed.isEmpty())
        ShowMessageBox(GetLanguageText("other", "00729").replace(QLatin1Char('%'), failed));
    return failed.isEmpty() && forgotten;
}
