// The panel family through the program's real communication way against the simulator: UDP on the bus port 6000
// of loopback (PC 127.0.0.1, simulator 127.0.0.2) and a pty as the serial port.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelPicture.h"
#include "devices/panel/protocol/zanPanelRequest.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "devices/panel/dialogs/unitTestPanel.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>
#include <functional>

namespace test_PanelOnBus {

namespace {

constexpr quint8 Panel = 40;      // LED panel, type 172
constexpr quint8 Receiver = 41;   // wireless receiver, type 2201
constexpr quint8 TouchPanel = 45; // large touch panel, type 604 (99 key objects)
constexpr quint8 DMXInput = 44;   // DMX input module, type 2214

class PanelOnBusTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        SetReplyWaitClock(nullptr); // real time: the replies travel through the sockets
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
        RegisterPanelFamily();
        RegisterSimPanelKinds();
        for (const auto& [deviceID, type] :
             {std::pair<quint8, quint16>{Panel, 172}, {Receiver, 2201}, {TouchPanel, 604}, {DMXInput, 2214}}) {
            bus.AddDevice(1, deviceID, type);
            SaveSearchedDevice(1, deviceID, type, 0, 0, false, QString(), true);
        }
    }
    void TearDown() override
    {
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }
    // One value of the first row the select finds.
    static QString Field(const QString& sql, const TSqlParams& params = {})
    {
        QSqlQuery query(PublicConnection);
        query.prepare(sql);
        for (const QVariant& value : params)
            query.addBindValue(value);
        return query.exec() && query.next() ? query.value(0).toString() : QString();
    }
    // tmpKeyFun's row of the device, key and function as "type sub-dev p1 p2 m:s side".
    static QString StoredTarget(quint8 deviceID, quint8 key, quint8 funIndex, quint8 side = 0)
    {
        return Field(QStringLiteral("select KeyFunType||' '||F.SubNetID||'-'||F.DeviceID||' '||FirstParameter||' '||"
                                    "SecondParameter||' '||RunTimeMinute||':'||RunTimeSecond from tmpKeyFun F join "
                                    "tmpDevice D on F.DIndex=D.DIndex where D.DeviceID=? and KeyIndex=? and "
                                    "KeyFunIndex=? and DMXOnOffStatus=?"),
                     {deviceID, key, funIndex, side});
    }

    TSimBus bus;
};

TEST_F(PanelOnBusTest, TheRemoteAddressAndTheTestWindowsReadsTravelOverUDP)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));

    Device(Panel).Memory["remoteaddr"] = QByteArray::fromHex("1F42");
    EXPECT_TRUE(RunPanelRequest({.SubNetID = 1, .DeviceID = Panel, .Op = 0xE2F0}));
    EXPECT_EQ(PanelRemoteAddr, 0x1F42);

    // Key 1 switches a scene, key 2 a universal switch for 65 s; the other keys do nothing.
    Device(Panel).Memory["keymodes"] = QByteArray::fromHex("0102000000000000");
    SetSimPanelKeyTarget(Device(Panel), {.Key = 1, .FunIndex = 1, .Type = 0x55, .SubNetID = 1, .DeviceID = 50,
                                         .FirstParameter = 1, .SecondParameter = 3});
    SetSimPanelKeyTarget(Device(Panel), {.Key = 2, .FunIndex = 1, .Type = 0x58, .SubNetID = 1, .DeviceID = 50,
                                         .FirstParameter = 2, .SecondParameter = 80, .Minutes = 1, .Seconds = 5});
    OpenLanguageFile(1);
    ScreenScaleX = ScreenScaleY = 1.0f;
    TfrmTestPanel window;
    window.ReceiveValueFrmSrcForm(1, Panel, 172);
    window.btnReadPanelInfoClick();
    EXPECT_EQ(window.lblKeyCountValue->text(), QStringLiteral("8"));
    EXPECT_EQ(window.btnKeys[0]->text(), QStringLiteral("Key 1: Single on and off"));
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select RunTimeSecond from tmpTestPanelKeyTwo"), QStringLiteral("RunTimeSecond")),
              5);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

