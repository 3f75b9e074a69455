// The restore engine against simulated modules in this process (fake clock): backups of the fixture's working
// rows written into blank modules of the same type, what the modules keep afterwards, the sequence places, the
// compact zone table, refusals and silences, the check of the backup, progress and cancel.

#include "tests/endtoend/backup/RestoreTestSupport.h"
#include "tests/support/BeforeFirstFrame.h"
#include "tests/support/SimLoopTransport.h"
#include "tests/support/StateResetCheck.h"
#include "backup/zanBackupHandlers.h"
#include "devices/dimmer/backup/zanDimmerBackupState.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <optional>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

namespace test_Restore {

namespace {

QByteArray Hex(const char* text)
{
    return RestoreHex(text);
}

class TRestoreTest : public TRestoreTestOf<TCommTest> {
protected:
    void SetUp() override
    {
        TRestoreTestOf::SetUp();
        SetBusTransport(&loop);
    }

    // The operation codes sent so far, and how many of one code.
    std::vector<quint16> Ops() const
    {
        std::vector<quint16> ops;
        for (const QByteArray& frame : loop.Frames)
            ops.push_back(TFrameView(frame.mid(2)).OperationCode());
        return ops;
    }
    int Sent(quint16 op) const
    {
        const auto ops = Ops();
        return int(std::count(ops.begin(), ops.end(), op));
    }
    // The payloads of the frames of one code, in order.
    QList<QByteArray> PayloadsOf(quint16 op) const
    {
        QList<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames)
            if (TFrameView(frame.mid(2)).OperationCode() == op)
                payloads << PayloadOf(TFrameView(frame.mid(2)));
        return payloads;
    }

    // The hotel module's curtain channel 9 added to its backup: delays of 12 s and 300 s, the run time given
    // (seconds, or "null").
    static void AddCurtainChannel(QSqlDatabase hotel, const char* runTime)
    {
        OnBackup(hotel, QStringLiteral("insert into tmpChns (ChnsIndex, ZoneIndex, DIndex, ChnsNO, Remark, "
                                       "QtyLoadType, QtyLowLimit, QtyHighLimit, QtyMaxLevel, QtyTurnOnDelayTime, "
                                       "QtyPowerOnDelayTime, QtyChnsDistribute, CurtainStartDelay, CurtainCloseDelay) "
                                       "values (9, 1, 3, 2, 'Curtain', 9, 0, 100, 100, 2.5, 7, %1, 12, 300)")
                            .arg(QLatin1String(runTime)));
        OnBackup(hotel, "update tmpZone set QtyChns=2 where DIndex=3");
    }

    // The fixture dimmer's backup in a folder of its own as another program leaves it while it changes the file:
    // `statements` run on a connection of that program in the journal mode given, and the file is copied, with
    // what lies beside it, before that connection ends (an open transaction is then rolled back on the original).
    QString BackupLeftWhileChanged(const QString& folder, const char* mode, const QStringList& statements)
    {
        const QString original = BackupOf("1", 1);
        const QString chosen = QDir(folder).filePath(QStringLiteral("chosen.db"));
        EXPECT_TRUE(QDir().mkpath(folder));
        TBackupConnection writer(original, QStringLiteral("another program"));
        EXPECT_TRUE(writer.Open());
        QSqlQuery query(writer.Database());
        for (const QString& statement : QStringList{QStringLiteral("pragma journal_mode=") + mode} + statements)
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        for (const char* beside : {"", "-wal", "-journal"})
            if (QFileInfo::exists(original + beside))
                EXPECT_TRUE(QFile::copy(original + beside, chosen + beside)) << beside;
        return chosen;
    }

    TSimLoopTransport loop{bus, clock};
};

// ---- Dimmer, relay and hotel module ------------------------------------------------------------------------

TEST_F(TRestoreTest, DimmerBackupWrittenIntoBlankModuleHoldsEveryItem)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    TFakeRestoreWindow window;
    ASSERT_TRUE(RestoreModule(backup.Database(), QStringLiteral("1"), BlankDimmer, 7, 1, 12));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();

    EXPECT_EQ(RestoreZoneCount, 2);
    EXPECT_EQ(Stored(BlankDimmer, "config"), Hex("02 010101010202020202020202"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("zoneremark", {1})), Remark("Bob's room"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("zoneremark", {2})), Remark("Hall"));
    // Zone by zone, whatever the order of the backup's rows (zone 2's row comes first).
    EXPECT_EQ(Stored(BlankDimmer, "poweronflag"), Hex("0001"));
    EXPECT_EQ(Stored(BlankDimmer, "poweronque"), Hex("0003"));

    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {1})), Remark("Desk"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {3})), Remark("It's the lamp"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {4})), Remark(""));
    EXPECT_EQ(Stored(BlankDimmer, "loadtype"), Hex("010203040101010101010101"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("limit", {0})).left(12), Hex("000500000000000000000000"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("limit", {1})).left(12), Hex("645F64646464646464646464"));
    EXPECT_EQ(Stored(BlankDimmer, "maxlevel"), Hex("645A64646464646464646464"));
    // Type 7 has no turn-on or power-on delays.
    EXPECT_EQ(Sent(0xF04F) + Sent(0xF041), 0);

    // Scenes: one byte a level row in channel order, then 0 up to the channel count, run time in seconds (zone
    // 2's rows are channels 5 to 12); the module keeps each level at its channel's place. Scene 0 without level
    // rows is only named.
    EXPECT_EQ(PayloadsOf(0x0008), (QList<QByteArray>{Hex("01 01 005A 0A14 00000000000000000000"),
                                                     Hex("02 03 0005 323C 00000000000000000000")}));
    EXPECT_EQ(Stored(BlankDimmer, Slot("scene", {1, 1})), Hex("005A 0A1400000000000000000000"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("scene", {2, 3})), Hex("0005 00000000323C000000000000"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("scene", {1, 0})), "<none>");
    EXPECT_EQ(Stored(BlankDimmer, Slot("sceneremark", {1, 0})), Remark("Off"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("sceneremark", {1, 1})), Remark("Bob's reading"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("sceneremark", {2, 3})), Remark("Party"));

    // Zone 1 backed up sequence 2 alone: places 1 and 2 made, 1 released again, 2 written with its steps;
    // zone 2 ends without sequences.
    EXPECT_EQ(Stored(BlankDimmer, Slot("seqcount", {1})), Hex("02"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("seqstatus", {1})), Hex("02"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("seqcount", {2})), Hex("00"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("series", {1, 2})), Hex("030204"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("seriesremark", {1, 2})), Remark("Bob's chase"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("step", {1, 2, 1})), Hex("01000F"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("step", {1, 2, 2})), Hex("000014"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("series", {1, 1})), "<none>");

    // The bar moved by what the steps add (zone 1, the limits and levels 2, two zones of scenes 4, the
    // sequence's remark and header 2, two zones 2) and says so.
    EXPECT_EQ(window.Bar->value(), 11);
    EXPECT_EQ(window.Label->text(), QStringLiteral("11%"));
}

