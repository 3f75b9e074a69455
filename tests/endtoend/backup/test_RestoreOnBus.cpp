// A restore through the program's real communication way: UDP on the bus port 6000 of loopback (PC 127.0.0.1,
// simulator 127.0.0.2), real time. Backups of the fixture's dimmer and panel written into blank simulated
// modules, which then answer the reads of the backup's items as the backed-up devices did; damaged, foreign and
// out-of-range backups refused before a single frame reaches the module.

#include "foundation/state/zanTransportState.h"
#include "tests/endtoend/backup/RestoreTestSupport.h"
#include "backup/zanDeviceRestoreRun.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "foundation/text/zanLanguage.h"
#include "comm/requests/zanDeviceRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QFile>
#include <QTest>
#include <QSqlQuery>
#include <functional>

namespace test_RestoreOnBus {

namespace {

class TRestoreOnBusTest : public TRestoreTestOf<TSimLoopbackTest> {
protected:
    // The payload of the reply a read left in RecBuf.
    static QByteArray RecBufPayload(int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, count);
    }
    // The frames the simulated bus saw addressed to a module.
    std::size_t FramesTo(quint8 deviceID) const
    {
        return std::size_t(std::count_if(bus.Requests.begin(), bus.Requests.end(), [deviceID](const QByteArray& f) {
            const TFrameView view(f);
            return view.TargetSubNetID() == 1 && view.TargetDeviceID() == deviceID;
        }));
    }
    // The fixture's dimmer restored into the blank dimmer as the restore window runs it.
    TDeviceRestoreResult RestoreIntoBlankDimmer(const QString& path, QString& refusal)
    {
        TDeviceRestoreJob job;
        job.Target = MakeBackupDevice(1, BlankDimmer, 7, 1, QString());
        job.Path = path;
        return RunDeviceRestore(job, &refusal);
    }
    // The text of a language key up to its first placeholder: what a reason with SQLite's own words starts with.
    static QString OtherTextBefore(const char* key, QChar placeholder)
    {
        const QString text = GetLanguageText(QStringLiteral("other"), QLatin1String(key));
        return text.left(text.indexOf(placeholder));
    }
};

void ChangeBackup(const QString& path, const QString& statement)
{
    TBackupConnection backup(path);
    ASSERT_TRUE(backup.Open());
    QSqlQuery query(backup.Database());
    ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
}

// Overwrites `count` bytes of the file at `offset` (or cuts it there when `bytes` is empty).
void DamageFile(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    if (bytes.isEmpty()) {
        ASSERT_TRUE(file.resize(offset));
        return;
    }
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(TRestoreOnBusTest, ARefusedBackupSendsNoFrameAndSaysWhy)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    constexpr qint64 PageBytes = 4096;
    const struct {
        const char* Name;
        std::function<void(const QString& path)> Spoil;
        QString Reason;   // the whole reason, or how it starts
        bool Whole = true;
    } cases[] = {
        {"a level of 101", [](const QString& p) { ChangeBackup(p, "update tmpQueBright set QtyBright=101"); },
         WholeValueRefused("tmpQueBright", "ZoneIndex=1, QueIndex=1, ChnsIndex=1", "QtyBright", 0, 100)},
        {"text in a number", [](const QString& p) { ChangeBackup(p, "update tmpChns set QtyLoadType='x'"); },
         WholeValueRefused("tmpChns", "ChnsIndex=1", "QtyLoadType", 0, 255)},
        {"300 zones",
         [](const QString& p) {
             ChangeBackup(p, "with recursive n(z) as (select 100 union all select z + 1 from n where z < 399) "
                             "insert into tmpZone (DIndex, ZoneIndex) select 1, z from n");
         },
         WholeValueRefused("tmpZone", "ZoneIndex=100", "ZoneIndex", 1, 12)},
        {"channel 13 of 12", [](const QString& p) { ChangeBackup(p, "update tmpChns set ChnsIndex=13 where ChnsIndex=12"); },
         WholeValueRefused("tmpChns", "ChnsIndex=13", "ChnsIndex", 1, 12)},
        {"a foreign file",
         [](const QString& p) {
             QFile::remove(p);
             QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
             db.setDatabaseName(p);
             ASSERT_TRUE(db.open());
             QSqlQuery(db).exec("create table tmpDevice (DIndex integer, DeviceType integer, Remark text)");
             QSqlQuery(db).exec("insert into tmpDevice values (1, 7, 'Not mine')");
             db.close();
             db = QSqlDatabase();
             QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
         },
         GetLanguageText(QStringLiteral("other"), QStringLiteral("00395"))
             .replace(QLatin1Char('%'), QStringLiteral("tmpZone"))
             .replace(QLatin1Char('&'), QStringLiteral("DIndex"))},
        // Code of the file's own, named before anything runs it (its overflow would show a run).
        {"a generated column",
         [](const QString& p) {
             ChangeBackup(p, "alter table tmpChns add column Broken integer generated always as (" + FailsWhenRun
                                 + ") virtual");
         },
         HoldsCodeRefusal("00474", "tmpChns", "Broken")},
        {"a trigger",
         [](const QString& p) {
             ChangeBackup(p, "create trigger ZoneRead after update on tmpZone begin select " + FailsWhenRun + "; end");
         },
         HoldsCodeRefusal("00472", "ZoneRead")},
        {"a truncated file", [](const QString& p) { DamageFile(p, 3 * PageBytes, {}); },
         OtherTextBefore("00394", QLatin1Char('%')), false},
        {"a zeroed page", [](const QString& p) { DamageFile(p, 2 * PageBytes, QByteArray(PageBytes, '\0')); },
         OtherTextBefore("00394", QLatin1Char('%')), false},
    };
    const QString remarkBefore = QStringLiteral("Kept as it was");
    bus.FindDevice(1, BlankDimmer)->SetRemark(remarkBefore.toLatin1());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = BackupOf("1", 1);
        c.Spoil(path);
        bus.Requests.clear();
        TestMessages().Clear();
        QString refusal;
        EXPECT_EQ(RestoreIntoBlankDimmer(path, refusal), TDeviceRestoreResult::Refused);
        if (c.Whole) {
            EXPECT_EQ(refusal, c.Reason) << refusal.toStdString();
        } else {
            EXPECT_TRUE(refusal.startsWith(c.Reason)) << refusal.toStdString();
        }
        EXPECT_TRUE(refusal.endsWith(QStringLiteral("Nothing was written."))) << refusal.toStdString();
        ASSERT_TRUE(WaitUntilBusQuiet());
        EXPECT_EQ(FramesTo(BlankDimmer), 0u) << "the remark is not written either";
        EXPECT_EQ(bus.FindDevice(1, BlankDimmer)->Remark().trimmed(), remarkBefore.toLatin1());
        QFile::remove(path);
    }