// The serial line carries the key remarks of a wireless receiver, one row per key and remote address.
TEST_F(PanelOnBusTest, WirelessKeyRemarksRoundTripOverThePty)
{
    TSimSerialLink simulator(bus);
    ASSERT_TRUE(simulator.IsOpen());
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                        {simulator.PortName()}));
    ASSERT_TRUE(SetCommunicateWay(false)) << TestMessages().Errors.join('\n').toStdString();

    // Key 3 of remote address 2: [key, remark, remote index] written, [key, remote index] read.
    EXPECT_TRUE(RunPanelRequest({.SubNetID = 1,
                                 .DeviceID = Receiver,
                                 .Op = 0xE006,
                                 .Payload = QByteArray::fromHex("03") + QByteArray("Garage door").leftJustified(20, ' ')
                                            + QByteArray::fromHex("02")}));
    EXPECT_TRUE(ReadPanelKeyRemark(3, 1, Receiver, KeyRemarkStoredOnlyContext, true, 2));
    QSqlQuery remark(PublicConnection);
    ASSERT_TRUE(remark.exec(QStringLiteral("select Remark from tmpKey where KeyIndex=3 and RemodeAddrIndex=2")));
    ASSERT_TRUE(remark.next());
    EXPECT_EQ(remark.value(0).toString(), QStringLiteral("Garage door"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

// Targets, modes, mutex groups, delays, assembled keys and pictures written to simulated panels read back equal.
// The writes whose replies the panel's reply unit releases whatever they say: a panel that refuses one makes it
// fail at once with the refusal text after a single send, and keeps what it had.
TEST_F(PanelOnBusTest, EveryWriteAPanelRefusesFailsWithTheRefusalText)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    const TKeyTarget target{.Key = 1, .FunIndex = 2, .Type = 0x59, .SubNetID = 1, .DeviceID = 60,
                            .FirstParameter = 3, .SecondParameter = 100};
    const struct {
        const char* Name;
        quint8 DeviceID;
        quint16 Op;
        std::function<bool()> Write;
    } cases[] = {
        {"key remark", Panel, 0xE006, [] { return ModifyPanelKeyRemark(1, Panel, 3, 0, false, QStringLiteral("Door")); }},
        {"key target", Panel, 0xE002, [&] { return ModifyPanelKeyFunConfig(1, Panel, target); }},
        {"lamp delays", Panel, 0x1920, [] { return ModifyLampDelayOfConditionMulti(1, Panel, BytesOf({1, 2, 3, 4, 5})); }},
        {"DMX start address", DMXInput, 0xEFF6, [] { return ModifyDMXStartAddr(1, DMXInput, BytesOf({0, 1, 0, 0})); }},
        {"HVAC pictures", TouchPanel, 0xE11C, [] { return SaveAirBmpDefOrSet(1, TouchPanel, BytesOf({1, 0, 1})); }},
        {"HVAC temperature type", TouchPanel, 0xE122, [] { return ModifilyAirTemTypeOption(1, TouchPanel, 1); }},
        {"HVAC control options", TouchPanel, 0xE126,
         [] { return ModifilyAirControlOption(1, TouchPanel, QByteArray(11, '\1'), 604); }},
        {"HVAC time type", TouchPanel, 0xE12A, [] { return SaveAirTimeType(1, TouchPanel, BytesOf({1, 1})); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Device(c.DeviceID).RefuseWrites = true;
        const auto memoryBefore = Device(c.DeviceID).Memory;
        TestMessages().Clear();
        const std::size_t before = bus.Requests.size();
        EXPECT_FALSE(c.Write());
        ASSERT_EQ(bus.Requests.size(), before + 1) << "no second try after a refusal";
        EXPECT_EQ(TFrameView(bus.Requests.back()).OperationCode(), c.Op);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
        EXPECT_EQ(Device(c.DeviceID).Memory, memoryBefore);
        Device(c.DeviceID).RefuseWrites = false;
        TestMessages().Clear();
        EXPECT_TRUE(c.Write()) << "taken when the panel takes it";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    }
}

// While the program reads key 3's remark, the 8-key panel also sends remarks nobody asked for: keys outside its
// table (0, 9, 128, 255) and key 1 with bytes that are no text. Only the asked key's remark is stored.
TEST_F(PanelOnBusTest, OnlyTheAskedKeyRemarkIsStored)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));
    const auto remark = [](quint8 key, const QByteArray& text) {
        return BytesOf({key}) + text.leftJustified(20, ' ', true);
    };
    Device(Panel).AddRule({.Request = 0xE004, .Reply = 0xE005,
                           .Build = [remark](TSimDevice& panel, const TFrameView&) -> std::optional<QByteArray> {
                               for (const quint8 key : {0, 9, 128, 255})
                                   panel.Outbox.push_back({0, 0xE005, remark(key, "Intruder")});
                               panel.Outbox.push_back({0, 0xE005, remark(1, QByteArray(20, char(0xFF)))});
                               panel.Outbox.push_back({30, 0xE005, remark(3, "Door")});
                               return std::nullopt;
                           }});
    const QString dIndex = Field(QStringLiteral("select DIndex from tmpDevice where DeviceID=?"), {Panel});
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex, RemodeAddrIndex, Remark, "
                                       "IsHadUpdatedRemark) values (?, 1, 0, 'Hall', 1)"),
                        {dIndex.toInt()}));

    EXPECT_TRUE(ReadPanelKeyRemark(3, 1, Panel, KeyRemarkStoredOnlyContext));
    ASSERT_TRUE(WaitUntilBusQuiet());   // nothing that comes after the read is taken either
    EXPECT_EQ(Field(QStringLiteral("select group_concat(KeyIndex||':'||Remark, ',') from (select * from tmpKey "
                                   "where DIndex=? order by KeyIndex)"),
                    {dIndex.toInt()}),
              QStringLiteral("1:Hall,3:Door"));
}

