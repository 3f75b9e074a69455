// The logic family's tables and definition rows: a new project has them in both languages, a project kept from
// the step before gains them and keeps its own rows, and the kind lists keep the rule the block editor's kind
// choice relies on.

#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/database/zanWorkTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <map>

namespace test_LogicSchema {

namespace {

QStringList Column(const QString& sql)
{
    QStringList values;
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << query.lastError().text().toStdString();
    while (query.next())
        values << query.value(0).toString();
    return values;
}

std::map<int, QString> Notes(const QString& table, const QString& column)
{
    std::map<int, QString> notes;
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(query.exec("select ID, " + column + " from " + table));
    while (query.next())
        notes[query.value(0).toInt()] = query.value(1).toString();
    return notes;
}

// What a project of this family's step holds, in both languages.
void ExpectLogicTablesAndRows()
{
    for (const auto& [table, columns] : std::vector<std::pair<QString, QStringList>>{
             {"tmpObjState", {"ID", "Type", "SubNetID", "DeviceID", "SampleArea", "SampleState", "RemoteState",
                              "HasSave"}},
             {"tmpLogicGroupFor1102", {"ID", "GroupNo", "ObjectNo", "Kind", "SubNetID", "DeviceID", "Para1", "Para2",
                                       "ObjMinute", "ObjSecond", "Remark"}},
             {"defLogicAutoCity", {"Country", "City", "Latitude", "Longitude", "TimeZone"}}}) {
        const QSqlRecord record = PublicConnection.record(table);
        for (const QString& column : columns)
            EXPECT_TRUE(record.contains(column)) << table.toStdString() << "." << column.toStdString();
    }
    for (const auto& [table, ids] : std::vector<std::pair<QString, QString>>{
             {"defLogicRelation", "1,2,3,4"},
             {"defLogicType", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
             {"defLogicType1105", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14"},
             {"defLogicStatus", "0,255"},
             {"defLogicTimeType", "170,171,172"},
             {"defLogicTimeTypeNew", "170,171,172"},
             {"defLogicSunNew", "0,1,2,3,4"},
             {"tmpLogicRool", "0,1,2,3,4"},
             {"tmpGroupStartRool", "0,1,2,3"},
             {"tmpStateSaveInfo", "0,1"}}) {
        EXPECT_EQ(Column("select ID from " + table + " order by ID").join(','), ids) << table.toStdString();
        EXPECT_TRUE(Column("select ID from " + table + " where trim(coalesce(NoteInChn, ''))='' "
                           "or trim(coalesce(NoteInEng, ''))=''")
                        .isEmpty())
            << table.toStdString() << " has a row without its text in both languages";
    }
    EXPECT_GE(Column("select City from defLogicAutoCity where Latitude between -90 and 90 and Longitude between "
                     "-180 and 180 and TimeZone between -12 and 14")
                  .size(),
              5);
    EXPECT_EQ(Column("select DeviceType from defDeviceType where DeviceArea=51 and DescribeInChn<>'' and "
                     "DescribeInEng<>'' order by DeviceType")
                  .join(','),
              "1101,1102,1103,1104,1105,1106,1107");
}

TEST(LogicSchema, ANewProjectHoldsTheLogicTablesAndDefinitionsInBothLanguages)
{
    ResetPublicVariants();
    TTempDatabase database;
    ExpectLogicTablesAndRows();
    EXPECT_TRUE(DeviceTypeIsHasIP(1102)) << "the 1102 shows and reads its network settings";
    EXPECT_FALSE(DeviceTypeIsHasIP(1104));

    // A member read again replaces its row; another member or group is a row of its own.
    EXPECT_TRUE(ExecSQL("insert into tmpLogicGroupFor1102 (ID, GroupNo, ObjectNo) values (1, 5, 1), (2, 5, 2), "
                        "(3, 6, 1)"));
    EXPECT_FALSE(ExecSQL("insert into tmpLogicGroupFor1102 (ID, GroupNo, ObjectNo) values (4, 5, 1)"));

    // Both are working tables, emptied with the others; the code lists stay.
    const QStringList working = WorkingTables();
    EXPECT_TRUE(working.contains("tmpObjState"));
    EXPECT_TRUE(working.contains("tmpLogicGroupFor1102"));
    EXPECT_FALSE(working.contains("tmpLogicRool"));
    EXPECT_FALSE(working.contains("tmpStateSaveInfo"));
    ASSERT_TRUE(ClearWorkingTables());
    EXPECT_TRUE(Column("select ID from tmpLogicGroupFor1102").isEmpty());
    EXPECT_EQ(Column("select ID from tmpLogicRool").size(), 5);
}

// The block editor takes the kind a text names in defLogicType first and, on 1105 to 1107, turns a kind below 6
// or 14 into the defLogicType1105 row of the same text; the kinds shown on those models come from
// defLogicType1105 except 6 to 12. So both lists must agree on these notes, in each language.
TEST(LogicSchema, TheTwoKindListsAgreeWhereTheKindChoiceCrossesThem)
{
    ResetPublicVariants();
    TTempDatabase database;
    for (const QString column : {"NoteInChn", "NoteInEng"}) {
        SCOPED_TRACE(column.toStdString());
        const std::map<int, QString> a = Notes("defLogicType", column);
        const std::map<int, QString> b = Notes("defLogicType1105", column);
        for (int id = 6; id <= 12; ++id)
            EXPECT_EQ(b.at(id), a.at(id)) << id;
        for (const int idB : {1, 2, 3, 4, 5, 13, 14})
            for (const int idA : {6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
                EXPECT_NE(b.at(idB), a.at(idA)) << idB << " / " << idA;
        // The link kind offered on a linked input is kind 5's text; on 1105-1107 it must name their link kind 1.
        EXPECT_EQ(b.at(1), a.at(5));
        // Family-A panel control (14) turns into family-B panel control (13).
        EXPECT_EQ(b.at(13), a.at(14));
    }
}

// The shipped steps before the logic family's, as a project kept from then was made.
QString SchemaBeforeLogic(const QTemporaryDir& dir, int logicStep)
{
    const QDir shipped(ShippedFilePath(QStringLiteral("Database/schema")));
    const QString root = dir.filePath(QStringLiteral("older-schema"));
    static const QRegularExpression stepName(QStringLiteral("^step-(\\d+)$"));
    for (const QString& step : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = stepName.match(step);
        if (!match.hasMatch() || match.captured(1).toInt() >= logicStep)
            continue;
        QDir().mkpath(root + '/' + step);
        for (const QString& file : QDir(shipped.filePath(step)).entryList({QStringLiteral("*.sql")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped.filePath(step + '/' + file), root + '/' + step + '/' + file));
    }
    return root;
}

// The step that creates the logic tables.
int LogicStep()
{
    const QDir shipped(ShippedFilePath(QStringLiteral("Database/schema")));
    for (const QString& step : shipped.entryList({QStringLiteral("step-*")}, QDir::Dirs, QDir::Name))
        if (QFile::exists(shipped.filePath(step + "/80-logic.sql")))
            return step.mid(5).toInt();
    return 0;
}

TEST(LogicSchema, AProjectOfTheStepBeforeGainsTheLogicTablesAndKeepsItsRows)
{
    ResetPublicVariants();
    const int logicStep = LogicStep();
    ASSERT_GT(logicStep, 1);
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Environment.db"));
    QString error;
    ASSERT_TRUE(OpenPublicConnection(project, &error, SchemaBeforeLogic(dir, logicStep))) << error.toStdString();
    EXPECT_FALSE(PublicConnection.tables().contains("tmpLogicGroupFor1102"));
    // The user's own rows: a stored logic controller and the model name given to its type.
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Model, Remark) "
                        "values (1, 1, 90, 1102, 'Lobby', 'Lobby logic')"));
    ASSERT_TRUE(ExecSQL("update defDeviceType set Model='Our logic', ModelEng='Our logic' where DeviceType=1102"));
    CloseDatabase();

    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    ExpectLogicTablesAndRows();
    EXPECT_EQ(Column("select Remark from tblDevice where DeviceID=90").join(','), "Lobby logic");
    EXPECT_EQ(Column("select ModelEng from defDeviceType where DeviceType=1102").join(','), "Our logic");
    EXPECT_TRUE(DeviceTypeIsHasIP(1102));
    CloseDatabase();
}

} // namespace

} // namespace test_LogicSchema
