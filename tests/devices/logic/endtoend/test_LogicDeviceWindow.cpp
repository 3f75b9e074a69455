// The logic editor's device page as an installer uses it, over UDP on loopback against the simulated 1102 (1/90)
// and 1106 (1/92), in both languages: opened from the on-line list, its remark written and read back after the
// refresh, the controller moved by its MAC, the 1102's network settings; a bad new address or network field, a
// missing right and a device with no working row.

#include "tests/devices/logic/endtoend/LogicEditorFixture.h"
#include "tests/support/SimLoopbackSupport.h"
#include "tests/support/TypeAsUser.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/pages/unitLogicDevice.h"
#include "devices/logic/pages/unitLogicDevicePage.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/zanLogicFamily.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace test_LogicDeviceWindow {

namespace {

// Works the device page through its widgets and click handlers, and judges it by what the widgets
// show, which messages were raised and how many requests of each operation code reached the
// simulated bus. A test opens the window with OpenAsTheOnLineListDoes, which also points the
// CurLogic globals at the chosen controller. Values are typed or set, sent, and in the read-back
// tests wiped from the widgets before a refresh, so that a match can't come from leftover text.
// User rights, the working table and the bus are shared state, so a test that needs them changed
// does so before the step that depends on them.
class LogicDeviceWindowTest : public TLogicEditorTest {};

TEST_F(LogicDeviceWindowTest, RemarkAndAddressAreWrittenAndReadBackInBothLanguages)
{
    // Each row gives device ID, type, language number and expected MAC. The seventh MAC byte is
    // the device ID in hex: 90 is 5A and 92 is 5C.
    const std::vector<std::tuple<quint8, quint16, quint8, const char*>> devices{{90, 1102, 0, "5A.56.00.00.00.00.5A.01"},
                                                                               {92, 1106, 1, "5A.56.00.00.00.00.5C.01"}};
    for (const auto& [deviceID, type, language, mac] : devices) {
        SCOPED_TRACE(type);
        OpenLanguageFile(language);
        LanguageType = language;
        const QString remark = language == 0 ? QStringLiteral("大堂逻辑") : QStringLiteral("Hall logic");
        TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(deviceID, type);
        ASSERT_NE(editor, nullptr);
        TLogicDevicePage* device = editor->tabsheetDevice;
        EXPECT_EQ(std::tuple(CurLogicSubNetID, CurLogicDeviceID, CurLogicDeviceType), std::tuple(1, deviceID, type));
        EXPECT_EQ(device->lblDeviceIDValue->text(), QString::number(deviceID));
        EXPECT_EQ(device->maskeditMAC->text(), mac);
        EXPECT_TRUE(QFile::exists(LogicRemarkCachePath(TLogicRemarkCache::LogicNumbers))) << "the caches are made";

        // The added text pushes both remarks past the limit: the English one would be 10 + 19 = 29
        // characters, of which 20 bytes may stay.
        ReplaceByTyping(device->editDeviceRemark, remark + QStringLiteral(" east wing and more"));
        const QString typed = device->editDeviceRemark->text();
        EXPECT_EQ(TextToBusBytes(typed).size(), 20) << "the edit keeps what the bus carries";
        device->bitbtnModifyDeviceRemark->click();
        // Both fields are emptied first, so the texts compared after the refresh can only have
        // been loaded again.
        device->editDeviceRemark->clear();
        device->maskeditMAC->clear();
        device->pomnuitemRefleshDevice->trigger();
        // The cut at 20 bytes can fall right after a blank, so the expected text is trimmed.
        EXPECT_EQ(device->editDeviceRemark->text(), typed.trimmed()) << "read back from the controller";
        EXPECT_EQ(device->maskeditMAC->text(), mac);

        // The move needs the MAC that the refresh has just put back; with that field empty no
        // address request goes out. The new IDs are 100 and 102.
        device->NewSubNetEdit->setText("1");
        device->NewDeviceIDEdit->setText(QString::number(deviceID + 10));
        device->bitbtnModifySubNetIDAndDeviceIDClick();
        EXPECT_EQ(device->lblDeviceIDValue->text(), QString::number(deviceID + 10));
        EXPECT_EQ(CurLogicDeviceID, deviceID + 10);
        EXPECT_NE(bus.FindDevice(1, quint8(deviceID + 10)), nullptr) << "the controller answers at its new address";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        editor->close();
        // Carries out a deletion that the close may have put off, because no event loop runs
        // between the passes and the next one opens the window under the same form name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestMessages().Clear();
    }
}

TEST_F(LogicDeviceWindowTest, ABadNewAddressIsRefusedBeforeAnythingIsSent)
{
    // Makes 1/91 a known device, so that 91 is refused below as already taken, while 0 and 255 are
    // refused for their value alone.
    SaveSearchedDevice(1, 91, 1104, 0, 0, true, QStringLiteral("Garden"), true);
    TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    TLogicDevicePage* device = editor->tabsheetDevice;
    for (const char* deviceID : {"0", "255", "91"}) {
        SCOPED_TRACE(deviceID);
        TestMessages().Clear();
        device->NewSubNetEdit->setText("1");
        device->NewDeviceIDEdit->setText(deviceID);
        device->bitbtnModifySubNetIDAndDeviceIDClick();
        // Sent counts from the start of the test, so a zero in the last pass covers the earlier
        // ones too.
        EXPECT_EQ(Sent(0xF005), 0u);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(device->lblDeviceIDValue->text(), "90");
    }
}

TEST_F(LogicDeviceWindowTest, WithoutTheModifyRightNoWriteButtonIsOn)
{
    // The rights are taken away before the window opens, so the page already starts without them.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    TLogicDevicePage* device = editor->tabsheetDevice;
    device->editDeviceRemark->setText("x");
    // Runs the remark's change handler as well, so a button switched on by an edit would be caught
    // in the loop below.
    device->editDeviceRemarkChange();
    for (QPushButton* button : {device->bitbtnModifyDeviceRemark, device->bitbtnModifyMAC, device->MoveButton,
                                device->bitbtnUpLoadPic, device->bitbtnDeletePic,
                                device->grpNetInfo->bitbtnModifyNetInfo})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // A disabled button ignores click(), so the handlers are called directly to show that they
    // check the right themselves. Comparing the total number of requests rules out reads as well
    // as writes.
    const std::size_t sent = bus.Requests.size();
    device->bitbtnModifyDeviceRemarkClick();
    device->bitbtnModifyMACClick();
    device->bitbtnModifyNetInfoClick();
    EXPECT_EQ(bus.Requests.size(), sent);
}

TEST_F(LogicDeviceWindowTest, TheMACIsWrittenAsItsEightFieldsAndReadBack)
{
    TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    TLogicDevicePage* device = editor->tabsheetDevice;
    // Too few fields, a field that is not hex, and no text at all: each must raise exactly one
    // message and send nothing.
    for (const char* bad : {"01.02.03", "01.02.03.04.05.06.07.GG", ""}) {
        SCOPED_TRACE(bad);
        TestMessages().Clear();
        device->maskeditMAC->setText(bad);
        device->bitbtnModifyMACClick();
        EXPECT_EQ(Sent(0xF001), 0u);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    device->maskeditMAC->setText("01.02.03.04.05.06.07.08");
    device->bitbtnModifyMACClick();
    ASSERT_EQ(Sent(0xF001), 1u);
    // The fields go out in the order shown, one byte each, without the dots.
    EXPECT_EQ(bus.PayloadsOf(0xF001).back(), QByteArray::fromHex("0102030405060708"));
    device->maskeditMAC->clear();
    device->pomnuitemRefleshDevice->trigger();
    EXPECT_EQ(device->maskeditMAC->text(), "01.02.03.04.05.06.07.08") << "read back from the controller";
}

TEST_F(LogicDeviceWindowTest, ChoosingAnotherDeviceLeavesNothingOfTheFirst)
{
    TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    TLogicDevicePage* device = editor->tabsheetDevice;
    // Makes sure the first device left something on the page; otherwise the empty fields expected
    // later would prove nothing.
    ASSERT_FALSE(device->maskeditMAC->text().isEmpty());
    // The 1106 is listed, but it does not answer: its page stays empty, never the 1102's values.
    SaveSearchedDevice(1, 92, 1106, 0, 0, true, QStringLiteral("Prayer"), true);
    // The list was filled when the window opened, before the 1106 was saved, so it has to be
    // filled again for findText to find it.
    device->FillDeviceList(device->cboDeviceInDevice->currentText());
    // Must come before the choice, so that the reads made for the new device go unanswered.
    bus.FindDevice(1, 92)->Silent = true;
    device->cboDeviceInDevice->setCurrentIndex(device->cboDeviceInDevice->findText("1-92", Qt::MatchStartsWith));
    // setCurrentIndex doesn't emit activated, which Qt keeps for a user's choice, so the handler
    // is called by hand.
    device->cboDeviceInDeviceClick();
    EXPECT_EQ(device->lblDeviceIDValue->text(), "92");
    EXPECT_TRUE(device->maskeditMAC->text().isEmpty());
    EXPECT_TRUE(device->grpNetInfo->maskeditIP->text().isEmpty());
    EXPECT_EQ(device->editDeviceRemark->text(), "Prayer") << "its own remark, from the working table";
    TestMessages().Clear();
    device->NewSubNetEdit->setText("1");
    // 93 is within range and not an address this test has listed, which leaves the missing MAC as
    // the reason for the refusal.
    device->NewDeviceIDEdit->setText("93");
    device->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(Sent(0xF005), 0u) << "no MAC: no move";
}

TEST_F(LogicDeviceWindowTest, The1102sNetworkSettingsAreWrittenAndReadBackAfterTheRefresh)
{
    TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    TLogicDevicePage* device = editor->tabsheetDevice;
    TDeviceNetInfoBox* net = device->grpNetInfo;
    // isHidden tells whether the box itself was hidden; isVisible would also be false when a
    // parent is not shown.
    EXPECT_FALSE(net->isHidden());
    ASSERT_EQ(Sent(0xF037), 1u);
    EXPECT_EQ(net->maskeditIP->text(), "192.168.10.100") << "what the controller answered";
    EXPECT_EQ(net->editPort->text(), "6000");

    // A field that is no setting gets its message and nothing goes out.
    const struct {
        // Each case spoils one field: an address with three parts, a part of 256 and a MAC byte of
        // 300 where 255 is the highest, and a port of 70000 above 65535.
        QLineEdit* Field;
        const char* Text;
    } bad[]{{net->maskeditIP, "192.168.1"}, {net->maskeditRouteIP, "10.0.0.256"}, {net->editPort, "70000"},
            {net->editIPMAC5, "300"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Text);
        // The good text is put back at the end of the pass, so each case has a single bad field
        // and the message can't stem from the one before.
        const QString kept = c.Field->text();
        TestMessages().Clear();
        c.Field->setText(c.Text);
        device->bitbtnModifyNetInfoClick();
        EXPECT_EQ(Sent(0xF039), 0u);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        c.Field->setText(kept);
    }

    net->maskeditIP->setText("10.1.2.3");
    net->maskeditRouteIP->setText("10.1.2.254");
    net->editIPMAC4->setText("7");
    net->editPort->setText("6001");
    device->bitbtnModifyNetInfoClick();
    ASSERT_EQ(Sent(0xF039), 1u);
    // Four bytes of IP, four of router address, six of MAC, then the port with its high byte
    // first: 6001 is 1771 in hex. Only the fourth MAC byte, 07, was edited; the other five go out
    // as they were read.
    EXPECT_EQ(bus.PayloadsOf(0xF039).back(), QByteArray::fromHex("0a0102030a0102fe56454c070064") + QByteArray::fromHex("1771"));

    // Chosen again it comes from the working table; the refresh asks the controller, which kept what it took.
    device->cboDeviceInDeviceClick();
    // Still the one read made on opening, so choosing the device again asked the controller
    // nothing.
    EXPECT_EQ(Sent(0xF037), 1u);
    EXPECT_EQ(net->maskeditIP->text(), "10.1.2.3");
    net->maskeditIP->clear();
    device->pomnuitemRefleshDevice->trigger();
    EXPECT_EQ(Sent(0xF037), 2u);
    EXPECT_EQ(net->maskeditIP->text(), "10.1.2.3");
    EXPECT_EQ(net->maskeditRouteIP->text(), "10.1.2.254");
    EXPECT_EQ(net->editIPMAC4->text(), "7");
    EXPECT_EQ(net->editPort->text(), "6001");
}

TEST_F(LogicDeviceWindowTest, ControllersWithoutANetworkPortNeitherShowNorReadIt)
{
    for (const auto& [deviceID, type] : std::vector<std::pair<quint8, quint16>>{{91, 1104}, {92, 1106}}) {
        SCOPED_TRACE(type);
        TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(deviceID, type);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->tabsheetDevice->grpNetInfo->isHidden());
        // Shows that the controller did answer, so the missing network read is a matter of its
        // type and not of a dead link.
        EXPECT_FALSE(editor->tabsheetDevice->maskeditMAC->text().isEmpty()) << "the other reads were made";
        EXPECT_EQ(Sent(0xF037), 0u);
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

} // namespace test_LogicDeviceWindow
