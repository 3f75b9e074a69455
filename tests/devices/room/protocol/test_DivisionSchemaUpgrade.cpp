// A project kept from before the room-division tables gains them when it opens and keeps its key targets.
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace test_DivisionSchemaUpgrade {

namespace {

// Opens the same project file twice, first with a cut-down copy of the shipped schema steps and
// then with the full set, and checks what the second opening adds and keeps.
// SchemaBeforeDivisionTables makes the cut-down copy in the temporary directory from the steps
// numbered below this constant. The database has to be closed between the two openings, because
// the missing steps are applied when the file is opened.
constexpr int FirstDivisionTablesStep = 21;

// The shipped steps before the one that brings the room-division tables.
QString SchemaBeforeDivisionTables(const QTemporaryDir& dir)
{
    const QDir shipped(ShippedFilePath(QStringLiteral("Database/schema")));
    const QString root = dir.filePath(QStringLiteral("older-schema"));
    static const QRegularExpression stepName(QStringLiteral("^step-(\\d+)$"));
    // Step numbers are compared as numbers, not as text, so step-9 counts as earlier than step-21.
    // Directories with other names are passed over.
    for (const QString& step : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = stepName.match(step);
        if (!match.hasMatch() || match.captured(1).toInt() >= FirstDivisionTablesStep)
            continue;
        QDir().mkpath(root + QLatin1Char('/') + step);
        // A failed copy is only recorded, as a fatal assertion cannot be used in a function that
        // returns a value.
        for (const QString& file : QDir(shipped.filePath(step)).entryList({QStringLiteral("*.sql")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped.filePath(step + QLatin1Char('/') + file),
                                    root + QLatin1Char('/') + step + QLatin1Char('/') + file));
    }
    return root;
}

class DivisionSchemaUpgrade : public TLanguageTest {
protected:
    void TearDown() override
    {
        // Closes the file before dir_ is destroyed and removes the directory, since an open
        // database file may not be deletable.
        CloseDatabase();
        TLanguageTest::TearDown();
    }
    QTemporaryDir dir_;
};

TEST_F(DivisionSchemaUpgrade, AnOlderProjectGainsTheRoomDivisionTablesAndKeepsItsRows)
{
    const QString project = dir_.filePath(QStringLiteral("Environment.db"));
    QString error;
    ASSERT_TRUE(OpenPublicConnection(project, &error, SchemaBeforeDivisionTables(dir_))) << error.toStdString();
    // Shows that the cut-down schema really lacks the new tables; otherwise the checks after the
    // second opening would prove nothing.
    EXPECT_FALSE(PublicConnection.tables().contains(QStringLiteral("tmpDivisionKey")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionObjectNew (ObjectID, Type) values (4, 88)")));
    CloseDatabase();

    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    for (const char* table : {"tmpDivisionGroup", "tmpDivisionGroupDtl", "tmpDivisionKey", "tmpDivisionGroupNEW",
                              "tmpDivisionGroupNEWTemp", "tmpDivisionGroupModeNew", "defDivisionKeyMode"})
        EXPECT_TRUE(PublicConnection.tables().contains(QLatin1String(table))) << table;
    // This table was there before the upgrade, as the insert above shows, so it is the column that
    // is checked here.
    EXPECT_TRUE(PublicConnection.record(QStringLiteral("tmpDivisionObjectNew")).contains(QStringLiteral("DIndex")));
    QString kept;
    GetSearchResultFrmDB(QStringLiteral("select Type as v from tmpDivisionObjectNew where ObjectID=4"),
                         QStringLiteral("v"), QString(), kept);
    EXPECT_EQ(kept, QStringLiteral("88"));
    // The steps bring rows as well as tables: four key modes are expected.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as n from defDivisionKeyMode"), QStringLiteral("n")), 4);
}

} // namespace

} // namespace test_DivisionSchemaUpgrade
