// A logic controller's day type backed up into a file and restored into another day type, through the program's
// real UDP way against the simulated 1102 and 1106 on loopback, with the backup files in a temporary folder.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/BeforeFirstFrame.h"
#include "tests/support/SimLoopbackSupport.h"
#include "tests/support/TestEnvironment.h"
#include "devices/logic/backup/unitBackData.h"
#include "backup/zanBackupForms.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanDownload.h"
#include "backup/zanRestoreFields.h"
#include "devices/logic/backup/zanLogicDayTypeBackup.h"
#include "devices/logic/backup/zanLogicDayTypeRestore.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/frames/zanFrame.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "devices/logic/zanLogicFamily.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "foundation/database/zanPublicConnection.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

namespace test_LogicDayTypeBackup {

namespace {

// Device numbers on subnet 1 of the two simulated controllers; the tests find them with
// bus.FindDevice(1, number).
constexpr quint8 Logic1102 = 90;
constexpr quint8 Logic1106 = 92;

// A block driving `groupA` and `groupB`, every input with an action time of 30.
TLogicImageFor1102 SampleBlock(quint16 logicNo, quint8 blockNo, quint16 groupA, quint16 groupB)
{
    TLogicImageFor1102 block;
    block.LogicNO = logicNo;
    block.LogicTableNo = blockNo;
    block.Relation = 2;
    block.OutputNo = 255;
    // The position differs by block, 40 for block 1 and 80 for block 2, so blocks that change
    // places show up when their bytes are compared.
    block.X = quint16(40 * blockNo);
    block.Y = 60;
    block.DelayTime = 90;
    block.Group1 = groupA;
    block.Group2 = groupB;
    block.GroupLoopNumber = 1;
    block.GroupNowRunNumber = 2;
    // Inputs are counted from 1. Type and Para2 depend on the input and Para3 on the block: input
    // 3 of block 2 has type 3, Para2 13 and Para3 2. An input stored under the wrong number or
    // block therefore differs.
    for (int i = 1; i <= 4; ++i) {
        block.Inputs[i].InputType = quint8(i);
        block.Inputs[i].Para2 = quint8(10 + i);
        block.Inputs[i].Para3 = quint8(blockNo);
        block.Inputs[i].bytActionTime = 30;
    }
    return block;
}

// Returns the first column of each row as text, so queries that need several values join them with
// ||. The checks are EXPECT because ASSERT cannot be used in a function that returns a value;
// after a failed query the list is empty.
QStringList Rows(const QString& path, const QString& sql)
{
    TBackupConnection backup(path, QStringLiteral("logic-test-read"));
    EXPECT_TRUE(backup.Open());
    QSqlQuery query(backup.Database());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

// The fixture puts simulated controllers behind a loopback UDP link and lets the tests call the
// program's own read and write functions. A test first calls ConfigureDevice, which fills the
// controller and HolidayModes[1], and then BackupJob, which takes the logic numbers from that day
// type.
class TLogicDayTypeBackupTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        // The logic kinds are registered before the demo controllers are added to the bus, and the
        // link is started before the program is switched to it. An ASSERT that fails in here keeps
        // the test body from running.
        RegisterSimLogicKinds();
        RegisterLogicFamily();
        AddSimDemoLogics(bus);
        ASSERT_TRUE(udp.Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(EnsureBackupTemplate());
    }
    void TearDown() override
    {
        TestMessages().Clear();
        TSimLoopbackTest::TearDown();
    }

    // Logic 7: blocks naming groups 5, 5 and 3; logic 8 without blocks; member 20 of groups 3 and 5 runs an hour.
    // The day type runs logic 7 and 8 on alternate weekdays; Saturday runs none.
    void ConfigureDevice(quint8 deviceID, quint16 type, std::vector<quint8> blocks)
    {
        CurLogicDeviceType = type;
        // Entry 0 holds the number of blocks and the entries after it the block numbers: blocks 1
        // and 5 give 2, 1, 5. The list is filled before the size of logic 7 is written and emptied
        // before logic 8 gets size 0.
        CurPartIndexList.fill(0);
        CurPartIndexList[0] = quint8(blocks.size());
        std::copy(blocks.begin(), blocks.end(), CurPartIndexList.begin() + 1);
        ASSERT_TRUE(ModifyLogicTableSize(1, deviceID, 7, quint8(blocks.size())));
        written.clear();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            // The first block names group 5 twice and later ones name 5 and 3, so a backup has to
            // reduce repeated groups to one. With a single block only group 5 is named.
            written.push_back(SampleBlock(7, blocks[i], 5, i == 0 ? 5 : 3));
            ASSERT_TRUE(ModifyLogicTablePart(1, deviceID, written.back(), type));
        }
        CurPartIndexList = {};
        ASSERT_TRUE(ModifyLogicTableSize(1, deviceID, 8, 0));
        // The last three values are Para2 100, 60 minutes and 0 seconds. Tests that restore group
        // 5 look for the 100 or for 3600 seconds.
        for (const quint16 group : {3, 5})
            ASSERT_TRUE(ModifyLogicControlledMember(1, deviceID, group, 20, {1, 1, 20, 3, 100, 60, 0}));
        // The day type is filled in the program's own table; none of the lines below sends it to
        // the controller.
        THolidayModeFor1102& day = HolidayModes[1];
        day = {};
        day.Flag = 1;
        day.StarYear = 26;
        day.StarMonth = 12;
        day.StarDay = 24;
        day.EndYear = 27;
        day.EndMonth = 1;
        day.EndDay = 2;
        // The quote, bracket and semicolon would end an SQL statement if the remark were pasted
        // into it, so it comes back unchanged only when it is handled as a value. Its 16
        // characters stay below the 20 bytes a remark may take.
        day.Remark = QStringLiteral("Win'); drop x;--");
        // Weekdays 0, 2 and 4 name logic 7, weekdays 1, 3 and 5 name logic 8, and weekday 6 names
        // 0, which means no logic.
        for (int w = 0; w < LogicWeekdays; ++w)
            day.Weeks[std::size_t(w)] = {0, quint8(w), 1, w == 6 ? 0 : w % 2 ? 8 : 7, 1, QStringLiteral("Evening")};
    }

    // The numbers are worked out when the job is made, so ConfigureDevice must have run before. An
    // empty Step means that no progress is reported.
    TLogicDayTypeBackupJob BackupJob(quint8 deviceID, quint16 type, const QString& name) const
    {
        return {.SubNetID = 1, .DeviceID = deviceID, .DeviceType = type, .HolidayNo = 1,
                .LogicNumbers = LogicNumbersOfDayType(HolidayModes[1]),
                .Path = LogicBackupFileName(folder.filePath(name)), .Step = {}};
    }

