// The demo's logic controllers found over loopback: the program (127.0.0.1) searches the bus port 6000 and the
// simulator answers from 127.0.0.2; the 1102 is asked its MAC and network settings, which it alone shows; the
// 1102 and the 1106 have their clock, location, flags, holidays and remarks written and read back; all three
// have their block counts, blocks, remarks, group members and objects written and read back.

#include "tests/support/SimLoopbackSupport.h"
#include "tests/devices/logic/protocol/LogicWindowFake.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/requests/zanSharedClockRequests.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/logic/pages/zanLogicCanvas.h"
#include "devices/logic/pages/zanLogicDrawingView.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/database/zanPublicConnection.h"
#include "tests/support/TestEnvironment.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/zanLogicFamily.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanForm.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QSqlQuery>
#include <algorithm>

namespace test_LogicBus {

namespace {

// Stands in for an open search window while a search runs. It is a form created under
// SearchFormName that also implements ISearchWindowLink, and its advanced search index is fixed at
// 0.
class TOpenSearchWindow final : public TZanFormOf<QWidget>, public ISearchWindowLink {
public:
    TOpenSearchWindow() : TZanFormOf<QWidget>(nullptr, SearchFormName) {}
    int AdvSearchIndex() const override { return 0; }
};

// Gives each test its own simulated bus with the demo controllers and a UDP link in front of it,
// so a write made in one test is not there in the next. A failed ASSERT in SetUp keeps the test
// body from running, but TearDown still runs.
class LogicBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimLogicKinds();
        RegisterLogicFamily();
        AddSimDemoLogics(bus);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        // Confirms that choosing the communication way left the program on the loopback address
        // before a test sends a request.
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        // Clears the reply entries while the base fixture is still set up; the base teardown comes
        // last, mirroring SetUp.
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // Copies count bytes of the last reply out of RecBuf, skipping the 9 bytes before its payload.
    // Call it straight after the read it belongs to, because the next reply overwrites the buffer,
    // and keep count + 9 within the size of RecBuf.
    static QByteArray RecBufPayload(int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, count);
    }

    TSimBus bus;
    // Declared after bus, which it is built on, so it is destroyed first and the bus outlives the
    // link.
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(LogicBusTest, TheDemoListsItsLogicControllersFoundOverLoopback)
{
    // Runs the whole search once per language, because the model names are expected in Chinese for
    // 0 and in English for 1.
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // The list has to start empty on both passes. The search below ends once three devices are
        // listed, so three left over from the first language would satisfy it without a new reply.
        ASSERT_TRUE(ClearWorkingTables());
        LanguageType = language;
        TOpenSearchWindow search;
        EXPECT_EQ(RunBusRequest(BroadcastSearch(3000, [] { return ListedDevices().size() == 3; })),
                  TWaitOutcome::Replied);
        std::vector<TListedDevice> found = ListedDevices();
        // Fatal on purpose: the loop below indexes found by position and needs exactly three
        // entries.
        ASSERT_EQ(found.size(), 3u);
        // Replies may arrive in any order, so the devices are sorted by ID to line up with models
        // and expected, which both run 90, 91, 92.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.DeviceID < b.DeviceID; });
        const QStringList models = language == 0
                                       ? QStringList{"逻辑控制器", "十二日类型逻辑控制器", "日历逻辑控制器二"}
                                       : QStringList{"Logic controller", "Logic controller 12 day types",
                                                     "Calendar logic controller 2"};
        const std::vector<std::tuple<int, int, QString>> expected{
            {90, 1102, "Lobby logic"}, {91, 1104, "Garden logic"}, {92, 1106, "Prayer hall logic"}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& [deviceID, type, remark] = expected[i];
            EXPECT_EQ(found[i].SubNetID, 1);
            EXPECT_EQ(found[i].DeviceID, deviceID);
            EXPECT_EQ(found[i].DeviceType, type);
            EXPECT_EQ(found[i].Model, models[qsizetype(i)]);
            EXPECT_EQ(found[i].Remark, remark);
            EXPECT_TRUE(found[i].IsOnLine);
        }
    }
}

