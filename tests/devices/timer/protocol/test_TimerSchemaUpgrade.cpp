// A project kept from before the timer tables were complete gains every timer column and table when it opens,
// keeps its rows, and a later open changes nothing more.

#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace test_TimerSchemaUpgrade {

namespace {

// The shipped steps before the one that completes the timer tables.
QString SchemaBeforeTimerTables(const QTemporaryDir& dir)
{
    const QDir shipped(ShippedFilePath(QStringLiteral("Database/schema")));
    const QString root = dir.filePath(QStringLiteral("older-schema"));
    // The step number is compared as a number, so step-10 counts as later than step-5, and folders
    // with other names are left out.
    static const QRegularExpression stepName(QStringLiteral("^step-(\\d+)$"));
    for (const QString& step : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = stepName.match(step);
        if (!match.hasMatch() || match.captured(1).toInt() >= 5)
            continue;
        // QFile::copy neither creates folders nor overwrites a file, so the folder has to exist
        // first, and a second call with the same directory would fail its checks.
        QDir().mkpath(root + QLatin1Char('/') + step);
        for (const QString& file : QDir(shipped.filePath(step)).entryList({QStringLiteral("*.sql")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped.filePath(step + QLatin1Char('/') + file),
                                    root + QLatin1Char('/') + step + QLatin1Char('/') + file));
    }
    return root;
}

// A table that does not exist gives an empty record and so an empty list. A missing table
// therefore fails the column check just as a missing column does.
QStringList ColumnsOf(const QString& table)
{
    QStringList columns;
    const QSqlRecord record = PublicConnection.record(table);
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}

// Joins the SQL of every table and index into one text, so that two states of the schema can be
// compared with a single check. A failed query gives an empty text.
QString SchemaText()
{
    QSqlQuery query(PublicConnection);
    query.exec(QStringLiteral("select group_concat(sql, ';') from sqlite_master"));
    return query.next() ? query.value(0).toString() : QString();
}

class TimerSchemaUpgradeTest : public TLanguageTest {
protected:
    void TearDown() override
    {
        // The connection is closed before dir_ is destroyed with the fixture, because Windows does
        // not delete a file that is still open.
        CloseDatabase();
        TLanguageTest::TearDown();
    }
    QTemporaryDir dir_;
};

TEST_F(TimerSchemaUpgradeTest, AnOlderProjectGainsTheFullTimerTablesAndKeepsItsRows)
{
    const QString project = dir_.filePath(QStringLiteral("Environment.db"));
    QString error;
    ASSERT_TRUE(OpenPublicConnection(project, &error, SchemaBeforeTimerTables(dir_))) << error.toStdString();
    // Proves that the project really starts out old; with a complete schema, the checks after the
    // upgrade would pass without any upgrade.
    EXPECT_FALSE(ColumnsOf(QStringLiteral("tmpDayMode")).contains(QStringLiteral("Mode")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex, Remark, IsEnable, "
                                       "IsHadUpdatedEnable, IshadUpdatedRemark) values (3, 0, 'Porch', 1, 1, 1)")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDayMode (DIndex) values (3)")));
    // The second open has to find the project closed, so that it goes through the schema steps
    // again, this time the shipped ones.
    CloseDatabase();

    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    // Names columns added to older tables as well as tables that may be new as a whole. The check
    // does not stop at the first gap, so one run reports every missing column.
    for (const auto& [table, column] : std::vector<std::pair<const char*, const char*>>{
             {"tmpDayMode", "IsHadUpdateEnable"}, {"tmpDayMode", "IsHadUpdateRelayStart"},
             {"tmpDayMode", "IsHadUpdatedRemark"}, {"tmpGroup", "IsHadUpdateRemark"},
             {"tmpGroup", "IsHadUpdatedMember"}, {"tmpSensorGroup", "DeviceID5"}, {"tmpCondition", "Condition20"},
             {"tmpGroupMember", "RunTimeSecond"}, {"tmpOverDayTable", "QtyMinute"}, {"tmpFeastTable", "FeastIndex"},
             {"tmpRestDayTable", "WeekID"}, {"tmpSeason", "IsHadUpdatedDate"}, {"tmpDay", "DayType"},
             {"tmpDayDtl", "Remark"}, {"tmpGroupInDayMode", "GroupName"},
             {"tmpCurChannelRuningStatus", "FeastID"}, {"tmpUniversalSwitch", "Status"}})
        EXPECT_TRUE(ColumnsOf(QLatin1String(table)).contains(QLatin1String(column))) << table << "." << column;
    QString kept;
    // In SQLite, joining with NULL gives NULL, so losing any one of the four values would spoil
    // the whole text.
    GetSearchResultFrmDB(QStringLiteral("select Remark || IsEnable || IsHadUpdatedEnable || IshadUpdatedRemark as v "
                                        "from tmpChannel where DIndex=3"),
                         QStringLiteral("v"), QString(), kept);
    EXPECT_EQ(kept, QStringLiteral("Porch111"));
    // The old row must hold 0 in the new flag column. NULL would not match this condition and the
    // count would be 0.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as n from tmpDayMode where DIndex=3 and "
                                          "IsHadUpdatedRemark=0"),
                           QStringLiteral("n")),
              1);
    const QString upgraded = SchemaText();
    CloseDatabase();

    // The list is compared with its earlier state instead of being expected empty, since the
    // upgrade above may have left copies of its own.
    const QStringList copiesBefore = QDir(dir_.path()).entryList({QStringLiteral("*.bak")}, QDir::Files);
    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    EXPECT_EQ(SchemaText(), upgraded);
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.bak")}, QDir::Files), copiesBefore)
        << "an up-to-date project is not upgraded again";
}

} // namespace

} // namespace test_TimerSchemaUpgrade
