// A project kept from before the touch-screen tables gains them when it opens: its devices and the scene and
// group targets it already held stay as they were, the members gain their remark, and the position record and
// the icon library are there.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test_TouchScreenSchemaUpgrade {

namespace {

// The first step that holds the touch-screen tables.
constexpr int TouchScreenStep = 32;

// Builds a cut-down copy of the shipped schema under dir and returns its root, which the test
// hands to OpenPublicConnection so that the project stops short of the touch-screen step. The copy
// lives only as long as dir does.
QString SchemaBeforeTouchScreenTables(const QTemporaryDir& dir)
{
    const QDir shipped(ShippedFilePath(QStringLiteral("Database/schema")));
    const QString root = dir.filePath(QStringLiteral("older-schema"));
    static const QRegularExpression stepName(QStringLiteral("^step-(\\d+)$"));
    for (const QString& step : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = stepName.match(step);
        // The digits are compared as a number, so step-9 counts as below 32 although it sorts
        // after step-32 as text. Folders whose names don't fit the pattern are left out as well.
        if (!match.hasMatch() || match.captured(1).toInt() >= TouchScreenStep)
            continue;
        // QFile::copy creates no folders, so the step's folder has to exist before its scripts are
        // copied.
        QDir().mkpath(root + '/' + step);
        for (const QString& file : QDir(shipped.filePath(step)).entryList({QStringLiteral("*.sql")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped.filePath(step + '/' + file), root + '/' + step + '/' + file));
    }
    return root;
}

class TouchScreenSchemaUpgradeTest : public TLanguageTest {
protected:
    void TearDown() override
    {
        // The connection is closed before dir_ is destroyed with the fixture, since an open
        // database file can't be deleted on every platform. It also covers a test that an ASSERT
        // ended early.
        CloseDatabase();
        TLanguageTest::TearDown();
    }
    QTemporaryDir dir_;
};

TEST_F(TouchScreenSchemaUpgradeTest, AnOlderProjectGainsTheTablesAndKeepsItsRows)
{
    const QString project = dir_.filePath(QStringLiteral("Environment.db"));
    QString error;
    ASSERT_TRUE(OpenPublicConnection(project, &error, SchemaBeforeTouchScreenTables(dir_))) << error.toStdString();
    // Proves the starting point: if the table were already here, the checks after the second
    // opening would say nothing about the upgrade.
    EXPECT_FALSE(PublicConnection.tables().contains("tblGraphicsRoomInfo"));
    ASSERT_TRUE(
        ExecSQL("insert into tblDevice (SubNetID, DeviceID, DeviceType, Remark) values (1, 12, 500, '触摸屏')"));
    ASSERT_TRUE(ExecSQL("insert into tblGraphicsMember (GroupID, MemberID, SubNetID, DeviceID, KindID, "
                        "FirstParameter) values (3, 1, 1, 20, 4, 2)"));
    ASSERT_TRUE(ExecSQL("insert into tblGraphicsChnsInfoOfCurQue (RoomID, QueID, ObjectID, Kind, SubNetID) "
                        "values (1, 2, 1, 4, 1)"));
    // Both snapshots are taken while the older schema is in force. Because they select every
    // column, a column added to either table would fail the later comparison just as a changed row
    // would.
    const QStringList devices = TableRows("select * from tblDevice order by 1");
    const QStringList kinds = TableRows("select * from defKindInTS order by KindID");
    CloseDatabase();

    // The same file is opened again, this time without a schema folder, so the default steps apply
    // instead of the cut-down copy.
    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    for (const char* table :
         {"tblGraphicsRoomInfo", "tblGraphicsLampInfo", "tblGraphicsQueInfo", "tblGraphicsIPInfo", "tblNormalInfoTS",
          "tblNormalDtlTS", "tblWorkingDayTS", "tblRestDayTS", "tblFeastDayTS", "tblGraphicsGroup",
          "tblGraphicsTimeZone", "defTouchScreenIcon", "defTouchScreenIconType", "defTimeTypeOfTS"})
        EXPECT_TRUE(PublicConnection.tables().contains(QLatin1String(table))) << table;
    EXPECT_EQ(TableRows("select * from tblDevice order by 1"), devices);
    // The comma at the end of the expected row stands before an empty seventh value: the old
    // member has a Remark column now, with nothing in it.
    EXPECT_EQ(
        TableRows(
            "select GroupID, MemberID, SubNetID, DeviceID, KindID, FirstParameter, Remark from tblGraphicsMember"),
        QStringList({"3,1,1,20,4,2,"}));
    EXPECT_EQ(TableRows("select RoomID, QueID, ObjectID, Kind, SubNetID from tblGraphicsChnsInfoOfCurQue"),
              QStringList({"1,2,1,4,1"}));
    EXPECT_EQ(TableRows("select TimeZone from tblGraphicsTimeZone"), QStringList({"0.00"}));
    // Kinds 12, 13 and 17 must come from the upgrade: had the older project held one of them, it
    // would be in kinds and the comparison below, which leaves them out, would fail.
    EXPECT_EQ(TableRows("select KindID from defKindInTS where KindID in (12, 13, 17) order by KindID"),
              QStringList({"12", "13", "17"}));
    EXPECT_EQ(TableRows("select * from defKindInTS where KindID not in (12, 13, 17) order by KindID"), kinds);
    EXPECT_EQ(TableRows("select count(*) from defTouchScreenIcon"), QStringList({"16"}));
}

} // namespace

} // namespace test_TouchScreenSchemaUpgrade
