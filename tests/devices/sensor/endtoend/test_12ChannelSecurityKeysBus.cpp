// The 12-channel sensor editor's security page and key settings as an installer meets them: opened from the main
// window's on-line list against the simulated 114 and 115 over UDP on loopback, in both languages: a key's
// setting and remark and the key enables (and on 115 the re-trigger flags) written and read back after the
// refresh, the status lines following the sensor.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/sensor/twelve/unit12ChannelSensor.h"
#include "devices/sensor/twelve/unit12ChannelSensorInputsPage.h"
#include "devices/sensor/twelve/unit12ChannelSensorKeySettings.h"
#include "devices/sensor/twelve/unit12ChannelSensorSecurityPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimSensor12Channel.h"
#include "ui/grids/zanListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace test_12ChannelSecurityKeysBus {

namespace {

// Runs one long scenario for two languages and two sensors: write through the widgets, wipe what
// is shown, refresh, and compare. Wiping matters, because otherwise the page would pass by still
// holding what was typed. The simulated sensors live through both languages while the main window
// and editors are rebuilt, so the written values depend on the language and cannot be mistaken for
// those of the first round. The 114 and 115 take the same path and differ only in the re-trigger
// flags.
constexpr quint8 Sub = 2;
// Only GateKeys is added by this fixture; DoorKeys has to match a sensor already on the bus when
// the test looks it up.
enum : quint8 { DoorKeys = 13, GateKeys = 14 };

class TwelveChannelSecurityKeysBusTest : public TEditorBusTest {
protected:
    // The base SetUp comes first because it prepares the bus that the sensors are added to.
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        PresetSimSensorInputs(bus.AddDevice(Sub, GateKeys, 115, QByteArrayLiteral("Gate keys"),
                                            QByteArray::fromHex("5A56000000020E01")),
                              "Gate");
    }

    void ShowMainWindow(quint8 language)
    {
        // Qualified because this function hides the base one of the same name, which takes the
        // device list as well.
        TEditorBusTest::ShowMainWindow(language, {{Sub, DoorKeys, 114}, {Sub, GateKeys, 115}});
    }

    Tfrm12ChannelSensor* DoubleClick(quint8 deviceID)
    {
        // Adds the fixed subnet, editor class and form name to the base's helper, so the test
        // needs only the device ID.
        return TEditorBusTest::DoubleClick<Tfrm12ChannelSensor>(Sub, deviceID, QStringLiteral("frm12ChannelSensor"));
    }

};

