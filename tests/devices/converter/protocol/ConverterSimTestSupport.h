#pragma once
// The area-24 converters' reads against simulated converters in the same process, on the fake clock: a 1005, a
// 1013 (all four tables), a 1016 (200 RS232 commands) and a 1009, preset, their answers handled by the family's
// real reply entry through the dispatcher. A read is sent as the converter window sends it: its context and
// numbers set, one try. A scripted converter (1/140) answers only what a test makes it say.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/state/zanReplyState.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

namespace converter_sim {

constexpr quint8 Sub = 1;
constexpr quint8 Samsung = 131;   // 1005
constexpr quint8 Gateway = 132;   // 1013
constexpr quint8 Long = 133;      // 1016
constexpr quint8 Short = 134;     // 1009
constexpr quint8 Scripted = 140;

constexpr quint16 RemarkContext = 1500;
constexpr quint16 CommandContext = 1501;
constexpr quint16 ObjectContext = 1502;

class TConverterSimTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimTargetWriteKinds();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        PresetSimConverter(bus.AddDevice(Sub, Samsung, 1005, "Touch screen"));
        PresetSimConverter(bus.AddDevice(Sub, Gateway, 1013, "Gateway"));
        PresetSimConverter(bus.AddDevice(Sub, Long, 1016, "Long"));
        PresetSimConverter(bus.AddDevice(Sub, Short, 1009, "Short"));
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }

    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }

    // A read of `op` with its numbers (command, object) as payload, CurObjNo and CurSubObjNo set from them and
    // the context set, one try of 2000 ms.
    TWaitOutcome Read(quint8 deviceID, quint16 op, const QByteArray& numbers, quint16 context = 0)
    {
        TBusRequest request = DeviceRequestWithContext(Sub, deviceID, op, context, numbers);
        request.BeforeEachSend = [numbers] {
            CurObjNo = numbers.isEmpty() ? 0 : quint8(numbers[0]);
            CurSubObjNo = numbers.size() < 2 ? 0 : quint8(numbers[1]);
        };
        request.Tries = 1;
        request.StopOnReplyFail = true;
        return RunBusRequest(request);
    }

    // The scripted converter of type `type` answers `op` with the payload 10 ms into the next read.
    void ScriptAnswer(quint16 type, quint16 op, const QByteArray& payload)
    {
        clock.At(clock.now + 10, [=] {
            const QByteArray frame = DeviceFrame(Sub, Scripted, type, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

} // namespace converter_sim
