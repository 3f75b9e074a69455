// The converters' code tables in a project kept from before them.
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanSchemaSteps.h"
#include "foundation/database/zanWorkTable.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace test_ConverterSchema {

namespace {

// Gives the first column of the result as text, one entry per row. A statement that fails gives
// one "failed: ..." entry instead of an empty list, so a missing table shows up in the comparison
// together with its SQL.
QStringList ConverterRows(const QString& sql)
{
    QStringList rows;
    QSqlQuery query(PublicConnection);
    if (!query.exec(sql))
        return {QStringLiteral("failed: ") + sql};
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

using ConverterSchemaTest = TZanTest;

TEST_F(ConverterSchemaTest, AKeptProjectGainsTheConverterCodeTablesAndTheStartUpKeepsThem)
{
    CloseDatabase();
    // A project of the release before the converters' code tables: every shipped step before theirs.
    const QString shipped = ShippedFilePath(QStringLiteral("Database/schema"));
    QList<TSchemaStep> steps;
    ASSERT_TRUE(ReadSchemaSteps(shipped, steps));
    // Stays 0 if no step ships the file. The assertion below also rejects 1, since the kept
    // project needs at least one step numbered before the converters' own.
    int converterStep = 0;
    for (const TSchemaStep& step : steps)
        for (const QString& file : step.Files)
            if (file.endsWith(QLatin1String("15-definitions-converter.sql")))
                converterStep = step.Number;
    ASSERT_GT(converterStep, 1);
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("older"));
    for (const TSchemaStep& step : steps) {
        if (step.Number >= converterStep)
            continue;
        for (const QString& file : step.Files) {
            // The file's own folder name is kept under the new root, so the copy has the same
            // folder-per-step layout as the shipped schema it is read in place of.
            const QString to = older + "/" + QFileInfo(file).dir().dirName();
            QDir().mkpath(to);
            ASSERT_TRUE(QFile::copy(file, to + "/" + QFileInfo(file).fileName()));
        }
    }
    const QString project = dir.filePath(QStringLiteral("Environment.db"));
    QString error;
    // Opening with the shortened schema stops the project before the converter step. The count of
    // 0 below proves that, and the device row is there to show that the later upgrade does not
    // rebuild tables that hold data.
    ASSERT_TRUE(OpenPublicConnection(project, &error, older)) << error.toStdString();
    EXPECT_EQ(ConverterRows("select count(*) from sqlite_master where name='tmpRs232Delay'"), QStringList{"0"});
    ASSERT_TRUE(ExecSQL("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) values (3, 1, 9, 1013, 'x')"));
    CloseDatabase();

    // The same file is opened without a schema folder, so the shipped steps apply and the project
    // must reach the number of the last one.
    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    EXPECT_EQ(ProjectStep(PublicConnection), steps.last().Number);
    EXPECT_EQ(ConverterRows("select DeviceType from tmpDevice"), QStringList{"1013"}) << "the kept rows stay";
    // group_concat folds the codes into one text, so a single comparison covers both how many
    // there are and their values.
    EXPECT_EQ(ConverterRows("select group_concat(ID) from defSumSungAttribute"), QStringList{"0,1,2"});
    EXPECT_EQ(ConverterRows("select group_concat(ID) from defRS232ToBUSMode"), QStringList{"0,1,2"});
    EXPECT_EQ(ConverterRows("select group_concat(ID) from defRS232ToBUSModeMusic"), QStringList{"0,1,2"});
    EXPECT_EQ(ConverterRows("select group_concat(ID) from def485To232ShowStyle"), QStringList{"0,255"});
    EXPECT_EQ(ConverterRows("select group_concat(ID) from tmpRs232Delay"), QStringList{"0,1,2,3,4,5,6,7,8"});

    // The start-up's emptying of the working tables leaves the delay codes.
    ASSERT_TRUE(ClearWorkingTables());
    // Nine rows are the codes 0 to 8 seen above. The emptied tmpDevice below shows that the
    // clearing really ran and passed over the delay table.
    EXPECT_EQ(ConverterRows("select count(*) from tmpRs232Delay"), QStringList{"9"});
    EXPECT_EQ(ConverterRows("select count(*) from tmpDevice"), QStringList{"0"});
}

} // namespace

} // namespace test_ConverterSchema