TEST_F(TwelveChannelSecurityKeysBusTest, KeySettingsAndSecurityAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        ShowMainWindow(language);
        for (const quint8 device : {DoorKeys, GateKeys}) {
            SCOPED_TRACE(int(device));
            const bool retrigger = device == GateKeys;
            // Set before the editor opens, since entering the security page reads it. Four types
            // come first (1, 0, 2, 1), then four states (0, 1, 0, 1).
            PresetSimSensorKeyStatus(*bus.FindDevice(Sub, device), QByteArray::fromHex("0100020100010001"));
            Tfrm12ChannelSensor* editor = DoubleClick(device);
            ASSERT_NE(editor, nullptr);

            // The security page is the third visible page; entering it reads key 1.
            editor->pageSensor->setCurrentWidget(editor->tabsheetSetsecurityModule);
            ASSERT_EQ(editor->pageSensor->currentIndex(), 2);
            T12ChannelSensorSecurityPage* page = editor->tabsheetSetsecurityModule;
            // Fetched after the main window is shown in the language under test, so the same
            // expectation serves both rounds.
            const QString closed = GetLanguageText("frm12ChannelSensor", "00117");
            const QString open = GetLanguageText("frm12ChannelSensor", "00118");
            const QString key = GetLanguageText("frm12ChannelSensor", "00116");
            // Key 1 has type 1 and state 0, giving text 00100 and "closed"; key 2 has type 0 and
            // state 1, giving 00101 and "open".
            EXPECT_EQ(page->lbKeyStatus->text().split('\n'),
                      (QStringList{key + "1 " + GetLanguageText("frm12ChannelSensor", "00100") + "     " + closed,
                                   key + "2 " + GetLanguageText("frm12ChannelSensor", "00101") + "     " + open,
                                   key + "3 " + GetLanguageText("frm12ChannelSensor", "00102") + "     " + closed,
                                   key + "4 " + GetLanguageText("frm12ChannelSensor", "00100") + "     " + open}));

            // Key 2 as another level: away and day, fourfold delay, with a remark.
            page->cboButtonIndex->setCurrentIndex(1);
            // The key is chosen before any field is filled, because choosing it reads the key and
            // overwrites the page.
            page->cboButtonIndexChange();
            page->chbSecurityModule->setChecked(true);
            // Setting a box from code does not emit clicked, so the handlers that follow a click
            // are called by hand here and for the delay.
            page->chbSecurityModuleClick();
            page->rbconditionItems[0]->setChecked(true);
            page->editSubIDSM->setText("1");
            // 30 in the first round and 31 in the second, so the record left by the first language
            // cannot satisfy the second.
            page->editDevIDSM->setText(QString::number(30 + language));
            page->CboAreaNo->setCurrentIndex(4);
            page->cboMode->setCurrentIndex(1);
            page->cboModeChange();
            page->away->setChecked(true);
            page->day->setChecked(true);
            page->Delay->setChecked(true);
            page->DelayClick();
            page->rgbDelayItems[2]->setChecked(true);
            const QString remark = QStringLiteral("Back door %1").arg(language);
            page->EditSecurityModuleRemark->setText(remark);
            page->btnSave->click();
            // Key index 01, F8 enabled, condition 01, subnet 01, device 1E or 1F, area 05 from
            // item 4, no 24-hour setting, flags 12 for away and day, and 132, which is 128 for the
            // delay plus 4 for fourfold.
            EXPECT_EQ(bus.FindDevice(Sub, device)->Memory[QByteArray("keyrecord") + char(1)],
                      QByteArray::fromHex("01F80101") + char(30 + language) + QByteArray::fromHex("050012")
                          + char(132));

            // F5 on the security page reads the key again.
            page->ClearPage();
            editor->pomnuitemRefleshDeviceClick();
            EXPECT_EQ(page->cboButtonIndex->currentIndex(), 1);
            EXPECT_TRUE(page->chbSecurityModule->isChecked());
            EXPECT_EQ(page->editDevIDSM->text(), QString::number(30 + language));
            EXPECT_EQ(page->CboAreaNo->currentIndex(), 4);
            EXPECT_EQ(page->cboMode->currentIndex(), 1);
            EXPECT_TRUE(page->away->isChecked() && page->day->isChecked() && !page->vacation->isChecked());
            EXPECT_TRUE(page->rgbDelayItems[2]->isChecked());
            EXPECT_EQ(page->EditSecurityModuleRemark->text(), remark);

            // The key settings on the inputs page.
            editor->pageSensor->setCurrentWidget(editor->tabsheetConfig);
            T12SensorKeySettings* keys = editor->KeySettings;
            ASSERT_FALSE(keys->grbKeyStatus->isHidden());
            keys->bibtnsavestatus->click();
            ASSERT_FALSE(keys->panelMS04->isHidden());
            EXPECT_EQ(keys->grptriggerEnable->isHidden(), !retrigger);
            // Key 2 in the first round and key 3 in the second; the re-trigger flag goes to key 4,
            // then key 3. Each round thus ticks a box the earlier one did not write.
            keys->chbLKeys[language + 1]->setChecked(true);
            keys->chbLKeyTriggers[3 - language]->setChecked(true);
            keys->btnMKeyEnable->click();
            keys->btnKeyExitClick();
            // Unticked after the panel is closed, so the ticks found on opening it again come from
            // the sensor.
            for (QCheckBox* box : keys->chbLKeys)
                box->setChecked(false);
            for (QCheckBox* box : keys->chbLKeyTriggers)
                box->setChecked(false);
            keys->bibtnsavestatus->click();
            EXPECT_TRUE(keys->chbLKeys[language + 1]->isChecked());
            // A 114 has no re-trigger flags to read, so the box stays as it was cleared above.
            EXPECT_EQ(keys->chbLKeyTriggers[3 - language]->isChecked(), retrigger);

            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
            EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
            // Deleted before the next double click, so that each sensor starts with a fresh
            // editor.
            delete editor;
        }
        // The window is dropped so that the next language builds a new one.
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_12ChannelSecurityKeysBus
