// Project databases that upgrade: numbered schema steps, the step a project records, the copy kept before an
// upgrade, definition rows added without touching the user's, and projects that are refused or roll back.

#include "tests/support/DatabaseFileSupport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/EarlierLayoutProject.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanProjectCopies.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanSchemaSteps.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

namespace test_SchemaSteps {

namespace {

using TStepFiles = QMap<QString, QString>; // file name -> SQL text

// Every table's rows (and its definition) and the recorded step of a database file, read on a connection of
// its own that writes nothing.
struct TDump {
    // Stays -1 when the file cannot be opened.
    int Step = -1;
    // The first entry of each list is the table's create statement and its rows follow, so an
    // empty table has a list of size 1.
    QMap<QString, QStringList> Tables;
    bool operator==(const TDump&) const = default;
};

// Fields are read as plain text here, which is enough to see whether a project changed. RowsOf
// compares types and bytes as well.
TDump DumpDatabase(const QString& path)
{
    TDump dump;
    const QString name = QStringLiteral("SchemaStepsDump");
    {
        // Both db and the queries must be gone before removeDatabase runs, hence the inner scope.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            ADD_FAILURE() << "cannot open " << path.toStdString();
        } else {
            dump.Step = ProjectStep(db);
            QSqlQuery tables(db);
            tables.exec(QStringLiteral("select name, sql from sqlite_master where type='table' order by name"));
            while (tables.next()) {
                // The entry is made even for a table without rows, so a table that appears or
                // disappears shows in the comparison.
                QStringList& rows = dump.Tables[tables.value(0).toString()];
                rows << tables.value(1).toString();
                QSqlQuery query(db);
                query.exec("select * from " + tables.value(0).toString() + " order by rowid");
                while (query.next()) {
                    QStringList fields;
                    // A null gets a word of its own, since toString would make it look like an
                    // empty string.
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

// Makes the folder as well. Empty bytes leave a file of 0 bytes, which one of the cases below
// needs.
void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each table's columns, and each table's rows read through such columns with every field as SQLite quotes it
// (its type and its bytes), so that rows compare byte for byte even after later steps added columns.
using TColumns = QMap<QString, QStringList>;
using TRows = QMap<QString, QStringList>;

// Runs read on a connection of its own and removes it afterwards. The connection has a fixed name,
// so calls must not be nested, and read must not keep the database or a query beyond its return.
template <typename TRead>
void ReadFile(const QString& path, TRead read)
{
    const QString name = QStringLiteral("SchemaStepsRead");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            read(db);
        else
            ADD_FAILURE() << "cannot open " << path.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// SQLite looks into a file at its first use, not when it is opened. A damaged file therefore gives
// an empty map here instead of a test failure, which lets the cases below call this on any file.
TColumns ColumnsOf(const QString& path)
{
    TColumns columns;
    ReadFile(path, [&](QSqlDatabase db) {
        for (const QString& table : db.tables()) {
            const QSqlRecord record = db.record(table);
            for (int i = 0; i < record.count(); ++i)
                columns[table] << record.fieldName(i);
        }
    });
    return columns;
}

// The columns come from the caller, so an upgraded file can be read through the columns it had
// before. Columns DIndex and Remark give the query quote(DIndex)||'|'||quote(Remark), and a row
// then reads 1|'Hall'. A table without rows gets no entry, which value() turns into an empty list.
TRows RowsOf(const QString& path, const TColumns& columns)
{
    TRows rows;
    ReadFile(path, [&](QSqlDatabase db) {
        for (auto table = columns.begin(); table != columns.end(); ++table) {
            QStringList fields;
            for (const QString& column : table.value())
                fields << "quote(" + column + ")";
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec("select " + fields.join("||'|'||") + " from " + table.key() + " order by rowid"))
                << table.key().toStdString();
            while (query.next())
                rows[table.key()] << query.value(0).toString();
        }
    });
    return rows;
}

// The step an up-to-date project records, taken from the shipped folder so that the tests need no
// change when a step is added.
int ShippedStepCount()
{
    QList<TSchemaStep> steps;
    EXPECT_TRUE(ReadSchemaSteps(ShippedFilePath("Database/schema"), steps));
    return int(steps.size());
}

class SchemaStepsTest : public TLanguageTest {
protected:
    void TearDown() override
    {
        // Closes what a test that stopped early left open, before the temporary folder is removed.
        CloseDatabase();
        TLanguageTest::TearDown();
    }

    QString ProjectPath() const { return dir_.filePath(QStringLiteral("project/Environment.db")); }

    // A schema folder: the shipped step 1 (the schema of the last release) and the given later steps.
    QString MakeSchema(const QString& name, const QList<TStepFiles>& laterSteps)
    {
        // The name must be new within a test: step 1 is copied into it, and QFile::copy fails on
        // files that exist.
        const QString root = dir_.filePath(name);
        const QString shipped = ShippedFilePath(QStringLiteral("Database/schema/step-001"));
        QDir().mkpath(root + "/step-001");
        for (const QString& file : QDir(shipped).entryList({QStringLiteral("*.sql")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped + "/" + file, root + "/step-001/" + file));
        for (qsizetype i = 0; i < laterSteps.size(); ++i) {
            // Step 1 is the shipped one, so the first later step, at index 0, becomes step-002 and
            // the next step-003. The number is padded with zeros to three digits.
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
        // A schema that ends at step 1 gives exactly the tables of that step. The recorded step is
        // then set back to 0 below, so the file looks like one from before steps were recorded.
        ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, MakeSchema("release", {}))) << error.toStdString();
        CloseDatabase();
        RunOnDatabaseFile(ProjectPath(),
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

// Takes a project without a recorded step to step 2. Tables that the new step does not concern
// must stay equal, the two changed definition tables are checked by count and by single values,
// and the copy must equal the project before the upgrade.
TEST_F(SchemaStepsTest, ALastReleaseProjectGetsTheLaterStepsAndKeepsItsRows)
{
    MakeLastReleaseProject();
    const TDump before = DumpDatabase(ProjectPath());
    for (const char* table : {"tblDevice", "tblRight", "tblCurCommunicateWay", "tblSystemSubNetID", "defSubNetID"}) {
        // Entry 0 is the create statement, so only a size above 1 proves that there are rows to
        // lose.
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
        // Both tables gain shipped rows and are checked below instead. Of the two device types in
        // panelStep, type 7 exists already and is ignored while 180 is new, so defDeviceType grows
        // by 1.
        if (table.key() != "defDeviceType" && table.key() != "defSeriesStatus") {
            EXPECT_EQ(after.Tables.value(table.key()), table.value()) << table.key().toStdString();
        }
    }
    // Shipped rows the project lacked are added; the rows the user changed stay as they are.
    EXPECT_EQ(after.Tables.value("defDeviceType").size(), before.Tables.value("defDeviceType").size() + 1);
    // The row with SeriesStatus 1, which MakeLastReleaseProject deleted, comes back when the
    // definition rows of step 1 are applied again.
    EXPECT_EQ(after.Tables.value("defSeriesStatus").size(), before.Tables.value("defSeriesStatus").size() + 1);
    // Opened once more because GetIntFrmSQL reads through the public connection. Type 7 must still
    // be called Hall dimmer, although panelStep brings another name for it.
    ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, dir_.filePath("program")));
    EXPECT_EQ(GetIntFrmSQL("select DeviceType from defDeviceType where Model='Hall dimmer'", "DeviceType"), 7);
    EXPECT_EQ(GetIntFrmSQL("select count(*) as N from defDeviceType where PicName='dimmer4.png'", "N"), 1);
    EXPECT_EQ(GetIntFrmSQL("select MaxValue from defDeviceType where DeviceType=180", "MaxValue"), 6);
    CloseDatabase();

    // The copy kept beside it is the project as it was.
    EXPECT_EQ(DumpDatabase(ProjectPath() + ".step1.bak"), before);
}

// The program's schema ends at step 2 and the project is marked as step 3, so the program cannot
// know its layout.
TEST_F(SchemaStepsTest, AProjectOfANewerProgramIsRefusedAndLeftByteForByte)
{
    const QString schema = MakeSchema("program", {panelStep});
    QString error;
    ASSERT_TRUE(OpenPublicConnection(ProjectPath(), &error, schema)) << error.toStdString();
    CloseDatabase();
    RunOnDatabaseFile(ProjectPath(), {"PRAGMA user_version = 3", "insert into defSubNetID (SubNetID) values (9)"});
    const QByteArray bytes = FileBytes(ProjectPath());
    ASSERT_FALSE(bytes.isEmpty());

    // The message comes from the language files, so it is checked in both languages. The second
    // pass also shows that the first refusal changed nothing.
    for (quint8 language : {0, 1}) {
        UseLanguage(language);
        EXPECT_FALSE(OpenPublicConnection(ProjectPath(), &error, schema));
        EXPECT_FALSE(PublicConnection.isOpen());
        EXPECT_EQ(error, GetLanguageText("public", "99960").replace('%', ProjectPath()));
    }
    EXPECT_EQ(FileBytes(ProjectPath()), bytes);
    // A refusal comes before any copy is made.
    EXPECT_EQ(QDir(dir_.filePath("project")).entryList({"*.bak"}, QDir::Files), QStringList());
}

// The project starts at step 1, step 2 works and step 3 fails at its last statement. Everything
// must be undone, including step 2, and repeated starts must not pile up copies.
TEST_F(SchemaStepsTest, AFailingStepLeavesTheProjectAsItWasAndFailingStartsKeepOneCopy)
{
    MakeLastReleaseProject();
    const TDump before = DumpDatabase(ProjectPath());
    const QByteArray bytes = FileBytes(ProjectPath());
    // The step fails half way, after the definition rows were applied again and a table was made.
    const QString schema = MakeSchema(
        "program", {panelStep, {{"10-broken.sql", "create table tblHalfWay (ID integer);\n"
                                                  "insert into tblHalfWay (ID) values (1);\n"
                                                  "insert into tblNoSuchTable (ID) values (1);"}}});
    const QString copy = ProjectPath() + ".step1.bak";

    // The project is the same at each start, so the copy made by the first one serves the later
    // two as well.
    for (int start = 1; start <= 3; ++start) {
        QString error;
        EXPECT_FALSE(OpenPublicConnection(ProjectPath(), &error, schema));
        EXPECT_FALSE(PublicConnection.isOpen());
        // The message opens with the text that names the copy; the script that failed follows
        // after it.
        EXPECT_TRUE(error.startsWith(GetLanguageText("public", "99961").replace('%', copy))) << error.toStdString();
        EXPECT_TRUE(error.contains("step-003/10-broken.sql")) << error.toStdString();
        EXPECT_EQ(DumpDatabase(ProjectPath()), before);
        // Equal rows could still hide a rewritten file, so the bytes are compared too.
        EXPECT_EQ(FileBytes(ProjectPath()), bytes);
        EXPECT_EQ(KeptCopies(ProjectPath()), QStringList{copy}) << "start " << start;
    }
    EXPECT_EQ(DumpDatabase(copy), before);
    // The full listing also shows that no journal or WAL file was left behind.
    EXPECT_EQ(QDir(dir_.filePath("project")).entryList(QDir::Files),
              QStringList({"Environment.db", "Environment.db.step1.bak"}));

    // The project changed since (an older program went on with it): its copy is kept beside the first, which
    // stays as it was.
    RunOnDatabaseFile(ProjectPath(), {"insert into defSubNetID (SubNetID) values (42)"});
    // The added sub-net makes the project differ from its first copy, so that copy can no longer
    // stand for it.
    const TDump changed = DumpDatabase(ProjectPath());
    QString error;
    EXPECT_FALSE(OpenPublicConnection(ProjectPath(), &error, schema));
    EXPECT_TRUE(error.contains(ProjectPath() + ".step1.2.bak")) << error.toStdString();
    // The new copy is still named by step 1 and gets the number 2, as the second copy of that
    // step.
    EXPECT_EQ(KeptCopies(ProjectPath()), QStringList({copy, ProjectPath() + ".step1.2.bak"}));
    EXPECT_EQ(DumpDatabase(copy), before);
    EXPECT_EQ(DumpDatabase(ProjectPath() + ".step1.2.bak"), changed);
}

// Every kind of file the program may find as its project, opened with the shipped schema as the program does.
TEST_F(SchemaStepsTest, EveryKindOfProjectFileOpensOrIsRefusedUntouched)
{
    // Upgraded and Unchanged keep the project's rows, Created builds a project in an empty file,
    // and Newer and Damaged are refused without a write.
    enum class TOutcome { Upgraded, Unchanged, Created, Newer, Damaged };
    struct TCase {
        const char* Name;
        std::function<void(const QString&)> Make;
        TOutcome Outcome;
        int KeptStep = 0;         // Upgraded: the step its copy is named by
        QString Reason = {};      // Damaged: why, as the message gives it
        // The copy's content does not matter, only that a file of that name lies there.
        bool EarlierCopy = false; // a copy of an earlier upgrade lies beside it, which a refusal names
    };
    const int programStep = ShippedStepCount();
    // Returns a function for the case list. The layout is captured by value because it is called
    // only after this lambda has returned.
    const auto earlier = [](TEarlierLayout layout) {
        return [layout](const QString& path) { ASSERT_TRUE(MakeEarlierLayoutProject(path, layout)); };
    };
    // Opening a path where no file exists makes a project at the last shipped step.
    const auto current = [](const QString& path) {
        ASSERT_TRUE(OpenPublicConnection(path));
        CloseDatabase();
    };
    // The project of the release before steps, cut short as a full disk or a broken copy leaves it.
    const auto truncated = [](qint64 size) {
        // A negative size is a percentage of the file: -40 on a file of 100000 bytes keeps 100000
        // * 40 / 100 = 40000 bytes. A positive size is taken as it is, so 50 keeps 50 bytes.
        return [size](const QString& path) {
            ASSERT_TRUE(MakeEarlierLayoutProject(path, TEarlierLayout::BeforeSteps));
            QFile file(path);
            ASSERT_TRUE(file.resize(size < 0 ? file.size() * -size / 100 : size));
        };
    };
    const QString malformed = QStringLiteral("database disk image is malformed");
    const QString notAProject = GetLanguageText("public", "99965");
    const QList<TCase> cases{
        {"before steps, with the DMX lamp tables", earlier(TEarlierLayout::BeforeSteps), TOutcome::Upgraded, 2},
        {"before the DMX lamp tables", earlier(TEarlierLayout::BeforeDmxLampTables), TOutcome::Upgraded, 1},
        {"current", current, TOutcome::Unchanged},
        {"0 bytes", [](const QString& path) { WriteFileBytes(path, {}); }, TOutcome::Created},
        {"newer",
         [&](const QString& path) {
             // A complete current project whose recorded step is one above the program's last, so
             // nothing but the number marks it as newer.
             current(path);
             RunOnDatabaseFile(path, {QStringLiteral("PRAGMA user_version = %1").arg(programStep + 1)});
         },
         TOutcome::Newer, 0, {}, true},
        {"truncated to 40 %", truncated(-40), TOutcome::Damaged, 0, malformed, true},
        {"truncated to 50 bytes", truncated(50), TOutcome::Damaged, 0, malformed, true},
        {"random bytes",
         [](const QString& path) {
             QByteArray bytes(8192, '\0');
             // The fixed seed gives the same bytes in every run. They are filled as 8192 / 4 =
             // 2048 words of 32 bits.
             QRandomGenerator(104).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
             WriteFileBytes(path, bytes);
         },
         TOutcome::Damaged, 0, "file is not a database"},
        {"a database without tables",
         [](const QString& path) { RunOnDatabaseFile(path, {"create table t (a)", "drop table t"}); },
         TOutcome::Damaged, 0, notAProject},
        {"another program's database", [](const QString& path) { RunOnDatabaseFile(path, {"create table notes (a)"}); },
         TOutcome::Damaged, 0, notAProject, true},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder for each case keeps the copies of one from showing up in the list of another.
        const QString path = dir_.filePath(QStringLiteral("case%1/Environment.db").arg(++n));
        QDir().mkpath(QFileInfo(path).path());
        c.Make(path);
        if (c.EarlierCopy)
            WriteFileBytes(path + ".step1.bak", "a copy of an earlier upgrade");
        // The state before opening is recorded here: the copies and bytes serve the refused files,
        // the columns and rows those that open.
        const QStringList copiesBefore = KeptCopies(path);
        const QByteArray bytes = FileBytes(path);
        const TColumns columns = ColumnsOf(path);
        const TRows rows = RowsOf(path, columns);

        QString error;
        const bool opened = OpenPublicConnection(path, &error);
        // The step is read while the connection is still open; the file is compared only after it
        // is closed.
        const int step = opened ? ProjectStep(PublicConnection) : -1;
        CloseDatabase();
        switch (c.Outcome) {
        case TOutcome::Upgraded: {
            ASSERT_TRUE(opened) << error.toStdString();
            EXPECT_EQ(step, programStep);
            // Makes sure the earlier project really held the user's data, since comparing empty
            // tables would prove nothing. The quotes around the name come from SQLite's quote().
            ASSERT_TRUE(rows.value("tblDevice").join(' ').contains(QString::fromUtf8("'客厅调光'")));
            ASSERT_EQ(rows.value("tblRight").size(), 2);
            // Every row the project had is still there byte for byte; shipped definition rows were added. Later
            // steps rewrite two kinds of shipped values on purpose: device types' capability flags, and the
            // command test's interval, which step 14 turned from milliseconds into seconds.
            TColumns compared = columns;
            // Keeps the first eight columns, which end with PicName as asserted below, and so
            // leaves out the flags that later steps rewrite.
            compared["defDeviceType"] = columns.value("defDeviceType").mid(0, 8);
            compared["tblTestCMDAddr"].removeAll("IntervalOfLoadOutput");
            ASSERT_EQ(compared["defDeviceType"].last(), "PicName");
            // The copy and the upgraded project are read through the same reduced columns, so a
            // row that was not touched gives the same string in both.
            const TRows kept = RowsOf(path + ".step" + QString::number(c.KeptStep) + ".bak", compared);
            const TRows after = RowsOf(path, compared);
            // Each old row is looked up among the new ones instead of comparing the lists, because
            // added shipped rows make the new lists longer.
            for (auto table = kept.begin(); table != kept.end(); ++table) {
                for (const QString& row : table.value())
                    EXPECT_TRUE(after.value(table.key()).contains(row)) << table.key().toStdString() << ": "
                                                                        << row.toStdString();
            }
            // The table whose interval column was left out must still have taken part with its one
            // row.
            EXPECT_EQ(kept.value("tblTestCMDAddr").size(), 1);
            // These tables must be equal as a whole, in all their old columns and in row order,
            // with nothing added.
            for (const char* table : {"tblDevice", "tblRight", "defSubNetID", "defDMXLampType", "defDMXLampSubType",
                                      "defDMXProperty", "defDMXChnsPropertyOfCurSubType"})
                EXPECT_EQ(RowsOf(path, columns).value(table), rows.value(table)) << table;
            // The layout at step 2 has this table with one row. The one at step 1 lacks it, so
            // value() gives an empty list and size 0; after the upgrade both must have the table.
            EXPECT_EQ(rows.value("defDMXChnsPropertyOfCurSubType").size(), c.KeptStep == 2 ? 1 : 0);
            EXPECT_TRUE(ColumnsOf(path).contains("defDMXChnsPropertyOfCurSubType"));
            const QString copy = path + QStringLiteral(".step%1.bak").arg(c.KeptStep);
            EXPECT_EQ(KeptCopies(path), QStringList{copy});
            // The copy is compared through all the old columns, since it must be the project
            // exactly as it was before the upgrade.
            EXPECT_EQ(RowsOf(copy, columns), rows);
            // Opened again, it is up to date: no second copy.
            EXPECT_TRUE(OpenPublicConnection(path, &error)) << error.toStdString();
            CloseDatabase();
            EXPECT_EQ(KeptCopies(path), QStringList{copy});
            break;
        }
        case TOutcome::Unchanged:
        case TOutcome::Created:
            ASSERT_TRUE(opened) << error.toStdString();
            EXPECT_EQ(step, programStep);
            // Neither a current project nor an empty file has anything to upgrade, so no copy may
            // be made.
            EXPECT_EQ(KeptCopies(path), QStringList());
            // A current project must keep its rows, while a created one had none to compare and
            // must have received the shipped accounts.
            if (c.Outcome == TOutcome::Unchanged)
                EXPECT_EQ(RowsOf(path, columns), rows);
            else
                EXPECT_GT(RowsOf(path, ColumnsOf(path)).value("tblRight").size(), 0);
            break;
        case TOutcome::Newer:
        case TOutcome::Damaged: {
            EXPECT_FALSE(opened);
            EXPECT_EQ(FileBytes(path), bytes) << "the file was written";
            // A refusal neither adds a copy nor removes the earlier one.
            EXPECT_EQ(KeptCopies(path), copiesBefore);
            // This message is the text with the project's path alone. It lists no copies, although
            // one lies beside the file.
            if (c.Outcome == TOutcome::Newer) {
                EXPECT_EQ(error, GetLanguageText("public", "99960").replace('%', path));
                break;
            }
            // In this text % stands for the project's path and & for the reason.
            const QString named = GetLanguageText("public", "99962").replace('%', path).replace('&', c.Reason);
            // With an earlier copy, a heading and the copy's path on the next line follow; without
            // one, a different text takes their place.
            const QString copies = c.EarlierCopy ? GetLanguageText("public", "99963") + "\n" + path + ".step1.bak"
                                                 : GetLanguageText("public", "99964");
            EXPECT_EQ(error, named + "\n" + copies);
            break;
        }
        }
    }
}

TEST_F(SchemaStepsTest, AMissingProjectGetsEveryStepAndRecordsTheLast)
{
    // The shipped schema, and one with a later step whose table a new project must have too.
    const QList<std::pair<QString, QString>> schemas{{ShippedFilePath("Database/schema"), "tblDevice"},
                                                     {MakeSchema("program", {panelStep}), "tblPanelKey"}};
    for (const auto& [schema, table] : schemas) {
        QList<TSchemaStep> steps;
        ASSERT_TRUE(ReadSchemaSteps(schema, steps));
        // The folder is not made here, so opening must create it along with the file.
        const QString path = dir_.filePath("new-" + table + "/Environment.db");
        QString error;
        ASSERT_TRUE(OpenPublicConnection(path, &error, schema)) << error.toStdString();
        // Step numbers start at 1 and have no gap, so the last one recorded equals the number of
        // steps.
        EXPECT_EQ(ProjectStep(PublicConnection), steps.size());
        EXPECT_TRUE(PublicConnection.tables().contains(table));
        CloseDatabase();
        // Opening it again finds it up to date: nothing is copied.
        const TDump created = DumpDatabase(path);
        // The second open finds the project at the last step. It must leave the rows and the step
        // as they were and make no copy.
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
            // Definition scripts are known by their name, as in 15-definitions-panel.sql; scripts
            // that create tables are left out, since they could not run twice. Each file is split
            // because Qt's SQLite driver runs one statement at a time.
            if (path.contains("-definitions-") && file.open(QIODevice::ReadOnly))
                statements << SplitSqlScript(QString::fromUtf8(file.readAll()));
        }
    }
    // If the scripts were named differently, none would be found and the comparison below would
    // pass without testing anything.
    ASSERT_FALSE(statements.isEmpty());
    RunOnDatabaseFile(ProjectPath(), statements);
    // The project has the rows of every step already, so a definition statement that adds a row
    // twice or overwrites one shows as a difference.
    EXPECT_EQ(DumpDatabase(ProjectPath()), created);
}

TEST_F(SchemaStepsTest, StepFoldersMustBeNumberedWithoutAGap)
{
    struct TCase {
        QStringList Folders; // with one file each, except "-empty"
        bool Valid;
    };
    // Folders such as notes and step-x are passed over. Refused are a schema without steps, a jump
    // from 1 to 3, number 1 given twice as step-001 and step-1, and a step without a script.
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
            // The suffix is only a mark for this test: step-002-empty becomes the folder step-002
            // with no file in it. The loop takes each name by value because it is changed here.
            const bool empty = folder.endsWith("-empty");
            folder.remove("-empty");
            QDir().mkpath(root + "/" + folder);
            if (!empty) {
                QFile file(root + "/" + folder + "/10-a.sql");
                // Opening for writing is enough to make the file. It stays at 0 bytes, which still
                // counts as a script.
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
        QList<TSchemaStep> steps;
        QString error;
        EXPECT_EQ(ReadSchemaSteps(root, steps, &error), c.Valid) << c.Folders.join(", ").toStdString();
        // An error text must be given exactly when the layout is refused.
        EXPECT_EQ(error.isEmpty(), c.Valid) << error.toStdString();
    }
}

} // namespace

} // namespace test_SchemaSteps
