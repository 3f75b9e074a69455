#include "touchscreen/files/zanStagedFolders.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanPathState.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"

#include <QDir>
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

// Beside each other, on the same file system: the rename is one step. What holds it in *hold when it fails: the
// place it was to take.
bool RenameFolder(const QString& from, const QString& to, TMoveHold* hold)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (hold)
        *hold = RenameHold(to, errno);
    return false;
}

} // namespace

TMoveHold RenameHold(const QString& place, int error)
{
    const QString why = QString::fromLocal8Bit(std::strerror(error));
    QString untold;
    switch (WhatStandsAt(place, &untold)) {
    case TPathState::Present:
        return {TMoveHold::TKind::PlaceTaken, place, why};
    case TPathState::Absent:
        return {TMoveHold::TKind::CannotWrite, QFileInfo(place).path(), why};
    case TPathState::Untold:
        break;
    }
    return {TMoveHold::TKind::Untold, place, untold};
}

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

bool FinishFolderMove(const QString& staged, const QString& place, TMoveHold* hold)
{
    const QString aside = AsideFolderOf(staged);
    // A path whose state cannot be told holds the move: a staged copy taken for gone would be a move taken for done,
    // a folder aside taken for missing would be replaced by what stands in the place.
    TPathState states[3] = {};
    const QString paths[3] = {staged, aside, place};
    for (int i = 0; i < 3; ++i)
        if (QString untold; (states[i] = WhatStandsAt(paths[i], &untold)) == TPathState::Untold) {
            if (hold)
                *hold = {TMoveHold::TKind::Untold, paths[i], untold};
            return false;
        }
    if (QFileInfo(staged).isDir() && !QFileInfo(staged).isSymLink()) {
        // A folder already aside is the one this move replaces (a finish stopped between its two steps). What
        // stands in the place is moved aside as it is: a link as a link.
        const bool moveAside = states[1] == TPathState::Absent && states[2] == TPathState::Present;
        if (moveAside && !RenameFolder(place, aside, hold)) {
            // What stands in the place could not be moved out of it.
            if (hold && hold->Kind == TMoveHold::TKind::PlaceTaken)
                hold->Path = place;
            return false;
        }
        if (!RenameFolder(staged, place, hold)) {
            if (moveAside)
                RenameFolder(aside, place, nullptr);
            return false;
        }
    }
    // The move is done: what it replaced goes, wherever an earlier finish stopped removing it; a link is removed
    // as a link, never the folder it names. Left there, it is what stands in the way.
    if (QString why; !RemoveTree(aside, &why)) {
        if (hold)
            *hold = {TMoveHold::TKind::CannotRemove, aside, why};
        return false;
    }
    return true;
}

bool RemoveUnrecordedStagedFolder(const QString& folder, const QFileInfo& entry, const QSet<QString>& recorded)
{
    const QRegularExpressionMatch name = MoveFolderName.match(entry.fileName());
    if (!name.hasMatch() || !entry.isDir())
        return false;
    const QDir root(UserFilePath(folder));
    const QString staged = entry.path() + QLatin1Char('/') + StagedFolderPrefix + name.captured(2);
    if (!recorded.contains(folder + QLatin1Char('/') + root.relativeFilePath(staged)))
        RemoveTree(entry.filePath());
    return true;
}
