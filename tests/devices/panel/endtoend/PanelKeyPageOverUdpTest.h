#pragma once
// The key-page dialogs' end-to-end fixture: the panel editor's key page in the language of the test's parameter
// (0 Chinese, 1 English), talking over UDP to the simulated panels on loopback.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"
#include "tests/devices/panel/endtoend/PanelsOverUdp.h"

class TPanelKeyPageOverUdpTest : public TPanelKeyPageTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        AddDevices();
        TestMessages().Clear();
        TPanelsOverUdp::UseLanguage(quint8(GetParam()));
        ASSERT_TRUE(link.Start(bus));
    }
    void TearDown() override
    {
        link.Stop();
        TPanelKeyPageTest::TearDown();
    }
    // The devices and keys a test adds to the fixture's panels: before the language names their models.
    virtual void AddDevices() {}

    TPanelsOverUdp link;
};
