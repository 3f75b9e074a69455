// The backup engine against the simulated modules in this process (fake clock): each module configured through
// the program's own writes, read back by the engine into the working tables and copied into a backup, which
// must equal its golden dump; the scene choice, the sequence rules of the kinds, the power-on question, cancel
// and progress.
//
// TAVIX_UPDATE_GOLDEN=1 writes the dumps anew (look at the difference before committing it).

#include "tests/devices/dimmer/backup/BackupEngineTestSupport.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "foundation/state/zanOpenWindows.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTemporaryDir>

namespace test_BackupEngine {

namespace {

constexpr quint8 Relay429 = 31;  // 4-channel relay (area 6)
constexpr quint8 Show240 = 32;   // 240-channel show controller (type 20, area 7)
constexpr quint8 OneZone601 = 33; // 12-channel module keeping its sequences in one zone

// Each test configures simulated modules, takes a device description from DeviceOf, runs the
// readers on it and compares the requests on the bus, the rows in the tmp tables, or the dump of a
// backup file. The base fixture supplies the bus, the clock and the other modules (Dimmer12,
// Hotel, Show512). A test should clear bus.Requests after configuring, because the request counts
// otherwise include what the configuration sent.
class TBackupEngineTest : public TQueControlTest {
protected:
    // The base fixture has to be up before AddModule is called. The messages are cleared last, so
    // that nothing recorded during the setup counts in ExpectNoMessages.
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Relay429, 429);
        AddModule(Show240, 20);
        AddModule(OneZone601, 601);
        ASSERT_TRUE(folder.isValid());
        TestMessages().Clear();
    }
    // Answers queued by one test are dropped here, so they cannot answer a question in the next
    // one.
    void TearDown() override
    {
        TestMessages().Clear();
        TQueControlTest::TearDown();
    }

    // The area is derived from the device type, and the working-table key DIndex is passed as
    // text. The result is a plain copy that a test may alter, as the cancel and progress tests do
    // with IsCancelled and StepsProgress.
    static TBackupDevice DeviceOf(quint8 deviceID)
    {
        const quint16 type = TypeOf(deviceID);
        return MakeBackupDevice(1, deviceID, type, GetDeviceAreaFrmDeviceType(type), QString::number(DIndexOf(deviceID)));
    }

    // The backup of the module's rows, dumped.
    QString BackupDump(const TBackupDevice& device, const QString& name)
    {
        // The file takes its name from `name`, so two dumps in one test need different names to
        // get files of their own.
        const QString path = folder.filePath(name + QStringLiteral(".db"));
        QString error;
        // EXPECT is needed here because the ASSERT macros return without a value and do not
        // compile in a function that returns a QString. After a failed backup the dump therefore
        // still runs.
        EXPECT_TRUE(BackUpDevice(device.DIndex, device.DeviceArea, path, &error)) << error.toStdString();
        return DumpBackupFile(path);
    }

    // The backup's tables that are small enough to compare whole (the show controllers' channel tables are not).
    QString BackupDump(const TBackupDevice& device, const QString& name, const QStringList& tables)
    {
        const QString path = folder.filePath(name + QStringLiteral(".db"));
        QString error;
        EXPECT_TRUE(BackUpDevice(device.DIndex, device.DeviceArea, path, &error)) << error.toStdString();
        TBackupConnection backup(path);
        EXPECT_TRUE(backup.Open());
        return DumpTables(backup.Database(), tables);
    }

    // The choice is stored under the key from FindOrAddBackupDevice, not under DIndex. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    static void Tick(quint8 deviceID, int zone, std::initializer_list<int> scenes)
    {
        const int key = FindOrAddBackupDevice(1, deviceID, TypeOf(deviceID));
        ASSERT_GT(key, 0);
        for (int scene : scenes)
            ASSERT_TRUE(SetSceneChosen(key, zone, scene, true));
    }

    // Requests of that code whose first payload byte (the zone) is `zone`.
    int SentForZone(quint16 op, int zone) const
    {
        // The cast to quint8 keeps a zone byte above 127 from comparing as a negative char. An
        // empty payload has no zone and is skipped before its first byte is read.
        int count = 0;
        for (const QByteArray& payload : bus.PayloadsOf(op))
            count += !payload.isEmpty() && quint8(payload[0]) == zone;
        return count;
    }

    // Questions count as well as messages and errors: a read that had to ask the user is not a
    // quiet one. The joined texts appear in the failure output.
    static void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Questions.isEmpty()) << TestMessages().Questions.join('\n').toStdString();
    }

    // The directory and the backups in it are deleted with the fixture object, and each test gets
    // a new one.
    QTemporaryDir folder;
};

