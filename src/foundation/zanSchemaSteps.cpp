/*
 * Brings a project's SQLite database up to the newest schema step found in a folder of numbered
 * step folders. UpgradeProjectDatabase loads and checks the steps, compares their count with the
 * step stored in user_version, copies a non-empty file database and then runs the missing steps in
 * one transaction. That order matters: the copy is made before the first change, and a failing
 * statement rolls back the tables and the step number together. Failures travel up as return
 * values, with the reason in an error string that may be null.
 */
#include "foundation/zanSchemaSteps.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Looks at the file name alone. A file that matches runs again on later upgrades, so its
// statements must stand being repeated on a filled database.
bool IsDefinitionFile(const QString& path)
{
    return QFileInfo(path).fileName().contains(QStringLiteral("-definitions-"));
}

// Runs every statement of one file; the reason names the step folder, the file and the statement.
bool RunSqlFile(QSqlQuery& query, const QString& path, QString* error)
{
    const QFileInfo info(path);
    const QString name = info.dir().dirName() + "/" + info.fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("Cannot read %1").arg(path));
    // The first failing statement ends the file. A script must not hold its own BEGIN or COMMIT,
    // because ApplySteps already has a transaction open around it.
    for (const QString& statement : SplitSqlScript(QString::fromUtf8(file.readAll()))) {
        if (!query.exec(statement)) {
            const QString reason = name + ": " + query.lastError().text() + "\n" + statement;
            query.finish();
            return Fail(error, reason);
        }
    }
    query.finish();
    return true;
}

bool HasTables(QSqlDatabase db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("select count(*) from sqlite_master where type='table'")) && query.next() &&
           query.value(0).toInt() > 0;
}

// A consistent copy of the whole database, whatever its journal still holds, in a file that does not exist yet.
bool KeepCopy(QSqlDatabase db, const QString& backupPath, QString* error)
{
    QSqlQuery query(db);
    // VACUUM cannot run inside a transaction, so the copy has to be made before ApplySteps opens
    // one. Binding the path spares quoting it.
    if (query.prepare(QStringLiteral("vacuum into ?"))) {
        query.addBindValue(backupPath);
        if (query.exec())
            return true;
    }
    const QString reason = query.lastError().text();
    query.finish();
    QFile::remove(backupPath);
    return Fail(error, QStringLiteral("Cannot copy the project to %1: %2").arg(backupPath, reason));
}

// The steps after `projectStep`, with the definition files of the steps the project already has applied again
// first: everything still runs in step order, so a later step's rows and flags have the last word.
bool ApplySteps(QSqlDatabase db, const QList<TSchemaStep>& steps, int projectStep, QString* error)
{
    if (!db.transaction())
        return Fail(error, db.lastError().text());
    QSqlQuery query(db);
    bool ok = true;
    for (const TSchemaStep& step : steps) {
        for (const QString& file : step.Files) {
            const bool run = step.Number > projectStep || IsDefinitionFile(file);
            if (ok && run)
                ok = RunSqlFile(query, file, error);
        }
    }
    if (ok && !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(steps.size())))
        ok = Fail(error, query.lastError().text());
    query.finish();
    if (ok && db.commit())
        return true;
    if (ok)
        Fail(error, db.lastError().text());
    db.rollback();
    return false;
}

// A language file's text with '%' replaced, or the plain reason when no language file is open.
QString TextOr(QString text, const QString& value, const QString& fallback)
{
    return text.isEmpty() ? fallback : text.replace('%', value);
}

} // namespace

