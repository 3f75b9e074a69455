// The 12-channel sensor editor's security page and key settings against simulated 114, 115 and 116 in this
// process (fake clock): a key's setting, remark and status read and written, the key enables and re-trigger flags.
#include "tests/devices/sensor/endtoend/TwelveSensorInputsTestSupport.h"
#include "devices/sensor/twelve/unit12ChannelSensorDevicePage.h"
#include "devices/sensor/twelve/unit12ChannelSensorKeySettings.h"
#include "devices/sensor/twelve/unit12ChannelSensorSecurityPage.h"
#include "foundation/text/zanMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace test_12ChannelSecurityKeys {

namespace {

// Drives the security page and key settings through their widgets, then compares what the
// simulated sensors received and stored. SetUp gives a 114 and a 115 the same key record, remark
// and status, so one expectation can serve both types. Tests open the editor through OpenInputs or
// OpenSecurity, act on controls, and read the recorded requests by command code with Sent. The
// sensors' Memory is the shared state: a refresh shows only what an earlier write left there.
// Rights, refusals and recorded requests also last between steps, so tests restore or clear them
// before going on.
class TwelveSensorSecurityKeysTest : public TTwelveSensorInputsTest {
protected:
    // Device ID of the 115 this fixture adds itself; the other sensors used here come from the
    // base fixture.
    static constexpr quint8 Retrigger = 25;

    // The base SetUp has to run first, because the bus and the Security sensor used below come
    // from it.
    void SetUp() override
    {
        TTwelveSensorInputsTest::SetUp();
        TSimDevice& sensor = bus.AddDevice(Sub, Retrigger, 115);
        PresetSimSensorInputs(sensor, "In");
        SaveSearchedDevice(Sub, Retrigger, 115, 0, 0, false, QString(), true);
        // Key 3 (index 2): enabled, on condition 1, module 1/40, area 3, other level with vacation and night, 2X.
        for (TSimDevice* device : {&Sensor(Security), &Sensor(Retrigger)}) {
            // Nine bytes: key index 02, F8 enabled, condition 01, module 01/28 (1/40), area 03,
            // 24-hour setting 00, other-level flags 05 (vacation and night), then the delay, where
            // 130 is 128 for "delayed" plus 2 for 2X. The last byte of the memory name is the key
            // index again.
            device->Memory[QByteArray("keyrecord") + char(2)] = QByteArray::fromHex("02F8010128030005") + char(130);
            // Key remarks are stored as input remarks: key index 2 is input 4 + 2 = 6, in state 0
            // (OFF), padded with spaces to 20 bytes.
            device->Memory[QByteArray("remark") + char(6) + char(0)] = QByteArray("Key three").leftJustified(20, ' ');
            // The first four bytes are the key types (0 N.O, 1 N.C, 2 invalid) and the last four
            // their states (1 open, 0 closed). Key 2 has 01 and 00, so it reads "N.C     Close".
            PresetSimSensorKeyStatus(*device, QByteArray::fromHex("0001020001000100"));
        }
    }