TEST_F(TRestoreTest, RelayAndHotelBackupsKeepTheirOwnItems)
{
    TBackupConnection relay(BackupOf("2", 6));
    ASSERT_TRUE(relay.Open());
    // The 423 keeps turn-on delays: a backup without them would write 0 over the module's own, so it is refused
    // before any frame; their power-on values are empty too, which only leaves them unwritten.
    EXPECT_EQ(BackupRestoreRefusal(relay.Database(), QStringLiteral("2"), 4, 6, 423),
              BackupLacksValue(QStringLiteral("tmpChns"), QStringLiteral("QtyTurnOnDelayTime"),
                               QStringLiteral("ChnsIndex=1")));
    EXPECT_TRUE(loop.Frames.empty());
    OnBackup(relay.Database(), "update tmpChns set QtyTurnOnDelayTime=ChnsIndex*0.5, QtyPowerOnDelayTime=ChnsIndex "
                               "where DIndex=2");
    ASSERT_TRUE(RestoreModule(relay.Database(), QStringLiteral("2"), BlankRelay, 423, 6, 4));
    EXPECT_EQ(Stored(BlankRelay, Slot("chnremark", {2})), Remark("Pump"));
    // Relays have no limits or maximum levels; their delays are written in tenths.
    EXPECT_EQ(Sent(0xF018) + Sent(0xF022), 0);
    EXPECT_EQ(Stored(BlankRelay, "turnondelay"), Hex("050A0F14"));
    EXPECT_EQ(Sent(0xF053), 0) << "no power-on kinds the backup does not hold";
    EXPECT_EQ(Stored(BlankRelay, Slot("scene", {1, 1})), Hex("0001 64000000"));
    // Relays 423..437 write their sequences without clearing: the backup has none, so nothing is asked.
    EXPECT_EQ(Sent(0xF067) + Sent(0xF072), 0);

    TBackupConnection hotel(BackupOf("3", 1));
    ASSERT_TRUE(hotel.Open());
    // Channel 9 keeps the curtain: its delays and, in QtyChnsDistribute, the run time in seconds (270 s, which the
    // module gets back as 4 min 30 s, not as the bytes 1 and 14).
    AddCurtainChannel(hotel.Database(), "null");
    // A curtain without its run time would be written 0 s: refused before any frame.
    EXPECT_EQ(BackupRestoreRefusal(hotel.Database(), QStringLiteral("3"), 9, 1, 603),
              BackupLacksValue(QStringLiteral("tmpChns"), QStringLiteral("QtyChnsDistribute"),
                               QStringLiteral("ChnsIndex=9")));
    OnBackup(hotel.Database(), "update tmpChns set QtyChnsDistribute=270 where DIndex=3 and ChnsIndex=9");
    ASSERT_TRUE(RestoreModule(hotel.Database(), QStringLiteral("3"), BlankHotel, 603, 1, 9));
    EXPECT_EQ(Stored(BlankHotel, Slot("curtainstart", {1})), Hex("000C"));
    EXPECT_EQ(Stored(BlankHotel, Slot("curtainclose", {1})), Hex("012C"));
    EXPECT_EQ(Stored(BlankHotel, Slot("curtainrun", {1})), Hex("010E"));
    // Delays in tenths behind the hotel module's selector byte.
    EXPECT_EQ(Stored(BlankHotel, Slot("hoteldelay", {3})), Hex("000000000000000019"));
    EXPECT_EQ(Stored(BlankHotel, Slot("hoteldelay", {4})), Hex("000000000000000007"));
    // Fire targets 1 and 2 are in the backup; 0 and 3 are not and are left alone.
    EXPECT_EQ(PayloadsOf(0xEA0C), (QList<QByteArray>{Hex("01 01 55 01 0E 02 00 00 00 00"), Hex("02 01 59 01 0E 01 64 00 03 00")}));
    EXPECT_EQ(Stored(BlankHotel, Slot("hotelfire", {0})), "<none>");
}