TEST_F(TBackupEngineTest, DimmerReadAndBackedUpEqualsItsGoldenDump)
{
    ConfigureTwelveChannels(Dimmer12);
    // Zone 1 with scenes 2 and 5 ticked; zone 2 without ticks.
    Tick(Dimmer12, 1, {2, 5});
    const TBackupDevice device = DeviceOf(Dimmer12);
    // Rows of an earlier read (a scene no longer chosen, a key function) must not reach the backup.
    ASSERT_TRUE(ExecSQL("insert into tmpQue (DIndex, ZoneIndex, QueIndex, Remark) values (?, 2, 7, 'old')", {device.DIndex}));
    ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex) values (?, 5, 1)", {device.DIndex}));
    // From here on only the requests of the read itself are counted.
    bus.Requests.clear();

    ASSERT_TRUE(ReadModuleForBackup(device, true));
    ExpectNoMessages();
    // Two ticks in zone 1 give two requests of each code, although scene 5 was not configured.
    // Zone 2 does have a configured scene 3, but without a tick it gives none.
    EXPECT_EQ(SentForZone(0x0000, 1), 2);
    EXPECT_EQ(SentForZone(0xF024, 1), 2);
    EXPECT_EQ(SentForZone(0x0000, 2), 0);
    EXPECT_EQ(SentForZone(0xF024, 2), 0);
    ExpectEngineGolden(BackupDump(device, "dimmer"), "dimmer7");
}

TEST_F(TBackupEngineTest, WithoutSelectionEveryScene0ToTheHighestIsRead)
{
    ConfigureTwelveChannels(Dimmer12);
    const TBackupDevice device = DeviceOf(Dimmer12);
    ASSERT_TRUE(BackupZones(device));
    bus.Requests.clear();
    ASSERT_TRUE(BackupScenes(device, 2, false));
    // Scene 0 is read too, hence the one added: a highest scene of 12 would mean 13 requests. The
    // two checks below take one code in each zone.
    const int scenes = GetMaxQueNum(1, 7, 12) + 1;
    EXPECT_EQ(SentForZone(0x0000, 1), scenes);
    EXPECT_EQ(SentForZone(0xF024, 2), scenes);
    EXPECT_EQ(Rows("select QtyRunTimeMinute, QtyRunTimeSecond, Remark from tmpQue where DIndex=? and ZoneIndex=1 and QueIndex=2",
                   {device.DIndex}),
              QStringList{"1|30|Reading"});
    // Selective without any choice for the device reads nothing.
    bus.Requests.clear();
    // No scene of the relay is ticked in this test. An empty choice counts as success, not as a
    // failed read.
    ASSERT_TRUE(BackupScenes(DeviceOf(Relay429), 2, true));
    EXPECT_TRUE(bus.PayloadsOf(0x0000).empty());
}

TEST_F(TBackupEngineTest, RelayReadsBothSequencesOfEveryZoneAndNoLimits)
{
    // Channels 1 and 2 go to zone 1, channels 3 and 4 to zone 2.
    ASSERT_TRUE(ModifyDeviceConfig(1, Relay429, Hex("01010202"), 2, 4, false));
    ASSERT_TRUE(ModifyZoneRemark(1, Relay429, 2, QStringLiteral("Pump")));
    ASSERT_TRUE(ModifyChnsRemark(1, Relay429, 3, QStringLiteral("Fan"), false));
    ASSERT_TRUE(ModifyChnsTurnOnDelayTime(1, Relay429, 4, Hex("0A141E28"), 429));
    ASSERT_TRUE(ModifyQueRemark(1, Relay429, 2, 1, QStringLiteral("All on"), false));
    ASSERT_TRUE(ModifyQueOfZone(1, Relay429, 4, 2, 1, 0, 3, Hex("6464"), false, 0));   // zone 2: channels 3, 4
    // AddNewSeries takes zone and sequence first, here zone 2 and sequence 1, whereas ModifySeries
    // and ModifyStepOfSeries below start with sub-net and device.
    ASSERT_TRUE(AddNewSeries(2, 1, 1, Relay429, false));
    ASSERT_TRUE(ModifySeries(1, Relay429, 2, 1, 1, 1, 2));
    ASSERT_TRUE(ModifyStepOfSeries(1, Relay429, 2, 1, 1, 1, 0, 4, 0, false));
    Tick(Relay429, 2, {1});
    const TBackupDevice device = DeviceOf(Relay429);
    EXPECT_TRUE(device.IsDelay);
    bus.Requests.clear();

    ASSERT_TRUE(ReadModuleForBackup(device, true));
    ExpectNoMessages();
    // The first two payload bytes are zone and sequence. Only sequence 1 of zone 2 was configured,
    // yet two zones with two sequences each must give four reads, in this order.
    QStringList sequencesRead;
    for (const QByteArray& payload : bus.PayloadsOf(0xF028))
        sequencesRead << QString::fromLatin1(payload.left(2).toHex());
    EXPECT_EQ(sequencesRead, (QStringList{"0101", "0102", "0201", "0202"}));
    EXPECT_TRUE(bus.PayloadsOf(0xF016).empty());
    EXPECT_TRUE(bus.PayloadsOf(0xF020).empty());
    EXPECT_TRUE(bus.PayloadsOf(0xF067).empty());
    ExpectEngineGolden(BackupDump(device, "relay"), "relay429");
}