// The folder number is compared as a number: step-001 gives 1, and folders with other names are
// skipped. Files within a step run in name order, so a file that needs another's tables must sort
// after it.
bool ReadSchemaSteps(const QString& schemaDir, QList<TSchemaStep>& steps, QString* error)
{
    steps.clear();
    static const QRegularExpression stepName(QStringLiteral("^step-(\\d+)$"));
    for (const QFileInfo& folder : QDir(schemaDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = stepName.match(folder.fileName());
        if (!match.hasMatch())
            continue;
        TSchemaStep step;
        step.Number = match.captured(1).toInt();
        for (const QFileInfo& file : QDir(folder.filePath()).entryInfoList({QStringLiteral("*.sql")}, QDir::Files,
                                                                           QDir::Name))
            step.Files << file.filePath();
        if (step.Files.isEmpty())
            return Fail(error, QStringLiteral("Schema step %1 has no *.sql files").arg(folder.filePath()));
        steps << step;
    }
    if (steps.isEmpty())
        return Fail(error, QStringLiteral("No schema steps (step-001, ...) in %1").arg(schemaDir));
    std::sort(steps.begin(), steps.end(),
              [](const TSchemaStep& a, const TSchemaStep& b) { return a.Number < b.Number; });
    // Demands 1, 2, 3 without gaps, which lets the callers take steps.size() as the newest step.
    // Folders 1, 2 and 4 fail at i = 2, where 4 is not 3, and step 3 is reported.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].Number != i + 1)
            return Fail(error, QStringLiteral("Schema steps in %1 must be numbered 1, 2, 3 ...: step %2 is "
                                              "missing or given twice")
                                   .arg(schemaDir)
                                   .arg(i + 1));
    }
    return true;
}

// SQLite reports 0 when user_version was never set, so a failed read needs its own value, -1.
int ProjectStep(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// For home.db at step 3 the names tried are home.db.step3.bak, home.db.step3.2.bak,
// home.db.step3.3.bak and so on; the first free one is returned, so earlier copies are kept.
QString BackupPathForStep(const QString& databaseFile, int step)
{
    const QString base = databaseFile + QStringLiteral(".step%1").arg(step);
    QString path = base + QStringLiteral(".bak");
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = base + QStringLiteral(".%1.bak").arg(copy);
    return path;
}

TProjectUpgrade UpgradeProjectDatabase(QSqlDatabase db, const QString& databaseFile, const QString& schemaDir,
                                       QString* error)
{
    QList<TSchemaStep> steps;
    if (!ReadSchemaSteps(schemaDir, steps, error))
        return TProjectUpgrade::Failed;
    const int programStep = int(steps.size());
    int projectStep = ProjectStep(db);
    if (projectStep < 0) {
        Fail(error, QStringLiteral("Cannot read the step of %1: %2").arg(databaseFile, db.lastError().text()));
        return TProjectUpgrade::Failed;
    }
    if (projectStep > programStep) {
        Fail(error, TextOr(GetLanguageText("public", "99960"), databaseFile,
                                   QStringLiteral("The project database %1 is at step %2, newer than this "
                                                  "program's step %3; it was left unchanged.")
                                       .arg(databaseFile)
                                       .arg(projectStep)
                                       .arg(programStep)));
        return TProjectUpgrade::Newer;
    }
    // Read before the steps create tables, because it also chooses between Created and Upgraded at
    // the end.
    const bool isEmpty = !HasTables(db);
    // A project kept from before steps were recorded has the tables of step 1.
    if (projectStep == 0 && !isEmpty)
        projectStep = 1;
    if (projectStep == programStep)
        return TProjectUpgrade::UpToDate;

    // An empty database has nothing to lose, and an in-memory one has no file to put a copy
    // beside.
    const bool keepCopy = !isEmpty && databaseFile != QStringLiteral(":memory:");
    const QString backupPath = keepCopy ? BackupPathForStep(databaseFile, projectStep) : QString();
    if (keepCopy && !KeepCopy(db, backupPath, error))
        return TProjectUpgrade::Failed;
    QString reason;
    if (!ApplySteps(db, steps, isEmpty ? 0 : projectStep, &reason)) {
        Fail(error, keepCopy ? TextOr(GetLanguageText("public", "99961"), backupPath,
                                              QStringLiteral("The project database could not be brought up to "
                                                             "date; it was left as it was. A copy is kept in %1.")
                                                  .arg(backupPath)) +
                                   "\n" + reason
                             : reason);
        return TProjectUpgrade::Failed;
    }
    return isEmpty ? TProjectUpgrade::Created : TProjectUpgrade::Upgraded;
}