TEST_F(TRestoreTest, BackupWithoutChannelsSendsEmptyZoneTableAndNoChannelWrites)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    // Without channels no scene has a level row either: the zones' levels would go to no channel.
    OnBackup(backup.Database(), "delete from tmpChns");
    OnBackup(backup.Database(), "delete from tmpQueBright");
    ASSERT_TRUE(zanDownloadZone(backup.Database(), "1", 1, BlankDimmer, 12, 2, false));
    EXPECT_EQ(Stored(BlankDimmer, "config"), Hex("02 000000000000000000000000"));
    loop.Frames.clear();
    ASSERT_TRUE(zanDownloadChns(backup.Database(), "1", 1, BlankDimmer, 1, 2, 12, 7));
    EXPECT_TRUE(loop.Frames.empty());   // type 7 has no wiring either
}

TEST_F(TRestoreTest, OldSequencesAreDeletedAndTheBackupsNumbersMadeAgain)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    // The backup holds sequences 1 and 3 of zone 1; the module has four, 1 and 3 in use.
    OnBackup(backup.Database(), "update tmpSeries set SeriesIndex=3 where SeriesIndex=2");
    OnBackup(backup.Database(), "update tmpStep set SeriesIndex=3 where SeriesIndex=2");
    OnBackup(backup.Database(), "insert into tmpSeries (SeriesIndex, ZoneIndex, DIndex, Remark, Mode, QtyTotalStep, "
                                "QtyRunTimes) values (1, 1, 1, 'First', 1, 0, '2')");
    TSimDevice& module = *bus.FindDevice(1, BlankDimmer);
    module.Memory[Slot("seqcount", {1})] = Hex("04");
    module.Memory[Slot("seqstatus", {1})] = Hex("05");
    loop.Frames.clear();
    ASSERT_TRUE(DownloadSeriesOfZone(backup.Database(), "1", 1, 7, 1, BlankDimmer, 12, 1, false, 2));

    std::vector<QByteArray> changes;
    for (const QByteArray& frame : loop.Frames) {
        const QByteArray fromLength = frame.mid(2);
        const TFrameView view(fromLength);
        if (view.OperationCode() >= 0xF069 && view.OperationCode() <= 0xF072)
            changes.push_back(QByteArray::number(view.OperationCode(), 16).toUpper() + ' '
                              + QByteArray::number(view.Payload(1)));
    }
    EXPECT_EQ(changes, (std::vector<QByteArray>{"F072 4", "F06B 3", "F072 3", "F072 2", "F06B 1", "F072 1", "F069 1",
                                                "F069 2", "F06B 2", "F069 3"}));
    EXPECT_EQ(Stored(BlankDimmer, Slot("seqcount", {1})), Hex("03"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("seqstatus", {1})), Hex("05"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("series", {1, 1})), Hex("010002"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("series", {1, 3})), Hex("030204"));
    EXPECT_EQ(Stored(BlankDimmer, Slot("series", {1, 2})), "<none>");
}

TEST_F(TRestoreTest, RunTimesOfSequences)
{
    const QString endless = GetLanguageText(QStringLiteral("public"), QStringLiteral("99829"));
    struct TCase {
        QString Text;
        bool Written;
        QByteArray Header;
    };
    for (const TCase& c : {TCase{QStringLiteral("4"), true, Hex("030204")}, TCase{endless, true, Hex("030200")},
                           TCase{QStringLiteral("260"), true, Hex("030204")},
                           TCase{QStringLiteral("N/A"), false, QByteArray("<none>")}}) {
        SCOPED_TRACE(c.Text.toStdString());
        bus.FindDevice(1, BlankDimmer)->Memory.clear();
        TBackupConnection backup(BackupOf("1", 1));
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        query.prepare(QStringLiteral("update tmpSeries set QtyRunTimes=?"));
        query.addBindValue(c.Text);
        ASSERT_TRUE(query.exec());
        ASSERT_TRUE(AddNewSeries(1, 1, 1, BlankDimmer, true));
        ASSERT_TRUE(AddNewSeries(1, 2, 1, BlankDimmer, true));
        EXPECT_EQ(DownloadSeriesOfOneZone(backup.Database(), "1", 1, BlankDimmer, 1, false, 2), c.Written);
        EXPECT_EQ(Stored(BlankDimmer, Slot("series", {1, 2})), c.Header);
        backup.Close();
        QFile::remove(backup.Path());
    }
}

TEST_F(TRestoreTest, OneZoneSequenceTypeNeedsTheMarkedZone)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    AddBlankModule(54, 601);
    // The fixture marks zone 2.
    ASSERT_TRUE(DownloadSeriesOfZone(backup.Database(), "1", 1, 601, 1, 54, 12, 2, false, 2));
    EXPECT_EQ(Stored(54, "serieszone"), Hex("02"));

    OnBackup(backup.Database(), "update tmpZone set IsHadSeriesForKorvex=0");
    loop.Frames.clear();
    EXPECT_FALSE(DownloadSeriesOfZone(backup.Database(), "1", 1, 601, 1, 54, 12, 2, false, 2));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText(QStringLiteral("other"), QStringLiteral("00042"))});
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(TRestoreTest, SilentLoadTypesEndTheChannelsWhileSilentPowerOnDoesNot)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    TSimDevice& module = *bus.FindDevice(1, BlankDimmer);
    module.FailFrom(0xF053, 1);   // the power-on kinds stay unanswered
    ASSERT_TRUE(zanDownloadZone(backup.Database(), "1", 1, BlankDimmer, 12, 2, false));
    EXPECT_EQ(Sent(0xF053), 4);
    EXPECT_EQ(Sent(0xF057), 1);   // the scenes are still sent

    module.FailFrom(0xF014, 1);
    loop.Frames.clear();
    EXPECT_FALSE(zanDownloadChns(backup.Database(), "1", 1, BlankDimmer, 1, 2, 12, 7));
    EXPECT_EQ(Sent(0xF010), 12);                 // every remark went before the load types
    EXPECT_EQ(Sent(0xF014), 4);
    EXPECT_EQ(Sent(0xF018) + Sent(0xF022), 0);   // nothing after it
    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {12})), Remark("Hall 8"));
}