TEST_F(TBackupEngineTest, HotelModuleKeepsItsFireItemsAsKeyFunctionsAndItsCurtain)
{
    auto& memory = bus.FindDevice(1, Hotel)->Memory;
    // All nine channels are put in zone 1 directly in the simulated module's memory.
    PresetSimZones(*bus.FindDevice(1, Hotel), {1, 1, 1, 1, 1, 1, 1, 1, 1});
    memory[QByteArrayLiteral("zoneremark") + char(1)] = QByteArrayLiteral("Room 101").leftJustified(20, ' ');
    // Byte 0x55 comes back as KeyFunType 85, the item number as DeviceID, 0x64 as FirstParameter
    // 100 and 03 as RunTimeSecond 3. Item 2 thus gives the row 2|1|85|2|100|3 checked below.
    for (quint8 item = 0; item < 4; ++item)
        ASSERT_TRUE(ModifyHotelFireInterface(1, Hotel, item, QByteArray::fromHex("01550e") + char(item) + Hex("64000a0300")));
    ASSERT_TRUE(ModifyCurtainStartDelay(1, Hotel, 1, 125));
    ASSERT_TRUE(ModifyCurtainCloseDelay(1, Hotel, 1, 60));
    ASSERT_TRUE(ModifyCurtainStatus(1, Hotel, 1, 2));
    ASSERT_TRUE(ModifyCurtainRunTime(1, Hotel, 1, 4, 30));   // 270 s: more than a byte holds
    ASSERT_TRUE(ModifyChnsTurnOnDelayTime(1, Hotel, 9, Hex("000014141414000000"), 603));
    ASSERT_TRUE(ModifyChnsPowerOnDelayTime(1, Hotel, 9, Hex("00001e1e1e1e000000"), 603));
    const TBackupDevice device = DeviceOf(Hotel);
    EXPECT_TRUE(device.IsDelay);
    bus.Requests.clear();

    ASSERT_TRUE(ReadModuleForBackup(device, true));
    ExpectNoMessages();
    QStringList selectors;
    for (const QByteArray& payload : bus.PayloadsOf(0xE908))
        selectors << QString::fromLatin1(payload.toHex());
    EXPECT_EQ(selectors, (QStringList{"03", "04"}));
    EXPECT_EQ(Rows("select KeyIndex, KeyFunIndex, KeyFunType, DeviceID, FirstParameter, RunTimeSecond from tmpKeyFun "
                   "where DIndex=? order by KeyIndex",
                   {device.DIndex}),
              (QStringList{"0|1|85|0|100|3", "1|1|85|1|100|3", "2|1|85|2|100|3", "3|1|85|3|100|3"}));
    // The curtain's values are kept in the row of channel 9: the two delays as written, and the
    // run time as 4 * 60 + 30 = 270 in QtyChnsDistribute.
    EXPECT_EQ(Rows("select CurtainStartDelay, CurtainCloseDelay, QtyChnsDistribute from tmpChns where DIndex=? and ChnsIndex=9",
                   {device.DIndex}),
              QStringList{"125|60|270"});
    EXPECT_EQ(bus.PayloadsOf(0xE804).size(), 1u) << "the run time is read, not the curtain's status";
    ExpectEngineGolden(BackupDump(device, "hotel"), "hotel603");
}

