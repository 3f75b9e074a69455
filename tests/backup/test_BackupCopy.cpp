// A device's working rows copied into a backup database, checked against golden dumps of this folder; the
// copies' rules for failed inserts, planted with triggers in the backup.
//
// TAVIX_UPDATE_GOLDEN=1 writes the dumps anew (look at the difference before committing it).

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QTemporaryDir>

namespace test_BackupCopy {

namespace {

class TBackupCopyTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        RunProjectScript(QStringLiteral("BackupWorkingRows.sql"));
        ASSERT_TRUE(folder.isValid());
    }

    // A fresh backup file opened for the copies, with the statements planted in it first.
    std::unique_ptr<TBackupConnection> OpenFreshBackup(const QString& name, const QStringList& planted = {})
    {
        const QString path = folder.filePath(name);
        QString error;
        EXPECT_TRUE(CopyBackupTemplate(path, &error)) << error.toStdString();
        auto backup = std::make_unique<TBackupConnection>(path);
        EXPECT_TRUE(backup->Open(&error)) << error.toStdString();
        for (const QString& statement : planted) {
            QSqlQuery query(backup->Database());
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        }
        return backup;
    }

    static QStringList Rows(QSqlDatabase db, const QString& sql)
    {
        QStringList rows;
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join('|');
        }
        return rows;
    }

    // A trigger that refuses the table's rows the condition names.
    static QString Refuse(const QString& table, const QString& condition)
    {
        return QStringLiteral("create trigger refuse_%1 before insert on %1 when %2 begin select raise(abort, 'refused'); end")
            .arg(table, condition);
    }

    QTemporaryDir folder;
};

struct TGoldenCase {
    const char* Name;
    const char* DIndex;
    int Area;
};

TEST_F(TBackupCopyTest, ScriptedBackupsEqualTheirGoldenDumps)
{
    const TGoldenCase cases[] = {{"dimmer", "1", 1}, {"relay", "2", 6}, {"hotel", "3", 1}, {"panel", "4", 2}};
    for (const TGoldenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = folder.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".db"));
        QString error;
        ASSERT_TRUE(BackUpDevice(QString::fromLatin1(c.DIndex), c.Area, path, &error)) << error.toStdString();
        const QString dump = DumpBackupFile(path);
        const QString golden = BackupTestFile(QStringLiteral("golden/%1.txt").arg(QString::fromLatin1(c.Name)));
        if (qEnvironmentVariableIsSet("TAVIX_UPDATE_GOLDEN")) {
            QFile out(golden);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(dump.toUtf8());
        }
        EXPECT_EQ(dump.toStdString(), QString::fromUtf8(ReadWholeFile(golden)).toStdString());
    }
}

TEST_F(TBackupCopyTest, DimmerBackupKeepsQuotesAndLeavesReleasedSequencesOut)
{
    auto backup = OpenFreshBackup("dimmer.db");
    for (const auto& copy : BackupCopiesOf(1))
        ASSERT_TRUE(copy("1", backup->Database()));
    QSqlDatabase db = backup->Database();
    EXPECT_EQ(Rows(db, "select Remark from tmpZone where ZoneIndex=1"), QStringList{"Bob's room"});
    EXPECT_EQ(Rows(db, "select Remark from tmpDevice"), QStringList{"Bob's dimmer"});
    EXPECT_EQ(Rows(db, "select SeriesIndex, Remark from tmpSeries"), QStringList{"2|Bob's chase"});
    EXPECT_EQ(Rows(db, "select SeriesIndex, StepIndex from tmpStep"), (QStringList{"1|1", "2|1", "2|2"}));
    EXPECT_EQ(Rows(db, "select distinct DIndex from tmpChns"), QStringList{"1"});
}

TEST_F(TBackupCopyTest, DeviceWithoutItsRowCannotBeBackedUp)
{
    ASSERT_TRUE(ExecSQL("delete from tmpDevice where DIndex=1"));
    auto backup = OpenFreshBackup("none.db");
    EXPECT_FALSE(CopyDeviceToBackup("1", backup->Database()));
    EXPECT_FALSE(CopyDeviceToBackup("77", backup->Database()));
    EXPECT_TRUE(Rows(backup->Database(), "select * from tmpDevice").isEmpty());
    backup.reset();
    EXPECT_FALSE(BackUpDevice("1", 1, folder.filePath("refused.db")));
}

TEST_F(TBackupCopyTest, FailedInsertsStopOrAreSkippedByTable)
{
    {
        // A refused channel ends the channels and fails the copy; the wiring rows still go in.
        auto backup = OpenFreshBackup("channels.db", {Refuse("tmpChns", "new.ChnsIndex=3")});
        EXPECT_FALSE(CopyChnsToBackup("1", backup->Database()));
        EXPECT_EQ(Rows(backup->Database(), "select ChnsIndex from tmpChns"), (QStringList{"1", "2"}));
        EXPECT_EQ(Rows(backup->Database(), "select count(*) from tmpChnsDistributeTable"), QStringList{"3"});
    }
    {
        // A refused wiring row or key function is skipped; the copy still succeeds.
        auto backup = OpenFreshBackup("hotel.db", {Refuse("tmpKeyFun", "new.KeyIndex=1"),
                                                   Refuse("tmpChnsDistributeTable", "new.DimmerIndex=2")});
        EXPECT_TRUE(CopyChnsToBackup("3", backup->Database()));
        EXPECT_EQ(Rows(backup->Database(), "select KeyIndex from tmpKeyFun"), QStringList{"2"});
        EXPECT_TRUE(CopyChnsToBackup("1", backup->Database()));
        EXPECT_EQ(Rows(backup->Database(), "select DimmerIndex from tmpChnsDistributeTable order by rowid"), (QStringList{"3", "1"}));
    }
    {
        // Scenes stop at the first refused one.
        auto backup = OpenFreshBackup("scenes.db", {Refuse("tmpQue", "new.QueIndex=1")});
        EXPECT_FALSE(CopyQueToBackup("1", backup->Database()));
        EXPECT_EQ(Rows(backup->Database(), "select ZoneIndex, QueIndex from tmpQue"), QStringList{"1|0"});
    }
    {
        // The panel tables skip what is refused and succeed on what went in.
        auto backup = OpenFreshBackup("panel.db", {Refuse("tmpKey", "new.KeyIndex=2")});
        EXPECT_TRUE(CopyPanelTablesToBackup("4", backup->Database()));
        EXPECT_EQ(Rows(backup->Database(), "select KeyIndex from tmpKey"), QStringList{"1"});
        EXPECT_EQ(Rows(backup->Database(), "select count(*) from tmpKeyFun"), QStringList{"3"});
        EXPECT_EQ(Rows(backup->Database(), "select count(*) from tmpAirObjInfo"), QStringList{"2"});
        // A device without panel rows has nothing to back up.
        EXPECT_FALSE(CopyPanelTablesToBackup("2", backup->Database()));
    }
}

} // namespace

} // namespace test_BackupCopy