// The zone remarks and the show controllers' change properties restore what the backup holds, but like the
// power-on settings they do not decide the result: the request says what went wrong and the restore goes on.
TEST_F(TRestoreTest, RefusedOrSilentZoneRemarksAndChangePropertiesAreReportedAndTheRestoreGoesOn)
{
    AddBlankModule(60, 20);
    struct TCase {
        const char* Name;
        quint8 DeviceID;
        quint16 FailingOp;
        bool Refuse;
        QString Message;
        int Tries;
        quint16 NextOp;   // a write that comes after the failing one
    };
    const QString zoneRemarkSilent = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00967"));
    const QString changeSilent = GetLanguageText(QStringLiteral("frmEditChnsChange"), QStringLiteral("03252"));
    for (const TCase& c :
         {TCase{"zone remark refused", BlankDimmer, 0xF00C, true,
                GetLanguageText(QStringLiteral("public"), QStringLiteral("99917")), 1, 0xF053},
          TCase{"zone remark unanswered", BlankDimmer, 0xF00C, false, zoneRemarkSilent, 4, 0xF053},
          TCase{"change properties refused", 60, 0x1009, true,
                GetLanguageText(QStringLiteral("public"), QStringLiteral("99917")), 1, 0x100B},
          TCase{"change properties unanswered", 60, 0x1009, false, changeSilent, 4, 0x100B}}) {
        SCOPED_TRACE(c.Name);
        TBackupConnection backup(BackupOf("1", 1));
        ASSERT_TRUE(backup.Open());
        TSimDevice& module = *bus.FindDevice(1, c.DeviceID);
        module.Faults.clear();
        module.FailFrom(c.FailingOp, 1, c.Refuse);
        loop.Frames.clear();
        TestMessages().Clear();
        const bool area7 = c.DeviceID == 60;
        const quint16 type = area7 ? 20 : 7;
        const int channels = area7 ? 240 : 12;
        const quint8 area = area7 ? 7 : 1;
        ASSERT_TRUE(zanDownloadZone(backup.Database(), "1", 1, c.DeviceID, channels, 2, area7));
        ASSERT_TRUE(zanDownloadChns(backup.Database(), "1", 1, c.DeviceID, area, 2, channels, type));
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
        EXPECT_EQ(Sent(c.FailingOp), c.Tries) << "one failed write, the ones after it not tried";
        EXPECT_GT(Sent(c.NextOp), 0);
        backup.Close();
        QFile::remove(backup.Path());
    }
}

TEST_F(TRestoreTest, CancelStopsBeforeTheNextChannelAndScene)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    TFakeRestoreWindow window;
    window.Cancel = true;
    EXPECT_FALSE(zanDownloadChns(backup.Database(), "1", 1, BlankDimmer, 1, 2, 12, 7));
    EXPECT_FALSE(zanDownloadQue(backup.Database(), "1", 1, BlankDimmer, 12, false, 2));
    EXPECT_TRUE(loop.Frames.empty());
    // Another caller sees no cancel and moves no bar.
    EXPECT_TRUE(zanDownloadQue(backup.Database(), "1", 1, BlankDimmer, 12, false, 0));
    EXPECT_EQ(window.Bar->value(), 0);
}