TEST_F(TBackupEngineTest, ShowControllersReadTheirChosenScenesAndLongTables)
{
    // The 240-channel controller: three zones of 40 channels, zone 2 named, scene 300 of zone 2 chosen.
    QByteArray config = Hex("03 0128 2950 5178");
    // The bytes before this list are the zone count 3 and the first and last position of each
    // zone: 1-40, 41-80 and 81-120 (0x28, 0x50, 0x78). The list has 121 entries, from 0 to 120, so
    // that entry n holds n.
    for (int position = 0; position <= 120; ++position)
        config += char(position);
    bus.FindDevice(1, Show240)->Memory[QByteArrayLiteral("config")] = config;
    ASSERT_TRUE(ModifyZoneRemark(1, Show240, 2, QStringLiteral("Stage")));
    ASSERT_TRUE(ModifyQueRemark(1, Show240, 2, 300, QStringLiteral("Finale"), true));
    // Scene 300 does not fit in one byte, so this also covers the wide scene numbers. The 40
    // levels match the 40 channels of zone 2.
    ASSERT_TRUE(ModifyQueOfZone(1, Show240, 240, 2, 300, 0, 4, QByteArray(40, char(80)), true, 5));
    Tick(Show240, 2, {300});
    // The 512-channel controller: every channel in zone 1, scene 12 chosen.
    ASSERT_TRUE(ModifyDeviceConfig(1, Show512, QByteArray(512, char(1)), 1, 512, true));
    ASSERT_TRUE(ModifyQueRemark(1, Show512, 1, 12, QStringLiteral("Wash"), true));
    ASSERT_TRUE(ModifyQueOfZone(1, Show512, 512, 1, 12, 1, 0, QByteArray(512, char(200)), true, 0));
    Tick(Show512, 1, {12});

    const QStringList tables{"tmpDevice", "tmpZone", "tmpQue", "tmpSeries", "tmpStep", "tmpKeyFun"};
    // The cast gives both elements the same type, without which the braced list cannot be deduced.
    for (const quint8 id : {Show240, quint8(Show512)}) {
        const TBackupDevice device = DeviceOf(id);
        SCOPED_TRACE(device.DeviceType);
        EXPECT_TRUE(device.IsVariant);
        EXPECT_EQ(device.Is512, id == Show512);
        ASSERT_TRUE(ReadModuleForBackup(device, true));
        ExpectNoMessages();
        ExpectEngineGolden(BackupDump(device, QStringLiteral("show%1").arg(device.DeviceType), tables),
                     QStringLiteral("show%1").arg(device.DeviceType));
    }
    // The scene level tables are left out of the dumps, so count, minimum and maximum stand in for
    // them: 40 rows, all at 80. The 512-channel check below also shows that 200 survives as an
    // unsigned byte.
    EXPECT_EQ(Rows("select count(*), min(QtyBright), max(QtyBright) from tmpQueBright where DIndex=? and QueIndex=300",
                   {DIndexOf(Show240)}),
              QStringList{"40|80|80"});
    EXPECT_EQ(Rows("select count(*), min(QtyBright), max(QtyBright) from tmpQueBright where DIndex=? and QueIndex=12",
                   {DIndexOf(Show512)}),
              QStringList{"512|200|200"});
    EXPECT_EQ(Rows("select count(*) from tmpChns where DIndex=? and QtyMaxLevel=255", {DIndexOf(Show512)}),
              QStringList{"512"});
}

TEST_F(TBackupEngineTest, OneZoneSequenceModuleReportingNoZoneBacksUpNoSequence)
{
    PresetSimZones(*bus.FindDevice(1, OneZone601), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    bus.FindDevice(1, OneZone601)->Memory[QByteArrayLiteral("serieszone")] = QByteArray(1, char(0));
    const TBackupDevice device = DeviceOf(OneZone601);
    ASSERT_TRUE(BackupZones(device));
    bus.Requests.clear();
    // Zone 0 means that no zone holds sequences. The read succeeds after the single 0x001C request
    // and asks for no sequence.
    EXPECT_TRUE(BackupSequences(device, BackupZoneCount(device.DIndex)));
    EXPECT_EQ(bus.PayloadsOf(0x001C).size(), 1u);
    EXPECT_TRUE(bus.PayloadsOf(0x0012).empty());
    EXPECT_TRUE(bus.PayloadsOf(0xF067).empty());

    // Zone 2 holds them: its twelve places are looked at, and the steps of the one with a step are read.
    bus.FindDevice(1, OneZone601)->Memory[QByteArrayLiteral("serieszone")] = QByteArray(1, char(2));
    // Sequence 3 of zone 2 gets one step; the other places stay without steps.
    ASSERT_TRUE(ModifySeries(1, OneZone601, 2, 3, 2, 1, 1));
    bus.Requests.clear();
    EXPECT_TRUE(BackupSequences(device, 2));
    // A set ignores repeated requests, so the count of 12 proves twelve different places.
    QSet<int> places;
    for (const QByteArray& payload : bus.PayloadsOf(0x0012)) {
        EXPECT_EQ(quint8(payload[0]), 2);
        places << quint8(payload[1]);
    }
    EXPECT_EQ(places.size(), 12);
    ASSERT_EQ(bus.PayloadsOf(0x0014).size(), 1u);
    // The payload names zone 2 and sequence 3, followed by 1. Being the only 0x0014 request, it
    // shows that places without steps cost no step read.
    EXPECT_EQ(bus.PayloadsOf(0x0014)[0].toHex(), "020301");
}

TEST_F(TBackupEngineTest, SilentPowerOnReadAsksWhetherToGoOn)
{
    ConfigureTwelveChannels(Dimmer12);
    const TBackupDevice device = DeviceOf(Dimmer12);
    // The module stays silent to this one request and answers the others.
    bus.FindDevice(1, Dimmer12)->Faults.push_back({.Request = 0xF051});
    TestMessages().Answers = {false};
    EXPECT_FALSE(BackupZones(device));
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("other", "00043")});
    EXPECT_EQ(TestMessages().QuestionCaptions, QStringList{"zanUpload"});
    // Declining ends the read before 0xF055 is sent. The requests were not cleared, so this also
    // relies on the configuration not sending that code.
    EXPECT_TRUE(bus.PayloadsOf(0xF055).empty());

    // The fault stays in place, so the second run asks again; clearing makes its question the only
    // one counted.
    TestMessages().Clear();
    TestMessages().Answers = {true};
    EXPECT_TRUE(BackupZones(device));
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_FALSE(bus.PayloadsOf(0xF055).empty());
}

