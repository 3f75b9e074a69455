#include "foundation/database/zanSchemaSteps.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDiskFailure.h"
#include "foundation/database/zanSqliteFiles.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanProjectCopies.h"
#include "foundation/program/zanFolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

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
        return FailWithReason(error, QStringLiteral("Cannot read %1").arg(path));
    for (const QString& statement : SplitSqlScript(QString::fromUtf8(file.readAll()))) {
        if (!query.exec(statement)) {
            const QString reason = name + ": " + query.lastError().text() + "\n" + statement;
            query.finish();
            return FailWithReason(error, reason);
        }
    }
    query.finish();
    return true;
}

// What an open project file holds, read before anything is decided or written: its recorded step and the names
// of its tables (in lower case: SQLite's names ignore case).
struct TProjectState {
    int Step = 0;
    QSet<QString> Tables;
};

// False with SQLite's error when the file is not a database SQLite can read or its table list cannot be read.
bool ReadProjectState(QSqlDatabase db, TProjectState& state, QSqlError& failure)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        failure = query.lastError();
        return false;
    }
    state.Step = query.value(0).toInt();
    if (!query.exec(QStringLiteral("select name from sqlite_master where type='table'"))) {
        failure = query.lastError();
        return false;
    }
    while (query.next())
        state.Tables.insert(query.value(0).toString().toLower());
    // A damaged page of the table list ends the rows early with an error.
    if (query.lastError().isValid()) {
        failure = query.lastError();
        return false;
    }
    query.finish();
    return true;
}

