// The checks of a backup whose tables hold one device's rows and no DIndex column: every row of a table counts,
// a table must be readable to its last value, and the kind's own refusal is passed on as it words it.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "backup/zanDownload.h"
#include "backup/zanRestoreChecks.h"
#include "foundation/text/zanLanguage.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace test_WholeBackupRefusal {

namespace {

constexpr quint16 KindType = 4321;

QString OtherText(const char* key)
{
    return GetLanguageText(QStringLiteral("other"), QString::fromLatin1(key));
}

class TWholeBackupRefusalTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        ASSERT_TRUE(folder.isValid());
        {
            QFile file(backup.Path());   // an empty file is an empty database
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(backup.Open());
        // Three rows of one device, the last one the row a check must not miss.
        Run("create table tmpKindRows (ID integer primary key, Level integer, Name text)");
        Run("insert into tmpKindRows (Level, Name) values (0, 'first'), (null, 'unset'), (255, 'last')");
    }
    void Run(const char* statement)
    {
        QSqlQuery query(backup.Database());
        ASSERT_TRUE(query.exec(QString::fromLatin1(statement))) << statement;
    }
    // The level of a row may be empty unless the kind's restore needs it.
    static TRestoreChecks LevelChecks(TBackupNull empty = TBackupNull::Allowed)
    {
        TRestoreChecks checks;
        checks.TextColumns = {{"tmpKindRows", {{"Name", 0, 0}}}};
        checks.Ranges = {{"tmpKindRows", {{"Level", 0, BackupByteMax, empty}}}};
        return checks;
    }

    QTemporaryDir folder;
    TBackupConnection backup{folder.filePath(QStringLiteral("rows.db"))};
};

TEST_F(TWholeBackupRefusalTest, EveryRowOfTheTablesIsChecked)
{
    const QString outOfRange = QString(OtherText("00393")).replace('%', "tmpKindRows");
    ASSERT_FALSE(outOfRange.isEmpty());
    const struct {
        const char* Name;
        const char* Spoil;
        QString Refusal;   // the whole refusal, or how it starts
        bool Whole = true;
        TBackupNull Empty = TBackupNull::Allowed;
    } cases[] = {
        {"a sound table", "select 1", QString()},
        {"the last row above its range", "update tmpKindRows set Level=256 where Name='last'", outOfRange},
        {"a row below its range", "update tmpKindRows set Level=-1 where Name='first'", outOfRange},
        {"text in a number", "update tmpKindRows set Level='x' where Name='unset'", outOfRange},
        {"no level where the restore needs one", "select 1",
         QString(OtherText("00399")).replace('%', "tmpKindRows").replace('&', "Level"), true, TBackupNull::Refused},
        {"a column the restore reads missing", "alter table tmpKindRows drop column Name",
         QString(OtherText("00395")).replace('%', "tmpKindRows").replace('&', "Name")},
        {"a value that cannot be read",
         "alter table tmpKindRows add column Broken integer "
         "generated always as (abs(-9223372036854775807 - 1)) virtual",
         QString(OtherText("00396")).section('%', 0, 0) + "integer overflow", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Run("savepoint spoil");
        Run(c.Spoil);
        const QString refusal = WholeBackupRefusal(backup.Database(), LevelChecks(c.Empty), KindType);
        if (c.Whole)
            EXPECT_EQ(refusal, c.Refusal);
        else
            EXPECT_TRUE(refusal.startsWith(c.Refusal)) << refusal.toStdString();
        Run("rollback to spoil");
        Run("release spoil");
    }
}

TEST_F(TWholeBackupRefusalTest, TheKindsOwnRefusalComesLastWithNoKey)
{
    TRestoreChecks checks = LevelChecks();
    QString keyGiven = QStringLiteral("not called");
    checks.OwnRefusal = [&keyGiven](QSqlDatabase db, const QString& key, quint16 type) {
        keyGiven = key;
        QSqlQuery rows(db);
        rows.exec(QStringLiteral("select count(*) from tmpKindRows"));
        rows.next();
        return type == KindType && rows.value(0).toInt() == 3 ? QStringLiteral("three rows, one too many")
                                                              : QString();
    };
    EXPECT_EQ(WholeBackupRefusal(backup.Database(), checks, KindType), QStringLiteral("three rows, one too many"));
    EXPECT_EQ(keyGiven, QString());

    // A range refused first: the kind's own check is not reached.
    Run("update tmpKindRows set Level=300 where Name='first'");
    keyGiven = QStringLiteral("not called");
    EXPECT_EQ(WholeBackupRefusal(backup.Database(), checks, KindType),
              QString(OtherText("00393")).replace('%', "tmpKindRows"));
    EXPECT_EQ(keyGiven, QStringLiteral("not called"));
}

} // namespace

} // namespace test_WholeBackupRefusal
