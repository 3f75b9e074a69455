// The demo's logic controllers found over loopback: the program (127.0.0.1) searches the bus port 6000 and the
// simulator answers from 127.0.0.2; the 1102 is asked its MAC and network settings, which it alone shows.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/zanCommWindows.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanMACRequests.h"
#include "comm/zanNetInfoRequests.h"
#include "comm/zanReplyRegistry.h"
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

} // namespace