    Tfrm12ChannelSensor* Editor() const
    {
        // Looked up by form name on each call, so a test that deletes the editor and opens another
        // gets the new one.
        return FindFormAs<Tfrm12ChannelSensor>(QStringLiteral("frm12ChannelSensor"));
    }
    // The editor opened on the device, its security page shown (which reads key 1).
    T12ChannelSensorSecurityPage* OpenSecurity(quint8 deviceID)
    {
        if (!OpenInputs(deviceID))
            return nullptr;
        Tfrm12ChannelSensor* editor = Editor();
        editor->pageSensor->setCurrentWidget(editor->tabsheetSetsecurityModule);
        return editor->tabsheetSetsecurityModule;
    }
    static void ChooseKey(T12ChannelSensorSecurityPage* page, int item)
    {
        // The item counts from 0, so item 2 is key 3. The handler is called explicitly because
        // choosing the item already shown changes no index, yet must still read the key again.
        page->cboButtonIndex->setCurrentIndex(item);
        page->cboButtonIndexChange();
    }
};

// Checks both directions of the numbering: the key index that goes out in the requests, and each
// field of the preset record as the page shows it.
TEST_F(TwelveSensorSecurityKeysTest, EnteringThePageReadsKeyOneAndAKeyChoiceReadsItsSettingStatusAndRemark)
{
    T12ChannelSensorSecurityPage* page = OpenSecurity(Security);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(Sent(0x0124).empty());
    EXPECT_EQ(Sent(0x0124).back(), QByteArray::fromHex("00"));
    EXPECT_EQ(page->lbSuBIDValue->text(), "2");
    EXPECT_EQ(page->lbDevIDValue->text(), QString::number(Security));
    EXPECT_EQ(Sent(0x012C).back(), QByteArray::fromHex("04"));
    EXPECT_EQ(Sent(0xD210).back(), QByteArray::fromHex("0400")) << "key 1's remark: input 4, OFF";

    ChooseKey(page, 2);
    EXPECT_EQ(Sent(0x0124).back(), QByteArray::fromHex("02"));
    // Input 6 is key index 2 plus the 4 inputs that come before the keys.
    EXPECT_EQ(Sent(0xD210).back(), QByteArray::fromHex("0600"));
    EXPECT_TRUE(page->chbSecurityModule->isChecked());
    EXPECT_TRUE(page->rbconditionItems[0]->isChecked());
    EXPECT_EQ(page->editSubIDSM->text(), "1");
    EXPECT_EQ(page->editDevIDSM->text(), "40");
    // The area list counts from 0 while the record counts from 1, so area 3 is item 2.
    EXPECT_EQ(page->CboAreaNo->currentIndex(), 2);
    // Mode item 1 is the other-level setting: its group is shown and the 24-hour group hidden.
    // Item 0 swaps the two.
    EXPECT_EQ(page->cboMode->currentIndex(), 1);
    EXPECT_FALSE(page->grpOtherSet->isHidden());
    EXPECT_TRUE(page->rgp24securityMode->isHidden());
    EXPECT_TRUE(page->vacation->isChecked());
    EXPECT_TRUE(page->Night->isChecked());
    EXPECT_FALSE(page->away->isChecked());
    EXPECT_TRUE(page->Delay->isChecked());
    // The delay byte 130 splits into 128, which ticks Delay, and 2, which selects the second
    // factor.
    EXPECT_TRUE(page->rgbDelayItems[1]->isChecked());
    EXPECT_FALSE(page->rgbDelay->isHidden());
    EXPECT_EQ(page->EditSecurityModuleRemark->text(), "Key three");
    EXPECT_EQ(page->lbKeyStatus->text(), "Key:1 N.O     Open\nKey:2 N.C     Close\nKey:3 Invalid     Open\n"
                                         "Key:4 N.O     Close");

    // The status read again follows the device.
    PresetSimSensorKeyStatus(Sensor(Security), QByteArray::fromHex("0101010101010101"));
    page->btnReadStatusAgain->click();
    EXPECT_TRUE(page->lbKeyStatus->text().startsWith("Key:1 N.C     Open"));

    // A key that is not answered leaves the page empty, not showing the key read before.
    Sensor(Security).FailFrom(0x0124, 1);
    ChooseKey(page, 2);
    EXPECT_FALSE(page->chbSecurityModule->isChecked());
    EXPECT_TRUE(page->editSubIDSM->text().isEmpty());
    EXPECT_TRUE(page->EditSecurityModuleRemark->text().isEmpty());
    EXPECT_TRUE(page->lbKeyStatus->text().isEmpty());
    EXPECT_EQ(page->cboMode->currentIndex(), -1);
}

// Follows one key through three saves' worth of state: written as a 24-hour zone, disabled, then
// read back from the sensor's memory.
TEST_F(TwelveSensorSecurityKeysTest, SavingA24HourPanicZoneWritesTheRecordThenTheKeysRemark)
{
    T12ChannelSensorSecurityPage* page = OpenSecurity(Security);
    ASSERT_NE(page, nullptr);
    ChooseKey(page, 2);
    // Setting the index alone is not relied on to swap the groups; the handler is called as for a
    // user's choice.
    page->cboMode->setCurrentIndex(0);
    page->cboModeChange();
    EXPECT_FALSE(page->rgp24securityMode->isHidden());
    EXPECT_TRUE(page->grpOtherSet->isHidden());
    page->rgp24securityModeItems[2]->setChecked(true);
    page->rbconditionItems[1]->setChecked(true);
    page->editSubIDSM->setText("3");
    page->editDevIDSM->setText("250");
    page->CboAreaNo->setCurrentIndex(7);
    page->EditSecurityModuleRemark->setText("Panic key");
    page->btnSave->click();
    ASSERT_EQ(Sent(0x0126).size(), 1u);
    // Key 02, F8 enabled, condition 00 from the second radio button, module 03/FA (3/250), area 08
    // from item 7, 24-hour setting 04 from the third button, and zeros for the other-level flags
    // and the delay, which this mode does not use.
    EXPECT_EQ(Sent(0x0126).back(), QByteArray::fromHex("02F80003FA08040000"));
    ASSERT_EQ(Sent(0xD220).size(), 1u);
    EXPECT_EQ(Sent(0xD220).back(), QByteArray::fromHex("0600") + QByteArray("Panic key").leftJustified(20, ' '));
    EXPECT_TRUE(page->btnSave->isEnabled());

    // Unticked, the key is disabled (0xF5).
    page->chbSecurityModule->setChecked(false);
    // setChecked does not emit clicked, so the click handler is called by hand to disable the
    // fields.
    page->chbSecurityModuleClick();
    EXPECT_FALSE(page->editSubIDSM->isEnabled());
    page->btnSave->click();
    EXPECT_EQ(Sent(0x0126).back().mid(0, 2), QByteArray::fromHex("02F5"));

    // The refresh reads back what was written.
    page->EditSecurityModuleRemark->clear();
    Editor()->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(page->cboButtonIndex->currentIndex(), 2) << "the refresh keeps the key";
    // The zone and the module address survive the disabling: the record written with F5 still
    // carries them.
    EXPECT_TRUE(page->rgp24securityModeItems[2]->isChecked());
    EXPECT_EQ(page->editDevIDSM->text(), "250");
    EXPECT_EQ(page->EditSecurityModuleRemark->text(), "Panic key");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

// Takes the conditions for a save one at a time. No setting request may go out until the last
// step, which is why a count of exactly one is enough there.
TEST_F(TwelveSensorSecurityKeysTest, ASaveSendsNothingWithoutAValidModuleAddressARightOrAConfirmedSetting)
{
    T12ChannelSensorSecurityPage* page = OpenSecurity(Security);
    ASSERT_NE(page, nullptr);
    // An empty text, a number just out of range and a non-number; 250 is accepted in the save test
    // above.
    for (const QString& wrong : {QString(), QStringLiteral("255"), QStringLiteral("x")}) {
        SCOPED_TRACE(wrong.toStdString());
        // Cleared in each round, because exactly one message is expected per attempt.
        TestMessages().Clear();
        page->editSubIDSM->setText("1");
        page->editDevIDSM->setText(wrong);
        page->btnSave->click();
        EXPECT_TRUE(Sent(0x0126).empty());
        EXPECT_EQ(TestMessages().Messages.size(), 1) << "the number-check message";
    }
    page->editDevIDSM->setText("9");
    CurUserIsAdmin = CurUserIsCanModify = false;
    // Called directly instead of through the button, so the right is checked in the handler itself
    // even if the button were disabled.
    page->btnSaveClick();
    EXPECT_TRUE(Sent(0x0126).empty()) << "the save needs the modify right";
    CurUserIsAdmin = CurUserIsCanModify = true;

    // A refused setting writes no remark.
    Sensor(Security).RefuseWrites = true;
    TestMessages().Clear();
    page->btnSave->click();
    EXPECT_EQ(Sent(0x0126).size(), 1u);
    EXPECT_TRUE(Sent(0xD220).empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    EXPECT_TRUE(page->btnSave->isEnabled());
}

// Runs the same steps on a 114 and a 115. The 114 must never be asked for re-trigger flags nor
// sent any, even with a box ticked.
TEST_F(TwelveSensorSecurityKeysTest, KeySettingsReadAndWriteTheEnablesAndOn115TheRetriggerFlags)
{
    for (const quint8 id : {quint8(Security), quint8(Retrigger)}) {
        SCOPED_TRACE(int(id));
        const bool has115 = id == Retrigger;
        // One byte per key, 1 for enabled: keys 1 and 3 here. The re-trigger flags below are set
        // for keys 2 and 4.
        Sensor(id).Memory["keyenable"] = QByteArray::fromHex("01000100");
        Sensor(id).Memory["retrigger"] = QByteArray::fromHex("00010001");
        ASSERT_NE(OpenInputs(id), nullptr);
        T12SensorKeySettings* keys = Editor()->KeySettings;
        EXPECT_FALSE(keys->grbKeyStatus->isHidden());
        EXPECT_TRUE(keys->panelMS04->isHidden());
        // Despite its name this button saves nothing: it reads the enables, and on a 115 the
        // flags, then opens the panel.
        keys->bibtnsavestatus->click();
        EXPECT_EQ(Sent(0x0128).size(), 1u);
        EXPECT_EQ(Sent(0x0158).size(), has115 ? 1u : 0u);
        EXPECT_FALSE(keys->panelMS04->isHidden());
        EXPECT_TRUE(keys->chbLKeys[0]->isChecked());
        EXPECT_FALSE(keys->chbLKeys[1]->isChecked());
        EXPECT_TRUE(keys->chbLKeys[2]->isChecked());
        EXPECT_EQ(keys->grptriggerEnable->isHidden(), !has115);
        if (has115) {
            EXPECT_FALSE(keys->chbLKeyTriggers[0]->isChecked());
            EXPECT_TRUE(keys->chbLKeyTriggers[3]->isChecked());
        }
        EXPECT_TRUE(keys->btnKeyExit->isEnabled());

        keys->chbLKeys[1]->setChecked(true);
        // Ticked on the 114 as well, where the group is hidden; its stored flags must stay
        // 00010001, while the 115 gets 01010001.
        keys->chbLKeyTriggers[0]->setChecked(true);
        keys->btnMKeyEnable->click();
        EXPECT_EQ(Sent(0x012A), std::vector<QByteArray>{QByteArray::fromHex("01010100")});
        EXPECT_EQ(Sent(0x015A).size(), has115 ? 1u : 0u);
        EXPECT_EQ(Sensor(id).Memory["retrigger"], QByteArray::fromHex(has115 ? "01010001" : "00010001"));

        CurUserIsAdmin = CurUserIsCanModify = false;
        // The handler is called directly, so the count staying at 1 shows that it checks the right
        // itself.
        keys->btnMKeyEnableClick();
        EXPECT_EQ(Sent(0x012A).size(), 1u) << "the save needs the modify right";
        CurUserIsAdmin = CurUserIsCanModify = true;

        // The re-trigger flags follow only enables the device confirmed.
        Sensor(id).RefuseWrites = true;
        keys->btnMKeyEnable->click();
        // The refused enables still count as a request, but no second flags request follows on the
        // 115.
        EXPECT_EQ(Sent(0x012A).size(), 2u);
        EXPECT_EQ(Sent(0x015A).size(), has115 ? 1u : 0u);
        Sensor(id).RefuseWrites = false;

        keys->btnKeyExit->click();
        EXPECT_TRUE(keys->panelMS04->isHidden());
        // A device chosen on the device page closes the panel.
        keys->bibtnsavestatus->click();
        EXPECT_FALSE(keys->panelMS04->isHidden());
        Editor()->pageSensor->setCurrentWidget(Editor()->tabsheetDevice);
        Editor()->tabsheetDevice->cboDeviceInDeviceClick();
        EXPECT_TRUE(keys->panelMS04->isHidden());
        // The editor goes before the next round, since Editor() finds it by name, and the recorded
        // requests are cleared because the counts above expect exactly one from a fresh start.
        delete Editor();
        bus.Requests.clear();
    }
}

TEST_F(TwelveSensorSecurityKeysTest, OtherTypesShowNeitherTheSecurityPageNorTheKeySettings)
{
    ASSERT_NE(OpenInputs(Analog), nullptr);
    Tfrm12ChannelSensor* editor = Editor();
    // The index is kept for the second editor below. The page is hidden, not removed, so the index
    // stays valid for both types.
    const int security = editor->pageSensor->indexOf(editor->tabsheetSetsecurityModule);
    EXPECT_FALSE(editor->pageSensor->isTabVisible(security));
    EXPECT_TRUE(editor->KeySettings->grbKeyStatus->isHidden());
    delete editor;
    ASSERT_NE(OpenInputs(Retrigger), nullptr);
    EXPECT_TRUE(Editor()->pageSensor->isTabVisible(security));
    EXPECT_FALSE(Editor()->KeySettings->grbKeyStatus->isHidden());
}

} // namespace

} // namespace test_12ChannelSecurityKeys
