// The backup engine's panel reader against simulated panels in this process (fake clock): keys, modes and
// functions of a wired panel (golden dump of its backup), the four remote addresses of a wireless receiver, the
// 99 key objects, the HVAC page into tmpDevice and tmpAirObjInfo, the voice panel's levels and the radio's keys.
//
// TAVIX_UPDATE_GOLDEN=1 writes the dumps anew (look at the difference before committing it).

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanDownload.h"
#include "backup/zanUpload.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "devices/panel/backup/zanPanelUpload.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimPanel.h"

#include <QTemporaryDir>

namespace test_BackupEnginePanel {

namespace {

// Runs panel backups from end to end inside the process: BackupPanel sends its requests through
// the loop transport to simulated panels and stores the answers in the working tables,
// BackUpDevice copies a device's rows into a backup file, and zanDownloadPanel writes such a file
// to another panel. The tests check both ends, the requests recorded by the bus and the rows in
// the project database. Every panel has to exist on the bus and as a searched device, because the
// bus supplies its type and the database the DIndex that ties its rows together. The values below
// are device IDs on subnet 1.
enum TSimPanel : quint8 {
    LedPanel = 40,  // 8-key panel 172
    Receiver = 41,  // wireless receiver 2201 (area 22, 8 keys a remote address)
    LargePanel = 42, // 604: 16 keys a page, 4 pages, 99 key objects, HVAC page
    VoicePanel = 43, // 274: voice panel with a radio
    TouchPanel = 44, // 149: HVAC page
    BlankLarge = 45, // 604, nothing written yet
};

// Gives each test the same six panels, a connected transport and an empty message list, together
// with helpers that count requests and read single values.
class TBackupPanelTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The panel family and the simulator's panel kinds are registered before the first panel
        // is added.
        RegisterPanelFamily();
        RegisterSimPanelKinds();
        for (const auto& [id, type] : std::initializer_list<std::pair<quint8, quint16>>{
                 {LedPanel, 172}, {Receiver, 2201}, {LargePanel, 604}, {VoicePanel, 274}, {TouchPanel, 149},
                 {BlankLarge, 604}}) {
            // The bus device answers the requests, while the saved search result creates the
            // tmpDevice row in which DeviceOf finds the DIndex.
            bus.AddDevice(1, id, type, QByteArrayLiteral("panel"));
            SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        }
        SetBusTransport(&loop);
        // A fatal failure in SetUp keeps the test body from running, so no test tries to write its
        // backup file without a folder.
        ASSERT_TRUE(folder.isValid());
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The reply stores are global and would otherwise carry one panel's answers into the next
        // test.
        PanelReplyStores() = {};
        TestMessages().Clear();
        TCommTest::TearDown();
    }

    // The ID must belong to a panel on the bus, as the pointer is used unchecked. The query looks
    // for the device ID alone, which is enough because all panels share subnet 1 and have
    // different IDs.
    TBackupDevice DeviceOf(quint8 id)
    {
        const quint16 type = bus.FindDevice(1, id)->DeviceType;
        return MakeBackupDevice(1, id, type, GetDeviceAreaFrmDeviceType(type),
                                QString::number(Number("select DIndex from tmpDevice where DeviceID=?", {id})));
    }
    // Returns the first column of the first row, or -1 when there is no row, which keeps a missing
    // row apart from a count of 0.
    static int Number(const QString& sql, const TSqlParams& params)
    {
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, sql, params));
        return query.next() ? query.value(0).toInt() : -1;
    }
    // How many requests of the code went out, by their payload byte `at`.
    std::map<int, int> SentBy(quint16 op, int at) const
    {
        std::map<int, int> counts;
        // A payload too short to have the byte is counted under -1, so it appears as an unexpected
        // entry in a comparison instead of being dropped. The cast keeps bytes from 0x80 up from
        // turning negative.
        for (const QByteArray& payload : bus.PayloadsOf(op))
            ++counts[payload.size() > at ? quint8(payload[at]) : -1];
        return counts;
    }
    // Joins the texts so that a failure prints what was reported, not merely that something was.
    void ExpectNoMessages() const
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }

    // The bus is declared before the transport because the transport is built with a reference to
    // it; members are created in this order and destroyed in reverse.
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    QTemporaryDir folder;
};

