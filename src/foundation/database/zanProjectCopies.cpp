#include "foundation/database/zanProjectCopies.h"

#include "foundation/database/zanSqliteFiles.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace {

// True when both files hold the same bytes; read in pieces, a project may be large.
bool SameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 piece = 1 << 20;
    while (!first.atEnd()) {
        if (first.read(piece) != second.read(piece))
            return false;
    }
    return true;
}

struct TKeptCopy {
    QString Path;
    int Step = 0;
    int Number = 1; // 1 for "<file>.step<N>.bak", k for "<file>.step<N>.<k>.bak"
};

// The kept copies; none, with the reason in *error, when the project's folder cannot be read.
QList<TKeptCopy> ListKeptCopies(const QString& databaseFile, QString* error = nullptr)
{
    const QFileInfo project(databaseFile);
    const QRegularExpression name(QStringLiteral("^%1\\.step(\\d+)(?:\\.(\\d+))?\\.bak$")
                                      .arg(QRegularExpression::escape(project.fileName())));
    QList<TKeptCopy> copies;
    for (const QFileInfo& file : ListFolder(project.path(), TIfNoFolder::HoldsNothing, error).value_or(QFileInfoList())) {
        const QRegularExpressionMatch match = name.match(file.fileName());
        if (file.isFile() && match.hasMatch())
            copies.append({file.filePath(), match.captured(1).toInt(),
                           match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()});
    }
    std::sort(copies.begin(), copies.end(), [](const TKeptCopy& x, const TKeptCopy& y) {
        return std::pair(x.Step, x.Number) < std::pair(y.Step, y.Number);
    });
    return copies;
}

} // namespace

QString BackupPathForStep(const QString& databaseFile, int step)
{
    const QString base = databaseFile + QStringLiteral(".step%1").arg(step);
    QString path = base + QStringLiteral(".bak");
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = base + QStringLiteral(".%1.bak").arg(copy);
    return path;
}

bool KeepStepCopy(QSqlDatabase db, const QString& databaseFile, int step, QString* copyPath, QString* error)
{
    // Made in a building file of the copy's name, so an interrupted copy is never taken for a kept one.
    const QString path = BackupPathForStep(databaseFile, step);
    TWholeFileWriter copy(path, {.ReplaceExisting = false});
    const bool copied = FillBuildingDatabase(
        copy,
        [&](const QString& fresh) {
            QSqlQuery query(db);
            if (query.prepare(QStringLiteral("vacuum into ?"))) {
                query.addBindValue(fresh);
                if (query.exec())
                    return true;
            }
            return FailWithReason(error, QStringLiteral("Cannot copy the project to %1: %2")
                                             .arg(path, query.lastError().text()));
        },
        error);
    if (!copied)
        return false;
    const QString fresh = copy.BuildingPath();
    // A folder that cannot be read hides the copies kept before: a new one is kept, and none is lost.
    for (const TKeptCopy& kept : ListKeptCopies(databaseFile)) {
        if (kept.Step == step && SameContent(kept.Path, fresh)) {
            *copyPath = kept.Path;
            return true;
        }
    }
    if (!copy.Commit())
        return FailWithReason(error, QStringLiteral("Cannot keep the copy of the project in %1: %2")
                                         .arg(path, copy.Error()));
    *copyPath = path;
    return true;
}

QStringList KeptCopies(const QString& databaseFile, QString* error)
{
    QStringList paths;
    for (const TKeptCopy& copy : ListKeptCopies(databaseFile, error))
        paths << copy.Path;
    return paths;
}