TEST_F(TRestoreTest, BackupWithValuesOutsideTheirRangeIsRefusedBeforeAnyWrite)
{
    struct TCase {
        const char* Statement;
        QString Refusal;
    };
    const QString stepTime = BackupValueOutside("tmpStep", "QtyIntervalMinute, QtyIntervalSecond, QtyIntervalTenthSecond",
                                                "ZoneIndex=1, SeriesIndex=1, StepIndex=1",
                                                GetLanguageText("other", "00412").replace('%', "109").replace('&', "13.5"));
    const QString endless = GetLanguageText("public", "99829");
    const QString runTimes = BackupValueOutside("tmpSeries", "QtyRunTimes", "ZoneIndex=1, SeriesIndex=2",
                                                GetLanguageText("other", "00417").replace('%', "255").replace('&', endless));
    for (const TCase& c :
         {TCase{"update tmpChns set ChnsIndex=13 where ChnsIndex=12", WholeValueRefused("tmpChns", "ChnsIndex=13", "ChnsIndex", 1, 12)},
          TCase{"update tmpChnsDistributeTable set DimmerIndex=513 where DimmerIndex=3",
                WholeValueRefused("tmpChnsDistributeTable", "DimmerIndex=513", "DimmerIndex", 1, 512)},
          // A level is a percent on every type but the 512-channel one.
          TCase{"update tmpQueBright set QtyBright=101 where ChnsIndex=1",
                WholeValueRefused("tmpQueBright", "ZoneIndex=1, QueIndex=1, ChnsIndex=1", "QtyBright", 0, 100)},
          TCase{"update tmpChns set QtyMaxLevel=101 where ChnsIndex=2",
                WholeValueRefused("tmpChns", "ChnsIndex=2", "QtyMaxLevel", 0, 100)},
          TCase{"update tmpChns set QtyLoadType='x' where ChnsIndex=1",
                WholeValueRefused("tmpChns", "ChnsIndex=1", "QtyLoadType", 0, 255)},
          TCase{"update tmpStep set QueIndex=-1",
                WholeValueRefused("tmpStep", "ZoneIndex=1, SeriesIndex=1, StepIndex=1", "QueIndex", 0, 99)},
          // 110 min: more tenths of a second than the step's 16 bits hold
          TCase{"update tmpStep set QtyIntervalMinute=110", stepTime},
          // A run count goes out as one byte: 260 would be 4; "N/A" would fail after the first frames.
          TCase{"update tmpSeries set QtyRunTimes='260'", runTimes},
          TCase{"update tmpSeries set QtyRunTimes='N/A'", runTimes},
          // Neither a count nor the word for endless runs: a damaged count would go out as endless.
          TCase{"update tmpSeries set QtyRunTimes='4x'", runTimes},
          // The module has two zones: a scene or a channel of a third would be dropped or reach no zone.
          TCase{"update tmpQue set ZoneIndex=3 where ZoneIndex=2",
                WholeValueRefused("tmpQue", "ZoneIndex=3, QueIndex=3", "ZoneIndex", 1, 2)},
          TCase{"update tmpChns set ZoneIndex=3 where ChnsIndex=12",
                WholeValueRefused("tmpChns", "ChnsIndex=12", "ZoneIndex", 0, 2)}}) {
        SCOPED_TRACE(c.Statement);
        TBackupConnection backup(BackupOf("1", 1));
        ASSERT_TRUE(backup.Open());
        OnBackup(backup.Database(), QString::fromLatin1(c.Statement));
        loop.Frames.clear();
        QString why;
        EXPECT_EQ(RestoreFile(backup.Path(), BlankDimmer, why), TDeviceRestoreResult::Refused);
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_EQ(why, c.Refusal);
        backup.Close();
        QFile::remove(backup.Path());
    }
    // The word for endless runs is taken in either language: a backup keeps the one of the language it was made in.
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    for (const quint8 language : {0, 1}) {
        QSqlQuery query(backup.Database());
        query.prepare(QStringLiteral("update tmpSeries set QtyRunTimes=?"));
        query.addBindValue(LoadLanguageTexts(language)->ReadString(QStringLiteral("public"), QStringLiteral("99829")));
        ASSERT_TRUE(query.exec());
        EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 12, 1, 7), QString()) << int(language);
    }
    // The 4- and 8-channel modules that keep their sequences in one zone keep 12 steps a sequence.
    OnBackup(backup.Database(), "update tmpSeries set QtyTotalStep=13 where ZoneIndex=1 and SeriesIndex=2");
    for (const quint16 type : {15, 25})
        EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 12, 1, type),
                  WholeValueRefused("tmpSeries", "ZoneIndex=1, SeriesIndex=2", "QtyTotalStep", 0, 12))
            << type;
}

// The curtain requests take at most an hour: a curtain value above it is refused before the first frame, not
// after the zones and channels went out.
TEST_F(TRestoreTest, HotelCurtainValuesAboveAnHourAreRefusedBeforeAnyWrite)
{
    struct TCase {
        const char* Column;
        int Value;
        bool Refused;
    };
    for (const TCase& c : {TCase{"CurtainStartDelay", 3601, true}, TCase{"CurtainCloseDelay", 3601, true},
                           TCase{"QtyChnsDistribute", 3601, true}, TCase{"QtyChnsDistribute", 65535, true},
                           TCase{"CurtainStartDelay", 3600, false}, TCase{"QtyChnsDistribute", 3600, false}}) {
        SCOPED_TRACE(std::string(c.Column) + " " + std::to_string(c.Value));
        TBackupConnection hotel(BackupOf("3", 1));
        ASSERT_TRUE(hotel.Open());
        AddCurtainChannel(hotel.Database(), "270");
        OnBackup(hotel.Database(),
                 QStringLiteral("update tmpChns set %1=%2 where ChnsIndex=9").arg(QLatin1String(c.Column)).arg(c.Value));
        loop.Frames.clear();
        QString why;
        EXPECT_EQ(RestoreFile(hotel.Path(), BlankHotel, why),
                  c.Refused ? TDeviceRestoreResult::Refused : TDeviceRestoreResult::Succeeded);
        EXPECT_EQ(why, c.Refused ? WholeValueRefused("tmpChns", "ChnsIndex=9", c.Column, 0, 3600) : QString());
        EXPECT_EQ(loop.Frames.empty(), c.Refused);
        hotel.Close();
        QFile::remove(hotel.Path());
    }
    // Another module's channel 9 keeps no curtain: whatever it holds there is not sent.
    TBackupConnection dimmer(BackupOf("1", 1));
    ASSERT_TRUE(dimmer.Open());
    OnBackup(dimmer.Database(), "update tmpChns set CurtainStartDelay=4000, QtyChnsDistribute=null where ChnsIndex=9");
    EXPECT_EQ(BackupRestoreRefusal(dimmer.Database(), QStringLiteral("1"), 12, 1, 7), QString());
}

// A channel row whose device key was emptied would leave its channel out of the zone table (all zeros without
// any) while the restore said it succeeded.
TEST_F(TRestoreTest, RowWhoseDeviceKeyWasEmptiedIsRefusedBeforeAnyWrite)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    OnBackup(backup.Database(), "update tmpChns set DIndex='' where ChnsIndex=3");
    loop.Frames.clear();
    QString why;
    EXPECT_EQ(RestoreFile(backup.Path(), BlankDimmer, why), TDeviceRestoreResult::Refused);
    EXPECT_EQ(why,
              BackupLacksValue(QStringLiteral("tmpChns"), QStringLiteral("DIndex"), QStringLiteral("ChnsIndex=3")));
    EXPECT_TRUE(loop.Frames.empty());
}