// Covers the whole way from panel to backup file, with one value of each sort changed so that the
// dump shows more than defaults.
TEST_F(TBackupPanelTest, WiredPanelReadAndBackedUpEqualsItsGoldenDump)
{
    // Key 2 drives a combination (mode 4): eight functions; the others one.
    ASSERT_TRUE(ModifyPanelKeyMode(1, LedPanel, QByteArray::fromHex("0104020202020202")));
    TSimDevice& panel = *bus.FindDevice(1, LedPanel);
    // The remark is put straight into the simulated panel's memory, filled up with blanks to 20
    // bytes.
    panel.Memory[QByteArrayLiteral("keyremark") + char(1)] = QByteArrayLiteral("Door").leftJustified(20, ' ');
    // Function 3 is set on key 2 because it is the only key here whose mode makes the backup read
    // more than function 1.
    ASSERT_TRUE(ModifyPanelKeyFunConfig(1, LedPanel, {.Key = 2, .FunIndex = 3, .Type = 88, .SubNetID = 1,
                                                      .DeviceID = 10, .FirstParameter = 2, .SecondParameter = 100}));
    const TBackupDevice device = DeviceOf(LedPanel);
    // A leftover row for key 9, which an eight-key panel does not have. Any effect it has on the
    // backup shows in the dump.
    ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex) values (?, 9, 1)", {device.DIndex}));
    // Forgets the requests made while preparing, so the counts below belong to BackupPanel alone.
    bus.Requests.clear();

    ASSERT_TRUE(BackupPanel(device));
    ExpectNoMessages();
    // Byte 0 of a function request is the key: eight requests for key 2 and one for each of the
    // other seven, 15 in all.
    EXPECT_EQ(SentBy(0xE000, 0), (std::map<int, int>{{1, 1}, {2, 8}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
    EXPECT_EQ(bus.PayloadsOf(0xE004).size(), 8u);

    const QString path = folder.filePath("panel.db");
    QString error;
    ASSERT_TRUE(BackUpDevice(device.DIndex, 2, path, &error)) << error.toStdString();
    ExpectEngineGolden(DumpBackupFile(path), "panel172");
}

// The mode of a key decides which function numbers are asked for, so the modes must be known
// before the functions are read.
TEST_F(TBackupPanelTest, EachKeyModeReadsItsOwnFunctions)
{
    // Keys 1..5 in modes 2, 4 (a combination), 8, 10 and 9; keys 6..8 in mode 2.
    ASSERT_TRUE(ModifyPanelKeyMode(1, LedPanel, QByteArray::fromHex("0204080A09020202")));
    bus.Requests.clear();
    ASSERT_TRUE(BackupPanel(DeviceOf(LedPanel)));
    ExpectNoMessages();
    std::map<int, std::vector<int>> functionsOfKey;
    // Collects the function numbers for each key in the order sent, so a repeated or misplaced
    // request fails as well as a missing one.
    for (const QByteArray& payload : bus.PayloadsOf(0xE000))
        if (payload.size() >= 2)
            functionsOfKey[quint8(payload[0])].push_back(quint8(payload[1]));
    struct TCase {
        int Key;
        std::vector<int> Functions;
    };
    // Modes 8 and 10 use two functions that are not neighbours, 1 and 50. A loop from 1 up to a
    // count would miss the second.
    for (const TCase& c : {TCase{1, {1}}, TCase{2, {1, 2, 3, 4, 5, 6, 7, 8}}, TCase{3, {1, 50}}, TCase{4, {1, 50}},
                           TCase{5, {1}}})
        EXPECT_EQ(functionsOfKey[c.Key], c.Functions) << "key " << c.Key;
}

// The keys are read anew for every remote address: 2 times 8 keys at 4 addresses make 64 key
// requests, but just one 0xE008 request for each address.
TEST_F(TBackupPanelTest, WirelessReceiverReadsItsKeysForEachRemoteAddress)
{
    const TBackupDevice device = DeviceOf(Receiver);
    ASSERT_EQ(device.DeviceArea, 22);
    ASSERT_TRUE(BackupPanel(device));
    ExpectNoMessages();
    // Twice the capacity of keys, for remote addresses 0..3.
    EXPECT_EQ(SentBy(0xE004, 1), (std::map<int, int>{{0, 16}, {1, 16}, {2, 16}, {3, 16}}));
    EXPECT_EQ(SentBy(0xE008, 0), (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(Number("select count(distinct RemodeAddrIndex) from tmpKey where DIndex=?", {device.DIndex}), 4);
}

// Four pages of 16 keys give 64 keys, and 99 functions on each make 6336 function requests.
TEST_F(TBackupPanelTest, LargePanelReadsNinetyNineFunctionsAKeyAndItsHVACPage)
{
    const TBackupDevice device = DeviceOf(LargePanel);
    ASSERT_TRUE(BackupPanel(device));
    ExpectNoMessages();
    const std::map<int, int> functions = SentBy(0xE000, 0);
    // Has to be fatal, because the next checks look at the first and last entries of the map,
    // which an empty map does not have.
    ASSERT_EQ(functions.size(), 64u);
    EXPECT_EQ(functions.begin()->second, 99);
    EXPECT_EQ(functions.rbegin()->second, 99);
    EXPECT_EQ(bus.PayloadsOf(0xE0F4).size(), 175u);
    EXPECT_EQ(bus.PayloadsOf(0x1900).size(), 1u);
}

// Follows three targets from a panel through the working table and a backup file to a second
// panel, and checks that a type beyond a model's range is left out.
TEST_F(TBackupPanelTest, TargetTypesAreBackedUpAndRestoredAsFarAsTheModelKnowsThem)
{
    // The large touch panel knows types up to 0x67, each with the run time of its type.
    const std::vector<TKeyTarget> targets = {
        {.Key = 1, .FunIndex = 1, .Type = 0x59, .SubNetID = 1, .DeviceID = 50, .FirstParameter = 3,
         .SecondParameter = 80, .Minutes = 1, .Seconds = 30},
        {.Key = 2, .FunIndex = 5, .Type = 0x5F, .SubNetID = 1, .DeviceID = 51, .FirstParameter = 4, .Minutes = 1},
        {.Key = 16, .FunIndex = 99, .Type = 0x67, .SubNetID = 1, .DeviceID = 52, .FirstParameter = 5,
         .SecondParameter = 6, .Minutes = 3, .Seconds = 10},
    };
    for (const TKeyTarget& target : targets)
        ASSERT_TRUE(ModifyPanelKeyFunConfig(1, LargePanel, target));
    // The LED panel knows them up to 0x58: a function above reads as none and is not backed up.
    ASSERT_TRUE(ModifyPanelKeyMode(1, LedPanel, QByteArray::fromHex("0101010101010101")));
    // 0x5A lies above the LED panel's limit of 0x58, while the large panel accepts the higher
    // 0x5F.
    ASSERT_TRUE(ModifyPanelKeyFunConfig(1, LedPanel, {.Key = 1, .FunIndex = 1, .Type = 0x5A, .SubNetID = 1,
                                                      .DeviceID = 50, .FirstParameter = 1}));

    const TBackupDevice large = DeviceOf(LargePanel);
    ASSERT_TRUE(BackupPanel(large));
    ASSERT_TRUE(BackupPanel(DeviceOf(LedPanel)));
    ExpectNoMessages();
    // The table holds the types in decimal: 0x59 is 89, 0x5F is 95 and 0x67 is 103. Rows of type 0
    // are filtered out, since nearly all of the 6336 functions are unset.
    EXPECT_EQ(ProjectRows("select KeyIndex, KeyFunIndex, KeyFunType, RunTimeMinute, RunTimeSecond from tmpKeyFun "
                          "where DIndex=? and KeyFunType<>0 order by KeyIndex",
                          {large.DIndex}),
              (QStringList{"1|1|89|1|30", "2|5|95|1|0", "16|99|103|3|10"}));
    EXPECT_EQ(Number("select count(*) from tmpKeyFun where DIndex=? and KeyFunType<>0", {DeviceOf(LedPanel).DIndex}),
              0);

    const QString path = folder.filePath("large.db");
    QString error;
    ASSERT_TRUE(BackUpDevice(large.DIndex, 2, path, &error)) << error.toStdString();
    TBackupConnection backup(path);
    ASSERT_TRUE(backup.Open(&error)) << error.toStdString();
    // The rows are found by the DIndex of the panel they came from, while the target is a
    // different panel of the same type.
    ASSERT_TRUE(zanDownloadPanel(backup.Database(), large.DIndex, 1, BlankLarge, 2, 2, 604));
    ExpectNoMessages();
    // Nothing was written to this panel before, so a match can only come from the download. Whole
    // targets are compared, including the run times and the fields left at their defaults.
    for (const TKeyTarget& target : targets)
        EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(1, BlankLarge), target.Key, target.FunIndex), target);
}

// A panel's HVAC settings have no columns of their own in tmpDevice, so the backup packs them into
// columns named for other uses.
TEST_F(TBackupPanelTest, HVACOptionsAreKeptInTheDeviceRow)
{
    TSimDevice& panel = *bus.FindDevice(1, TouchPanel);
    // The first two bytes are stored low byte first: 2c 01 is 0x012C, the 300 expected below.
    panel.Memory[QByteArrayLiteral("airbase")] = QByteArray::fromHex("2c01010a0100");
    panel.Memory[QByteArrayLiteral("airtemtype")] = QByteArray::fromHex("01");
    // Two modes (0 and 2), three fan speeds (0, 1, 3).
    panel.Memory[QByteArrayLiteral("aircontrol")] = QByteArray::fromHex("0200020000030001030000");
    // These two bytes count high byte first, unlike the 300 above: 01 02 is 0x0102, which is 258.
    panel.Memory[QByteArrayLiteral("airtime")] = QByteArray::fromHex("0102");
    panel.Memory[QByteArrayLiteral("airir")] = QByteArray::fromHex("010203040506070809");
    const TBackupDevice device = DeviceOf(TouchPanel);
    ASSERT_TRUE(BackupPanel(device));
    ExpectNoMessages();
    // Modes and fan speeds share one byte, counted from the top of each half. Modes 0 and 2 set
    // 0x80 and 0x20, speeds 0, 1 and 3 set 0x08, 0x04 and 0x01, which makes 173. Of the nine airir
    // bytes the first eight are kept, joined by dashes.
    EXPECT_EQ(ProjectRows("select KeyLock, DMXChannelStartAddr, SensorSensitivity, SensorLocalControl, TouchoffAgain, TmpACarea "
                   "from tmpDevice where DIndex=?",
                   {device.DIndex}),
              QStringList{QStringLiteral("1|300|1|%1|258|1-2-3-4-5-6-7-8").arg(0x80 | 0x20 | 0x08 | 0x04 | 0x01)});
}

// The voice panel is not asked for ordinary keys at all. Its 18 stations take one 0xE140 and one
// 0xE144 request each and end up as 18 rows in tmpKey.
TEST_F(TBackupPanelTest, VoicePanelKeepsItsLevelsAndTheRadioStationsAsKeys)
{
    const TBackupDevice device = DeviceOf(VoicePanel);
    ASSERT_TRUE(BackupPanel(device));
    ExpectNoMessages();
    EXPECT_TRUE(bus.PayloadsOf(0xE004).empty());
    EXPECT_EQ(bus.PayloadsOf(0xE140).size(), 18u);
    EXPECT_EQ(bus.PayloadsOf(0xE144).size(), 18u);
    EXPECT_EQ(Number("select count(*) from tmpKey where DIndex=?", {device.DIndex}), 18);
    EXPECT_EQ(ProjectRows("select MaxLevel, ChangeValue from tmpDevice where DIndex=?", {device.DIndex}),
              QStringList{"0|81"});
}

// With 0xE008 left unanswered the read stops at once: it returns false and sends no function
// request, as it could not tell which functions to ask for.
TEST_F(TBackupPanelTest, SilentPanelEndsTheReadWithFalse)
{
    bus.FindDevice(1, LedPanel)->Faults.push_back({.Request = 0xE008});
    EXPECT_FALSE(BackupPanel(DeviceOf(LedPanel)));
    EXPECT_TRUE(bus.PayloadsOf(0xE000).empty());
}

} // namespace

} // namespace test_BackupEnginePanel