TEST_F(LogicBusTest, The1102AnswersItsMACAndNetworkSettings)
{
    ASSERT_TRUE(DeviceTypeIsHasIP(1102));
    ASSERT_TRUE(ReadDeviceMAC(1, 90, 1808));
    // Checked before the next request, since the network settings arrive in the same buffer.
    EXPECT_EQ(RecBufPayload(8), QByteArray::fromHex("5A56000000005A01"));
    ASSERT_TRUE(ReadDeviceNetInfo(1, 90, 1809));
    EXPECT_EQ(RecBufPayload(8), QByteArray::fromHex("C0A80A64C0A80A01")) << "its IP address and gateway";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(LogicBusTest, ClockLocationFlagsHolidaysAndRemarksAreWrittenAndReadBack)
{
    TFakeLogicWindow window;
    // Devices 90 and 92 take the same calls; the type set below and the prayer check are what
    // differ between them.
    for (const quint8 deviceID : {90, 92}) {
        SCOPED_TRACE(int(deviceID));
        // Emptied for each device so that values read from 90 cannot satisfy the checks for 92.
        window.Clock.reset();
        window.Location.reset();
        // The requests below get a subnet and device ID but no type, so the current type is set
        // globally to match the device.
        CurLogicDeviceType = deviceID == 90 ? 1102 : 1106;
        // The year is passed as two digits: 27 has to come back as 2027, with 3 and 4 as month and
        // day and 5, 6, 7 as the time.
        ASSERT_TRUE(ModifyLogicTimer(1, deviceID, 27, 3, 4, 5, 6, 7, 4, 0));
        ASSERT_TRUE(zanReadLogicTimer(1, deviceID));
        ASSERT_TRUE(window.Clock);
        EXPECT_EQ(window.Clock->Date, QDate(2027, 3, 4));
        EXPECT_EQ(std::tuple(window.Clock->Hour, window.Clock->Minute, window.Clock->Second), std::tuple(5, 6, 7));

        // The location write has no prayer arguments, so these values are put in the global first.
        // The last four, 10 to 13, are the adjustments expected back from the 1106.
        LogicPrayerSettings = {1, 2, 3, 110, 115, 130, 18, 19, 20, 1, 10, 11, 12, 13};
        // South and west are passed with the sign on both degrees and minutes. The read splits
        // them: -33 and -52 become sign item 1 with 33 and 52, and -151 and -12 become sign item 1
        // with 151 and 12.
        ASSERT_TRUE(ModifyLogicSunriseAndSunDown(1, deviceID, -33, -52, -151, -12, 10, 30));
        ASSERT_TRUE(ReadLogicSunriseAndSunDown(1, deviceID));
        ASSERT_TRUE(window.Location);
        EXPECT_EQ(std::tuple(window.Location->LatitudeSignItem, window.Location->Latitude, window.Location->LatitudeMinute),
                  std::tuple(1, 33, 52));
        EXPECT_EQ(std::tuple(window.Location->LongitudeSignItem, window.Location->Longitude,
                             window.Location->LongitudeMinute),
                  std::tuple(1, 151, 12));
        EXPECT_EQ(std::pair(window.Location->TimeZoneText, window.Location->TimeZoneMinuteText),
                  std::pair(QStringLiteral("+10"), QStringLiteral("30")));
        // Prayer is filled for the 1106 and stays empty for the 1102, so it is tested before it is
        // dereferenced.
        ASSERT_EQ(bool(window.Location->Prayer), deviceID == 92);
        if (window.Location->Prayer) {
            EXPECT_EQ(window.Location->Prayer->AtanItems, (std::array<int, 3>{2, 3, 6}));
            EXPECT_EQ(window.Location->Prayer->Adjustments, (std::array<int, 4>{10, 11, 12, 13}));
        }

        // Writes on and then off, so a read that returned a fixed value would fail one of the
        // passes.
        for (const quint8 flag : {1, 0}) {
            ASSERT_TRUE(ModifyLogicBroadcastTime(1, deviceID, flag));
            // 9 is neither flag value, so the comparison fails if the read leaves the variable
            // untouched.
            LogicBroadcastTimeFlag = 9;
            ASSERT_TRUE(ReadLogicBroadcastTime(1, deviceID));
            EXPECT_EQ(LogicBroadcastTimeFlag, flag);
            // Enabled is written as 255, not 1, and has to read back as true; 0 reads back as
            // false.
            ASSERT_TRUE(ModifyLogicDeviceEnable(1, deviceID, 1, flag ? 255 : 0));
            window.Enabled.reset();
            ASSERT_TRUE(zanReadLogicDeviceEnable(1, deviceID, 1));
            EXPECT_EQ(window.Enabled, flag != 0);
        }

        // The period crosses the new year, from 27-12-24 18:30 to 28-1-2 06:59, so each start
        // field differs from its end field and a mix-up of the two would show. Valid comes back as
        // Flag.
        ASSERT_TRUE(ModifyLogicHolidayDate(1, deviceID, 12,
                                           {.Valid = 1, .StartYear = 27, .StartMonth = 12, .StartDay = 24,
                                            .StartHour = 18, .StartMinute = 30, .EndYear = 28, .EndMonth = 1,
                                            .EndDay = 2, .EndHour = 6, .EndMinute = 59}));
        ASSERT_TRUE(zanReadLogicHolidayDate(1, deviceID, 12));
        // A reference, not a copy: the remark and weekday reads further down fill the same entry
        // and are checked through it.
        const THolidayModeFor1102& holiday = HolidayModes[12];
        EXPECT_EQ(std::tuple(holiday.Flag, holiday.StarYear, holiday.StarMonth, holiday.StarDay, holiday.StarHour,
                             holiday.StarMinute),
                  std::tuple(1, 27, 12, 24, 18, 30));
        EXPECT_EQ(std::tuple(holiday.EndYear, holiday.EndMonth, holiday.EndDay, holiday.EndHour, holiday.EndMinute),
                  std::tuple(28, 1, 2, 6, 59));
        ASSERT_TRUE(ModifyLogicHolidayRemark(1, deviceID, 12, QStringLiteral("开斋节 Eid")));
        ASSERT_TRUE(zanReadLogicHolidayRemark(1, deviceID, 12));
        EXPECT_EQ(holiday.Remark, QStringLiteral("开斋节 Eid"));
        // Covers the first and last weekday index. The table numbers become 250 and 256, and the
        // second does not fit in one byte, so the number must survive as a wider value.
        for (const quint8 weekday : {0, 6}) {
            ASSERT_TRUE(ModifyLogicHolidayMode(1, deviceID, 12, 1, weekday, 250 + weekday));
            ASSERT_TRUE(zanReadLogicHolidayMode(1, deviceID, 12, 0, 0, weekday));
            EXPECT_EQ(std::tuple(holiday.Weeks[weekday].Flag, holiday.Weeks[weekday].LogicTableNo),
                      std::tuple(1, 250 + weekday));
        }

        ASSERT_TRUE(ModifilyRemark(1, deviceID, 300, 2, QStringLiteral("Door")));
        ASSERT_TRUE(LogicReadObjRemark(1, deviceID, 300, 2));
        EXPECT_EQ(LogicReplyText, "Door");
    }
    // The universal switches' remarks of the 1106.
    ASSERT_TRUE(ModifyLogicUVSwitchRemark(1, 92, 7, 0, QStringLiteral("Fan"), 1));
    ASSERT_TRUE(ReadLogicUVSwitchRemark(1, 92, 7, 0, 1));
    EXPECT_EQ(LogicUVSwitchRemark, "Fan");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

// A block of the model with every field told apart and inside what a read keeps.
TLogicImageFor1102 SampleBlock(quint8 blockNo, const TLogicModel& model)
{
    TLogicImageFor1102 block;
    block.LogicNO = 7;
    block.LogicTableNo = blockNo;
    block.Relation = blockNo;
    // Models whose read takes the output number from the wire get blockNo + 1, so block 5 has 6.
    // The others get 0, because the written value would not come back.
    block.OutputNo = model.OutputOnRead == TBlockOutputOnRead::FromWire ? quint8(blockNo + 1) : 0;
    // X becomes 301 or 305 and Y has two different bytes, so a lost or swapped byte changes the
    // result.
    block.X = quint16(300 + blockNo);
    block.Y = 0x0102;
    block.DelayTime = 3600;
    block.GroupLoopNumber = 4;
    block.GroupNowRunNumber = 3;
    block.Group1 = 500;
    block.Group4 = blockNo;
    // Inputs are numbered from 1, and entry 0 is left alone. Each gets its own values: input 1 has
    // type 2, Para2 11 and action time 247, input 4 has 5, 14 and 250. Para6 and Para7 are set
    // just for models with 8 input bytes.
    for (quint8 i = 1; i <= 4; ++i)
        block.Inputs[i] = {.InputType = quint8(i + 1), .Para2 = quint8(10 + i), .Para3 = 3, .Para4 = 4, .Para5 = 5,
                           .Para6 = quint8(model.InputBytes == 8 ? 6 : 0), .Para7 = quint8(model.InputBytes == 8 ? 7 : 0),
                           .bytActionTime = quint8(246 + i)};
    return block;
}

// Returns the first column of the first row as text. A failed query and an empty result both give
// "none", so a mismatch showing "none" can mean either wrong SQL or a missing row.
QString Row(const QString& sql)
{
    QSqlQuery query(PublicConnection);
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("none");
}

TEST_F(LogicBusTest, BlocksRemarksMembersAndObjectsAreWrittenAndReadBack)
{
    TTempUserDir userDir;
    ASSERT_TRUE(EmptyLogicRemarkCaches());
    for (const auto& [deviceID, type] : std::vector<std::pair<quint8, quint16>>{{90, 1102}, {91, 1104}, {92, 1106}}) {
        SCOPED_TRACE(type);
        CurLogicDeviceType = type;
        // Dereferenced unchecked, so each type in the list above must be known to FindLogicModel.
        // The model's traits decide which checks below apply.
        const TLogicModel& model = *FindLogicModel(type);

        // Element 0 is the number of blocks and the block numbers follow: two blocks, 1 and 5. The
        // gap between them shows that numbers are kept, not just positions.
        CurPartIndexList = {2, 1, 5};
        ASSERT_TRUE(ModifyLogicTableSize(1, deviceID, 7, 2));
        ASSERT_TRUE(zanReadLogicTableTotalSize(1, deviceID, 7));
        EXPECT_EQ(LogicTablePartCount, 2);
        if (model.ListsBlocksInPartList) {
            EXPECT_EQ(std::pair(LogicListedBlock(1), LogicListedBlock(2)), std::pair(quint8(1), quint8(5)));
        }

        // Both blocks are written before either is read back, so a write of block 5 that landed on
        // block 1 would be noticed.
        for (const quint8 blockNo : {1, 5}) {
            const TLogicImageFor1102 written = SampleBlock(blockNo, model);
            ASSERT_TRUE(ModifyLogicTablePart(1, deviceID, written, type));
            ASSERT_TRUE(ModiflyLogicTableRemark(1, deviceID, 7, blockNo, QStringLiteral("门 %1").arg(blockNo)));
        }
        // Drops the local images, so what is compared next has to come from the device.
        ClearLogicImages();
        for (const quint8 blockNo : {1, 5}) {
            ASSERT_TRUE(zanReadLogicTablePart(1, deviceID, 7, blockNo, 1));
            ASSERT_TRUE(zanReadLogicTableRemark(1, deviceID, 7, blockNo));
            // Compares the encoded bytes, which limits the check to what this model's encoding
            // carries.
            EXPECT_EQ(LogicBlockBytes(LogicImages[blockNo], model), LogicBlockBytes(SampleBlock(blockNo, model), model));
            EXPECT_EQ(LogicImages[blockNo].PartRemark, QStringLiteral("门 %1").arg(blockNo));
        }

        ASSERT_TRUE(ModifyLogicNORemark(1, deviceID, 7, QStringLiteral("Evening")));
        ASSERT_TRUE(zanReadLogicNORemark(1, deviceID, 7, type));
        EXPECT_EQ(LogicReplyText, "Evening");
        ASSERT_TRUE(ModifyLogicGroupRemark(1, deviceID, 500, QStringLiteral("Lights")));
        ASSERT_TRUE(zanReadLogicGroupRemark(1, deviceID, 500));
        // The group remark is looked up by group number in the cache, unlike the logic number's
        // remark above, which is left in LogicReplyText.
        EXPECT_EQ(LogicRemarkOf(LogicGroupRemarks, 500), "Lights");

        // The control-target editor's member write and the member read agree, a full hour included.
        ASSERT_TRUE(ModifyLogicControlledMember(1, deviceID, 500, 20, {1, 1, 20, 3, 100, 60, 0}));
        ASSERT_TRUE(zanReadLogicControlledGroupMember(1, deviceID, 500, 20, 0));
        // The row holds the seven written values in order: kind 1, subnet 1, device 20, parameters
        // 3 and 100, then 60:0. The full hour stays 60 minutes and does not turn into 0.
        EXPECT_EQ(Row("select Kind || ',' || SubNetID || ',' || DeviceID || ',' || Para1 || ',' || Para2 || ',' || "
                      "ObjMinute || ':' || ObjSecond from tmpLogicGroupFor1102 where GroupNo=500 and ObjectNo=20"),
                  "1,1,20,3,100,60:0");

        if (model.ReportsInputMarks) {
            // Puts 20 marks straight into the simulated device's memory, under a key that ends in
            // a zero byte and the logic number 7. After the read, index 1 holds that logic number
            // and the marks follow from index 2, so the first mark, 1, is at 2 and the last, 20,
            // is at 21.
            bus.FindDevice(1, deviceID)->Memory[QByteArray("logic-marks") + char(0) + char(7)] =
                QByteArray::fromHex("0102030405060708090A0B0C0D0E0F1011121314");
            ASSERT_TRUE(ReadObjCount(1, deviceID, 7));
            EXPECT_EQ(std::tuple(LogicInputMarks[1], LogicInputMarks[2], LogicInputMarks[21]), std::tuple(7, 1, 20));
            // For this kind of model the same request returns marks, so the object checks below do
            // not apply.
            continue;
        }
        // Object number 0 asks for the count; a real number such as 2 below reads that object into
        // tmpObjState.
        ASSERT_TRUE(ReadObjCount(1, deviceID, 0));
        EXPECT_EQ(LogicObjectCount, 3);
        // The last three arguments are the sample state, remote state and save flag, which end the
        // expected row as 1,1,0. The earlier columns are not passed here and come from the
        // simulated device.
        ASSERT_TRUE(SaveObjCount(1, deviceID, 2, 1, 1, 0));
        ASSERT_TRUE(ReadObjCount(1, deviceID, 2));
        EXPECT_EQ(Row("select Type || ',' || SubNetID || ',' || DeviceID || ',' || SampleArea || ',' || SampleState "
                      "|| ',' || RemoteState || ',' || HasSave from tmpObjState where ID=2"),
                  "12,1,21,2,1,1,0");
        // Flips the sample state and the save flag but keeps the remote state, so a swap of
        // columns would show.
        ASSERT_TRUE(SaveObjCount(1, deviceID, 2, 0, 1, 1));
        ASSERT_TRUE(ReadObjCount(1, deviceID, 2));
        EXPECT_EQ(Row("select SampleState || RemoteState || HasSave from tmpObjState where ID=2"), "011");
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

// The drawing of a 1106's logic number asks the device for the block remark, the group remark of (n - 1) x 20 + b
// and the remark of the universal switch an input names; a device that does not answer ends it with no block
// strip written.
TEST_F(LogicBusTest, The1106DrawingShowsTheRemarksItAsksTheDevice)
{
    TTempUserDir userDir;
    ASSERT_TRUE(EmptyLogicRemarkCaches());
    LanguageType = 1;
    OpenLanguageFile(1);
    // ShowLogicTable receives just the logic number; the device it asks is taken from these three
    // globals.
    CurLogicDeviceType = 1106;
    CurLogicSubNetID = 1;
    CurLogicDeviceID = 92;
    ASSERT_TRUE(ModiflyLogicTableRemark(1, 92, 3, 5, QStringLiteral("门厅")));
    // Block 5 of logic number 3 uses group (3 - 1) x 20 + 5 = 45.
    ASSERT_TRUE(ModifyLogicGroupRemark(1, 92, 45, QStringLiteral("Hall lights")));
    ASSERT_TRUE(ModifyLogicUVSwitchRemark(1, 92, 9, 0, QStringLiteral("Stairs"), 1));
    ClearLogicImages();
    // The drawing is fed by hand here, with one block in both lists: a count of 1, then block 5.
    LogicImages[1].PartList[0] = 1;
    CurPartIndexList = {1, 5};
    LogicImages[5].X = 40;
    LogicImages[5].Y = 60;
    // Para4 names universal switch 9, whose remark "Stairs" was written above.
    LogicImages[5].Inputs[1] = {.InputType = 6, .Para4 = 9, .Para5 = 1};

    TLogicDrawingView view;
    ASSERT_TRUE(view.ShowLogicTable(3));
    // Drawn blocks are indexed from 0, so block 5 is at 4.
    const TLogicDrawnBlock& drawn = view.DrawnBlock(4);
    EXPECT_EQ(drawn.Title, QStringLiteral("Block 5:门厅"));
    EXPECT_EQ(drawn.GroupText, "Hall lights");
    EXPECT_TRUE(drawn.InputLines[1].endsWith(" Stairs")) << drawn.InputLines[1].toStdString();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // Empties the first drawing, so that the checks after the failed one cannot see its title or
    // group strip.
    view.ClearLogicDrawing();
    CurLogicDeviceID = 99;   // no such device on the bus
    // With no input left to look up, the failure has to come from the block's own remarks. The
    // block picture is there by then, but the title and group strip are not.
    LogicImages[5].Inputs[1] = {};
    EXPECT_FALSE(view.ShowLogicTable(3));
    EXPECT_TRUE(view.DrawnBlock(4).BlockImage);
    EXPECT_TRUE(view.DrawnBlock(4).Title.isEmpty());
    EXPECT_FALSE(view.DrawnBlock(4).GroupImage);
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
}

// The graphical editor's canvas asks only the group remarks: the block remarks came with the blocks.
TEST_F(LogicBusTest, TheCanvasDrawsA1106WithTheGroupRemarksItAsksAndStopsWhenOneFails)
{
    TTempUserDir userDir;
    ASSERT_TRUE(EmptyLogicRemarkCaches());
    LanguageType = 1;
    OpenLanguageFile(1);
    CurLogicDeviceType = 1106;
    CurLogicSubNetID = 1;
    CurLogicDeviceID = 92;
    // Blocks 2 and 4 of logic number 3 use groups (3 - 1) x 20 + 2 = 42 and 44.
    ASSERT_TRUE(ModifyLogicGroupRemark(1, 92, 42, QStringLiteral("Porch")));
    ASSERT_TRUE(ModifyLogicGroupRemark(1, 92, 44, QStringLiteral("Garden")));
    // Builds the same two blocks for both drawings, so the device asked is the one difference
    // between them. Block 2 already carries its remark, and block 4 has the single input, which
    // refers to block 2.
    const auto load = [] {
        ClearLogicImages();
        LogicImages[1].PartList[0] = 2;
        CurPartIndexList = {2, 2, 4};
        LogicImages[2] = {.X = 40, .Y = 60, .PartRemark = QStringLiteral("Door")};
        LogicImages[4] = {.X = 400, .Y = 60};
        LogicImages[4].Inputs[1] = {.InputType = 1, .Para2 = 2};
    };
    load();

    TLogicCanvas canvas;
    ASSERT_TRUE(canvas.DrawLogicTable(3));
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(1).Title, "Block 2:Door");
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(1).GroupText, "Porch");
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(3).GroupText, "Garden");
    // The link between the two blocks is drawn when the whole table succeeds.
    EXPECT_TRUE(canvas.Drawing()->LinkPicture(0));

    load();
    CurLogicDeviceID = 99;   // no such device on the bus
    EXPECT_FALSE(canvas.DrawLogicTable(3));
    // Block 2 has its picture before its group remark is asked for, so the picture survives the
    // failed read.
    EXPECT_TRUE(canvas.Drawing()->DrawnBlock(1).BlockImage);
    EXPECT_FALSE(canvas.Drawing()->DrawnBlock(3).BlockImage) << "the drawing stopped at the failed read";
    // The link from the first drawing is gone although nothing here cleared it, so a new drawing
    // must discard the old one even when it fails.
    EXPECT_FALSE(canvas.Drawing()->LinkPicture(0));
}

} // namespace

} // namespace test_LogicBus
