// The 12-channel sensor editor's window and device page as an installer uses them over UDP on loopback against
// the simulated sensors 92, 114 and 116, opened from the menu and from the on-line list, in both languages.
#include "tests/devices/sensor/protocol/SensorFamilyBusSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/sensor/twelve/unit12ChannelSensor.h"
#include "devices/sensor/twelve/unit12ChannelSensorDevicePage.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

namespace test_12ChannelSensorEditor {

namespace {

constexpr quint8 Sub = TSensorFamilyBusTest::SensorSubNetID;
// StartSensors puts the device ID into the MAC as its seventh byte, so a changed ID also changes
// the MAC texts expected below: 15 gives 0F and 13 gives 0D.
constexpr quint8 PlainID = 12;
constexpr quint8 SecurityID = 13;
constexpr quint8 AnalogID = 15;

// Types 94 and 116 both have the analog test page, but only 116 has analog kinds, so the two
// questions need separate expectations. Types 92, 93 and 113 have neither special page.
TEST(TwelveChannelSensorPages, FollowTheDeviceType)
{
    using P = T12ChannelSensorPage;
    for (quint16 type : {92, 93, 94, 113, 114, 115, 116}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Is12SensorPageOfType(P::Device, type));
        EXPECT_TRUE(Is12SensorPageOfType(P::Inputs, type));
        EXPECT_EQ(Is12SensorPageOfType(P::Security, type), type == 114 || type == 115);
        EXPECT_EQ(Is12SensorPageOfType(P::AnalogTest, type), type == 94 || type == 116);
        EXPECT_EQ(Has12SensorAnalogKinds(type), type == 116);
    }
}

// Puts one sensor of each variant on the simulated bus, logged in with the modify right and listed
// as found. Tests that need other rights or device memory must change them before calling Open.
class TwelveChannelSensorEditorTest : public TSensorFamilyBusTest {
protected:
    void SetUp() override
    {
        TSensorFamilyBusTest::SetUp();
        // A fatal failure inside StartSensors only leaves that function. This wrapper makes SetUp
        // return as well, so simSensors[2] is not read from a vector that was never filled.
        ASSERT_NO_FATAL_FAILURE(
            StartSensors({{PlainID, 92, "Stairs"}, {SecurityID, 114, "Door keys"}, {AnalogID, 116, "Boiler"}}));
        // simSensors keeps the order of the list above, so index 2 is the third entry, AnalogID.
        // Reordering the list would silently pick another sensor.
        analog = simSensors[2];
    }

    // Opens the editor through the registered device editors, as the main window's lists do, and
    // then looks the window up by form name. The result is null when no such window is open. The
    // model is read from tmpDevice, so the sensor must have been listed there first.
    Tfrm12ChannelSensor* Open(quint8 deviceID, quint16 type, bool fromDevice = true)
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = 16;
        device.Model = ModelOf(deviceID);
        device.FromDevice = fromDevice;
        OpenDeviceEditor(device);
        return FindFormAs<Tfrm12ChannelSensor>(QStringLiteral("frm12ChannelSensor"));
    }

    // Borrowed from the bus; the test must not delete it.
    TSimDevice* analog = nullptr;
};

