// The sub-module start-address window with the family's requests, against a simulated module on the fake clock.
#include "foundation/state/zanUserState.h"
#include "tests/devices/dimmer/protocol/DimmerTestSupport.h"
#include "devices/dimmer/dialogs/unitSetAddressNew.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QLineEdit>
#include <QPushButton>

namespace test_SubModuleStartAddress {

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
    // The typed number reaches the module as one raw byte, not as the text digit.
    EXPECT_EQ(bus.FindDevice(1, Relay4)->Memory.at("startaddr"), QByteArray(1, '\x05'));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetAddressNew", "00010")});

    window.btnReadClick();
    EXPECT_EQ(window.editStatAddress->text(), QStringLiteral("5"));
}

TEST_F(SubModuleStartAddress, AddressesOutsideOneToFortyEightAreNeitherShownNorSent)
{
    CurUserIsAdmin = true;
    CurUserIsCanModify = true;
    TSimDevice& module = *bus.FindDevice(1, Relay4);
    TfrmSetAddressNew window;
    window.ReceiveValueFrmSrcForm(1, Relay4, QStringLiteral("Relay"));
    EXPECT_FALSE(window.btnModifily->isEnabled()) << "until the module was read";
    // 0 and 49 are the nearest values outside the range. The messages are cleared on each pass
    // because the whole list is compared.
    for (const int reported : {0, 49}) {
        TestMessages().Clear();
        module.Memory["startaddr"] = QByteArray(1, char(reported));
        window.btnReadClick();
        EXPECT_EQ(window.editStatAddress->text(), QString()) << reported;
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetAddressNew", "00011")}) << reported;
    }
    // An answered read is enough to enable the button, even when the reported address is out of
    // range and not shown.
    EXPECT_TRUE(window.btnModifily->isEnabled());

    // A start address outside 1 to 48, or no modify right: nothing is sent.
    const size_t sent = bus.Requests.size();
    // Each attempt fails for one reason only: 49 is out of range while the rights are still there,
    // and 4 is in range but comes after both rights are taken away.
    window.editStatAddress->setText(QStringLiteral("49"));
    window.btnModifilyClick();
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    window.editStatAddress->setText(QStringLiteral("4"));
    window.btnModifilyClick();
    EXPECT_EQ(bus.Requests.size(), sent);
    // The byte is still the 49 of the last loop pass. As the first refused text was 49 too, it is
    // the request count that shows nothing went out for it.
    EXPECT_EQ(module.Memory.at("startaddr"), QByteArray(1, char(49)));
}

TEST_F(SubModuleStartAddress, AModuleThatRefusesTheAddressIsSaidSo)
{
    CurUserIsAdmin = true;
    CurUserIsCanModify = true;
    bus.FindDevice(1, Relay4)->RefuseWrites = true;
    TfrmSetAddressNew window;
    window.ReceiveValueFrmSrcForm(1, Relay4, QStringLiteral("Relay"));
    // 48 is the last address in range, so the message can come only from the module's refusal. The
    // handler is called without a read before it, past the button's state.
    window.editStatAddress->setText(QStringLiteral("48"));
    window.btnModifilyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetAddressNew", "00009")});
}

} // namespace

} // namespace test_SubModuleStartAddress
