// Every kind of backup with the project's disk full, as an installer meets it: the device answers, but the rows its
// answers are stored in cannot be written. Each kind's backup either holds the device whole (a kind whose read stores
// nothing in the project) or fails with one message that names the project and the disk's reason, never as a silent
// device; nothing of the backup is left, the project stays whole, and with room again the backup goes through. The
// disk is full in two ways: SQLite's writes of the project refused as a full disk refuses them (in this process, as
// any user), and a file system of a child's own filled up, its log truncated first so that it must grow (where a mount
// namespace can be made: as root, or in a user namespace).

#include "tests/endtoend/backup/EveryKindTestSupport.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/FullDiskChild.h"
#include "tests/support/FullProjectDisk.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QSqlQuery>
#include <optional>

namespace test_BackupOnFullProjectDisk {

namespace {

using namespace every_kind;

class TBackupOnFullProjectTest : public TEveryKindTest {
protected:
    // Fills the project's disk the test's way (false when it cannot), and gives it room again.
    virtual bool Fill()
    {
        refused_.emplace(PublicConnection.databaseName());
        return refused_->IsFull();
    }
    virtual void Empty() { refused_.reset(); }
    virtual QString Reason() const { return TFullProjectDisk::Reason(); }

    QString Contents(const QString& path) const
    {
        return Kind().File == TFile::Database ? DumpBackupFile(path) : QString::fromUtf8(FileBytes(path));
    }

    void BacksUpWholeOrNamesTheFullDisk()
    {
        constexpr quint8 Configured = 120;
        AddListed(Configured, Kind().Type);
        ASSERT_NO_FATAL_FAILURE(Kind().Configure(bus, Configured));
        ASSERT_NO_FATAL_FAILURE(Tick(Configured));
        // Written into the project file: what the log held needs no room, and the next write needs a log that grows.
        ASSERT_TRUE(QSqlQuery(PublicConnection).exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString path = Path(Kind().File == TFile::Database ? "kind.db" : "kind.ini");
        TestMessages().Clear();
        QString why;
        bool done = false;
        ASSERT_TRUE(Fill());
        done = BackUp(Configured, path, &why);
        Empty();
        QStringList said = TestMessages().Messages + TestMessages().Errors;
        if (!why.isEmpty())
            said.prepend(why);
        const QString joined = said.join('\n');
        QSqlQuery check(PublicConnection);
        ASSERT_TRUE(check.exec("PRAGMA integrity_check") && check.next());
        EXPECT_EQ(check.value(0).toString(), "ok");
        check.finish();

        // A database backup is a copy of the working rows its read stores: it cannot be made without room.
        if (Kind().File == TFile::Database)
            EXPECT_FALSE(done) << "a backup taken for made though the project could store nothing";
        if (!done) {
            ASSERT_EQ(said.size(), 1) << "not one message: " << joined.toStdString();
            EXPECT_TRUE(joined.contains(QDir::toNativeSeparators(PublicConnection.databaseName()))
                        && joined.contains(Reason()))
                << "said: " << joined.toStdString();
            EXPECT_TRUE(FilesInFolder().isEmpty()) << FilesInFolder().join(' ').toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << joined.toStdString();
        }
        // With room the backup goes through, and one made without it holds the same.
        const QString room = Path(Kind().File == TFile::Database ? "room.db" : "room.ini");
        TestMessages().Clear();
        why.clear();
        ASSERT_TRUE(BackUp(Configured, room, &why)) << why.toStdString() << TestMessages().Messages.join(QChar(10)).toStdString();
        if (done)
            EXPECT_EQ(Contents(path).toStdString(), Contents(room).toStdString());
    }

private:
    std::optional<TFullProjectDisk> refused_;
};

TEST_P(TBackupOnFullProjectTest, BacksUpWholeOrFailsNamingTheFullDisk)
{
    BacksUpWholeOrNamesTheFullDisk();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TBackupOnFullProjectTest, testing::Range(std::size_t(0), Kinds().size()),
                         KindTestName);

// The child of the second way: the project on the disk of its own, which is filled.
class TBackupOnFullFileSystemChild : public TBackupOnFullProjectTest {
protected:
    void SetUp() override
    {
        if (FullDiskFolder().isEmpty())
            GTEST_SKIP() << "run by TBackupOnFullFileSystemTest only";
        TBackupOnFullProjectTest::SetUp();
        const QString made = database->FilePath();
        const QString project = FullDiskFolder() + "/Environment.db";
        CloseDatabase();
        ASSERT_TRUE(QFile::copy(made, project));
        QString error;
        ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
        // The disk holds a few MB: a log left to grow to its usual 4 MB would fill it with room given back too.
        ASSERT_TRUE(QSqlQuery(PublicConnection).exec("PRAGMA wal_autocheckpoint=100"));
    }
    void TearDown() override
    {
        if (FullDiskFolder().isEmpty())
            return;
        TBackupOnFullProjectTest::TearDown();
        for (const char* beside : {"", "-wal", "-shm"})
            QFile::remove(FullDiskFolder() + "/Environment.db" + beside);
    }
    bool Fill() override { return filled_.emplace().IsFull(); }
    void Empty() override { filled_.reset(); }
    QString Reason() const override { return TFullDisk::Reason(); }

private:
    std::optional<TFullDisk> filled_;
};

TEST_P(TBackupOnFullFileSystemChild, DISABLED_BacksUpWholeOrFailsNamingTheFullDisk)
{
    BacksUpWholeOrNamesTheFullDisk();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TBackupOnFullFileSystemChild, testing::Range(std::size_t(0), Kinds().size()),
                         KindTestName);

TEST(TBackupOnFullFileSystemTest, EveryKindBacksUpWholeOrFailsNamingTheFullDisk)
{
    if (!CanMountOwnFileSystem())
        GTEST_SKIP() << "no mount namespace can be made here: the way of refused writes runs in this process";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString output;
    EXPECT_EQ(RunFullDiskChild("Kinds/TBackupOnFullFileSystemChild.*", TFullDiskWay::FileSystem, folder.path(),
                               &output),
              0)
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] %1 tests").arg(Kinds().size())))
        << output.toStdString();
}

} // namespace

} // namespace test_BackupOnFullProjectDisk
