#include "touchscreen/files/zanStagedFolders.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString StagedFolderPrefix = QStringLiteral(".staged-");
const QString AsideFolderPrefix = QStringLiteral(".aside-");

// A staged copy's name or that of the folder moved aside for it: the two share the move's id.
const QRegularExpression MoveFolderName(QStringLiteral("^\\.(staged|aside)-([0-9a-f]{32})$"));

// Where the folder that a staged copy replaces waits while the copy takes its place: beside both.
QString AsideFolderOf(const QString& staged)
{
    const QFileInfo copy(staged);
    return copy.path() + QLatin1Char('/') + AsideFolderPrefix + copy.fileName().mid(StagedFolderPrefix.size());
}

// Beside each other, on the same file system: the rename is one step. The reason in *why when it fails.
bool RenameFolder(const QString& from, const QString& to, QString* why)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

QString StagedFolderFor(const QString& folder)
{
    const QString parent = QFileInfo(folder).path();
    const QString name = StagedFolderPrefix + QUuid::createUuid().toString(QUuid::Id128);
    return parent == QLatin1String(".") ? name : parent + QLatin1Char('/') + name;
}

bool RecordFolderMove(const QString& staged, const QString& folder)
{
    return ExecSQL(QStringLiteral("delete from tblTouchScreenFileMoves where Staged is null and Target=?"), {staged})
           && ExecSQL(QStringLiteral("insert into tblTouchScreenFileMoves(Staged,Target) values(?,?)"),
                      {staged, folder});
}

bool RecordFolderStaging(const QString& staged)
{
    return ExecSQL(QStringLiteral("insert into tblTouchScreenFileMoves(Staged,Target) values(null,?)"), {staged});
}

bool FinishFolderMove(const QString& staged, const QString& place, QString* why)
{
    const QString aside = AsideFolderOf(staged);
    if (QFileInfo(staged).isDir() && !QFileInfo(staged).isSymLink()) {
        // A folder already aside is the one this move replaces (a finish stopped between its two steps). What
        // stands in the place is moved aside as it is: a link as a link.
        const bool moveAside = !IsAnythingAt(aside) && IsAnythingAt(place);
        if (moveAside && !RenameFolder(place, aside, why))
            return false;
        if (!RenameFolder(staged, place, why)) {
            if (moveAside)
                RenameFolder(aside, place, nullptr);
            return false;
        }
    }
    // The move is done: what it replaced goes, wherever an earlier finish stopped removing it; a link is removed
    // as a link, never the folder it names.
    return RemoveTree(aside, why);
}

void RemoveUnrecordedStagedFolders(const QString& folder, const QSet<QString>& recorded)
{
    const QDir root(UserFilePath(folder));
    QStringList unrecorded;
    QDirIterator it(root.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QRegularExpressionMatch name = MoveFolderName.match(it.fileName());
        if (!name.hasMatch())
            continue;
        const QString staged = QFileInfo(path).path() + QLatin1Char('/') + StagedFolderPrefix + name.captured(2);
        if (!recorded.contains(folder + QLatin1Char('/') + root.relativeFilePath(staged)))
            unrecorded << path;
    }
    for (const QString& path : unrecorded)
        RemoveTree(path);
}
