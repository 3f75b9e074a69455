// The demo's logic controllers found over loopback: the program (127.0.0.1) searches the bus port 6000 and the
// simulator answers from 127.0.0.2; the 1102 is asked its MAC and network settings, which it alone shows; the
// 1102 and the 1106 have their clock, location, flags, holidays and remarks written and read back.

#include "tests/support/SimLoopbackSupport.h"
#include "tests/devices/logic/protocol/LogicWindowFake.h"
#include "comm/zanCommWindows.h"
#include "comm/zanSharedClockRequests.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanMACRequests.h"
#include "comm/zanNetInfoRequests.h"
#include "comm/zanReplyRegistry.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/zanLogicFamily.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanTransportState.h"
#include "foundation/zanWorkTable.h"
#include "ui/zanForm.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <algorithm>

namespace {

class TOpenSearchWindow final : public TZanFormOf<QWidget>, public ISearchWindowLink {
public:
    TOpenSearchWindow() : TZanFormOf<QWidget>(nullptr, SearchFormName) {}
    int AdvSearchIndex() const override { return 0; }
};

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
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    static QByteArray RecBufPayload(int count)
    {
        return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, count);
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(LogicBusTest, TheDemoListsItsLogicControllersFoundOverLoopback)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        ASSERT_TRUE(ClearWorkingTables());
        LanguageType = language;
        TOpenSearchWindow search;
        EXPECT_EQ(RunBusRequest(BroadcastSearch(3000, [] { return ListedDevices().size() == 3; })),
                  TWaitOutcome::Replied);
        std::vector<TListedDevice> found = ListedDevices();
        ASSERT_EQ(found.size(), 3u);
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
    EXPECT_EQ(RecBufPayload(8), QByteArray::fromHex("5A56000000005A01"));
    ASSERT_TRUE(ReadDeviceNetInfo(1, 90, 1809));
    EXPECT_EQ(RecBufPayload(8), QByteArray::fromHex("C0A80A64C0A80A01")) << "its IP address and gateway";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(LogicBusTest, ClockLocationFlagsHolidaysAndRemarksAreWrittenAndReadBack)
{
    TFakeLogicWindow window;
    for (const quint8 deviceID : {90, 92}) {
        SCOPED_TRACE(int(deviceID));
        window.Clock.reset();
        window.Location.reset();
        CurLogicDeviceType = deviceID == 90 ? 1102 : 1106;
        ASSERT_TRUE(ModifyLogicTimer(1, deviceID, 27, 3, 4, 5, 6, 7, 4, 0));
        ASSERT_TRUE(zanReadLogicTimer(1, deviceID));
        ASSERT_TRUE(window.Clock);
        EXPECT_EQ(window.Clock->Date, QDate(2027, 3, 4));
        EXPECT_EQ(std::tuple(window.Clock->Hour, window.Clock->Minute, window.Clock->Second), std::tuple(5, 6, 7));

        LogicPrayerSettings = {1, 2, 3, 110, 115, 130, 18, 19, 20, 1, 10, 11, 12, 13};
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
        ASSERT_EQ(bool(window.Location->Prayer), deviceID == 92);
        if (window.Location->Prayer) {
            EXPECT_EQ(window.Location->Prayer->AtanItems, (std::array<int, 3>{2, 3, 6}));
            EXPECT_EQ(window.Location->Prayer->Adjustments, (std::array<int, 4>{10, 11, 12, 13}));
        }

        for (const quint8 flag : {1, 0}) {
            ASSERT_TRUE(ModifyLogicBroadcastTime(1, deviceID, flag));
            LogicBroadcastTimeFlag = 9;
            ASSERT_TRUE(ReadLogicBroadcastTime(1, deviceID));
            EXPECT_EQ(LogicBroadcastTimeFlag, flag);
            ASSERT_TRUE(ModifyLogicDeviceEnable(1, deviceID, 1, flag ? 255 : 0));
            window.Enabled.reset();
            ASSERT_TRUE(zanReadLogicDeviceEnable(1, deviceID, 1));
            EXPECT_EQ(window.Enabled, flag != 0);
        }

        ASSERT_TRUE(ModifyLogicHolidayDate(1, deviceID, 12,
                                           {.Valid = 1, .StartYear = 27, .StartMonth = 12, .StartDay = 24,
                                            .StartHour = 18, .StartMinute = 30, .EndYear = 28, .EndMonth = 1,
                                            .EndDay = 2, .EndHour = 6, .EndMinute = 59}));
        ASSERT_TRUE(zanReadLogicHolidayDate(1, deviceID, 12));
        const THolidayModeFor1102& holiday = HolidayModes[12];
        EXPECT_EQ(std::tuple(holiday.Flag, holiday.StarYear, holiday.StarMonth, holiday.StarDay, holiday.StarHour,
                             holiday.StarMinute),
                  std::tuple(1, 27, 12, 24, 18, 30));
        EXPECT_EQ(std::tuple(holiday.EndYear, holiday.EndMonth, holiday.EndDay, holiday.EndHour, holiday.EndMinute),
                  std::tuple(28, 1, 2, 6, 59));
        ASSERT_TRUE(ModifyLogicHolidayRemark(1, deviceID, 12, QStringLiteral("开斋节 Eid")));
        ASSERT_TRUE(zanReadLogicHolidayRemark(1, deviceID, 12));
        EXPECT_EQ(holiday.Remark, QStringLiteral("开斋节 Eid"));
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

} // namespace