TEST_F(TBackupEngineTest, CancelEndsTheSceneAndSequenceReadersButNotTheChannels)
{
    ConfigureTwelveChannels(Dimmer12);
    bool cancel = false;
    TBackupDevice device = DeviceOf(Dimmer12);
    // The flag is captured by reference, so a change made while a reader is running is seen at its
    // next poll.
    device.IsCancelled = [&] { return cancel; };
    ASSERT_TRUE(BackupZones(device));
    // Cancel pressed during the third scene's read.
    int scenesAnswered = 0;
    // The hook runs as the fake clock advances, which lets it set the flag while the third 0x0000
    // request is still being handled. The counter limits it to the first such pass.
    clock.OnPass = [&] {
        if (bus.PayloadsOf(0x0000).size() == 3 && ++scenesAnswered == 1)
            cancel = true;
    };
    bus.Requests.clear();
    EXPECT_FALSE(BackupScenes(device, 2, false));
    clock.OnPass = nullptr;
    // The scene under way had already been requested; no fourth one follows.
    EXPECT_EQ(bus.PayloadsOf(0x0000).size(), 3u);
    EXPECT_FALSE(BackupSequences(device, 2));
    bus.Requests.clear();
    // The flag is still set, yet the channel reader completes: one 0xF00E request for each of the
    // 12 channels and a single 0xF020.
    EXPECT_TRUE(BackupChannels(device, 2));
    EXPECT_EQ(bus.PayloadsOf(0xF00E).size(), 12u);
    EXPECT_EQ(bus.PayloadsOf(0xF020).size(), 1u);
}

TEST_F(TBackupEngineTest, ProgressStepsTheOpenBackupWindow)
{
    ConfigureTwelveChannels(Dimmer12);
    const TBackupDevice device = DeviceOf(Dimmer12);
    ASSERT_TRUE(BackupZones(device)); // no window: nothing to step

    // The form and its two children carry the object names of the backup window, which is how the
    // progress code can find them without the real window.
    auto* window = new TZanFormOf<QWidget>(nullptr, QStringLiteral("frmDataBackup"));
    auto* bar = new QProgressBar(window);
    bar->setObjectName("probarLoadData");
    bar->setRange(0, 100);
    auto* label = new QLabel(window);
    label->setObjectName("lblProgressValue");
    ASSERT_TRUE(BackupZones(device));
    // Each reader call moves the bar by 5 here: zones from 0 to 5, then channels from 5 to 10.
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(label->text(), "5%");
    ASSERT_TRUE(BackupChannels(device, 2));
    EXPECT_EQ(bar->value(), 10);
    // With StepsProgress off the same channel read succeeds but leaves the bar at 10.
    TBackupDevice quiet = device;
    quiet.StepsProgress = false;
    ASSERT_TRUE(BackupChannels(quiet, 2));
    EXPECT_EQ(bar->value(), 10);
    // A step of 5 from 99 would reach 104; bar and label must both stop at 100.
    bar->setValue(99);
    StepBackupProgress(true, 5);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(label->text(), "100%");
}

} // namespace

} // namespace test_BackupEngine
