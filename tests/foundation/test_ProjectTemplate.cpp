// A new project in one step: the template the build makes from the schema steps holds what replaying the steps
// makes (schema objects, columns with their types and defaults, indexes, definition rows, step), and a first
// start takes it only when it is a whole database at the program's step.

#include "tests/support/DatabaseFileSupport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanProjectTemplate.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanSchemaSteps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>

namespace test_ProjectTemplate {

namespace {

// What the schema decides in a project: every schema object with its text, every table's columns and indexes as
// SQLite reports them, every table's rows with each field as SQLite quotes it (type and bytes), and the step.
struct TSchemaDump {
    // Stays -1 when the file cannot be opened, so a failed dump shows no recorded step.
    int Step = -1;
    QStringList Objects;
    QMap<QString, QStringList> Rows;
    // The defaulted comparison takes in every member, so a field added to the struct is compared
    // without further work.
    bool operator==(const TSchemaDump&) const = default;
};

// Gives the first field of each result row as text. A query that fails adds a test failure and
// yields an empty list, so DumpProject goes on and the output shows which statement was wrong.
QStringList Column(QSqlDatabase db, const QString& sql)
{
    QStringList values;
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// Reads the file on a named connection of its own, apart from the program's public one. Each fact
// becomes one line of text, so that two projects compare as plain string lists and a failing test
// prints the line that differs.
TSchemaDump DumpProject(const QString& path)
{
    TSchemaDump dump;
    const QString name = QStringLiteral("ProjectTemplateDump");
    {
        // The inner scope ends the life of db before removeDatabase is called below; Qt warns and
        // breaks the connection when one is removed while a QSqlDatabase still refers to it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            dump.Step = ProjectStep(db);
            // Indexes that SQLite makes itself for a constraint have a null sql. Without ifnull
            // the null would swallow the whole concatenated line, and the index's name with it.
            dump.Objects = Column(db, "select type || ' ' || name || ' on ' || tbl_name || ': ' || ifnull(sql, '') "
                                      "from sqlite_master order by type, name");
            for (const QString& table : Column(db, "select name from sqlite_master where type='table' order by name")) {
                // The column notnull is quoted because the bare word is an SQLite operator. A
                // missing default is written as none, since a null would turn the whole line into
                // null.
                dump.Objects << Column(db, "select '" + table + " column ' || cid || ' ' || name || ' ' || type || "
                                           "' notnull ' || \"notnull\" || ' default ' || ifnull(dflt_value, 'none') "
                                           "|| ' pk ' || pk from pragma_table_info('" + table + "')");
                dump.Objects << Column(db, "select '" + table + " index ' || name || ' unique ' || \"unique\" || ' ' "
                                           "|| origin from pragma_index_list('" + table + "') order by name");
                // Builds the select list from the table itself: columns ID and Name give
                // quote("ID") and quote("Name"), joined below to quote("ID")||'|'||quote("Name").
                // Each row comes back as one string, and quote() writes a null as the word NULL,
                // so that it does not swallow the row.
                const QStringList columns =
                    Column(db, "select 'quote(\"' || name || '\")' from pragma_table_info('" + table + "')");
                // Rowid order makes the order of insertion part of the comparison. A table
                // declared WITHOUT ROWID would fail this query.
                dump.Rows[table] =
                    Column(db, "select " + columns.join("||'|'||") + " from \"" + table + "\" order by rowid");
            }
        } else {
            ADD_FAILURE() << "cannot open " << path.toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return dump;
}

// Steps are numbered from 1 without a gap, so their count is also the step an up-to-date project
// records.
int StepCount(const QString& schemaDir)
{
    QList<TSchemaStep> steps;
    EXPECT_TRUE(ReadSchemaSteps(schemaDir, steps));
    return int(steps.size());
}

// Keeps the layout below the folder: from/step-001/10-a.sql becomes to/step-001/10-a.sql. Folders
// without files are not made, and a target that exists already fails, since QFile::copy does not
// overwrite.
void CopyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

class ProjectTemplate : public TLanguageTest {
protected:
    void TearDown() override
    {
        // A test that stops at a failed assertion leaves the public connection open. It is closed
        // here, before dir_ is destroyed and removes the files.
        CloseDatabase();
        TLanguageTest::TearDown();
    }
    // Each project gets a folder of its own below dir_, named by the caller.
    QString PathIn(const QString& folder) const { return dir_.filePath(folder + "/Database/Environment.db"); }

    QTemporaryDir dir_;
};

// Makes the same project in three ways: copied from the template, opened with an explicit schema
// folder, and opened without one as on a first start. The dump of the second is the measure for
// the other two.
TEST_F(ProjectTemplate, TheShippedTemplateIsWhatReplayingTheStepsMakes)
{
    const QString schemaDir = ShippedFilePath(QStringLiteral("Database/schema"));
    const int step = StepCount(schemaDir);

    QDir().mkpath(dir_.filePath("template/Database"));
    ASSERT_TRUE(MakeProjectFromTemplate(ShippedProjectTemplatePath(), step, PathIn("template")))
        << "the build made no template at step " << step << " (" << ShippedProjectTemplatePath().toStdString() << ")";
    QString error;
    ASSERT_TRUE(OpenPublicConnection(PathIn("steps"), &error, schemaDir)) << error.toStdString();
    // There is one public connection, so it is closed before the next project is opened and before
    // DumpProject reads the file.
    CloseDatabase();
    // A first start, as the program makes its project.
    ASSERT_TRUE(OpenPublicConnection(PathIn("first start"), &error)) << error.toStdString();
    CloseDatabase();

    const TSchemaDump steps = DumpProject(PathIn("steps"));
    EXPECT_EQ(steps.Step, step);
    // The lower bounds keep the comparison from passing on projects that are equal because they
    // are nearly empty.
    EXPECT_GT(steps.Objects.filter(QStringLiteral("table ")).size(), 200);
    EXPECT_FALSE(steps.Objects.filter(QStringLiteral("index ")).isEmpty());
    EXPECT_GT(steps.Rows.value("defDeviceType").size(), 100) << "the definition rows";
    const TSchemaDump fromTemplate = DumpProject(PathIn("template"));
    EXPECT_EQ(fromTemplate.Step, steps.Step);
    EXPECT_EQ(fromTemplate.Objects, steps.Objects);
    // Comparing table by table names the one that differs. The whole comparison after the loop
    // also catches a table that only the template has.
    for (auto table = steps.Rows.begin(); table != steps.Rows.end(); ++table)
        EXPECT_EQ(fromTemplate.Rows.value(table.key()), table.value()) << table.key().toStdString();
    EXPECT_EQ(fromTemplate, steps);
    EXPECT_EQ(DumpProject(PathIn("first start")), steps);
    // Bytes 18 and 19 of an SQLite file header are its write and read versions: 1 stands for a
    // rollback journal, 2 for WAL.
    EXPECT_EQ(FileBytes(ShippedProjectTemplatePath()).mid(18, 2), QByteArray("\x02\x02", 2))
        << "the template is in WAL mode, which a first start would otherwise write";
}

// The template in a program folder of the test's own: the shipped steps, and as its template either the shipped
// one with a table of its own added (so that a project made from it shows), or one that must not be taken.
TEST_F(ProjectTemplate, AFirstStartTakesTheTemplateOnlyWhenItIsWholeAndAtTheProgramsStep)
{
    const QString shippedSchema = ShippedFilePath(QStringLiteral("Database/schema"));
    const int step = StepCount(shippedSchema);
    // Copied before the test's own program folder is set up, while the template path still names
    // the shipped file.
    const QString marked = dir_.filePath("marked.db");
    ASSERT_TRUE(QFile::copy(ShippedProjectTemplatePath(), marked));
    // QFile::copy takes the permissions along, so a read-only template must be made writable
    // before the table can be added.
    QFile::setPermissions(marked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    RunOnDatabaseFile(marked, {"create table tblFromTemplate (ID integer)"});
    // Kept in memory so that each case starts from the same content, whatever an earlier case did
    // to the file on disk.
    const QByteArray markedBytes = FileBytes(marked);
    ASSERT_FALSE(markedBytes.isEmpty());

    // The mode SQLite gives a database it creates, within the umask of this run.
    RunOnDatabaseFile(dir_.filePath("reference.db"), {"create table t (a)"});
    const QFileDevice::Permissions sqliteMode = QFileInfo(dir_.filePath("reference.db")).permissions();

    const TTempProgramDir program;
    CopyFolder(shippedSchema, program.Path() + "/Database/schema");
    // Asked for only now that program exists, so the path lies in the test's folder and
    // writeTemplate does not touch the shipped template.
    const QString templatePath = ShippedProjectTemplatePath();
    const auto writeTemplate = [&](const QByteArray& bytes) {
        QFile file(templatePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    struct TCase {
        const char* Name;
        std::function<void()> Make;
        // Whether the project must hold tblFromTemplate, the table that only the marked template
        // has.
        bool Taken;
        bool EmptyProjectFile = false;   // a 0-byte project file is there
    };
    const QList<TCase> cases{
        {"whole, at the program's step, read-only as installed",
         [&] {
             writeTemplate(markedBytes);
             QFile::setPermissions(templatePath, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                     | QFileDevice::ReadOther);
         },
         true},
        {"whole, over a 0-byte project file", [&] { writeTemplate(markedBytes); }, true, true},
        {"at an earlier step",
         [&] {
             writeTemplate(markedBytes);
             // Still a whole database with the marker table, but recorded one step behind, so the
             // step alone must rule it out.
             RunOnDatabaseFile(templatePath, {QStringLiteral("PRAGMA user_version = %1").arg(step - 1)});
         },
         false},
        {"cut short", [&] { writeTemplate(markedBytes.left(markedBytes.size() / 2)); }, false},
        {"not a database", [&] { writeTemplate(QByteArray(8192, 'x')); }, false},
        {"missing", [] {}, false},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The first case leaves the file read-only, which can stop it from being removed or
        // written. The removal also sets up the case named missing, whose Make does nothing.
        QFile::setPermissions(templatePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(templatePath);
        c.Make();
        const QString project = program.Path() + QStringLiteral("/case%1/Database/Environment.db").arg(++n);
        QDir().mkpath(QFileInfo(project).path());
        if (c.EmptyProjectFile) {
            QFile empty(project);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        QString error;
        // Opening must succeed in every case, since a template that is not taken leaves the schema
        // steps to build the project. Both ways end at the same step, and the marker table tells
        // which one was used.
        ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
        EXPECT_EQ(ProjectStep(PublicConnection), step);
        EXPECT_EQ(HasRows("select name from sqlite_master where name='tblFromTemplate'"), c.Taken);
        EXPECT_TRUE(ExecSQL("insert into defSubNetID (SubNetID) values (7)")) << "the project is writable";
        CloseDatabase();
        // A project copied from a read-only template must not inherit that mode. The 0-byte file
        // is left out because the test created it and so chose its mode.
        if (!c.EmptyProjectFile) {
            EXPECT_EQ(QFileInfo(project).permissions(), sqliteMode);
        }
    }
}

// The script's first statement works and the second fails, so the step breaks off when the
// database already has a table.
TEST_F(ProjectTemplate, AFailingStepMakesNoTemplate)
{
    const QString schema = dir_.filePath("schema");
    QDir().mkpath(schema + "/step-001");
    QFile step(schema + "/step-001/10-broken.sql");
    ASSERT_TRUE(step.open(QIODevice::WriteOnly));
    step.write("create table tblGood (ID integer);\ninsert into tblNoSuchTable (ID) values (1);\n");
    step.close();
    const QString made = dir_.filePath("NewProject.db");
    QString error;
    EXPECT_FALSE(WriteProjectTemplate(schema, made, &error));
    EXPECT_TRUE(error.contains("step-001/10-broken.sql")) << error.toStdString();
    // Only files directly in dir_ are listed, so the schema folder does not count; neither the
    // template nor a temporary file beside it may remain.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
}

} // namespace

} // namespace test_ProjectTemplate