TEST_F(PanelOnBusTest, KeySettingsWrittenOverUDPReadBackEqual)
{
    TSimUdpLink simulator(bus, BusUDPPort);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(SetCommunicateWay(false));

    // A target of the 99-key panel, and one of the DMX module's ON side.
    const TKeyTarget target{.Key = 3, .FunIndex = 42, .Type = 0x58, .SubNetID = 1, .DeviceID = 60,
                            .FirstParameter = 7, .SecondParameter = 1, .Minutes = 2, .Seconds = 5};
    EXPECT_TRUE(ModifyPanelKeyFunConfig(1, TouchPanel, target));
    EXPECT_EQ(SimPanelKeyTarget(Device(TouchPanel), 3, 42), target);
    EXPECT_TRUE(ReadPanelKeyFunConfig(1, TouchPanel, 3, 42, 0));
    EXPECT_EQ(StoredTarget(TouchPanel, 3, 42), QStringLiteral("88 1-60 7 1 2:5"));
    TKeyTarget onSide = target;
    onSide.LastByte = 1;
    EXPECT_TRUE(ModifyPanelKeyFunConfig(1, DMXInput, onSide));
    EXPECT_TRUE(ReadPanelKeyFunConfig(1, DMXInput, 3, 42, 450, {.WithDMXStatus = true, .DMXStatus = 1}));
    EXPECT_EQ(StoredTarget(DMXInput, 3, 42, 1), QStringLiteral("88 1-60 7 1 2:5"));

    // Modes and related keys of the LED panel, through the key-mode read the backup and test window use too.
    const QByteArray modes = BytesOf({4, 1, 5, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ModifyPanelKeyMode(1, Panel, modes + BytesOf({0, 0, 1, 0, 0, 0, 0, 0})));
    EXPECT_TRUE(ReadPanelKeyMode(1, Panel, PanelKeyModeContext, 0, false));
    SaveKeyModesFromReply(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), int(RecBuf.size())),
                          PanelKeyModeContext);
    EXPECT_EQ(Field(QStringLiteral("select group_concat(KeyModeID||'/'||RelationKey) from tmpKey K join tmpDevice D "
                                   "on K.DIndex=D.DIndex where D.DeviceID=?"),
                    {Panel}),
              QStringLiteral("4/0,1/0,5/1,0/0,0/0,0/0,0/0,0/0"));

    // The eight functions of the mode-4 key, a pause after each.
    for (quint8 fun = 1; fun <= 8; ++fun)
        SetSimPanelKeyTarget(Device(Panel), {.Key = 1, .FunIndex = fun, .Type = 0x58, .SubNetID = 1, .DeviceID = 60,
                                             .FirstParameter = fun, .SecondParameter = 100});
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(ReadAllPanelKeyFunConfig(1, Panel, 8, 1, 0));
    EXPECT_GE(took.elapsed(), 8 * 300);
    EXPECT_EQ(StoredTarget(Panel, 1, 8), QStringLiteral("88 1-60 8 100 0:0"));

    // Close delays, the panel's delay in tenths, the assembled key.
    EXPECT_TRUE(ModifyPannelDelayClose(1, Panel, 1, 2, 5));
    EXPECT_TRUE(ReadPanelCloseDelay(1, Panel, 1, 0));
    EXPECT_EQ(Field(QStringLiteral("select CloseDelayMinute||':'||CloseDelaySecond from tmpKey K join tmpDevice D on "
                                   "K.DIndex=D.DIndex where D.DeviceID=? and KeyIndex=2"),
                    {Panel}),
              QStringLiteral("2:5"));
    EXPECT_TRUE(ModifyPanelDelayCloseTenths(1, Panel, 12, 5));
    EXPECT_TRUE(ReadPanelDelayClose(1, Panel));
    EXPECT_EQ(PanelCloseDelayTenths, 125);
    EXPECT_TRUE(ModifyPannelAssembled(1, Panel, 3, 6));
    EXPECT_TRUE(ReadPanelAssembled(1, Panel, 3, 0));
    EXPECT_EQ(PanelAssembledType, 6);

    // The wireless receiver's mutex groups of remote address 2.
    QByteArray groups = BytesOf({2, 1, 1, 2, 2}) + QByteArray(12, '\0') + BytesOf({2});
    EXPECT_TRUE(ModifyPannelKeyMutex(1, Receiver, groups));
    EXPECT_TRUE(ReadPanelKeyMutex(1, Receiver, 0, true, 2));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupForMutex) from (select GroupForMutex from tmpKey K join "
                                   "tmpDevice D on K.DIndex=D.DIndex where D.DeviceID=? and RemodeAddrIndex=2 "
                                   "order by KeyIndex limit 5)"),
                    {Receiver}),
              QStringLiteral("1,1,2,2,0"));

    // A picture reaches the panel packet by packet.
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::black);
    EXPECT_TRUE(DownloadPanelPicture(1, Panel, picture, 2, 172));
    EXPECT_EQ(SimPanelPicturePacket(Device(Panel), 2, 15), QByteArray(16, char(0xFF)));

    // A key target the panel sends on its own is stored.
    SendSimPanelKeyTarget(Device(Panel), {.Key = 5, .FunIndex = 1, .Type = 0x55, .SubNetID = 1, .DeviceID = 60,
                                          .FirstParameter = 1, .SecondParameter = 2});
    EXPECT_TRUE(ReadPanelAssembled(1, Panel, 3, 0));
    EXPECT_TRUE(QTest::qWaitFor([] { return !StoredTarget(Panel, 5, 1).isEmpty(); }, 2000));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

} // namespace

} // namespace test_PanelOnBus
