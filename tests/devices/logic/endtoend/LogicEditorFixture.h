/*
 * Sets up and takes down what a test needs to drive the logic editor from opening to bus traffic.
 * SetUp grants the rights, registers the simulated kinds and the logic windows, and fills the bus
 * before the UDP link starts, so the controllers are there when the first request arrives. A test
 * then opens the editor through OpenAsTheOnLineListDoes and counts the requests of one operation
 * code with Sent.
 */
#pragma once
// The logic editor opened as the on-line list opens it, over UDP on loopback against the demo's simulated logic
// controllers (1102 at 1/90, 1104 at 1/91, 1106 at 1/92), with every right.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/pages/unitLogicDevice.h"
#include "devices/logic/pages/unitLogicDevicePage.h"
#include "devices/logic/zanLogicFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimUdpLink.h"

class TLogicEditorTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        ScreenScaleX = ScreenScaleY = 1.0f;
        RegisterSimLogicKinds();
        RegisterLogicFamily();
        AddSimDemoLogics(bus);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // The windows go first, while the reply entries and the link they may still use exist.
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        udp.reset();
        TSimLoopbackTest::TearDown();
    }

    TfrmLogicDevice* OpenAsTheOnLineListDoes(quint8 deviceID, quint16 type, bool listed = true)
    {
        // With listed false no row is saved for the device, but the model is looked up all the
        // same.
        if (listed)
            SaveSearchedDevice(1, deviceID, type, 0, 0, true, QStringLiteral("Logic"), true);
        TDeviceToOpen device;
        device.SubNetID = 1;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = TLogicDevicePage::LogicDeviceArea;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), device.Model, {1, deviceID});
        // The ASSERT macros cannot be used in a function that returns a value. After a failure
        // here the result may therefore be null.
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmLogicDevice>(LogicDeviceFormName);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }

    TTempUserDir userDir;
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

