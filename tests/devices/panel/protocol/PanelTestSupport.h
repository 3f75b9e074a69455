#pragma once
// The panel family's tests: a panel of each kind listed in tmpDevice, the frames they send, and the reply state
// a request to one of them would have set.

#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/database/zanWorkTable.h"

// Panels on sub-net 1 (device ID: type).
enum TTestPanel : quint8 {
    LedPanel = 40,       // 8-key LED panel, type 172
    HotelPanel = 41,     // hotel card panel, type 3061
    HVACPanel = 42,      // HVAC thermostat panel, type 86
    Wireless = 43,       // wireless receiver, type 2201 (area 22)
    DMXInput = 44,       // DMX input module, type 2214 (area 14)
    LargeTouch = 45,     // large touch panel, type 604 (99 key objects, pagination)
    Interlock = 46,      // 6-key interlock panel, type 64
    FiftyKey = 47,       // 50-key panel, type 285
    LcdHVAC = 48,        // LCD HVAC panel, type 79
};

inline quint16 TypeOfTestPanel(quint8 deviceID)
{
    switch (deviceID) {
    case HotelPanel: return 3061;
    case HVACPanel: return 86;
    case Wireless: return 2201;
    case DMXInput: return 2214;
    case LargeTouch: return 604;
    case Interlock: return 64;
    case FiftyKey: return 285;
    case LcdHVAC: return 79;
    default: return 172;
    }
}

class TPanelTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterPanelFamily();
        for (quint8 panel :
             {LedPanel, HotelPanel, HVACPanel, Wireless, DMXInput, LargeTouch, Interlock, FiftyKey, LcdHVAC})
            SaveSearchedDevice(1, panel, TypeOfTestPanel(panel), 0, 0, false, QString(), true);
    }
    void TearDown() override
    {
        PanelReplyStores() = {};
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The reply state a request to the panel would have set.
    static void ExpectFrom(quint8 deviceID)
    {
        ResetReplyState();
        CurSubNetID = 1;
        CurDeviceID = deviceID;
    }
    static QByteArray PanelFrame(quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        return DeviceFrame(1, deviceID, TypeOfTestPanel(deviceID), op, payload);
    }
    // Hands the panel's frame to the entry as the dispatcher would, in the context given.
    static void Receive(quint8 deviceID, quint16 op, const QByteArray& payload, quint16 context = 0)
    {
        ProcessPanelReply(PanelFrame(deviceID, op, payload), op, context);
    }
    static bool Released(quint16 op) { return LastReplyCommand == op; }
    // The panel answers `op` with the payload at that time of the fake clock, through the dispatcher.
    void AnswerAt(qint64 ms, quint8 deviceID, quint16 op, const QByteArray& payload)
    {
        clock.At(ms, [=] {
            const QByteArray frame = PanelFrame(deviceID, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    // The frames sent so far, taken apart.
    std::vector<TSent> Sent() const
    {
        std::vector<TSent> sent;
        for (const QByteArray& frame : transport.Frames)
            sent.emplace_back(frame);
        return sent;
    }
};
