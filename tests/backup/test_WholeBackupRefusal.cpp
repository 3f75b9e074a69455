// The checks of a backup whose tables hold one device's rows and no DIndex column: every row of a table counts,
// nothing the file's schema holds is run (it is refused by name before any read), and the kind's own refusal is
// passed on as it words it.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "backup/zanDownload.h"
#include "backup/zanRestoreChecks.h"
#include "backup/zanRestoreFields.h"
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
        ASSERT_TRUE(query.exec(QString::fromUtf8(statement))) << statement;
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
    const auto outOfRange = [](const QString& row) {
        return BackupValueOutside("tmpKindRows", "Level", row, BackupFieldForm({"Level", 0, BackupByteMax}));
    };
    // Key columns named by the file: run as SQL, the select in the name would fail on its overflow, so that the
    // refusal would be other/00396 instead of naming the row.
    const QString selectInName = QStringLiteral("1),(select abs(-9223372036854775807 - 1)),quote(1");
    const QString quoteInName = QStringLiteral("k\"),(select abs(-9223372036854775807 - 1)),quote(\"k");
    const auto keyNamed = [](QString name) {
        return QStringLiteral("alter table tmpKindRows rename column ID to \"%1\"").arg(name.replace('"', "\"\""));
    };
    const struct {
        const char* Name;
        QStringList Spoil;   // the statements that spoil the file, in order
        QString Refusal;
        TBackupNull Empty = TBackupNull::Allowed;
    } cases[] = {
        {"a sound table", {"select 1"}, QString()},
        {"the last row above its range", {"update tmpKindRows set Level=256 where Name='last'"}, outOfRange("ID=3")},
        {"a row below its range", {"update tmpKindRows set Level=-1 where Name='first'"}, outOfRange("ID=1")},
        // A name is cut as a value is: 40 characters and "...".
        {"a key column whose name holds a select",
         {keyNamed(selectInName), "update tmpKindRows set Level=256 where Name='last'"},
         outOfRange(selectInName.left(40) + "...=3")},
        {"a key column whose name holds quotes and a select",
         {keyNamed(quoteInName), "update tmpKindRows set Level=256 where Name='last'"},
         outOfRange(quoteInName.left(40) + "...=3")},
        {"a key column named in 10000 characters",
         {keyNamed(QString(10000, 'k')), "update tmpKindRows set Level=256 where Name='last'"},
         outOfRange(QString(40, 'k') + "...=3")},
        {"text in a number", {"update tmpKindRows set Level='x' where Name='unset'"}, outOfRange("ID=2")},
        // A byte takes no fraction: 90.9 would go out as 90.
        {"a fraction in a whole number", {"update tmpKindRows set Level=90.9 where Name='unset'"}, outOfRange("ID=2")},
        {"a whole number kept as a real", {"update tmpKindRows set Level=cast(90 as real) where Name='unset'"},
         QString()},
        {"no level where the restore needs one", {"select 1"}, BackupLacksValue("tmpKindRows", "Level", "ID=2"),
         TBackupNull::Refused},
        {"a column the restore reads missing", {"alter table tmpKindRows drop column Name"},
         QString(OtherText("00395")).replace('%', "tmpKindRows").replace('&', "Name")},
        // What the file's schema holds would run when a table is read: each is refused by name before any read.
        {"a view in the table's place",
         {"alter table tmpKindRows rename to tmpKindRowsOfTheFile",
          "create view tmpKindRows as select *, " + FailsWhenRun + " as Broken from tmpKindRowsOfTheFile"},
         HoldsCodeRefusal("00471", "tmpKindRows")},
        {"a generated column",
         {"alter table tmpKindRows add column Broken integer generated always as (" + FailsWhenRun + ") virtual"},
         HoldsCodeRefusal("00474", "tmpKindRows", "Broken")},
        {"a CHECK constraint", {"create table tmpChecked (A integer check (" + FailsWhenRun + " > A))"},
         HoldsCodeRefusal("00475", "tmpChecked")},
        {"an index on an expression", {"create index tmpKindRowsByLevel on tmpKindRows (Level + 1)"},
         HoldsCodeRefusal("00476", "tmpKindRowsByLevel")},
        {"a partial index", {"create index tmpKindRowsSet on tmpKindRows (Level) where Level is not null"},
         HoldsCodeRefusal("00477", "tmpKindRowsSet")},
        {"a trigger",
         {"create trigger tmpKindRowsChanged after update on tmpKindRows begin select " + FailsWhenRun + "; end"},
         HoldsCodeRefusal("00472", "tmpKindRowsChanged")},
        {"a virtual table", {"create virtual table tmpKindText using fts5(Name)"},
         HoldsCodeRefusal("00473", "tmpKindText")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Run("savepoint spoil");
        for (const QString& statement : c.Spoil)
            Run(statement.toUtf8().constData());
        const QString refusal = WholeBackupRefusal(backup.Database(), LevelChecks(c.Empty), KindType);
        EXPECT_EQ(refusal, c.Refusal) << refusal.toStdString();
        Run("rollback to spoil");
        Run("release spoil");
    }
}