    // The same backup unspoilt goes through, the remark first: the frames above were not lost on the way.
    QString refusal;
    EXPECT_EQ(RestoreIntoBlankDimmer(BackupOf("1", 1), refusal), TDeviceRestoreResult::Succeeded);
    ASSERT_GT(FramesTo(BlankDimmer), 1u);
    EXPECT_TRUE(refusal.isEmpty());
}

TEST_F(TRestoreOnBusTest, RestoredModulesAnswerWhatTheBackupHolds)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));

    TFakeRestoreWindow window;
    TBackupConnection dimmer(BackupOf("1", 1));
    ASSERT_TRUE(dimmer.Open());
    ASSERT_TRUE(RestoreModule(dimmer.Database(), QStringLiteral("1"), BlankDimmer, 7, 1, 12));
    EXPECT_EQ(window.Label->text(), QStringLiteral("11%"));

    // Read back over the bus: the zone table, a channel's remark, the load types, a scene and the sequences.
    ASSERT_TRUE(ReadDeviceConfig(1, BlankDimmer, 0, false, 12));
    EXPECT_EQ(RecBufPayload(17), RestoreHex("01 32 0000 02 010101010202020202020202"));
    ASSERT_TRUE(ReadChnsLoadType(1, BlankDimmer, 50, false, 12));
    EXPECT_EQ(RecBufPayload(12), RestoreHex("010203040101010101010101"));
    ASSERT_TRUE(ReadSeriesTotal(1, 1, BlankDimmer, 146));
    EXPECT_EQ(RecBufPayload(3), RestoreHex("01 02 02"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("scene", {2, 3})), RestoreHex("0005 00000000323C000000000000"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {3})), Remark("It's the lamp"));

    TBackupConnection panel(BackupOf("4", 2));
    ASSERT_TRUE(panel.Open());
    ASSERT_TRUE(zanDownloadPanel(panel.Database(), QStringLiteral("4"), 1, BlankPanel, 2, RestoreWindowCaller, 172));
    EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(1, BlankPanel), 1, 2).Type, 0x5C);

    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
}

} // namespace

} // namespace test_RestoreOnBus
