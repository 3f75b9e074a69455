// Project databases that upgrade: numbered schema steps, the step a project records, the copy kept before an
// upgrade, definition rows added without touching the user's, and projects that are refused or roll back.

#include "tests/support/TestEnvironment.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanProgramDir.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanSchemaSteps.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using TStepFiles = QMap<QString, QString>; // file name -> SQL text

// Every table's rows (and its definition) and the recorded step of a database file, read on a connection of
// its own that writes nothing.
struct TDump {
    int Step = -1;
    QMap<QString, QStringList> Tables;
    bool operator==(const TDump&) const = default;
};

TDump DumpDatabase(const QString& path)
{
    TDump dump;
    const QString name = QStringLiteral("SchemaStepsDump");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            ADD_FAILURE() << "cannot open " << path.toStdString();
        } else {
            dump.Step = ProjectStep(db);
            QSqlQuery tables(db);
            tables.exec(QStringLiteral("select name, sql from sqlite_master where type='table' order by name"));
            while (tables.next()) {
                QStringList& rows = dump.Tables[tables.value(0).toString()];
                rows << tables.value(1).toString();
                QSqlQuery query(db);
                query.exec("select * from " + tables.value(0).toString() + " order by rowid");
                while (query.next()) {
                    QStringList fields;
                    for (int i = 0; i < query.record().count(); ++i)
                        fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
                    rows << fields.join('|');
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return dump;
}

void RunOn(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("SchemaStepsWrite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SchemaStepsTest : public TLanguageTest {
protected:
    void TearDown() override
    {
        CloseDatabase();
        TLanguageTest::TearDown();
    }

    QString ProjectPath() const { return dir_.filePath(QStringLiteral("project/Environment.db")); }

    // A schema folder: the shipped step 1 (the schema of the last release) and the given later steps.
    QString MakeSchema(const QString& name, const QList<TStepFiles>& laterSteps)
    {
        const QString root = dir_.filePath(name);
        const QString shipped = ShippedFilePath(QStringLiteral("Database/schema/step-001"));
        QDir().mkpath(root + "/step-001");
        for (const QString& file : QDir(shipped).entryList({QStringLiteral("*.sql")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped + "/" + file, root + "/step-001/" + file));
        for (qsizetype i = 0; i < laterSteps.size(); ++i) {
            const QString folder = root + QStringLiteral("/step-%1").arg(i + 2, 3, 10, QChar('0'));
            QDir().mkpath(folder);
            for (auto file = laterSteps[i].begin(); file != laterSteps[i].end(); ++file) {
                QFile out(folder + "/" + file.key());
                EXPECT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(file.value().toUtf8());
            }
        }
        return root;
    }

    // A project as the last release left it: the tables of step 1, no step recorded, and the user's devices,
    // accounts, settings, sub-nets and changes to definition rows.
    void MakeLastReleaseProject()
    {
        QString error;
        ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, MakeSchema("release", {}))) << error.toStdString();
        CloseDatabase();
        RunOn(ProjectPath(),
              {"PRAGMA user_version = 0",
               "insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark, Model) "
               "values (1, 1, 10, 7, 'Hall', 'Dimmer 12ch'), (2, 3, 20, 425, 'Stairs', 'Relay 8ch')",
               "insert into tblRight (UserName, PSW, IsAdmin, IsCanRead, IsCanEdit, IsCurrent) "
               "values ('installer', 'salted-hash', 0, 1, 1, 0)",
               "update tblCurCommunicateWay set IPAddr='127.0.0.5', IPPort=6001",
               "update tblSystemSubNetID set SubNetID=3",
               "insert into defSubNetID (SubNetID) values (1), (3)",
               // The user's changes to shipped definition rows: a model renamed, a picture uploaded.
               "update defDeviceType set Model='Hall dimmer' where DeviceType=7",
               "update defDeviceType set PicName='dimmer4.png' where DeviceType=4",
               // A shipped row that this project lacks.
               "delete from defSeriesStatus where SeriesStatus=1"});
    }

    QTemporaryDir dir_;
};

// A later step as a family adds one: a table of its own and its definition rows.
const TStepFiles panelStep{
    {"50-panel.sql", "create table tblPanelKey (DIndex integer, KeyNo integer, Remark text);"},
    {"15-definitions-panel.sql",
     "insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea,"
     " MaxValue, PicName) values\n"
     "  (7, '12路调光模块', 'Dimmer 12ch', '', '', 1, 12, ''),\n"
     "  (180, '6键面板', 'Panel 6 keys', '6键面板', 'Wall panel, 6 keys', 2, 6, '');"}};

TEST_F(SchemaStepsTest, ALastReleaseProjectGetsTheLaterStepsAndKeepsItsRows)
{
    MakeLastReleaseProject();
    const TDump before = DumpDatabase(ProjectPath());
    for (const char* table : {"tblDevice", "tblRight", "tblCurCommunicateWay", "tblSystemSubNetID", "defSubNetID"}) {
        ASSERT_GT(before.Tables.value(table).size(), 1) << table << " holds no rows to compare";
    }

    QString error;
    ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, MakeSchema("program", {panelStep})))
        << error.toStdString();
    CloseDatabase();

    const TDump after = DumpDatabase(ProjectPath());
    EXPECT_EQ(after.Step, 2);
    EXPECT_TRUE(after.Tables.contains("tblPanelKey"));
    for (auto table = before.Tables.begin(); table != before.Tables.end(); ++table) {
        if (table.key() != "defDeviceType" && table.key() != "defSeriesStatus") {
            EXPECT_EQ(after.Tables.value(table.key()), table.value()) << table.key().toStdString();
        }
    }
    // Shipped rows the project lacked are added; the rows the user changed stay as they are.
    EXPECT_EQ(after.Tables.value("defDeviceType").size(), before.Tables.value("defDeviceType").size() + 1);
    EXPECT_EQ(after.Tables.value("defSeriesStatus").size(), before.Tables.value("defSeriesStatus").size() + 1);
    ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, dir_.filePath("program")));
    EXPECT_EQ(GetIntFrmSQL("select DeviceType from defDeviceType where Model='Hall dimmer'", "DeviceType"), 7);
    EXPECT_EQ(GetIntFrmSQL("select count(*) as N from defDeviceType where PicName='dimmer4.png'", "N"), 1);
    EXPECT_EQ(GetIntFrmSQL("select MaxValue from defDeviceType where DeviceType=180", "MaxValue"), 6);
    CloseDatabase();

    // The copy kept beside it is the project as it was.
    EXPECT_EQ(DumpDatabase(ProjectPath() + ".step1.bak"), before);
}

