// The IR working tables and device types in a project kept from before them, and their row keys.
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanSchemaSteps.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace test_RemoteSchema {

namespace {

// Builds a project database from the shipped schema steps below 18, reopens it with the full set,
// and checks what the upgrade added, what it left alone and which keys the new tables enforce.
// Rows hands the checks the first column of each result row as text. A query that fails yields one
// entry, "failed: " and the statement, so a missing table or column shows up as a readable
// mismatch instead of an empty list.
QStringList Rows(const QString& sql)
{
    QStringList rows;
    QSqlQuery query(PublicConnection);
    if (!query.exec(sql))
        return {QStringLiteral("failed: ") + sql};
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

using RemoteSchemaTest = TZanTest;

TEST_F(RemoteSchemaTest, AKeptProjectGainsTheIRTablesAndTypesAndKeepsItsRows)
{
    CloseDatabase();
    // A project of the release before the IR tables: every shipped step but the last.
    const QString shipped = ShippedFilePath(QStringLiteral("Database/schema"));
    QList<TSchemaStep> steps;
    ASSERT_TRUE(ReadSchemaSteps(shipped, steps));
    const int irStep = 18;
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("older"));
    for (const TSchemaStep& step : steps) {
        // Steps numbered 18 or higher are all left out, so a step appended later does not move the
        // starting point of this test.
        if (step.Number >= irStep)
            continue;
        for (const QString& file : step.Files) {
            // The file's own directory name is kept under the older folder. QFile::copy does not
            // overwrite, so two files of one name in the same directory would fail the assertion.
            const QString to = older + "/" + QFileInfo(file).dir().dirName();
            QDir().mkpath(to);
            ASSERT_TRUE(QFile::copy(file, to + "/" + QFileInfo(file).fileName()));
        }
    }
    const QString project = dir.filePath(QStringLiteral("Environment.db"));
    QString error;
    ASSERT_TRUE(OpenPublicConnection(project, &error, older)) << error.toStdString();
    ASSERT_EQ(ProjectStep(PublicConnection), irStep - 1);
    // Shows that the table is really absent at step 17; otherwise its presence after the second
    // opening would prove nothing about the upgrade.
    EXPECT_EQ(Rows("select count(*) from sqlite_master where name='tmpRemoteKeyInfo'"), QStringList{"0"});
    ASSERT_TRUE(ExecSQL("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) values (3, 1, 9, 305, 'x')"));
    CloseDatabase();

    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    // Compared with the last step read from the folder rather than with 18, so the check still
    // holds when steps are added.
    EXPECT_EQ(ProjectStep(PublicConnection), steps.last().Number);
    EXPECT_EQ(Rows("select DeviceType from tmpDevice"), QStringList{"305"}) << "the kept rows stay";
    EXPECT_EQ(Rows("select DeviceType || ':' || DeviceArea || ':' || ModelEng from defDeviceType "
                   "where DeviceType between 302 and 306 order by DeviceType"),
              (QStringList{"302:13:IR sender", "303:13:IR receiver", "304:13:IR receiver plus", "305:13:Remote sensor",
                           "306:13:IR sender plus"}));
    EXPECT_EQ(Rows("select count(*) from defRemoteTryKeyWay where NoteInChn <> '' and NoteInEng <> ''"),
              QStringList{"3"});

    // The row keys: one row per device and key, per group key, per group.
    for (const char* statement : {"insert into tmpRemoteKeyInfo (DIndex, KeyIndex) values (3, 4)",
                                  "insert into tmpRemoteEditGroup (KeyIndex, GroupNo, GroupMember) values (4, 1, 1)",
                                  "insert into tmpRemoteGroupTime (GroupIndex, GroupTime) values (1, 30)"}) {
        // The first insert shows that the table and its columns exist, the identical second one
        // that a key refuses the duplicate.
        EXPECT_TRUE(ExecSQL(statement)) << statement;
        EXPECT_FALSE(ExecSQL(statement)) << "twice: " << statement;
    }
    EXPECT_TRUE(ExecSQL("insert into tmpRemoteKeyInfo (DIndex, KeyIndex) values (4, 4)")) << "another device";
}

} // namespace

} // namespace test_RemoteSchema