    // The bus is declared before the link that refers to it: members are built in this order and
    // destroyed in reverse, so the link never outlives its bus.
    TSimBus bus;
    TSimUdpLink udp{bus, BusUDPPort};
    QTemporaryDir folder;
    TTempUserDir userDir;
    // The blocks as they were sent, in the order of the block list; written[1] is the second
    // block. Tests compare them with what the controller answers after a restore.
    std::vector<TLogicImageFor1102> written;
};

TEST(LogicDayTypeBackupValues, NamesTimesAndGroups)
{
    // Only a name that already ends in .db is left alone; another ending is kept and gets .db
    // after it.
    EXPECT_EQ(LogicBackupFileName("/t/x"), "/t/x.db");
    EXPECT_EQ(LogicBackupFileName("/t/x.db"), "/t/x.db");
    EXPECT_EQ(LogicBackupFileName("/t/x.mdb"), "/t/x.mdb.db");
    // The result is sorted, without repeats and without 0, which names no group. 600 stays in
    // although a backup file may not hold a group above 500: this function does not check the
    // range.
    EXPECT_EQ(DistinctGroups({5, 0, 5, 3, 600, 3}), (std::vector<quint16>{3, 5, 600}));
    struct TTimeCase {
        quint8 Kind, High, Low;
        int Minute, Second;
    };
    // For kind 1 the two bytes are one 16-bit number of seconds: 0x0E10 is 3600, which gives
    // 60:00, and 0x003D is 61, which gives 1:01. For kinds 12 and 16 each byte is taken by itself,
    // so 0x02 and 0x3B give 2 and 59.
    for (const TTimeCase& c : {TTimeCase{1, 0x0E, 0x10, 60, 0},   // 3600 s
                               TTimeCase{1, 0x01, 0x2C, 5, 0},    // 300 s: above one byte
                               TTimeCase{1, 0x00, 0x3D, 1, 1},
                               TTimeCase{12, 0x03, 0x07, 3, 7},   // count and seconds as they are
                               TTimeCase{16, 0x02, 0x3B, 2, 59}}) {
        const TMemberTimeColumns t = MemberTimeColumns(c.Kind, c.High, c.Low);
        EXPECT_EQ(std::pair(t.Minute, t.Second), std::pair(c.Minute, c.Second)) << int(c.Kind) << " " << int(c.Low);
    }
}

TEST_F(TLogicDayTypeBackupTest, The1102DayTypeComesBackInAnotherDayType)
{
    ConfigureDevice(Logic1102, 1102, {1, 2});
    // Taken before the backup and compared after it, since the new file starts from this template
    // and must not change it.
    const QByteArray templateHash = FileHash(BackupTemplatePath());
    const TLogicDayTypeBackupJob job = BackupJob(Logic1102, 1102, QStringLiteral("day1"));
    // Six weekdays name a logic, yet each number appears once, and Saturday's 0 is dropped.
    ASSERT_EQ(job.LogicNumbers, (std::vector<quint16>{7, 8}));
    ASSERT_TRUE(RunLogicDayTypeBackup(job));
    EXPECT_EQ(job.Path, folder.filePath("day1.db"));
    EXPECT_EQ(FileHash(BackupTemplatePath()), templateHash) << "the template is never written";
    // A program-wide flag that must be back at 0 after the run; the test of a controller that
    // falls silent expects the same after a failure.
    EXPECT_EQ(IsLogicRawReply, 0);

    // A logic has one row for each block, with the total repeated in each. Logic 8 has no blocks
    // but still gets one row, with a null block number that the query turns into '-'; without it a
    // restore could not tell an empty logic from a missing one.
    EXPECT_EQ(Rows(job.Path, "select LogicNO || ':' || ifnull(LogicTableNo, '-') || ':' || LogicTableSize "
                             "from LogicNoMainTable order by ID"),
              (QStringList{"7:1:2", "7:2:2", "8:-:0"}));
    EXPECT_EQ(Rows(job.Path, "select count(*) from LogicNoChildTable where LogicNO=8"), QStringList{"0"});
    // Grouping leaves one row only if the value is the same in all inputs, so the single 30 speaks
    // for both blocks.
    EXPECT_EQ(Rows(job.Path, "select Para6 from LogicNoChildTable where LogicNO=7 group by Para6"),
              QStringList{"30"}) << "the action time is the sixth byte of an input";
    // A group is saved with all twenty members, also those not in use, which lets a restore write
    // the whole group.
    EXPECT_EQ(Rows(job.Path, "select GroupNo || ':' || count(*) from LogicGroupInfo group by GroupNo order by ID"),
              (QStringList{"3:20", "5:20"}));
    // The file holds real minutes and seconds. The hour travels as 3600 in two bytes, 14 and 16,
    // and would show as 14:16 if they were stored unconverted.
    EXPECT_EQ(Rows(job.Path, "select BuckUpMinute || ':' || BuckUpSecond from LogicGroupInfo where ObjectNo=20"),
              (QStringList{"60:0", "60:0"}));
    EXPECT_EQ(Rows(job.Path, "select Remark from LogicBackUpHolidayMain"), QStringList{HolidayModes[1].Remark});

    TLogicBackupContents contents;
    ASSERT_TRUE(ReadLogicBackupContents(job.Path, contents));
    EXPECT_EQ(contents.DayTypeIndex, 1);
    EXPECT_EQ(contents.LogicNumbers, (std::vector<quint16>{7, 8}));

    // The device forgets logic 7 and group 5, then gets them back into day type 9.
    CurPartIndexList = {};
    // Logic 7 and the member are emptied first; otherwise the reads after the restore could find
    // what ConfigureDevice left there and pass without anything being restored.
    ASSERT_TRUE(ModifyLogicTableSize(1, Logic1102, 7, 0));
    ASSERT_TRUE(ModifyLogicControlledMember(1, Logic1102, 5, 20, {}));
    // The file was made from day type 1 and goes into 9: the target comes from the job, not from
    // the file.
    ASSERT_EQ(RunLogicDayTypeRestore({.Path = job.Path, .SubNetID = 1, .DeviceID = Logic1102, .DeviceType = 1102,
                                      .HolidayNo = 9, .LogicNumbers = contents.LogicNumbers, .Step = {}}),
              TLogicRestoreResult::Succeeded);

    // These calls ask the controller and put its answers into HolidayModes[9], so the checks below
    // look at what the controller now holds, not at what the restore meant to send.
    ASSERT_TRUE(zanReadLogicHolidayDate(1, Logic1102, 9));
    ASSERT_TRUE(zanReadLogicHolidayRemark(1, Logic1102, 9));
    EXPECT_EQ(std::tuple(HolidayModes[9].StarMonth, HolidayModes[9].StarDay, HolidayModes[9].EndYear),
              std::tuple(12, 24, 27));
    EXPECT_EQ(HolidayModes[9].Remark, HolidayModes[1].Remark);
    for (const quint8 w : {0, 1}) {
        ASSERT_TRUE(zanReadLogicHolidayMode(1, Logic1102, 9, 0, 0, w));
        EXPECT_EQ(HolidayModes[9].Weeks[w].LogicTableNo, w ? 8 : 7);
    }
    ASSERT_TRUE(zanReadLogicTableTotalSize(1, Logic1102, 7));
    EXPECT_EQ(LogicBlockCountOf(), 2);
    const TLogicModel& model = *FindLogicModel(1102);
    // Both sides are turned into the bytes of the 1102 model before they are compared, so the
    // check covers what goes over the wire and not how the structures look in memory.
    for (const TLogicImageFor1102& block : written) {
        ASSERT_TRUE(zanReadLogicTablePart(1, Logic1102, 7, block.LogicTableNo, 1));
        EXPECT_EQ(LogicBlockBytes(LogicImages[block.LogicTableNo], model), LogicBlockBytes(block, model));
    }
    ASSERT_TRUE(zanReadLogicControlledGroupMember(1, Logic1102, 5, 20, 1));
    // A live member keeps the time as high and low byte, unlike the file: 14 * 256 + 16 is 3600,
    // so the 60:00 of the file was turned back into seconds.
    EXPECT_EQ(LogicGroupMembers[20].ObjMinute * 256 + LogicGroupMembers[20].ObjSecond, 3600);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

// The restore checks and reads one copy of its own: what another program writes into the chosen file once the
// restore is sending (a member's parameter no byte holds) does not reach the controller.
TEST_F(TLogicDayTypeBackupTest, WhatAnotherProgramWritesIntoTheFileDuringARestoreDoesNotReachTheDevice)
{
    ConfigureDevice(Logic1102, 1102, {1, 2});
    const TLogicDayTypeBackupJob job = BackupJob(Logic1102, 1102, QStringLiteral("day1"));
    ASSERT_TRUE(RunLogicDayTypeBackup(job));
    // The member is emptied so that the 100 checked at the end can come only from the restore.
    ASSERT_TRUE(ModifyLogicControlledMember(1, Logic1102, 5, 20, {}));
    // The change goes through a connection with a name of its own, because Qt tells database
    // connections apart by name and the restore may have one open at that moment.
    const TBeforeFirstFrame change([&job] {
        TBackupConnection other(job.Path, QStringLiteral("another program"));
        ASSERT_TRUE(other.Open());
        // 70000 does not fit a byte; cut down to one it would be 112. Had the restore read this
        // value, it could not end with success and a Para2 of 100.
        ASSERT_TRUE(QSqlQuery(other.Database()).exec("update LogicGroupInfo set Para2=70000"));
    });
    ASSERT_EQ(RunLogicDayTypeRestore({.Path = job.Path, .SubNetID = 1, .DeviceID = Logic1102, .DeviceType = 1102,
                                      .HolidayNo = 9, .LogicNumbers = {7, 8}, .Step = {}}),
              TLogicRestoreResult::Succeeded);
    // Without this check the test would also pass if the change had never been made.
    ASSERT_TRUE(change.Done());
    ASSERT_TRUE(zanReadLogicControlledGroupMember(1, Logic1102, 5, 20, 1));
    EXPECT_EQ(LogicGroupMembers[20].Para2, 100);
}

TEST_F(TLogicDayTypeBackupTest, The1106GetsTheBlockListOfTheBackupNotTheWindows)
{
    // The block numbers have a gap, so the count of 2 is not enough to name them: the list 1, 5
    // itself must survive backup and restore.
    ConfigureDevice(Logic1106, 1106, {1, 5});
    const TLogicModel& model = *FindLogicModel(1106);
    // The measure for the restored block is the controller's own answer before the backup, not the
    // block that was sent to it.
    ASSERT_TRUE(zanReadLogicTablePart(1, Logic1106, 7, 5, 1));
    const QByteArray answeredBefore = LogicBlockBytes(LogicImages[5], model);
    const TLogicDayTypeBackupJob job = BackupJob(Logic1106, 1106, QStringLiteral("prayer.db"));
    ASSERT_TRUE(RunLogicDayTypeBackup(job));
    EXPECT_EQ(job.Path, folder.filePath("prayer.db"));
    EXPECT_EQ(Rows(job.Path, "select LogicTableNo from LogicNoMainTable where LogicNO=7 order by ID"),
              (QStringList{"1", "5"}));
    // Two blocks with four inputs each. The inputs of this model go into a different table from
    // those of the 1102.
    EXPECT_EQ(Rows(job.Path, "select count(*) from LogicNoChildTable1104 where LogicNO=7"), QStringList{"8"});

    // The window's list now says one block, number 9, and the controller is told of one block. If
    // the restore used this list instead of the file's, block 9 would turn up in the check below.
    CurPartIndexList = {1, 9};
    ASSERT_TRUE(ModifyLogicTableSize(1, Logic1106, 7, 1));
    ASSERT_EQ(RunLogicDayTypeRestore({.Path = job.Path, .SubNetID = 1, .DeviceID = Logic1106, .DeviceType = 1106,
                                      .HolidayNo = 9, .LogicNumbers = {7}, .Step = {}}),
              TLogicRestoreResult::Succeeded);
    EXPECT_EQ(CurPartIndexList[1], 9) << "the logic window's list is left as it was";
    ASSERT_TRUE(zanReadLogicTableTotalSize(1, Logic1106, 7));
    EXPECT_EQ(std::tuple(LogicBlockCountOf(), LogicListedBlock(1), LogicListedBlock(2)), std::tuple(2, 1, 5));
    // The images are cleared so that block 5 must come from the read that follows and cannot be
    // left over from the one before the backup.
    ClearLogicImages();
    ASSERT_TRUE(zanReadLogicTablePart(1, Logic1106, 7, 5, 1));
    EXPECT_EQ(LogicBlockBytes(LogicImages[5], model), answeredBefore);
}

TEST_F(TLogicDayTypeBackupTest, ADeviceFallingSilentLeavesThePreviousFileAndIsNamed)
{
    ConfigureDevice(Logic1102, 1102, {1, 2});
    TLogicDayTypeBackupJob job = BackupJob(Logic1102, 1102, QStringLiteral("day1.db"));
    ASSERT_TRUE(RunLogicDayTypeBackup(job));
    // The hash of a good first backup; the second run writes to the same path and must leave this
    // file as it is when it fails.
    const QByteArray previous = FileHash(job.Path);

    // Silent once the logic numbers are read: the group reads fail.
    TSimDevice* device = bus.FindDevice(1, Logic1102);
    int steps = 0;
    // Only progress steps of 5 are counted, because && skips the increment for other amounts. The
    // second of them marks the end of the two logic numbers 7 and 8, and from there the device no
    // longer answers.
    job.Step = [&](int amount) {
        if (amount == 5 && ++steps == 2)
            device->Silent = true;
    };
    EXPECT_FALSE(RunLogicDayTypeBackup(job));
    EXPECT_EQ(IsLogicRawReply, 0);
    EXPECT_EQ(FileHash(job.Path), previous);
    // Hidden files are listed too, so a half-written working file left beside the backup would be
    // found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"day1.db"});
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the failed read is named";

    TestMessages().Clear();
    device->Silent = false;
    int groups = 0;
    const TLogicRestoreResult result = RunLogicDayTypeRestore(
        {.Path = job.Path, .SubNetID = 1, .DeviceID = Logic1102, .DeviceType = 1102, .HolidayNo = 9,
         .LogicNumbers = {7, 8}, .Step = [&](int) {
             // 7 week entries and 2 logic numbers make 9 steps, so the device still takes these
             // and falls silent at the first group. The result is Failed and not Refused, because
             // the file was good and sending had begun.
             if (++groups == 9)   // seven week entries and two logic numbers, then the groups
                 device->Silent = true;
         }});
    EXPECT_EQ(result, TLogicRestoreResult::Failed);
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(FileHash(job.Path), previous) << "a restore only reads the file";
}

TEST_F(TLogicDayTypeBackupTest, AFileWithoutTheLogicTablesIsRefusedAndNothingIsSent)
{
    bus.FindDevice(1, Logic1102)->Silent = true;   // anything sent would time out and be named
    // A plain text file that only carries the ending .db. The braces close it before it is
    // checked.
    const QString notADatabase = folder.filePath("notes.db");
    {
        QFile file(notADatabase);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Logic]\nNo=7\n");
    }
    // A real database made from the template but without one table the logic backup needs: the
    // ending and the file format alone are not enough to be accepted.
    const QString olderBackup = folder.filePath("older.db");
    {
        ASSERT_TRUE(CopyBackupTemplate(olderBackup));
        TBackupConnection backup(olderBackup, QStringLiteral("logic-test-older"));
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        ASSERT_TRUE(query.exec("drop table LogicGroupInfo"));
    }
    for (const QString& path : {notADatabase, olderBackup}) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_FALSE(IsLogicBackupDatabase(path, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(RunLogicDayTypeRestore({.Path = path, .SubNetID = 1, .DeviceID = Logic1102, .DeviceType = 1102,
                                          .HolidayNo = 9, .LogicNumbers = {7}, .Step = {}}),
                  TLogicRestoreResult::NotALogicBackup);
    }
    // The reason comes back through the result and the error text, so no message appears; a
    // request to the silent device would have left one.
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

QString BackDataText(const char* key)
{
    // The expected texts are looked up in the program's own language table, so the checks compare
    // keys and do not depend on the wording or the language loaded.
    return GetLanguageText(QStringLiteral("frmBackData"), QString::fromLatin1(key));
}

// ---- A backup file that cannot be restored as it is ---------------------------------------------------------------

// Runs one statement on a backup file through a connection of its own.
void ChangeLogicBackup(const QString& path, const QString& statement)
{
    // The connection ends with the function, so the restore finds the file closed. A failed ASSERT
    // leaves only this helper: the test is marked as failed but goes on.
    TBackupConnection backup(path, QStringLiteral("logic-test-change"));
    ASSERT_TRUE(backup.Open());
    QSqlQuery query(backup.Database());
    ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString() << "\n" << statement.toStdString();
}

// Overwrites the first page of the table with zeros, as a disk that lost one block would leave the file.
void ZeroFirstPageOf(const QString& path, const QString& table)
{
    qint64 pageBytes = 0;
    qint64 rootPage = 0;
    {
        // The block closes the database before the file is opened for raw writing below. The
        // table's root page is taken from SQLite's own schema table.
        TBackupConnection backup(path, QStringLiteral("logic-test-pages"));
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        ASSERT_TRUE(query.exec("pragma page_size") && query.next());
        pageBytes = query.value(0).toLongLong();
        ASSERT_TRUE(query.exec(QStringLiteral("select rootpage from sqlite_master where name='%1'").arg(table))
                    && query.next());
        rootPage = query.value(0).toLongLong();
    }
    ASSERT_GT(rootPage, 1) << "the schema page stays whole";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so page 5 of 4096 bytes starts at byte 16384. The file keeps its
    // length; only this page turns to zeros.
    ASSERT_TRUE(file.seek((rootPage - 1) * pageBytes));
    ASSERT_EQ(file.write(QByteArray(int(pageBytes), '\0')), pageBytes);
}

QString OtherText(const char* key)
{
    return GetLanguageText(QStringLiteral("other"), QString::fromLatin1(key));
}

QString WithTableAndDetail(QString text, const QString& table, const QString& detail = {})
{
    // The text is a copy, so replacing changes no stored text. The table goes in first and the
    // detail last, so a % inside the detail stays as it is.
    return text.replace(QLatin1Char('%'), table).replace(QLatin1Char('&'), detail);
}

// The requests the device got, counted by operation code.
std::map<quint16, int> OpsTo(const TSimBus& bus, quint8 deviceID)
{
    // Frames to other devices are left out. An empty map therefore means that this device got no
    // request at all, reads included.
    std::map<quint16, int> ops;
    for (const QByteArray& frame : bus.Requests)
        if (TFrameView(frame).TargetDeviceID() == deviceID)
            ++ops[TFrameView(frame).OperationCode()];
    return ops;
}

// Each case spoils a fresh copy of one good backup in a single way and expects a result, a reason
// and no frame to the device. The unspoilt file is restored at the end; without that, a broken
// link would make the empty request lists look right.
TEST_F(TLogicDayTypeBackupTest, ASpoiltBackupSendsNothingAndSaysWhatIsWrong)
{
    ConfigureDevice(Logic1102, 1102, {1, 2});
    const TLogicDayTypeBackupJob job = BackupJob(Logic1102, 1102, QStringLiteral("good"));
    ASSERT_TRUE(RunLogicDayTypeBackup(job));
    const auto lacks = [](const char* table, const char* row) {
        return WithTableAndDetail(BackDataText("00033"), table, row);
    };
    // The row is named by its key, the field by what it takes.
    const auto outOfRange = [](const char* table, const char* row, const char* column, int minimum, int maximum) {
        // The expected reason is built with the program's own message function from table, column,
        // row key and range, so a case fails if the restore names another row or checks against
        // other limits.
        return BackupValueOutside(table, column, row, BackupFieldForm({column, minimum, double(maximum)}));
    };
    const auto lacksValue = [](const char* table, const char* column, const char* row) {
        return BackupLacksValue(table, column, row);
    };
    const auto twice = [](const char* table, const char* row, const char* columns) {
        return OtherText("00430")
            .replace(QLatin1Char('%'), QLatin1String(table))
            .replace(QLatin1Char('#'), QLatin1String(row))
            .replace(QLatin1Char('$'), QStringLiteral("2"))
            .replace(QLatin1Char('&'), QLatin1String(columns));
    };
    // Only the part before the first placeholder is kept, because what is filled in after it
    // depends on how the database reports the damage.
    const QString damaged = OtherText("00394").section(QLatin1Char('%'), 0, 0);
    const auto sql = [](const char* statement) {
        return [statement](const QString& path) { ChangeLogicBackup(path, statement); };
    };
    // Many cases sit just past a limit: month 13, group 501, action time 251, block 25, member 21.
    // Others empty a cell, remove a row or repeat one, since each of these would otherwise send
    // something other than what was saved.
    const struct {
        const char* Name;
        std::function<void(const QString& path)> Spoil;
        // NotALogicBackup is for a file that lacks a needed table; Refused is for one that has the
        // tables but whose contents cannot be sent as they are.
        TLogicRestoreResult Result;
        QString Reason;        // the whole reason, or how it starts
        // When false, the refusal only has to contain Reason, for cases where the text also
        // carries details from outside.
        bool Whole = true;
        // The last case uses an unspoilt file but restores it as model 1104. The inputs were saved
        // for an 1102, so the table that model reads has no row for the first input.
        quint16 Type = 1102;   // the controller restored into
    } cases[] = {
        {"a missing table", sql("drop table LogicNoChildTable"),
         TLogicRestoreResult::NotALogicBackup, "table LogicNoChildTable is missing", false},
        {"a missing column", sql("alter table LogicNoMainTable drop column Group3"),
         TLogicRestoreResult::Refused,
         WithTableAndDetail(OtherText("00395"), "LogicNoMainTable", "Group3")},
        // What the file's schema holds is named, never run (the overflow would show a run).
        {"a generated column",
         sql("alter table LogicNoChildTable add column Broken integer "
             "generated always as (abs(-9223372036854775807 - 1)) virtual"),
         TLogicRestoreResult::Refused, HoldsCodeRefusal("00474", "LogicNoChildTable", "Broken")},
        {"a trigger",
         sql("create trigger LogicGroupAdded after insert on LogicGroupInfo "
             "begin select abs(-9223372036854775807 - 1); end"),
         TLogicRestoreResult::Refused, HoldsCodeRefusal("00472", "LogicGroupAdded")},
        {"a zeroed page", [](const QString& p) { ZeroFirstPageOf(p, "LogicNoMainTable"); },
         TLogicRestoreResult::Refused, damaged, false},
        {"month 70000", sql("update LogicBackUpHolidayMain set StarMonth=70000"),
         TLogicRestoreResult::Refused, outOfRange("LogicBackUpHolidayMain", "DayTpyeIndex=1", "StarMonth", 0, 12)},
        {"month 13", sql("update LogicBackUpHolidayMain set EndMonth=13"),
         TLogicRestoreResult::Refused, outOfRange("LogicBackUpHolidayMain", "DayTpyeIndex=1", "EndMonth", 0, 12)},
        {"a weekday's logic number as text",
         sql("update LogicMainHolidayWeek set LogicTableNo='x' where WeekNo=4"),
         TLogicRestoreResult::Refused, outOfRange("LogicMainHolidayWeek", "WeekNo=4", "LogicTableNo", 0, 300)},
        {"group 501", sql("update LogicNoMainTable set Group4=501 where LogicTableNo=2"),
         TLogicRestoreResult::Refused, outOfRange("LogicNoMainTable", "LogicNO=7, LogicTableNo=2", "Group4", 0, 500)},
        {"an action time of 251",
         sql("update LogicNoChildTable set Para6=251 where PartNO=3"),
         TLogicRestoreResult::Refused,
         outOfRange("LogicNoChildTable", "LogicNO=7, LogicMapIndex=1, PartNO=3", "Para6", 0, 250)},
        {"a member kind of -1", sql("update LogicGroupInfo set Kind=-1 where ObjectNo=7"),
         TLogicRestoreResult::Refused, outOfRange("LogicGroupInfo", "GroupNo=3, ObjectNo=7", "Kind", 0, 255)},
        {"member 21", sql("update LogicGroupInfo set ObjectNo=21 where ObjectNo=20"),
         TLogicRestoreResult::Refused, outOfRange("LogicGroupInfo", "GroupNo=3, ObjectNo=21", "ObjectNo", 1, 20)},
        {"a run time of 256 minutes",
         sql("update LogicGroupInfo set BuckUpMinute=256 where ObjectNo=20"),
         TLogicRestoreResult::Refused, outOfRange("LogicGroupInfo", "GroupNo=3, ObjectNo=20", "BuckUpMinute", 0, 255)},
        // A remark goes out in 20 bytes: the 21st would be cut off.
        {"a day type remark past its bytes", sql("update LogicBackUpHolidayMain set Remark='123456789012345678901'"),
         TLogicRestoreResult::Refused,
         BackupValueOutside("LogicBackUpHolidayMain", "Remark", "DayTpyeIndex=1",
                            BackupFieldForm(BackupTextColumn("Remark")))},
        // An empty cell would go out as 0 where the controller held a value.
        {"no member number", sql("update LogicGroupInfo set ObjectNo=null where ObjectNo=7"),
         TLogicRestoreResult::Refused, lacksValue("LogicGroupInfo", "ObjectNo", "GroupNo=3, ObjectNo=NULL")},
        {"no start month", sql("update LogicBackUpHolidayMain set StarMonth=null"),
         TLogicRestoreResult::Refused, lacksValue("LogicBackUpHolidayMain", "StarMonth", "DayTpyeIndex=1")},
        {"no weekday flag", sql("update LogicMainHolidayWeek set Flag=null where WeekNo=2"),
         TLogicRestoreResult::Refused, lacksValue("LogicMainHolidayWeek", "Flag", "WeekNo=2")},
        {"no relation on a block", sql("update LogicNoMainTable set Relation=null where LogicTableNo=2"),
         TLogicRestoreResult::Refused, lacksValue("LogicNoMainTable", "Relation", "LogicNO=7, LogicTableNo=2")},
        {"no input type", sql("update LogicNoChildTable set InputType=null where PartNO=1"),
         TLogicRestoreResult::Refused,
         lacksValue("LogicNoChildTable", "InputType", "LogicNO=7, LogicMapIndex=1, PartNO=1")},
        {"no day type row", sql("delete from LogicBackUpHolidayMain"),
         TLogicRestoreResult::Refused, lacks("LogicBackUpHolidayMain", "ID=1")},
        {"a weekday missing", sql("delete from LogicMainHolidayWeek where WeekNo=3"),
         TLogicRestoreResult::Refused, lacks("LogicMainHolidayWeek", "WeekNo=3")},
        {"a chosen logic number missing", sql("delete from LogicNoMainTable where LogicNO=8"),
         TLogicRestoreResult::Refused, lacks("LogicNoMainTable", "LogicNO=8")},
        {"a block's input missing",
         sql("delete from LogicNoChildTable where LogicMapIndex=2 and PartNO=2"),
         TLogicRestoreResult::Refused, lacks("LogicNoChildTable", "LogicNO=7, LogicMapIndex=2, PartNO=2")},
        {"a block count the blocks do not match",
         sql("update LogicNoMainTable set LogicTableSize=3 where LogicTableNo=1"),
         TLogicRestoreResult::Refused,
         WithTableAndDetail(BackDataText("00034"), "LogicNoMainTable", "LogicNO=7, LogicTableSize=3")},
        {"a block numbered twice",
         sql("update LogicNoMainTable set LogicTableNo=1 where LogicTableNo=2"),
         TLogicRestoreResult::Refused, twice("LogicNoMainTable", "LogicNO=7, LogicTableNo=1", "LogicNO, LogicTableNo")},
        // Each member would be written twice, the last one winning.
        {"a group's member twice",
         sql("insert into LogicGroupInfo (GroupNo, ObjectNo, Kind, SubNetID, DeviceID, Para1, Para2, BuckUpMinute, "
             "BuckUpSecond) select GroupNo, ObjectNo, Kind, SubNetID, 99, Para1, Para2, BuckUpMinute, BuckUpSecond "
             "from LogicGroupInfo where GroupNo=5 and ObjectNo=20"),
         TLogicRestoreResult::Refused, twice("LogicGroupInfo", "GroupNo=5, ObjectNo=20", "GroupNo, ObjectNo")},
        {"a member of group 0", sql("update LogicGroupInfo set GroupNo=0 where GroupNo=5 and ObjectNo=20"),
         TLogicRestoreResult::Refused, outOfRange("LogicGroupInfo", "GroupNo=0, ObjectNo=20", "GroupNo", 1, 500)},
        {"block 25", sql("update LogicNoMainTable set LogicTableNo=25 where LogicTableNo=2"),
         TLogicRestoreResult::Refused,
         outOfRange("LogicNoMainTable", "LogicNO=7, LogicTableNo=25", "LogicTableNo", 1, 24)},
        {"into a model with eight-byte inputs", [](const QString&) {}, TLogicRestoreResult::Refused,
         lacks("LogicNoChildTable1104", "LogicNO=7, LogicMapIndex=1, PartNO=0"), true, 1104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = folder.filePath(QStringLiteral("spoilt.db"));
        // QFile::copy does not overwrite, so the file of the case before must go first. The new
        // copy keeps the faults from adding up.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(job.Path, path));
        c.Spoil(path);
        // Requests and messages are emptied after the spoiling and just before the restore, so
        // what is counted belongs to this case.
        bus.Requests.clear();
        TestMessages().Clear();
        QString refusal;
        EXPECT_EQ(RunLogicDayTypeRestore({.Path = path, .SubNetID = 1, .DeviceID = Logic1102, .DeviceType = c.Type,
                                          .HolidayNo = 9, .LogicNumbers = {7, 8}, .Step = {}},
                                         &refusal),
                  c.Result);
        // The full comparison also catches a second reason or a wrong row added to the text.
        if (c.Whole)
            EXPECT_EQ(refusal, c.Reason) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(c.Reason)) << refusal.toStdString();
        EXPECT_TRUE(OpsTo(bus, Logic1102).empty()) << "nothing reaches the device";
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
    }

    // The file as it was made goes through whole: the frames above were not lost on the way.
    bus.Requests.clear();
    QString refusal;
    ASSERT_EQ(RunLogicDayTypeRestore({.Path = job.Path, .SubNetID = 1, .DeviceID = Logic1102, .DeviceType = 1102,
                                      .HolidayNo = 9, .LogicNumbers = {7, 8}, .Step = {}},
                                     &refusal),
              TLogicRestoreResult::Succeeded);
    EXPECT_TRUE(refusal.isEmpty());
    // Date and remark of the day type; six weekdays with their logic numbers' remarks (Saturday names none and is
    // left as the device holds it); two sizes, two blocks of logic 7; twenty members each of groups 3 and 5.
    EXPECT_EQ(OpsTo(bus, Logic1102), (std::map<quint16, int>{{0xDA0A, 1}, {0xDA22, 1}, {0xDA0E, 6}, {0xDA2E, 6},
                                                             {0xDA16, 2}, {0xDA1A, 2}, {0xDA1E, 40}}));
}

// ---- The dialog the logic-table page opens ----------------------------------------------------------------------------

QStringList ListLines(const QListWidget* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

// The dialog on the simulated device's day type 1, its file dialogs answering with names in the test's folder.
class TBackDataDialogTest : public TLogicDayTypeBackupTest {
protected:
    void SetUp() override
    {
        TLogicDayTypeBackupTest::SetUp();
        CurUserIsCanModify = true;
        // The lambda stands in for the file dialog and holds a pointer to this fixture. It notes
        // whether a name for saving or for opening was asked for and answers with nextFile, which
        // a test sets before the click.
        SetBackDataFileChooser([this](QWidget*, bool save, const QString& filter) {
            EXPECT_TRUE(filter.contains("*.db"));
            chooserSaved.push_back(save);
            return nextFile;
        });
    }
    void TearDown() override
    {
        // The chooser outlives the test, so it is taken back before the fixture it points to is
        // gone.
        SetBackDataFileChooser({});
        TLogicDayTypeBackupTest::TearDown();
    }
    // The dialog as the logic-table page opens it: by its name, through the page's entry.
    std::unique_ptr<TfrmBackData> Open(quint8 deviceID, quint16 type)
    {
        RegisterBackupForms();
        std::unique_ptr<QWidget> window(CreateRegisteredForm(QString::fromLatin1(LogicBackupFormName), nullptr));
        // The form is created as a plain QWidget, and the cast finds the entry interface that the
        // opening page uses. If the form does not have it, the check fails and an empty pointer is
        // returned.
        auto* entry = dynamic_cast<ILogicBackupEntry*>(window.get());
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return {};
        // The unique_ptr owns the dialog. If closing deleted it as well, it would be deleted
        // twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        entry->ReceiveValueFrmSrcForm(1, 1, deviceID, type);
        // Ownership moves from the QWidget pointer to the one of the concrete type, so that tests
        // can reach the dialog's controls.
        return std::unique_ptr<TfrmBackData>(static_cast<TfrmBackData*>(window.release()));
    }

    QString nextFile;
    std::vector<bool> chooserSaved;
};

TEST_F(TBackDataDialogTest, BackDataBacksUpADayTypeAndRestoresItIntoAnother)
{
    ConfigureDevice(Logic1102, 1102, {1, 2});
    auto dialog = Open(Logic1102, 1102);
    EXPECT_EQ(dialog->Mode(), TfrmBackData::RestoreMode);
    dialog->pageBack->setCurrentWidget(dialog->TabBackUp);
    EXPECT_EQ(dialog->Mode(), TfrmBackData::BackupMode);
    const QString logic = BackDataText("00018");
    // Each line is the position in the list, the word from the language table and the logic
    // number.
    EXPECT_EQ(ListLines(dialog->listBackOne), (QStringList{"1:" + logic + ":7", "2:" + logic + ":8"}));
    EXPECT_FALSE(dialog->btnBackUp->isEnabled()) << "no file chosen yet";

    // Moving with no row selected, then from an empty list, is refused with the list's message.
    dialog->btnAddOneClick();
    dialog->btnDelOneClick();
    EXPECT_EQ(TestMessages().Messages, (QStringList{BackDataText("00027"), BackDataText("00028")}));
    dialog->listBackOne->selectAll();
    dialog->btnAddOneClick();
    EXPECT_EQ(dialog->listBackOne->count(), 0);
    EXPECT_EQ(dialog->listBackTwo->count(), 2);

    // The name is given without an ending; the dialog adds .db and shows that full name in the
    // label and the tool tip.
    nextFile = folder.filePath("day1");
    // The label shortens a path that does not fit it; given room, it shows the whole path (the room a laid-out
    // label has depends on the fonts and the temporary folder's name, which differ between machines).
    dialog->lblSavePath->resize(4000, dialog->lblSavePath->height());
    dialog->btnSelSavePathClick();
    EXPECT_EQ(chooserSaved, std::vector<bool>{true});
    EXPECT_EQ(dialog->BackupFile(), folder.filePath("day1.db"));
    EXPECT_TRUE(dialog->lblSavePath->text().endsWith(folder.filePath("day1.db")));
    EXPECT_EQ(dialog->lblSavePath->toolTip(), folder.filePath("day1.db"));
    ASSERT_TRUE(dialog->btnBackUp->isEnabled());
    TestMessages().Clear();
    // The queued answer is the Yes to the one question expected; the backup starts only after it.
    TestMessages().Answers = {true};
    ASSERT_TRUE(dialog->btnBackUpClick());
    EXPECT_EQ(TestMessages().Questions, QStringList{BackDataText("00023")});
    EXPECT_EQ(Rows(dialog->BackupFile(), "select distinct LogicNO from LogicNoMainTable order by LogicNO"),
              (QStringList{"7", "8"}));
    // The chosen numbers leave the list once they are saved, so closing afterwards has none to ask
    // about.
    EXPECT_EQ(dialog->listBackTwo->count(), 0);
    EXPECT_FALSE(dialog->Restored()) << "a backup sends nothing to the device";

    // The device loses logic 7, then gets the backup back into day type 9.
    CurPartIndexList = {};
    // The blocks are removed so that the count of 2 at the end must come from the restore.
    ASSERT_TRUE(ModifyLogicTableSize(1, Logic1102, 7, 0));
    dialog->pageBack->setCurrentWidget(dialog->tabReturn);
    nextFile = folder.filePath("day1.db");
    dialog->btnReturnClick();
    EXPECT_EQ(dialog->RestoreFile(), nextFile);
    EXPECT_EQ(dialog->lblFilePath->toolTip(), nextFile);
    EXPECT_EQ(dialog->cboReturnDayType->count(), 40);
    // The dialog proposes the day type stored in the file; the test then picks 9 to show that
    // another one can be chosen.
    EXPECT_EQ(dialog->cboReturnDayType->currentText(), "1") << "the day type the backup was taken from";
    EXPECT_EQ(ListLines(dialog->listReturnOne), (QStringList{"1:" + logic + ":7", "2:" + logic + ":8"}));
    dialog->cboReturnDayType->setCurrentIndex(dialog->cboReturnDayType->findText("9"));
    // Only the first line, logic 7, is chosen, so this restore does not cover all that the file
    // holds.
    dialog->listReturnOne->item(0)->setSelected(true);
    dialog->btnAddReturnClick();
    TestMessages().Clear();
    TestMessages().Answers = {true};
    ASSERT_TRUE(dialog->btnReturnStarClick());
    EXPECT_EQ(TestMessages().Questions, QStringList{BackDataText("00015")});
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_TRUE(dialog->Restored());
    // The progress bar is hidden and the exit button usable again once the run is over, so the
    // dialog can be left.
    EXPECT_FALSE(dialog->gaPro->isVisible());
    EXPECT_TRUE(dialog->btnexit->isEnabled());

    ASSERT_TRUE(zanReadLogicHolidayMode(1, Logic1102, 9, 0, 0, 0));
    EXPECT_EQ(HolidayModes[9].Weeks[0].LogicTableNo, 7);
    ASSERT_TRUE(zanReadLogicTableTotalSize(1, Logic1102, 7));
    EXPECT_EQ(LogicBlockCountOf(), 2);
    const TLogicModel& model = *FindLogicModel(1102);
    // Block 2 is the second one written and so has index 1. It is read back from the controller
    // and compared in the bytes of its model.
    ASSERT_TRUE(zanReadLogicTablePart(1, Logic1102, 7, 2, 1));
    EXPECT_EQ(LogicBlockBytes(LogicImages[2], model), LogicBlockBytes(written[1], model));
}

TEST_F(TBackDataDialogTest, BackDataRefusesAFileThatIsNoLogicBackupAndSendsNothing)
{
    ConfigureDevice(Logic1102, 1102, {1});
    auto dialog = Open(Logic1102, 1102);
    const QString notADatabase = folder.filePath("notes.db");
    {
        QFile file(notADatabase);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Logic]\nNo=7\n");
    }
    bus.Requests.clear();
    TestMessages().Clear();
    nextFile = notADatabase;
    dialog->btnReturnClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{BackDataText("00019")});
    // A refused file is not remembered: path, number list and day type list stay empty, so a later
    // start has nothing to work with.
    EXPECT_TRUE(dialog->RestoreFile().isEmpty());
    EXPECT_EQ(dialog->listReturnOne->count(), 0);
    EXPECT_EQ(dialog->cboReturnDayType->count(), 0);

    TestMessages().Clear();
    // Questions would now be answered with Yes, so the start cannot have failed because of a No.
    TestMessages().DefaultAnswer = true;
    EXPECT_FALSE(dialog->btnReturnStarClick());
    EXPECT_EQ(TestMessages().Messages, QStringList{BackDataText("00017")});
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_FALSE(dialog->Restored());
}

TEST_F(TBackDataDialogTest, BackDataRestoresOnlyWithTheModifyRight)
{
    ConfigureDevice(Logic1102, 1102, {1});
    // The backup is made while the rights from SetUp still hold. Both rights are then cleared
    // before the dialog opens, and its restore button is disabled from the start.
    const TLogicDayTypeBackupJob job = BackupJob(Logic1102, 1102, QStringLiteral("day1"));
    ASSERT_TRUE(RunLogicDayTypeBackup(job));
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    auto dialog = Open(Logic1102, 1102);
    EXPECT_FALSE(dialog->btnReturnStar->isEnabled());
    nextFile = job.Path;
    dialog->btnReturnClick();
    dialog->listReturnOne->selectAll();
    dialog->btnAddReturnClick();
    bus.Requests.clear();
    TestMessages().DefaultAnswer = true;
    // The handler is called directly, past the disabled button, with numbers chosen and Yes as the
    // answer, so it has to refuse by itself.
    EXPECT_FALSE(dialog->btnReturnStarClick());
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_FALSE(dialog->Restored());
}

// A refused file sent nothing: the dialog says what is wrong with it and the page has nothing to read again.
TEST_F(TBackDataDialogTest, BackDataNamesWhatIsWrongWithARefusedFile)
{
    ConfigureDevice(Logic1102, 1102, {1});
    const TLogicDayTypeBackupJob job = BackupJob(Logic1102, 1102, QStringLiteral("day1"));
    ASSERT_TRUE(RunLogicDayTypeBackup(job));
    // The loop number 5 is outside what the column takes, while the tables stay complete. The
    // dialog therefore accepts the file and lists its numbers; the refusal comes only when the
    // restore starts.
    ChangeLogicBackup(job.Path, "update LogicNoMainTable set GroupLoopNumber=5");
    auto dialog = Open(Logic1102, 1102);
    nextFile = job.Path;
    dialog->btnReturnClick();
    dialog->listReturnOne->selectAll();
    dialog->btnAddReturnClick();
    bus.Requests.clear();
    TestMessages().Clear();
    TestMessages().Answers = {true};
    EXPECT_FALSE(dialog->btnReturnStarClick());
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    // Only table, row key and column are looked for, as these tell the user where to find the
    // wrong value.
    EXPECT_TRUE(TestMessages().Messages.front().contains("table LogicNoMainTable, row LogicNO=")
                && TestMessages().Messages.front().contains("column GroupLoopNumber"))
        << TestMessages().Messages.front().toStdString();
    EXPECT_TRUE(OpsTo(bus, Logic1102).empty());
    EXPECT_FALSE(dialog->Restored());
    EXPECT_TRUE(dialog->btnexit->isEnabled());
}

// Closing with numbers chosen asks once more; a No leaves the device and the files alone.
TEST_F(TBackDataDialogTest, BackDataAsksBeforeDroppingChosenNumbersOnClose)
{
    ConfigureDevice(Logic1102, 1102, {1});
    auto dialog = Open(Logic1102, 1102);
    // The dialog is shown so that the later check on isVisible means something: a window never
    // shown would pass it at once.
    dialog->show();
    dialog->pageBack->setCurrentWidget(dialog->TabBackUp);
    nextFile = folder.filePath("closing");
    dialog->btnSelSavePathClick();
    // A file and at least one chosen number are set up first, as it is work still waiting that
    // brings up the question.
    dialog->listBackOne->selectAll();
    dialog->btnAddOneClick();
    TestMessages().Clear();
    TestMessages().DefaultAnswer = false;
    bus.Requests.clear();
    // Escape is a way out that does not use the exit button, and it must ask as well.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(TestMessages().Questions, QStringList{BackDataText("00031")});
    EXPECT_EQ(TestMessages().QuestionCaptions, QStringList{BackDataText("00032")});
    // The No does not keep the window open: it closes, and the chosen backup is simply not made.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_FALSE(QFile::exists(folder.filePath("closing.db")));
}

// A path longer than the label is shortened in its middle: the file's name stays in sight, the tool tip is whole.
TEST_F(TBackDataDialogTest, BackDataShowsALongPathWithItsFileNameInSight)
{
    ConfigureDevice(Logic1102, 1102, {1});
    auto dialog = Open(Logic1102, 1102);
    dialog->pageBack->setCurrentWidget(dialog->TabBackUp);
    // Three folder names of 40 characters make the path longer than the label. The folders do not
    // exist, and choosing a name needs none of them.
    nextFile = folder.filePath(QString(40, 'f') + "/" + QString(40, 'g') + "/" + QString(40, 'h') + "/day1");
    dialog->btnSelSavePathClick();
    const QLabel* label = dialog->lblSavePath;
    EXPECT_EQ(label->toolTip(), nextFile + ".db");
    EXPECT_TRUE(label->text().endsWith("/day1.db")) << label->text().toStdString();
    // The width is measured with the label's own font against the space inside its margins, so the
    // check does not depend on the fonts of the machine.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
}

} // namespace

} // namespace test_LogicDayTypeBackup