TEST_F(SchemaStepsTest, AProjectOfANewerProgramIsRefusedAndLeftByteForByte)
{
    const QString schema = MakeSchema("program", {panelStep});
    QString error;
    ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, schema)) << error.toStdString();
    CloseDatabase();
    RunOn(ProjectPath(), {"PRAGMA user_version = 3", "insert into defSubNetID (SubNetID) values (9)"});
    const QByteArray bytes = FileBytes(ProjectPath());
    ASSERT_FALSE(bytes.isEmpty());

    for (quint8 language : {0, 1}) {
        UseLanguage(language);
        EXPECT_FALSE(OpenPublicConnection(ProjectPath(), &error, schema));
        EXPECT_FALSE(PublicConnection.isOpen());
        EXPECT_EQ(error, GetLanguageText("public", "99960").replace('%', ProjectPath()));
    }
    EXPECT_EQ(FileBytes(ProjectPath()), bytes);
    EXPECT_EQ(QDir(dir_.filePath("project")).entryList({"*.bak"}, QDir::Files), QStringList());
}

TEST_F(SchemaStepsTest, AFailingStepLeavesTheProjectAsItWasAndKeepsEveryCopy)
{
    MakeLastReleaseProject();
    const TDump before = DumpDatabase(ProjectPath());
    const QByteArray bytes = FileBytes(ProjectPath());
    // The step fails half way, after the definition rows were applied again and a table was made.
    const QString schema = MakeSchema(
        "program", {panelStep, {{"10-broken.sql", "create table tblHalfWay (ID integer);\n"
                                                  "insert into tblHalfWay (ID) values (1);\n"
                                                  "insert into tblNoSuchTable (ID) values (1);"}}});

    for (const QString copy : {".step1.bak", ".step1.2.bak"}) {
        QString error;
        EXPECT_FALSE(OpenPublicConnection(ProjectPath(), &error, schema));
        EXPECT_FALSE(PublicConnection.isOpen());
        EXPECT_TRUE(error.contains(ProjectPath() + copy)) << error.toStdString();
        EXPECT_TRUE(error.contains("step-003/10-broken.sql")) << error.toStdString();
        EXPECT_EQ(DumpDatabase(ProjectPath()), before);
        EXPECT_EQ(FileBytes(ProjectPath()), bytes);
    }
    // A second attempt keeps a copy of its own; the first one stays.
    EXPECT_EQ(DumpDatabase(ProjectPath() + ".step1.bak"), before);
    EXPECT_EQ(DumpDatabase(ProjectPath() + ".step1.2.bak"), before);
}