// The tables a step's files create (in lower case).
QSet<QString> TablesCreatedBy(const TSchemaStep& step)
{
    static const QRegularExpression createTable(
        QStringLiteral("^create\\s+table\\s+(?:if\\s+not\\s+exists\\s+)?[\"`\\[]?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tables;
    for (const QString& path : step.Files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString& statement : SplitSqlScript(QString::fromUtf8(file.readAll()))) {
            const QRegularExpressionMatch match = createTable.match(statement);
            if (match.hasMatch())
                tables.insert(match.captured(1).toLower());
        }
    }
    return tables;
}

// The step of a project that recorded none. It was made before steps were recorded, by a release whose schema
// was step 1 or, for the release just before steps were recorded, step 1 and the DMX lamp library's tables
// that became step 2: run again, step 2 would fail on its tables. So the project is at the last step of which
// it holds every table the step adds; 0 when it lacks a table of step 1 (it is no project).
int StepOfUnrecordedProject(const QList<TSchemaStep>& steps, const QSet<QString>& tables)
{
    QSet<QString> earlier;
    int step = 0;
    for (const TSchemaStep& next : steps) {
        const QSet<QString> added = TablesCreatedBy(next) - earlier;
        // A step that adds no table (rows, columns) cannot be told from its tables: it runs.
        if (added.isEmpty() || !tables.contains(added))
            break;
        earlier += added;
        step = next.Number;
    }
    return step;
}

// The steps after `projectStep`, with the definition files of the steps the project already has applied again
// first: everything still runs in step order, so a later step's rows and flags have the last word.
bool ApplySteps(QSqlDatabase db, const QList<TSchemaStep>& steps, int projectStep, QString* error)
{
    if (!db.transaction())
        return FailWithReason(error, db.lastError().text());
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
        ok = FailWithReason(error, query.lastError().text());
    query.finish();
    if (ok && db.commit())
        return true;
    if (ok)
        FailWithReason(error, db.lastError().text());
    db.rollback();
    return false;
}

// A language file's text with each placeholder character replaced by its value in one pass (a value, a path
// say, may hold a placeholder character itself), or the fallback when no language file is open.
QString TextOr(const QString& text, const QList<std::pair<QChar, QString>>& values, const QString& fallback)
{
    if (text.isEmpty())
        return fallback;
    QString filled;
    for (const QChar c : text) {
        const auto value = std::find_if(values.begin(), values.end(), [c](const auto& v) { return v.first == c; });
        filled += value == values.end() ? QString(c) : value->second;
    }
    return filled;
}

// One message for a file that is not a readable project: what it is, SQLite's reason, and where the copies kept
// before its upgrades are, so that the user knows what to go back to.
QString DamagedMessage(const QString& databaseFile, const QString& reason)
{
    QString message = TextOr(GetLanguageText("public", "99962"), {{'%', databaseFile}, {'&', reason}},
                             QStringLiteral("The project file \"%1\" is damaged or not a project: %2. It was left "
                                            "as it was.")
                                 .arg(databaseFile, reason));
    QString unlisted;
    const QStringList copies = KeptCopies(databaseFile, &unlisted);
    if (!unlisted.isEmpty())
        return message + "\n" + unlisted;
    if (copies.isEmpty())
        return message + "\n" +
               TextOr(GetLanguageText("public", "99964"), {}, QStringLiteral("No copy of it is kept."));
    return message + "\n" +
           TextOr(GetLanguageText("public", "99963"), {}, QStringLiteral("Copies of it kept before its upgrades:")) +
           "\n" + copies.join('\n');
}

// other/06101: the project cannot be opened because `path` (the file, its folder, its log or shared memory) cannot be
// written, for the reason `why`.
QString UnwritableProjectText(const QString& databaseFile, const QString& path, const QString& why)
{
    return TextOr(GetLanguageText("other", "06101"), {{'%', databaseFile}, {'&', path}, {'*', why}},
                  QStringLiteral("The project \"%1\" cannot be opened: %2 cannot be written (%3). It was left as it "
                                 "was.")
                      .arg(databaseFile, path, why));
}

// other/06101 when the project that could not be read cannot be written either, its folder (where SQLite keeps its
// log and shared memory) or the file itself, or when SQLite could not write what it keeps beside it as it read (a full
// disk leaves no room for its log or shared memory): that, not damage, is why it was not read. Empty otherwise.
QString UnwritableProjectText(const QString& databaseFile, const QSqlError& failure, quint64 writeMark)
{
    const QString folder = QFileInfo(databaseFile).absolutePath();
    for (const auto& [path, access] : {std::pair{folder, W_OK | X_OK}, std::pair{databaseFile, W_OK}})
        if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), access, AT_EACCESS) != 0 && errno != ENOENT)
            return UnwritableProjectText(databaseFile, path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!IsDiskFailure(failure))
        return {};
    const std::optional<TSqliteWriteFailureOn> write = SqliteWriteFailureOn(databaseFile, writeMark);
    return UnwritableProjectText(databaseFile, write ? write->Path : databaseFile,
                                 write ? write->Reason : SqliteReason(failure));
}

QString NotAProjectReason()
{
    return TextOr(GetLanguageText("public", "99965"), {}, QStringLiteral("it lacks the tables of a project"));
}

} // namespace

bool ReadSchemaSteps(const QString& schemaDir, QList<TSchemaStep>& steps, QString* error)
{
    steps.clear();
    static const QRegularExpression stepName(QStringLiteral("^step-(\\d+)$"));
    // A folder that cannot be read fails by its name: a project made without its steps would be taken for whole.
    const std::optional<QFileInfoList> folders = ListFolder(schemaDir, TIfNoFolder::HoldsNothing, error);
    if (!folders)
        return false;
    for (const QFileInfo& folder : *folders) {
        const QRegularExpressionMatch match = stepName.match(folder.fileName());
        if (!folder.isDir() || !match.hasMatch())
            continue;
        TSchemaStep step;
        step.Number = match.captured(1).toInt();
        const std::optional<QFileInfoList> files = ListFolder(folder.filePath(), TIfNoFolder::Fails, error);
        if (!files)
            return false;
        // Chosen by their suffix here rather than by a name filter, which costs a pattern compiled per folder at
        // every start.
        for (const QFileInfo& file : *files)
            if (file.isFile() && file.fileName().endsWith(QLatin1String(".sql"), Qt::CaseInsensitive))
                step.Files << file.filePath();
        if (step.Files.isEmpty())
            return FailWithReason(error, QStringLiteral("Schema step %1 has no *.sql files").arg(folder.filePath()));
        steps << step;
    }
    if (steps.isEmpty())
        return FailWithReason(error, QStringLiteral("No schema steps (step-001, ...) in %1").arg(schemaDir));
    std::sort(steps.begin(), steps.end(),
              [](const TSchemaStep& a, const TSchemaStep& b) { return a.Number < b.Number; });
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].Number != i + 1)
            return FailWithReason(error, QStringLiteral("Schema steps in %1 must be numbered 1, 2, 3 ...: step %2 is "
                                              "missing or given twice")
                                   .arg(schemaDir)
                                   .arg(i + 1));
    }
    return true;
}