// Each kind of field against the values that would not go out as they stand; the row is named by the key the
// kind gives, its values as SQL quotes them (a text holding the refusal's own placeholders included).
TEST_F(TWholeBackupRefusalTest, EachKindOfFieldRefusesWhatItCannotSendWhole)
{
    Run("create table tmpFields (Tag text, Tenths real, Remark text, Areas integer)");
    Run("insert into tmpFields values ('% & # *', 25.5, '12345678901234567890', '0-255-7')");
    const TBackupColumnRange tenths = BackupDecimalColumn("Tenths", 0, 25.5, TBackupNull::Refused);
    const TBackupColumnRange remark = BackupTextColumn("Remark");
    const TBackupColumnRange areas = BackupJoinedColumn("Areas", 3, 0, BackupByteMax, TBackupNull::Refused);
    const auto refused = [](const TBackupColumnRange& field) {
        return BackupValueOutside("tmpFields", QLatin1String(field.Column), "Tag='% & # *'", BackupFieldForm(field));
    };
    const struct {
        const char* Name;
        const char* Spoil;
        QString Refusal;
    } cases[] = {
        {"every field at its limit", "select 1", QString()},
        {"tenths above the field", "update tmpFields set Tenths=25.6", refused(tenths)},
        {"a remark one byte too long", "update tmpFields set Remark='123456789012345678901'", refused(remark)},
        // Ten Chinese characters are the 20 bytes of the bus's code page; one more letter is one too many.
        {"a Chinese remark at its bytes", "update tmpFields set Remark='一二三四五六七八九十'", QString()},
        {"a Chinese remark past its bytes", "update tmpFields set Remark='一二三四五六七八九十x'", refused(remark)},
        {"a remark blank beyond its bytes", "update tmpFields set Remark='  12345678901234567890  '", QString()},
        {"areas cut short", "update tmpFields set Areas='16-30'", refused(areas)},
        {"areas one too many", "update tmpFields set Areas='1-2-3-4'", refused(areas)},
        {"an area of letters", "update tmpFields set Areas='1-x-3'", refused(areas)},
        {"an empty area", "update tmpFields set Areas='1--3'", refused(areas)},
        {"an area above a byte", "update tmpFields set Areas='1-256-3'", refused(areas)},
        {"areas as one number", "update tmpFields set Areas=999", refused(areas)},
        {"areas empty", "update tmpFields set Areas=''", refused(areas)},
        {"areas null", "update tmpFields set Areas=null", refused(areas)},
    };
    TRestoreChecks checks;
    checks.Ranges = {{"tmpFields", {tenths, remark, areas}, {"Tag"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Run("savepoint spoil");
        Run(c.Spoil);
        const QString refusal = WholeBackupRefusal(backup.Database(), checks, KindType);
        EXPECT_EQ(refusal, c.Refusal) << refusal.toStdString();
        Run("rollback to spoil");
        Run("release spoil");
    }
    EXPECT_TRUE(refused(areas).contains("Tag='% & # *'")) << refused(areas).toStdString();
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
              BackupValueOutside("tmpKindRows", "Level", "ID=1", BackupFieldForm({"Level", 0, BackupByteMax})));
    EXPECT_EQ(keyGiven, QStringLiteral("not called"));
}

} // namespace

} // namespace test_WholeBackupRefusal