TEST_F(SchemaStepsTest, AMissingProjectGetsEveryStepAndRecordsTheLast)
{
    // The shipped schema, and one with a later step whose table a new project must have too.
    const QList<std::pair<QString, QString>> schemas{{ShippedFilePath("Database/schema"), "tblDevice"},
                                                     {MakeSchema("program", {panelStep}), "tblPanelKey"}};
    for (const auto& [schema, table] : schemas) {
        QList<TSchemaStep> steps;
        ASSERT_TRUE(ReadSchemaSteps(schema, steps));
        const QString path = dir_.filePath("new-" + table + "/Environment.db");
        QString error;
        ASSERT_TRUE(OpenPublicConnection(path, &error, schema)) << error.toStdString();
        EXPECT_EQ(ProjectStep(PublicConnection), steps.size());
        EXPECT_TRUE(PublicConnection.tables().contains(table));
        CloseDatabase();
        // Opening it again finds it up to date: nothing is copied.
        const TDump created = DumpDatabase(path);
        ASSERT_TRUE(OpenPublicConnection(path, &error, schema)) << error.toStdString();
        CloseDatabase();
        EXPECT_EQ(DumpDatabase(path), created);
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList({"*.bak"}, QDir::Files), QStringList());
    }
}

// Every upgrade applies the shipped definition files again; on a project that has their rows nothing changes.
TEST_F(SchemaStepsTest, EveryShippedDefinitionFileIsSafeToApplyAgain)
{
    const QString schema = ShippedFilePath("Database/schema");
    QString error;
    ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, schema)) << error.toStdString();
    CloseDatabase();
    const TDump created = DumpDatabase(ProjectPath());

    QList<TSchemaStep> steps;
    ASSERT_TRUE(ReadSchemaSteps(schema, steps));
    QStringList statements;
    for (const TSchemaStep& step : steps) {
        for (const QString& path : step.Files) {
            QFile file(path);
            if (path.contains("-definitions-") && file.open(QIODevice::ReadOnly))
                statements << SplitSqlScript(QString::fromUtf8(file.readAll()));
        }
    }
    ASSERT_FALSE(statements.isEmpty());
    RunOn(ProjectPath(), statements);
    EXPECT_EQ(DumpDatabase(ProjectPath()), created);
}

TEST_F(SchemaStepsTest, StepFoldersMustBeNumberedWithoutAGap)
{
    struct TCase {
        QStringList Folders; // with one file each, except "-empty"
        bool Valid;
    };
    const QList<TCase> cases{
        {{"step-001", "step-002", "notes", "step-x"}, true},
        {{}, false},
        {{"step-001", "step-003"}, false},
        {{"step-001", "step-1"}, false},
        {{"step-001", "step-002-empty"}, false},
    };
    int n = 0;
    for (const TCase& c : cases) {
        const QString root = dir_.filePath(QStringLiteral("layout%1").arg(++n));
        QDir().mkpath(root);
        for (QString folder : c.Folders) {
            const bool empty = folder.endsWith("-empty");
            folder.remove("-empty");
            QDir().mkpath(root + "/" + folder);
            if (!empty) {
                QFile file(root + "/" + folder + "/10-a.sql");
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
        QList<TSchemaStep> steps;
        QString error;
        EXPECT_EQ(ReadSchemaSteps(root, steps, &error), c.Valid) << c.Folders.join(", ").toStdString();
        EXPECT_EQ(error.isEmpty(), c.Valid) << error.toStdString();
    }
}

} // namespace