int ProjectStep(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

TProjectUpgrade UpgradeProjectDatabase(QSqlDatabase db, const QString& databaseFile, const QString& schemaDir,
                                       QString* error)
{
    QList<TSchemaStep> steps;
    if (!ReadSchemaSteps(schemaDir, steps, error))
        return TProjectUpgrade::Failed;
    return UpgradeProjectDatabase(db, databaseFile, steps, error);
}

TProjectUpgrade UpgradeProjectDatabase(QSqlDatabase db, const QString& databaseFile, const QList<TSchemaStep>& steps,
                                       QString* error)
{
    const int programStep = int(steps.size());
    TProjectState project;
    const quint64 writeMark = SqliteWriteFailureCount();
    if (QSqlError failure; !ReadProjectState(db, project, failure)) {
        if (const QString unwritable = UnwritableProjectText(databaseFile, failure, writeMark); !unwritable.isEmpty()) {
            FailWithReason(error, unwritable);
            return TProjectUpgrade::Failed;
        }
        FailWithReason(error, DamagedMessage(databaseFile, SqliteReason(failure)));
        return TProjectUpgrade::Damaged;
    }
    QString reason;
    if (project.Step > programStep) {
        FailWithReason(error, TextOr(GetLanguageText("public", "99960"), {{'%', databaseFile}},
                           QStringLiteral("The project database %1 is at step %2, newer than this program's step "
                                          "%3; it was left unchanged.")
                               .arg(databaseFile)
                               .arg(project.Step)
                               .arg(programStep)));
        return TProjectUpgrade::Newer;
    }
    const bool inMemory = databaseFile == QStringLiteral(":memory:");
    // Only a file that holds nothing becomes a new project: any other file without the tables of a project is
    // left as it is, whatever made it.
    const bool isEmpty = project.Step == 0 && project.Tables.isEmpty() &&
                         (inMemory || QFileInfo(databaseFile).size() == 0);
    int projectStep = project.Step;
    if (!isEmpty) {
        if (projectStep == 0 && !project.Tables.isEmpty())
            projectStep = StepOfUnrecordedProject(steps, project.Tables);
        if (projectStep == 0 || project.Tables.isEmpty()) {
            FailWithReason(error, DamagedMessage(databaseFile, NotAProjectReason()));
            return TProjectUpgrade::Damaged;
        }
    }
    if (projectStep == programStep)
        return TProjectUpgrade::UpToDate;

    const bool keepCopy = !isEmpty && !inMemory;
    QString copyPath;
    if (keepCopy && !KeepStepCopy(db, databaseFile, projectStep, &copyPath, error))
        return TProjectUpgrade::Failed;
    if (!ApplySteps(db, steps, isEmpty ? 0 : projectStep, &reason)) {
        FailWithReason(error, keepCopy ? TextOr(GetLanguageText("public", "99961"), {{'%', copyPath}},
                                      QStringLiteral("The project database could not be brought up to date; it "
                                                     "was left as it was. A copy is kept in %1.")
                                          .arg(copyPath)) +
                                   "\n" + reason
                             : reason);
        return TProjectUpgrade::Failed;
    }
    return isEmpty ? TProjectUpgrade::Created : TProjectUpgrade::Upgraded;
}