// The whole check runs before the first frame; the kinds' writes after it do not check the file again.
TEST_F(TRestoreTest, ARestoreChecksTheBackupOnce)
{
    for (const auto& [area, dIndex, deviceID] :
         {std::tuple<quint8, const char*, quint8>{1, "1", BlankDimmer}, {2, "4", BlankPanel}}) {
        SCOPED_TRACE(int(area));
        TBackupHandler counted = *BackupHandlerOf(area);
        int checks = 0;
        counted.RestoreChecks = [&checks, restoreChecks = counted.RestoreChecks](int channels, quint16 type) {
            ++checks;
            return restoreChecks(channels, type);
        };
        RegisterBackupHandler({area}, counted);
        QString why;
        EXPECT_EQ(RestoreFile(BackupOf(dIndex, area), deviceID, why), TDeviceRestoreResult::Succeeded)
            << why.toStdString();
        EXPECT_EQ(checks, 1);
    }
}

// ---- The chosen file ------------------------------------------------------------------------------------------

// The files of a folder, hidden ones included, each with a hash of its bytes.
QStringList FolderFiles(const QString& folder)
{
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        files << file.fileName() + QLatin1Char(' ') + QString::fromLatin1(FileHash(file.filePath()).toHex());
    return files;
}

// The committed changes in a write-ahead log are part of the file: the restore sends them, and neither the file
// nor its log is written (a connection on the file itself would take the log in and delete it).
TEST_F(TRestoreTest, ABackupWithAWriteAheadLogIsRestoredWithItsChangesAndLeftAsItWas)
{
    const QString folder = dir.filePath(QStringLiteral("chosen"));
    const QString chosen = BackupLeftWhileChanged(folder, "wal", {"pragma wal_autocheckpoint=0",
                                                  "update tmpChns set Remark='From the log' where ChnsIndex=3"});
    const QStringList files = FolderFiles(folder);
    ASSERT_EQ(files.size(), 2) << files.join('\n').toStdString();

    QString why;
    EXPECT_EQ(RestoreFile(chosen, BlankDimmer, why), TDeviceRestoreResult::Succeeded) << why.toStdString();
    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {3})), Remark("From the log"));
    EXPECT_EQ(FolderFiles(folder), files);
}

// A journal beside the file: a program stopped while changing it, and the file may hold half of that change. The
// restore plays the journal back on its own copy: the device gets what was committed, and neither the file nor its
// journal is written. A journal that names another file (a change to several databases at once ends the journal
// with that file's name) is refused: playing it back would let SQLite delete the file it names.
TEST_F(TRestoreTest, ABackupLeftHalfChangedBesideItsJournalIsRestoredAsCommittedAndLeftAsItWas)
{
    const QString folder = dir.filePath(QStringLiteral("chosen"));
    // A cache of two pages: the change spills into the file before it is committed.
    const QString chosen = BackupLeftWhileChanged(
        folder, "delete",
        {"pragma cache_size=2", "begin", "update tmpChns set Remark='Half' where ChnsIndex=3",
         "with recursive n(x) as (select 1 union all select x + 1 from n where x < 2000) "
         "insert into LogicGroupInfo (GroupNo, Para1) select x, x from n"});
    const QString journal = chosen + QStringLiteral("-journal");
    const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    ASSERT_TRUE(ReadWholeFile(journal).startsWith(magic)) << "a journal SQLite plays back: it begins with its magic";
    const QStringList files = FolderFiles(folder);
    ASSERT_EQ(files.size(), 2) << files.join('\n').toStdString();

    QString why;
    EXPECT_EQ(RestoreFile(chosen, BlankDimmer, why), TDeviceRestoreResult::Succeeded) << why.toStdString();
    EXPECT_EQ(Stored(BlankDimmer, Slot("chnremark", {3})), Remark("It's the lamp"));
    EXPECT_EQ(FolderFiles(folder), files);

    // The same journal closed by the name of a file beside it: page number, name, its length, checksum, magic.
    const QByteArray named = QDir(folder).filePath(QStringLiteral("bystander.db")).toUtf8();
    QFile bystander(QString::fromUtf8(named));
    ASSERT_TRUE(bystander.open(QIODevice::WriteOnly) && bystander.write("kept") == 4);
    bystander.close();
    const auto bigEndian = [](quint32 value) {
        return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(8, '0'));
    };
    quint32 checksum = 0;
    for (const char byte : named)
        checksum += quint8(byte);
    QFile ending(journal);
    ASSERT_TRUE(ending.open(QIODevice::Append));
    ending.write(bigEndian(0x40000000 / 4096 + 1) + named + bigEndian(quint32(named.size())) + bigEndian(checksum)
                 + magic);
    ending.close();
    const QStringList withName = FolderFiles(folder);
    TestMessages().Messages.clear();
    loop.Frames.clear();

    EXPECT_EQ(RestoreFile(chosen, BlankDimmer, why), TDeviceRestoreResult::Refused);
    EXPECT_EQ(why, GetLanguageText("other", "00479").replace('%', QDir::toNativeSeparators(journal)));
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(FolderFiles(folder), withName);
}

// The restore checks and reads one copy of its own: what another program writes into the chosen file once the
// restore is sending (levels no module takes, which would go out cut to a byte) does not reach the device.
TEST_F(TRestoreTest, WhatAnotherProgramWritesIntoTheFileDuringARestoreDoesNotReachTheDevice)
{
    const QString path = BackupOf("1", 1);
    const TBeforeFirstFrame change([&path] {
        TBackupConnection other(path, QStringLiteral("another program"));
        ASSERT_TRUE(other.Open());
        OnBackup(other.Database(), QStringLiteral("update tmpQueBright set QtyBright=70000"));
    });
    QString why;
    EXPECT_EQ(RestoreFile(path, BlankDimmer, why), TDeviceRestoreResult::Succeeded) << why.toStdString();
    ASSERT_TRUE(change.Done());
    EXPECT_EQ(Stored(BlankDimmer, Slot("scene", {2, 3})), Hex("0005 00000000323C000000000000"));
}

