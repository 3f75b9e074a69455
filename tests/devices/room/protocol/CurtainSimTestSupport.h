#pragma once
// The curtain controllers' requests against simulated devices of device area 5 in the same process, on the fake
// clock: a 701 (four curtains with delays), a 702 (without delays), a 112 and a 117 fresh-air controller, all
// listed in tmpDevice and answered through the real reply entry (RegisterRoomFamily). The curtain window, when
// a test opens it, records the cells the reply entry writes.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/room/zanRoomFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanChannelRemarkLinks.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <map>
#include <utility>

namespace curtain_sim {

constexpr quint8 Sub = 1;
constexpr quint8 Curtains = 30;      // 701
constexpr quint8 PlainCurtains = 31; // 702
constexpr quint8 FreshAir = 32;      // 112
constexpr quint8 Module = 33;        // 117
constexpr quint8 TwoCurtains = 34;   // 703, listed but not on the bus

class TMainTitled final : public TZanFormOf<QWidget> {
public:
    TMainTitled() : TZanFormOf<QWidget>(nullptr, MainFormName) { setWindowTitle(QStringLiteral("Main")); }
};

// The curtain window's grid as the reply entry and the channel-remark decoder see it: cells by (row, column).
class TFakeCurtainWindow final : public TZanFormOf<QWidget>, public ICurtainSwitchGridLink {
public:
    TFakeCurtainWindow() : TZanFormOf<QWidget>(nullptr, CurtainControllerFormName) {}
    void ShowSwitchRemark(int row, const QString& remark) override { Cells[{row, 2}] = remark; }
    void ShowSwitchTime(int row, int column, const QString& time) override { Cells[{row, column}] = time; }
    std::map<std::pair<int, int>, QString> Cells;
};

class TCurtainSimTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Curtains, SimCurtainWithDelaysType},
                                       {PlainCurtains, SimCurtainType},
                                       {FreshAir, SimFreshAirType},
                                       {Module, SimFreshAirModuleType}})
            PresetSimRoomDevice(bus.AddDevice(Sub, id, type, "Room device"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 30, 701), (2, 1, 31, 702), (3, 1, 32, 112), (4, 1, 33, 117), "
                                           "(5, 1, 34, 703)")));
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        RegisterShowChnsRemark(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    void Restart()
    {
        loop.Frames.clear();
        loop.SentAt.clear();
        clock.events.clear();
        TestMessages().Clear();
    }

    TMainTitled main;
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

} // namespace curtain_sim
