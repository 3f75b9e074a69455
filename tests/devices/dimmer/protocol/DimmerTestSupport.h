#pragma once
// Simulated dimmer and relay modules for the dimmer family's tests: the modules on sub-net 1 with their
// working-table rows, a transport that hands every request to the simulated bus in this process and delivers
// the answers through the dispatcher at the next wait pass, and fakes of the editor window and the decoders.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/pages/unitQueControlLink.h"
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQueDecoders.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "comm/dispatch/zanDispatcher.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "comm/transport/zanUDPDatagram.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <QStringList>
#include <vector>

// The simulated modules, all on sub-net 1.
enum TSimModule : quint8 {
    Dimmer12 = 10, // old-layout 12-channel dimmer (type 7)
    Relay4 = 11, // 4-channel relay with circuit current warnings (type 423)
    Show512 = 12, // 512-channel show controller (type 21, area 7)
    DALI = 13, // DALI module (type 40, area 23)
    Hotel = 14, // hotel room module (type 603)
    Group96 = 15, // 96-channel DMX module (type 850, area 17)
    NetHost = 16, // network control host (type 29)
};

struct TSimModuleType {
    quint8 DeviceID;
    quint16 DeviceType;
};
inline constexpr TSimModuleType SimModules[] = {{Dimmer12, 7}, {Relay4, 423},  {Show512, 21}, {DALI, 40},
                                                {Hotel, 603},  {Group96, 850}, {NetHost, 29}};

// Every module on the bus and in tmpDevice, as a search would have listed them.
inline void AddSimModules(TSimBus& bus)
{
    RegisterSimDimmerKinds();
    for (const TSimModuleType& module : SimModules) {
        bus.AddDevice(1, module.DeviceID, module.DeviceType);
        SaveSearchedDevice(1, module.DeviceID, module.DeviceType, 0, 0, false, QString(), true);
    }
}

inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Payload byte i of a frame given from its length byte on.
inline QByteArray PayloadOfFrame(const QByteArray& frame)
{
    return PayloadOf(TFrameView(frame));
}

// The payload bytes that RecBuf holds.
inline QByteArray RecBufPayload(int count, int from = 0)
{
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9 + from, count);
}

// Records what the reply entry hands to the decoders.
class TRecordingQueDecoders final : public IQueReplyDecoders {
public:
    struct TCall {
        QString Name;
        QByteArray Frame;
        quint16 Context = 0;
    };
    bool ShowQueLight(const QByteArray& frame, quint16 context) override
    {
        Record("ShowQueLight", frame, context);
        return AcceptScenes;
    }
    void ShowQueRemark(const QByteArray& f, quint16 c) override { Record("ShowQueRemark", f, c); }
    void ShowZoneRemark(const QByteArray& f, quint16 c) override { Record("ShowZoneRemark", f, c); }
    void ShowSeries(const QByteArray& f, quint16 c) override { Record("ShowSeries", f, c); }
    void ShowStep(const QByteArray& f, quint16 c) override { Record("ShowStep", f, c); }
    void ShowSeriesRemark(const QByteArray& f, quint16 c) override { Record("ShowSeriesRemark", f, c); }
    void ShowSeriesLeftCountRoom(const QByteArray& f, quint16 c) override { Record("ShowSeriesLeftCountRoom", f, c); }
    void SetZoneHasSeriesForKorvex(const QString& dIndex, quint8 zone) override
    {
        Record("SetZoneHasSeriesForKorvex", dIndex.toLatin1() + ':' + QByteArray::number(zone), 0);
    }
    bool Save96ChannelDMXGroupLevel(const QByteArray& f) override
    {
        Record("Save96ChannelDMXGroupLevel", f, 0);
        return StoreGroups;
    }
    void Save96ChannelDMXGroupRemark(const QByteArray& f) override { Record("Save96ChannelDMXGroupRemark", f, 0); }
    void ShowFireInterface(const QByteArray& f, quint16 c) override { Record("ShowFireInterface", f, c); }
    void Show12ChnsLoadStatus(const QByteArray& f) override { Record("Show12ChnsLoadStatus", f, 0); }
    void ShowLoadPower(const QByteArray& f, quint16 c) override { Record("ShowLoadPower", f, c); }
    void ShowLoadInfo(const QByteArray& f, quint16 c) override { Record("ShowLoadInfo", f, c); }
    void ShowLoadTestEnd(const QByteArray& f) override { Record("ShowLoadTestEnd", f, 0); }
    void ShowCircuitWarning(const QByteArray& f, quint16 op, quint16 c) override
    {
        Record(QStringLiteral("ShowCircuitWarning ") + QString::number(op, 16).toUpper(), f, c);
    }

    QStringList Names() const
    {
        QStringList names;
        for (const TCall& call : Calls)
            names << call.Name;
        return names;
    }
    // The payload of the last call of that name (empty when there was none).
    QByteArray LastPayload(const QString& name) const
    {
        for (auto call = Calls.rbegin(); call != Calls.rend(); ++call)
            if (call->Name == name)
                return PayloadOfFrame(call->Frame);
        return {};
    }

    std::vector<TCall> Calls;
    bool AcceptScenes = true;
    bool StoreGroups = true;

private:
    void Record(const QString& name, const QByteArray& frame, quint16 context)
    {
        Calls.push_back({name, frame, context});
    }
};

// The shared fixture with the simulated modules in this process and the dimmer family registered.
class TDimmerTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterDimmerFamily();
        AddSimModules(bus);
        SetBusTransport(&loop);
        SetQueReplyDecoders(&decoders);
    }
    void TearDown() override
    {
        SetQueReplyDecoders(nullptr);
        TCommTest::TearDown();
    }
    // The frame of a module on sub-net 1, from its length byte on, addressed to the PC.
    static QByteArray ModuleFrame(quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        for (const TSimModuleType& module : SimModules)
            if (module.DeviceID == deviceID)
                return DeviceFrame(1, deviceID, module.DeviceType, op, payload);
        return {};
    }
    // The reply state a request to the module would have set.
    static void ExpectFrom(quint8 deviceID)
    {
        ResetReplyState();
        CurSubNetID = 1;
        CurDeviceID = deviceID;
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    TRecordingQueDecoders decoders;
};
