// Backups killed at a random point, as a crash or a power cut ends the program: the chosen file holds either the
// file that was there before or a complete backup, never an empty template or a half-written one, and no
// journal is left beside it that would be rolled into it at its next opening.

#include "tests/devices/dimmer/backup/BackupEngineTestSupport.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/support/KilledChild.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "backup/zanDeviceBackupRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace test_BackupKilled {

namespace {

constexpr quint8 Dimmer = 40;   // type 7, 12 channels

class TBackupKilledTest : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Dimmer, 7);
        ConfigureTwelveChannels(Dimmer);
        const int key = FindOrAddBackupDevice(1, Dimmer, 7);
        ASSERT_GT(key, 0);
        ASSERT_TRUE(SetSceneChosen(key, 1, 2, true));
        TestMessages().Clear();
    }

    // One backup of the dimmer into `path`, replacing what is there, as the backup window runs it.
    static bool BackUp(const QString& path)
    {
        TDeviceBackupJob job;
        job.Device = MakeBackupDevice(1, Dimmer, 7, 1, QString::number(DIndexOf(Dimmer)));
        job.Path = path;
        job.Replace = true;
        return RunDeviceBackup(job) == TDeviceBackupResult::Succeeded;
    }
};

// The child: backs the dimmer up into the same file again and again until it is killed.
TEST_F(TBackupKilledTest, DISABLED_BacksUpUntilKilled)
{
    const QString target = KilledChildArgument();
    ASSERT_FALSE(target.isEmpty()) << "run by AKilledBackupLeavesThePreviousFileOrTheCompleteOne only";
    TellParentReady();
    for (;;)
        ASSERT_TRUE(BackUp(target));
}

// What the file at `path` is: "previous" (the marked file put there before), "complete" (a sound backup of the
// dimmer with its rows), or what is wrong with it.
QString StateOf(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("missing");
    if (QFileInfo::exists(path + QStringLiteral("-journal")))
        return QStringLiteral("a journal beside it");
    TBackupConnection backup(path, QStringLiteral("killed-check"));
    if (!backup.Open())
        return QStringLiteral("cannot be opened");
    QSqlQuery query(backup.Database());
    if (!query.exec(QStringLiteral("pragma integrity_check")) || !query.next() || query.value(0).toString() != "ok")
        return QStringLiteral("damaged");
    if (!query.exec(QStringLiteral("select (select Remark from tmpDevice), (select count(*) from tmpDevice), "
                                   "(select count(*) from tmpChns), (select count(*) from tmpZone)"))
        || !query.next())
        return QStringLiteral("unreadable");
    if (query.value(1).toInt() != 1)
        return QStringLiteral("%1 device rows").arg(query.value(1).toInt());
    if (query.value(0).toString() == QLatin1String("previous"))
        return QStringLiteral("previous");
    if (query.value(2).toInt() != 12 || query.value(3).toInt() != 2)
        return QStringLiteral("half: %1 channels, %2 zones").arg(query.value(2).toInt()).arg(query.value(3).toInt());
    return QStringLiteral("complete");
}

TEST_F(TBackupKilledTest, AKilledBackupLeavesThePreviousFileOrTheCompleteOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = folder.filePath(QStringLiteral("previous.db"));
    ASSERT_TRUE(BackUp(previous));
    {
        TBackupConnection backup(previous, QStringLiteral("mark-previous"));
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        ASSERT_TRUE(query.exec(QStringLiteral("update tmpDevice set Remark='previous'")));
    }
    const QString target = folder.filePath(QStringLiteral("dimmer.db"));
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    QStringList seen;
    for (int trial = 1; trial <= 30; ++trial) {
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(previous, target));
        const int runMs = random.bounded(400);
        SCOPED_TRACE(QStringLiteral("trial %1, killed after %2 ms").arg(trial).arg(runMs).toStdString());
        ASSERT_TRUE(RunChildUntilKilled(QStringLiteral("TBackupKilledTest.DISABLED_BacksUpUntilKilled"), target,
                                        runMs));
        const QString state = StateOf(target);
        EXPECT_TRUE(state == QLatin1String("previous") || state == QLatin1String("complete")) << state.toStdString();
        if (!seen.contains(state))
            seen << state;
    }
    RecordProperty("states", seen.join(QStringLiteral(", ")).toStdString());

    // The next backup clears what the killed ones were building and puts a complete one in place.
    ASSERT_TRUE(BackUp(target));
    EXPECT_EQ(StateOf(target), QStringLiteral("complete"));
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, (QStringList{QStringLiteral("dimmer.db"), QStringLiteral("previous.db")}));
}

} // namespace

} // namespace test_BackupKilled