TEST_F(TwelveChannelSensorEditorTest, FromTheMenuEveryButtonAsksForADevice)
{
    TMenuWindow how;
    how.FormName = QStringLiteral("frm12ChannelSensor");
    how.Mode = TWindowOpenMode::New;
    ASSERT_TRUE(OpenMenuWindow(how));
    auto* editor = FindFormAs<Tfrm12ChannelSensor>(QStringLiteral("frm12ChannelSensor"));
    ASSERT_NE(editor, nullptr);
    T12ChannelSensorDevicePage* page = editor->tabsheetDevice;
    // The three sensors come from the found-device list, but none is preselected because the menu
    // names no device.
    EXPECT_EQ(page->cboDeviceInDevice->count(), 3);
    EXPECT_EQ(page->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_TRUE(page->editDeviceRemark->text().isEmpty());
    using TClick = void (T12ChannelSensorDevicePage::*)();
    // A braced list needs one element type. The address of an inherited method has the base
    // class's type, so the casts bring such entries to TClick; the last entry has that type
    // already.
    for (TClick click : {TClick(&T12ChannelSensorDevicePage::bitbtnModifyDeviceRemarkClick),
                       TClick(&T12ChannelSensorDevicePage::bitbtnModifySubNetIDAndDeviceIDClick),
                       TClick(&T12ChannelSensorDevicePage::bitbtnUpLoadPicClick),
                       TClick(&T12ChannelSensorDevicePage::bitbtnDeletePicClick),
                       &T12ChannelSensorDevicePage::bibtnModifyAnalogClick}) {
        // Cleared before each click, so the comparison with a one-element list also proves that
        // the click gave exactly one message.
        TestMessages().Clear();
        (page->*click)();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99839")});
    }
    // Covers the opening as well as the five clicks: with no device chosen, nothing may reach the
    // bus.
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(TwelveChannelSensorEditorTest, TheStoredListOpensNoWindow)
{
    // With FromDevice false the request must end without a window and without asking the sensor
    // anything, although that sensor is on the bus.
    EXPECT_EQ(Open(AnalogID, 116, false), nullptr);
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(TwelveChannelSensorEditorTest, PagesAndGroupsFollowTheChosenType)
{
    Tfrm12ChannelSensor* editor = Open(AnalogID, 116);
    ASSERT_NE(editor, nullptr);
    T12ChannelSensorDevicePage* page = editor->tabsheetDevice;
    EXPECT_EQ(Cur12SensorType, 116);
    EXPECT_EQ(Cur12SensorDevice, QStringLiteral("%1-%2-%3").arg(Sub).arg(AnalogID).arg(ModelOf(AnalogID)));
    EXPECT_FALSE(page->gpAnaLogSet->isHidden());
    // SentOf counts over the whole test and is not reset, so the same count of 1 after the next
    // Open means that opening type 92 sent no further 0x0150.
    EXPECT_EQ(SentOf(0x0150), 1u);
    EXPECT_EQ(page->maskeditMAC->text(), "5A.56.00.00.00.02.0F.01");
    EXPECT_FALSE(page->maskeditMAC->isEnabled());
    EXPECT_TRUE(page->bitbtnModifyMAC->isHidden());

    // page still comes from the first Open. The checks below rely on the second Open reusing that
    // window and showing the new sensor in it; a replaced window would leave page dangling.
    editor = Open(PlainID, 92);
    EXPECT_TRUE(page->gpAnaLogSet->isHidden());
    EXPECT_EQ(SentOf(0x0150), 1u) << "only type 116 has analog kinds";
    EXPECT_EQ(editor->windowTitle(), GetDescribeFrmDeviceType(92));

    // A device the working table does not hold changes nothing.
    const QString before = Cur12SensorDevice;
    // Has the same "subnet-device-model" form as real entries, so it fails on the lookup and not
    // on its format. The state must stay at sensor 12, chosen just before.
    page->cboDeviceInDevice->addItem(QStringLiteral("9-9-Ghost"));
    page->cboDeviceInDevice->setCurrentIndex(page->cboDeviceInDevice->count() - 1);
    page->cboDeviceInDeviceClick();
    EXPECT_EQ(Cur12SensorDevice, before);
    EXPECT_EQ(page->lblDeviceIDValue->text(), QString::number(PlainID));
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
}

TEST_F(TwelveChannelSensorEditorTest, AnAnalogKindOutsideTheListShowsTheFirstItem)
{
    // Set before Open, since the window reads the kinds while opening. fromHex skips the space,
    // leaving nine bytes that start 02 01 01 00. These are input one, input two, output one and
    // output two; the 2 has no list item, so input one falls back to index 0, while 1, 1 and 0 are
    // shown as they are.
    analog->Memory["analogkinds"] = QByteArray::fromHex("0201010000000000 00");
    Tfrm12ChannelSensor* editor = Open(AnalogID, 116);
    ASSERT_NE(editor, nullptr);
    T12ChannelSensorDevicePage* page = editor->tabsheetDevice;
    EXPECT_EQ(page->cboInputOne->currentIndex(), 0);
    EXPECT_EQ(page->cboInputTwo->currentIndex(), 1);
    EXPECT_EQ(page->cboOutputOne->currentIndex(), 1);
    EXPECT_EQ(page->cboOutputTwo->currentIndex(), 0);
}

TEST_F(TwelveChannelSensorEditorTest, TheNewAddressIsCheckedAsTypedAndTheMACBeforeSending)
{
    Tfrm12ChannelSensor* editor = Open(SecurityID, 114);
    ASSERT_NE(editor, nullptr);
    T12ChannelSensorDevicePage* page = editor->tabsheetDevice;
    // 255 is refused and 254 accepted, which pins the upper limit of the sub-net ID from both
    // sides.
    page->NewSubNetEdit->setText("255");
    page->NewAddressChange(page->NewSubNetEdit);
    EXPECT_FALSE(page->MoveButton->isEnabled());
    page->NewSubNetEdit->setText("254");
    page->NewAddressChange(page->NewSubNetEdit);
    EXPECT_TRUE(page->MoveButton->isEnabled());
    page->NewDeviceIDEdit->setText("");
    page->NewAddressChange(page->NewDeviceIDEdit);
    EXPECT_FALSE(page->MoveButton->isEnabled()) << "an empty edit disables it";

    page->NewDeviceIDEdit->setText("20");
    // The last group has three digits, so the MAC is malformed while the address 254/20 is valid.
    // The handler is called directly, so the button left disabled by the empty edit does not
    // matter; the MAC check itself must stop the frame.
    page->maskeditMAC->setText("5A.56.00.00.00.02.0D.1FF");
    TestMessages().Clear();
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99906")});
    EXPECT_EQ(SentOf(0xF005), 0u);

    // With the device's MAC the device moves and the page shows its new address.
    page->maskeditMAC->setText("5A.56.00.00.00.02.0D.01");
    page->NewSubNetEdit->setText("3");
    TestMessages().Clear();
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(SentOf(0xF005), 1u);
    // The labels must show the new address 3/20 instead of 2/13, and the current device text must
    // follow, because later requests need the address the sensor now answers to.
    EXPECT_EQ(page->lblSubNetIDValue->text(), "3");
    EXPECT_EQ(page->lblDeviceIDValue->text(), "20");
    EXPECT_EQ(Cur12SensorDevice, "3-20-" + page->ModelValue->text());
}

TEST_F(TwelveChannelSensorEditorTest, WithoutTheModifyRightNothingIsSaved)
{
    // Taken away after SetUp, because StartSensors grants both rights, and before Open, so that
    // the window is built without them.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    Tfrm12ChannelSensor* editor = Open(AnalogID, 116);
    ASSERT_NE(editor, nullptr);
    T12ChannelSensorDevicePage* page = editor->tabsheetDevice;
    // These edits would normally enable the remark and move buttons, so the loop below tests the
    // missing right and not just an untouched page.
    page->editDeviceRemarkChange();
    page->NewSubNetEdit->setText("3");
    page->NewAddressChange(page->NewSubNetEdit);
    for (QPushButton* button : {page->bitbtnModifyDeviceRemark, page->MoveButton,
                                page->bitbtnUpLoadPic, page->bitbtnDeletePic, page->bibtnModifyAnalog})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // Opening the window already sent requests, so the later count is compared with this one and
    // not with zero.
    const std::size_t sent = bus.Requests.size();
    // Called directly, since a disabled button would swallow a real click and hide whether the
    // handlers themselves refuse to send.
    page->bitbtnModifyDeviceRemarkClick();
    page->bibtnModifyAnalogClick();
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(bus.Requests.size(), sent);
}

TEST_F(TwelveChannelSensorEditorTest, RemarkAndAnalogKindsAreWrittenAndReadBackInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        // The language must be loaded before Open, so that the window and its list items are built
        // with the texts of this pass.
        OpenLanguageFile(language);
        LanguageType = language;
        Tfrm12ChannelSensor* editor = Open(AnalogID, 116);
        ASSERT_NE(editor, nullptr);
        T12ChannelSensorDevicePage* page = editor->tabsheetDevice;
        EXPECT_EQ(page->cboInputOne->itemText(1), GetLanguageText("frm12ChannelSensor", "00062"));

        // Typed past 20 bytes: cut to 20 without splitting a character.
        const QString remark = language == 0 ? QStringLiteral("锅炉房温度传感器一号二") : QStringLiteral("Boiler room sensor 1");
        // The English remark is exactly 20 bytes, so only XY is cut off. The Chinese one is too
        // long by itself and loses characters of its own too. A length of 19 is allowed because a
        // two-byte character that would straddle the limit is dropped whole.
        page->editDeviceRemark->setText(remark + QStringLiteral("XY"));
        page->editDeviceRemarkChange();
        const QString cut = page->editDeviceRemark->text();
        EXPECT_LE(BusByteLength(cut), 20);
        EXPECT_GE(BusByteLength(cut), 19);
        EXPECT_TRUE(remark.startsWith(cut));
        page->bitbtnModifyDeviceRemarkClick();
        EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());

        // Gives 0, 1, 1, 0 in the first pass and 1, 0, 0, 1 in the second. Every value flips
        // between passes, so kinds left in the sensor from the first pass cannot satisfy the
        // second.
        const int kinds[] = {language, 1 - language, 1 - language, language};
        QComboBox* const lists[] = {page->cboInputOne, page->cboInputTwo, page->cboOutputOne, page->cboOutputTwo};
        for (int i = 0; i < 4; ++i)
            lists[i]->setCurrentIndex(kinds[i]);
        // Emptied so that the values checked below come from this write and not from an earlier
        // read or pass.
        MultiSensorSettingBuf = {};
        page->bibtnModifyAnalogClick();
        // The bus also keeps the first pass's payload, hence back(). The bytes are the four kinds
        // in list order: 0, 1, 1, 0 becomes 00010100.
        ASSERT_EQ(bus.PayloadsOf(0x0152).back(), QByteArray::fromHex(language == 0 ? "00010100" : "01000001"));
        // The kinds are expected at positions 1 to 4 of the buffer, one after their list index.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(MultiSensorSettingBuf[std::size_t(1 + i)], kinds[i]);

        // Deselecting the lists and clearing the page removes what was typed, so values that match
        // after the refresh must have been read back from the sensor.
        for (QComboBox* list : lists)
            list->setCurrentIndex(-1);
        page->ClearPage();
        editor->pomnuitemRefleshDeviceClick();
        EXPECT_EQ(page->editDeviceRemark->text(), cut);
        EXPECT_EQ(page->maskeditMAC->text(), "5A.56.00.00.00.02.0F.01");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lists[i]->currentIndex(), kinds[i]);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        // The next pass needs a window built in the other language, so this one must be gone
        // before Open is called again. TearDown deletes only windows that are still open.
        delete editor;
    }
}

} // namespace

} // namespace test_12ChannelSensorEditor
