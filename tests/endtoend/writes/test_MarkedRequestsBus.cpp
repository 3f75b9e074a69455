// The requests that say themselves whether they write, where their code alone does not tell: a code that writes on
// one kind of device and reads on another (or reads and writes on one, told apart by the payload), and a read sent in
// a write's form. Each is sent to a simulated device of its kind over the bus beside the request it is told from: the
// device reads with the reading request, and that request says it reads; the writing one writes and says it writes.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/writes/RequestJudge.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/security/ammeter/zanAmmeterPoll.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "tools/busim/sim/zanSimDemo.h"

#include <functional>

namespace test_MarkedRequestsBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Meter = 98;       // an energy meter, type 898
constexpr quint8 Sender = 100;     // an IR sender, type 302
constexpr quint8 Remote = 102;     // a remote sensor, type 305
constexpr quint8 Player = 96;      // an audio player, type 901
constexpr quint8 Relays = 10;      // a relay module with circuit warnings, type 423

struct TMarkedRequest {
    const char* Name;
    quint16 Op;
    bool Writes;
    std::function<void()> Send;
};

class MarkedRequestsBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        static const bool kinds = (RegisterEverySimKind(), true);
        (void)kinds;
        bus.AddDevice(Sub, Meter, 898);
        bus.AddDevice(Sub, Sender, 302);
        bus.AddDevice(Sub, Remote, 305);
        bus.AddDevice(Sub, Player, 901);
        bus.AddDevice(Sub, Relays, 423);
    }
};

const TAudioDevice PlayerDevice{.SubNetID = Sub, .DeviceID = Player, .DeviceType = AudioPlayer901};

const TMarkedRequest Requests[] = {
    {"meter power factors", 0xD904, false, [] { ReadAmmeterPowerFactor(Sub, Meter, 0); }},
    {"meter power factors polled", 0xD904, false, [] { PollAmmeterReading(Sub, Meter, 0xD904); }},
    {"sender key deleted", 0xD904, true, [] { DeleteRemoteKey(Sub, Sender, 302, 1); }},
    {"meter frequency", 0xD90E, false, [] { ReadAmmeterFrequency(Sub, Meter, 0); }},
    {"meter frequency polled", 0xD90E, false, [] { PollAmmeterReading(Sub, Meter, 0xD90E); }},
    {"sender key remark", 0xD90E, true, [] { ModifyRemoteKeyRemark(Sub, Sender, 302, 1, 0, QStringLiteral("Fan")); }},
    {"sender key count", 0xD914, false, [] { ReadRemoteHowManyKeysD914(Sub, Sender, 302, 0); }},
    {"meter power calibration", 0xD914, true, [] { ModifyAmmeterD914(Sub, Meter, 0, 1, 2, 0, 0); }},
    {"remote switches", 0xD994, false, [] { Remote305InTotalD994(Sub, Remote, 305); }},
    {"meter period written", 0xD994, true,
     [] {
         AmmeterPeriods.assign(1, TAmmeterPeriod{0, 8, 0, 18, 30, 0x80 | 0x3E, 3});
         ReadOrModifyAmmeterPeriod(Sub, Meter, 1, 0);
     }},
    {"meter period degrees", 0xDB04, false, [] { ModifyAmmeterByCmd1(Sub, Meter, 0, 1); }},
    {"meter period degrees polled", 0xDB04, false, [] { PollAmmeterPeriodEnergy(Sub, Meter, 1); }},
    {"remote security", 0xDB04, true,
     [] { Remote305InTotalDB04(Sub, Remote, QByteArray::fromHex("010203040506070809")); }},
    {"player playlist index", 0x0216, false, [] { ReadAudioPlaylistIndex(PlayerDevice, 1); }},
    {"player playlist index written", 0x0216, true,
     [] { WriteAudioPlaylistIndex(PlayerDevice, 1, QByteArray(21, 'A')); }},
    {"player setting", 0x0226, false, [] { ReadAudioSetting(PlayerDevice, 3); }},
    {"player setting written", 0x0226, true, [] { WriteAudioSetting(PlayerDevice, 3, 1); }},
    // Named a modify and sent as a write the device may refuse, it reads the warning settings of a mode.
    {"circuit warning settings of a mode", 0xE0D7, false, [] { ModifyLoopWarnMode(Sub, Relays, 2); }},
    {"circuit warning table written", 0xE0D9, true,
     [] { ModifyWarnInfoOne(Sub, Relays, 1, 4, 1, QByteArray::fromHex("05")); }},
};

// Each request goes out and its device answers it as it says: a read with data, a write by keeping or refusing it.
TEST_F(MarkedRequestsBus, EachSaysWhatItsDeviceDoesWithIt)
{
    for (const TMarkedRequest& request : Requests) {
        SCOPED_TRACE(request.Name);
        const QString where = QString::fromLatin1(request.Name);
        TRequestJudge judge(bus, where);
        request.Send();
        EXPECT_TRUE(WaitUntilBusQuiet());
        EXPECT_TRUE((request.Writes ? judge.Written : judge.Read).contains(request.Op))
            << "the device " << (request.Writes ? "wrote" : "read") << " with it";
        EXPECT_TRUE(judge.Faults.isEmpty()) << judge.Faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

} // namespace test_MarkedRequestsBus
