// The main window's sub-module start-address window with the dimmer family's requests, against a simulated
// module on the fake clock.
#include "foundation/zanUserState.h"
#include "tests/devices/dimmer/protocol/DimmerTestSupport.h"
#include "mainwindow/tools/unitSetAddressNew.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QLineEdit>

namespace {

using SubModuleStartAddress = TDimmerTest;

TEST_F(SubModuleStartAddress, WindowReadsAndSetsTheModulesStartAddress)
{
    CurUserIsAdmin = true;
    TfrmSetAddressNew window;
    window.ReceiveValueFrmSrcForm(1, Relay4, QStringLiteral("Relay"));
    window.btnReadClick();
    EXPECT_EQ(window.editStatAddress->text(), QStringLiteral("1")) << "the module's start address as it reports it";

    window.editStatAddress->setText(QStringLiteral("5"));
    window.btnModifilyClick();
    EXPECT_EQ(bus.FindDevice(1, Relay4)->Memory.at("startaddr"), QByteArray(1, '\x05'));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetAddressNew", "00010")});

    window.btnReadClick();
    EXPECT_EQ(window.editStatAddress->text(), QStringLiteral("5"));
}

} // namespace