// ---- Show controllers ---------------------------------------------------------------------------------------

TEST_F(TRestoreTest, ShowControllerSceneTimesMustFitTheirTenthsOfASecond)
{
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    // 110 min: 66000 tenths, beyond the show controller's 16 bits; the dimmer sends the scene's time in seconds.
    OnBackup(backup.Database(), "update tmpQue set QtyRunTimeMinute=110 where QueIndex=1");
    EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 240, 7, 20),
              BackupValueOutside("tmpQue", "QtyRunTimeMinute, QtyRunTimeSecond, QtyRunTimeTenthSecond",
                                 "ZoneIndex=1, QueIndex=1",
                                 GetLanguageText("other", "00412").replace('%', "109").replace('&', "13.5")));
    EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 12, 1, 7), QString());
}

TEST_F(TRestoreTest, CompactZoneTableOfTheBigShowController)
{
    // 240 channels in three zones: 1-3 in zone 1, none in zone 2, 10 and 240 in zone 3.
    QByteArray zones(240, '\0');
    zones[0] = zones[1] = zones[2] = 1;
    zones[9] = zones[239] = 3;
    const QByteArray table = BuildCompactZoneTable(1, 60, zones, 3, 240);
    ASSERT_EQ(table.size(), 251);
    EXPECT_EQ(table.left(11), Hex("00FB 01 3C 03 0002 0302 0304"));
    EXPECT_EQ(table.mid(11, 6), Hex("010203 0AF0 00"));
    EXPECT_EQ(table.mid(16), QByteArray(235, '\0'));
    // Without zones: one zone of no channel.
    EXPECT_EQ(BuildCompactZoneTable(1, 60, QByteArray(240, '\0'), 0, 240).left(7), Hex("00F7 01 3C 01 0100"));
}

TEST_F(TRestoreTest, ShowControllerBackupTakesTheCompactTableAndItsTwoByteScenes)
{
    AddBlankModule(60, 20);
    // The dimmer's backup as a 240-channel show controller's: zones of three, scenes by tenths.
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    OnBackup(backup.Database(), "insert into tmpZone (ZoneIndex, DIndex, Remark, PowerOnResumeTypeFlag, "
                                "PowerOnResumeQue) values (3, 1, 'Stage', 1, 300)");
    OnBackup(backup.Database(), "update tmpChns set ZoneIndex=3 where ChnsIndex=12");
    OnBackup(backup.Database(), "delete from tmpQueBright where ChnsIndex=12");
    OnBackup(backup.Database(), "update tmpQue set QtyRunTimeTenthSecond=4 where QueIndex=3");
    ASSERT_TRUE(RestoreModule(backup.Database(), "1", 60, 20, 7, 240));
    const QByteArray config = Stored(60, "config");
    EXPECT_EQ(config.left(7), Hex("03 0003 040A 0B0B"));
    EXPECT_EQ(config.mid(7, 13), Hex("01020304 05060708090A0B 0C 00"));
    EXPECT_EQ(Stored(60, "poweronque"), Hex("0000 0003 012C"));
    // Long scene writes carry the zone's level rows alone (count = rows + 5), not the 240 channels; zone 2,
    // scene 3 (two bytes): 5.4 s in tenths. The module keeps the levels at their channels.
    EXPECT_EQ(PayloadsOf(0x1001),
              (QList<QByteArray>{Hex("0009 01 0001 0384 0A140000"), Hex("000C 02 0003 0036 323C0000000000")}));
    EXPECT_EQ(Stored(60, Slot("scene", {2, 0, 3})).left(10), Hex("0036 00000000 323C 0000"));
    EXPECT_EQ(Stored(60, Slot("sceneremark", {2, 0, 3})), Remark("Party"));
    // Change properties of area 7: 0 or 1 a channel.
    EXPECT_EQ(Stored(60, "change").left(3), Hex("000100"));
    EXPECT_EQ(Stored(60, Slot("step", {1, 2, 1})), Hex("0001 000F"));
}

// The 512-channel model keeps its levels and limits in a whole byte: 255 goes out as it is, where every other
// type takes a percent.
TEST_F(TRestoreTest, The512ChannelModelTakesLevelsAndLimitsUpTo255)
{
    constexpr quint8 Blank512 = 61;
    AddBlankModule(Blank512, 21);
    TBackupConnection backup(BackupOf("1", 1));
    ASSERT_TRUE(backup.Open());
    OnBackup(backup.Database(), "update tmpQueBright set QtyBright=255 where ZoneIndex=1 and ChnsIndex=2");
    OnBackup(backup.Database(), "update tmpChns set QtyMaxLevel=255 where ChnsIndex=2");
    EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 12, 1, 7),
              WholeValueRefused("tmpChns", "ChnsIndex=2", "QtyMaxLevel", 0, 100));
    OnBackup(backup.Database(), "update tmpChns set QtyMaxLevel=100 where ChnsIndex=2");
    EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 12, 1, 7),
              WholeValueRefused("tmpQueBright", "ZoneIndex=1, QueIndex=1, ChnsIndex=2", "QtyBright", 0, 100));
    OnBackup(backup.Database(), "update tmpChns set QtyMaxLevel=255 where ChnsIndex=2");

    ASSERT_TRUE(RestoreModule(backup.Database(), QStringLiteral("1"), Blank512, 21, 7, 512));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(PayloadsOf(0x111A).value(0), Hex("0009 01 0001 0384 0AFF0000"));
    EXPECT_EQ(Stored(Blank512, "maxlevel").left(3), Hex("64FF64"));
}

