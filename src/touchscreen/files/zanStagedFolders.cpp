#include "touchscreen/files/zanStagedFolders.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanPathState.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/program/zanWholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The names an earlier version gave a staged copy and the folder moved aside for it, which share the move's id: a
// journal it left is still finished.
const QString LegacyStagedPrefix = QStringLiteral(".staged-");
const QString LegacyAsidePrefix = QStringLiteral(".aside-");
const QRegularExpression LegacyMoveFolderName(QStringLiteral("^\\.(staged|aside)-([0-9a-f]{32})$"));
// A staged copy is a folder being built (".CFG.writing-<id>", zanWholeFile.h); the folder it replaces waits beside it
// as ".CFG.aside-<id>".
const QRegularExpression AsideFolderName(QStringLiteral("^\\.(.+)\\.aside-([0-9a-z]+)$"));

// The id that ends a staged copy's name.
QString MoveId(const QString& name)
{
    return name.mid(name.lastIndexOf(QLatin1Char('-')) + 1);
}

// Where the folder that a staged copy replaces waits while the copy takes its place: beside both.
QString AsideFolderOf(const QString& staged)
{
    const QFileInfo copy(staged);
    const QString name = copy.fileName();
    const QString aside = name.startsWith(LegacyStagedPrefix)
                              ? LegacyAsidePrefix + MoveId(name)
                              : QStringLiteral(".%1.aside-%2").arg(PlaceNameOfBuildingFile(name), MoveId(name));
    return copy.path() + QLatin1Char('/') + aside;
}

// Whether a move of the staged copy that `aside` was moved aside for is recorded (paths relative to the user's data).
bool IsAsideRecorded(const QString& aside, const QSet<QString>& recorded)
{
    const QRegularExpressionMatch name = AsideFolderName.match(QFileInfo(aside).fileName());
    for (const QString& staged : recorded) {
        const QFileInfo copy(staged);
        if (copy.path() == QFileInfo(aside).path() && PlaceNameOfBuildingFile(copy.fileName()) == name.captured(1)
            && MoveId(copy.fileName()) == name.captured(2))
            return true;
    }
    return false;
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
    const QString staged = BuildingNameBeside(folder);
    return staged.startsWith(QStringLiteral("./")) && !folder.startsWith(QStringLiteral("./")) ? staged.mid(2) : staged;
}

bool IsStagedCopyName(const QString& name, const QString& placeName)
{
    if (LegacyMoveFolderName.match(name).captured(1) == QLatin1String("staged"))
        return true;
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (name.endsWith(QLatin1String(companion)))
            return false;   // what SQLite keeps beside a staged database
    const QString place = PlaceNameOfBuildingFile(name);
    return !place.isEmpty() && (placeName.isEmpty() || place == placeName);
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
    if (!entry.isDir())
        return false;
    const QString name = entry.fileName();
    // A staged copy goes where no run holds it and no journal records it, as every building file does.
    if (IsBuildingFileName(name)) {
        RemoveIfAbandonedBuildingFile(entry.filePath());
        return true;
    }
    // A folder moved aside, or an earlier version's copy, goes unless its move is recorded.
    const QDir root(UserFilePath(folder));
    const QString relative = folder + QLatin1Char('/') + root.relativeFilePath(entry.filePath());
    if (const QRegularExpressionMatch legacy = LegacyMoveFolderName.match(name); legacy.hasMatch()) {
        const QString staged = QFileInfo(relative).path() + QLatin1Char('/') + LegacyStagedPrefix + legacy.captured(2);
        if (!recorded.contains(staged))
            RemoveTree(entry.filePath());
        return true;
    }
    if (!AsideFolderName.match(name).hasMatch())
        return false;
    if (!IsAsideRecorded(relative, recorded))
        RemoveTree(entry.filePath());
    return true;
}
