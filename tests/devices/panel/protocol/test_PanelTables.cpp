// The panel's working tables and tblKey's columns: a project kept from the last release gains them at start
// and ends with the same tables as a new one; the panel types route to the panel family.
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace test_PanelTables {

namespace {

// Compares the panel tables of a new project with those of a project first created from schema
// step 1 and then opened again with the shipped schema. PanelTableShapes turns the tables into a
// list of text lines, so one comparison covers columns and indexes together. The last test checks
// through inserts which rows the tables refuse as duplicates.
const char* const PanelTables[] = {"tmpKey", "tmpKeyFun", "tmpAirObjInfo", "tblKey", "tblKeyFun"};

// Every panel table's columns with their declared types and defaults, and its indexes.
QStringList PanelTableShapes()
{
    QStringList shapes;
    for (const char* table : PanelTables) {
        QSqlQuery query(PublicConnection);
        // In each row of table_info, value 1 is the column name, 2 the declared type and 4 the
        // default. Rows come in column order, so a column added at another place also makes the
        // lists differ.
        query.exec(QStringLiteral("pragma table_info(%1)").arg(QLatin1String(table)));
        while (query.next())
            shapes << QStringLiteral("%1.%2 %3 %4")
                          .arg(QLatin1String(table), query.value(1).toString(), query.value(2).toString(),
                               query.value(4).toString());
        // Sorting by name keeps the order in which indexes were created out of the comparison. An
        // index SQLite made itself has no SQL text and adds an empty line, so it still counts.
        query.exec(QStringLiteral("select sql from sqlite_master where type='index' and tbl_name='%1' order by name")
                       .arg(QLatin1String(table)));
        while (query.next())
            shapes << query.value(0).toString();
    }
    return shapes;
}

class TPanelTables : public TZanTest {};

TEST_F(TPanelTables, AProjectOfTheLastReleaseGainsThePanelTablesAndKeepsItsKeys)
{
    // Must be taken before the connection moves to the kept project below.
    const QStringList fresh = PanelTableShapes();
    // Without this check, two lists that both lack the column would still compare equal.
    ASSERT_TRUE(fresh.join('\n').contains("tblKey.Remark")) << fresh.join('\n').toStdString();

    // The last release's schema: step 1 alone.
    QTemporaryDir dir;
    const QString oldSchema = dir.filePath(QStringLiteral("schema/step-001"));
    ASSERT_TRUE(QDir().mkpath(oldSchema));
    const QDir shipped(ShippedFilePath(QStringLiteral("Database/schema/step-001")));
    for (const QString& file : shipped.entryList({QStringLiteral("*.sql")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), oldSchema + '/' + file));
    const QString project = dir.filePath(QStringLiteral("Environment.db"));
    QString error;
    // The third argument points at the folder holding step 1 alone, so the project stops at that
    // state.
    ASSERT_TRUE(OpenPublicConnection(project, &error, dir.filePath(QStringLiteral("schema")))) << error.toStdString();
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblKey (KeyIndex, DIndex) values (3, 7)")));
    // The same file is opened again next, this time without the folder argument, which brings in
    // the later steps.
    CloseDatabase();

    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    EXPECT_EQ(PanelTableShapes(), fresh) << "a kept project ends with the tables of a new one";
    // The old row must survive with its values, and the column it gained must be null rather than
    // filled in.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as N from tblKey where KeyIndex=3 and DIndex=7 and "
                                          "Remark is null"),
                           QStringLiteral("N")),
              1);
    EXPECT_EQ(GetDeviceAreaFrmDeviceType(2201), 22) << "the wireless receiver";
    EXPECT_EQ(GetDeviceAreaFrmDeviceType(2214), 14) << "the DMX input module";
    EXPECT_EQ(GetDeviceAreaFrmDeviceType(3061), 2);
}

TEST_F(TPanelTables, ARowIsOneDeviceKeyRemoteIndexAndSide)
{
    // The second row differs from this one in DMXOnOffStatus alone and is accepted. The third
    // leaves that column to its default, as this one does, and so collides.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex) values (1, 1, 1)")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, DMXOnOffStatus) "
                                       "values (1, 1, 1, 1)")));
    EXPECT_FALSE(ExecSQL(QStringLiteral("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex) values (1, 1, 1)")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpAirObjInfo (DIndex, Type, OrderID) values (1, 2, 3)")));
    EXPECT_FALSE(ExecSQL(QStringLiteral("insert into tmpAirObjInfo (DIndex, Type, OrderID) values (1, 2, 3)")));
}

} // namespace

} // namespace test_PanelTables
