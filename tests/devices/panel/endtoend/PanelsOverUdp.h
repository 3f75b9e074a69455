#pragma once
// The panel end-to-end tests' way onto the bus: the program runs in the test's language and talks over its UDP
// way to the simulated panels answering on loopback.

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanLocalAddress.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <gtest/gtest.h>
#include <memory>

class TPanelsOverUdp {
public:
    ~TPanelsOverUdp() { CloseWay(); }

    // The program in `language`; the devices found so far carry that language's model names, as a search run
    // in it would have stored them.
    static void UseLanguage(quint8 language, bool renameModels = true)
    {
        OpenLanguageFile(language);
        LanguageType = language;
        if (renameModels) {
            EXPECT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Model=(select %1 from defDeviceType where "
                                               "defDeviceType.DeviceType=tmpDevice.DeviceType)")
                                    .arg(language == 0 ? "Model" : "ModelEng")));
        }
    }
    // The program's UDP way, the PC at 127.0.0.1, the simulator answering on the bus port. False when either
    // could not start.
    bool Start(TSimBus& bus)
    {
        SetReplyWaitClock(nullptr);
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
        udp_ = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        return udp_->Start() && SetCommunicateWay(false);
    }
    // The way closed (when it was started) and the test main's language back.
    void Stop()
    {
        CloseWay();
        OpenLanguageFile(1);
    }

private:
    void CloseWay()
    {
        if (!udp_)
            return;
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        udp_.reset();
    }

    std::unique_ptr<TSimUdpLink> udp_;
};