// ---- Wall panels ---------------------------------------------------------------------------------------------

TEST_F(TRestoreTest, PanelBackupWrittenIntoBlankPanel)
{
    TBackupConnection backup(BackupOf("4", 2));
    ASSERT_TRUE(backup.Open());
    ASSERT_TRUE(zanDownloadPanel(backup.Database(), "4", 1, BlankPanel, 2, 2, 172));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(PayloadsOf(0xE012), QList<QByteArray>{Hex("1E 46 00 0001 0001 0001 0001")});
    EXPECT_EQ(PayloadsOf(0xE00A).value(0).left(2), Hex("0402"));
    EXPECT_EQ(PayloadsOf(0xE006), (QList<QByteArray>{QByteArray(1, 1) + Remark("Door"),
                                                     QByteArray(1, 2) + Remark("Bob's key")}));
    const TKeyTarget sequence = SimPanelKeyTarget(*bus.FindDevice(1, BlankPanel), 1, 2);
    EXPECT_EQ(sequence.Type, 0x5C);
    EXPECT_EQ(sequence.DeviceID, 10);
    EXPECT_EQ(sequence.SecondParameter, 1);
    EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(1, BlankPanel), 2, 1).Seconds, 30);
    EXPECT_EQ(Sent(0xE002), 3);
}

// A panel that refuses its version (0xF5 alone) or does not tell it is taken as older: the empty version compares
// lower than "09/28"; the read does not decide the restore, which goes on to the modes.
TEST_F(TRestoreTest, OldFirmwareOfType79TakesMode8ForCombinations)
{
    struct TCase {
        const char* Version;
        char Mode;
        std::optional<bool> VersionRefused = {};   // set: the version read is refused (true) or unanswered
    };
    quint8 deviceID = 70;
    for (const TCase& c : {TCase{"V1.0 2009/09/27", 8}, TCase{"V1.0 2009/09/28", char(255)},
                           TCase{"V1.1 2010/01/05", char(255)}, TCase{"V1.1 2010/01/05", 8, true},
                           TCase{"V1.1 2010/01/05", 8, false}}) {
        SCOPED_TRACE(std::string(c.Version) + (c.VersionRefused ? (*c.VersionRefused ? " refused" : " silent") : ""));
        TSimDevice& panel = AddBlankModule(++deviceID, 79);
        panel.Memory["version"] = QByteArray(c.Version);
        if (c.VersionRefused)
            panel.Faults.push_back({.Request = 0xEFFD, .Refuse = *c.VersionRefused, .EchoBytes = 0});
        TBackupConnection backup(BackupOf("4", 2));
        ASSERT_TRUE(backup.Open());
        OnBackup(backup.Database(), "update tmpKey set KeyModeID=255 where KeyIndex=1");
        // The 79's HVAC page keeps six IR areas.
        OnBackup(backup.Database(), "update tmpDevice set TmpACarea='1-2-3-4-5-6'");
        loop.Frames.clear();
        TestMessages().Clear();
        EXPECT_TRUE(zanDownloadPanel(backup.Database(), "4", 1, deviceID, 2, 2, 79));
        ASSERT_FALSE(PayloadsOf(0xE00A).isEmpty());
        EXPECT_EQ(PayloadsOf(0xE00A).front().at(0), c.Mode);
        EXPECT_EQ(Sent(0xEFFD), c.VersionRefused.value_or(true) ? 1 : 4);
        if (c.VersionRefused.value_or(false))
            EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("public", "99917"));
        backup.Close();
        QFile::remove(backup.Path());
    }
}

TEST_F(TRestoreTest, HVACPanelTakesItsPageFromTheBackupsDeviceRow)
{
    constexpr quint8 BlankHVAC = 80;
    AddBlankModule(BlankHVAC, 86);
    TBackupConnection backup(BackupOf("4", 2));
    ASSERT_TRUE(backup.Open());
    // Start address 300, key lock 3, sensitivity 2; modes 0 and 2 (bits 7, 5), fan speeds 0, 1 and 3 (bits 3, 2,
    // 0); time type 0x0102; IR areas 1 to 8.
    OnBackup(backup.Database(), "update tmpDevice set DMXChannelStartAddr=300, KeyLock=3, SensorSensitivity=2, "
                                "SensorLocalControl=173, TouchoffAgain=258, TmpACarea='1-2-3-4-5-6-7-8'");
    ASSERT_TRUE(zanDownloadPanel(backup.Database(), "4", 1, BlankHVAC, 2, 2, 86));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    // Sign-in block: start address low, key lock, start address high, 10, 1, 0.
    EXPECT_EQ(Stored(BlankHVAC, "airbase"), Hex("2C 03 01 0A 01 00"));
    EXPECT_EQ(Stored(BlankHVAC, "airtemtype"), Hex("02"));
    EXPECT_EQ(Stored(BlankHVAC, "aircontrol"), Hex("02 00 02 00 00 03 00 01 03 00 00"));
    EXPECT_EQ(Stored(BlankHVAC, "airtime"), Hex("01 02"));
    EXPECT_EQ(Stored(BlankHVAC, "airir"), Hex("01 02 03 04 05 06 07 08 02"));
    EXPECT_EQ(Sent(0xE0F6), 2) << "both HVAC objects of the backup";
}

TEST(BackupState, TheZoneCountOfARestoreIsResetWithTheSharedValues)
{
    EXPECT_STATE_LIST_RESETS(ZAN_DIMMER_BACKUP_STATE);
}

} // namespace

} // namespace test_Restore
