#include "touchscreen/files/zanStagedFolders.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>
#include <cstdio>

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

// Beside each other, on the same file system: the rename is one step.
bool RenameFolder(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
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
    return ExecSQL(QStringLiteral("insert into tblTouchScreenFileMoves(Staged,Target) values(?,?)"), {staged, folder});
}

bool FinishFolderMove(const QString& staged, const QString& place)
{
    const QString aside = AsideFolderOf(staged);
    if (QFileInfo(staged).isDir()) {
        // A folder already aside is the one this move replaces (a finish stopped between its two steps).
        const bool moveAside = !QFileInfo::exists(aside) && QFileInfo::exists(place);
        if (moveAside && !RenameFolder(place, aside))
            return false;
        if (!RenameFolder(staged, place)) {
            if (moveAside)
                RenameFolder(aside, place);
            return false;
        }
    }
    // The move is done: the folder it replaced goes, wherever an earlier finish stopped removing it.
    return !QFileInfo::exists(aside) || QDir(aside).removeRecursively();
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
        QDir(path).removeRecursively();
}
