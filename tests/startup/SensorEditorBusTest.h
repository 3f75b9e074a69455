#pragma once
// The sensor editors over UDP on loopback with every family registered as the program does: the simulated
// sensors answer from 127.0.0.2 on the bus port; windows left open are closed after each test.

#include "tests/support/SimLoopbackSupport.h"
#include "app/families/zanFamilies.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanReplyRegistry.h"
#include "foundation/zanPublicVariant.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/zanFormRegistry.h"

#include <memory>

class TSensorEditorBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterAllFamilies();
        RegisterSimSensorKinds();
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};
