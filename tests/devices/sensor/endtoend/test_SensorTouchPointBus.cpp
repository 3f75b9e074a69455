// The switch sensor editor as an installer meets it: opened from the main window's on-line list against the
// simulated motion sensors 124, 125 and the security motion sensor 132 over UDP on loopback, with every family
// registered as the program does (the security page writes through the IR family's remote-sensor requests), in
// both languages: delays, report delay and the security function written, read back after the refresh menu, and
// the presence status shown.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/sensor/switch/unitSensorTouchPoint.h"
#include "devices/sensor/switch/unitSensorTouchPointConfigPage.h"
#include "devices/sensor/switch/unitSensorTouchPointDevicePage.h"
#include "devices/sensor/switch/unitSensorTouchPointSecurityPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorSecurity.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

namespace test_SensorTouchPointBus {

namespace {

constexpr quint8 Sub = 2;
enum : quint8 { ShortDelays = 4, Hall = 7, Corridor = 8 };

class SensorTouchPointBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        bus.AddDevice(Sub, ShortDelays, 124, QByteArrayLiteral("Porch motion"),
                      QByteArray::fromHex("5A56000000020401"));
    }

    // The main window in the language, with the three motion sensors in its on-line list.
    void ShowMainWindow(quint8 language)
    {
        TEditorBusTest::ShowMainWindow(language, {{Sub, ShortDelays, 124}, {Sub, Hall, 125}, {Sub, Corridor, 132}});
    }

    TfrmSensorTouchPoint* DoubleClick(quint8 deviceID)
    {
        return TEditorBusTest::DoubleClick<TfrmSensorTouchPoint>(Sub, deviceID, QStringLiteral("frmSensorTouchPoint"));
    }

    static void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        TestMessages().Clear();
    }

};

// The configuration page with action 1 chosen for the device the window was opened with.
TSensorTouchPointConfigPage* ChooseDelayedAction(TfrmSensorTouchPoint* editor)
{
    TSensorTouchPointConfigPage* config = editor->tabsheetConfig;
    editor->pageSensor->setCurrentWidget(config);
    config->cboActionType->setCurrentIndex(1);
    config->cboActionTypeClick();
    return config;
}

// The security page belongs to the sensor the basic page shows: the security motion sensor's window has it as it
// opens, before its configuration page is visited; a motion sensor's has none.
TEST_F(SensorTouchPointBusTest, TheSecurityPageIsShownForTheSecuritySensorAsItsWindowOpens)
{
    ShowMainWindow(1);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [device, shown] : {std::pair{Corridor, true}, std::pair{Hall, false}}) {
        SCOPED_TRACE(int(device));
        TfrmSensorTouchPoint* editor = DoubleClick(device);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->pageSensor->currentWidget(), editor->tabsheetDeviceInfo);
        EXPECT_EQ(editor->pageSensor->isTabVisible(editor->pageSensor->indexOf(editor->tabSecu)), shown);
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ExpectNoMessages();
}

TEST_F(SensorTouchPointBusTest, DelaysAndTheSecurityFunctionAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        ShowMainWindow(language);

        // Type 124: seconds, and the block record of action 1.
        TfrmSensorTouchPoint* editor = DoubleClick(ShortDelays);
        ASSERT_NE(editor, nullptr);
        TSensorTouchPointConfigPage* config = ChooseDelayedAction(editor);
        ASSERT_FALSE(config->grpSetDelay->isHidden());
        EXPECT_TRUE(config->grpStatus->isHidden()) << "124 reports no status";
        const int seconds = 40 + language;
        config->editDelay->setText(QString::number(seconds));
        config->btnSaveDelayClick();
        config->editReportDelay->setText(QString::number(seconds + 10));
        config->btnReportDelaySaveClick();
        ExpectNoMessages();
        EXPECT_EQ(bus.FindDevice(Sub, ShortDelays)->Memory["delay"], QByteArray::fromHex("00") + char(seconds));
        EXPECT_EQ(bus.FindDevice(Sub, ShortDelays)->Memory["reportdelay"],
                  QByteArray::fromHex("00") + char(seconds + 10));
        ASSERT_FALSE(bus.PayloadsOf(0xD808).empty());
        EXPECT_EQ(quint8(bus.PayloadsOf(0xD808).back().at(2)), 0xD0);
        config->ClearPage();
        editor->pomnuitemRefreshInDeviceClick();
        EXPECT_EQ(config->editDelay->text(), QString::number(seconds)) << "read from the device again";
        EXPECT_EQ(config->editReportDelay->text(), QString::number(seconds + 10));
        ExpectNoMessages();

        // Types 125 and 132: hours, minutes and seconds; 132 also shows whether somebody is present.
        for (const quint8 device : {Hall, Corridor}) {
            SCOPED_TRACE(int(device));
            editor = DoubleClick(device);
            ASSERT_NE(editor, nullptr);
            config = ChooseDelayedAction(editor);
            ASSERT_FALSE(config->grpSetDelay->isHidden());
            EXPECT_FALSE(config->btnSetReadyMode->isHidden());
            EXPECT_TRUE(editor->windowTitle().contains(GetDescribeFrmDeviceType(device == Hall ? 125 : 132)));
            const bool status = device == Corridor;
            EXPECT_EQ(config->grpStatus->isHidden(), !status);
            if (status) {
                EXPECT_EQ(config->lbStatus->text(), GetLanguageText("frmDevice305", "00044"));
            }
            config->spHour->setValue(2 + language);
            config->spMinute->setValue(device);
            config->spSecond->setValue(59);
            config->btnSaveDelayClick();
            config->editReportDelay->setText(QString::number(device + language));
            config->btnReportDelaySaveClick();
            ExpectNoMessages();
            const int total = (2 + language) * 3600 + device * 60 + 59;
            EXPECT_EQ(bus.FindDevice(Sub, device)->Memory["delay"],
                      QByteArray(1, char(total >> 8)) + char(total & 0xFF));

            PresetSimSensorPresence(*bus.FindDevice(Sub, Corridor), false);
            config->ClearPage();
            editor->pomnuitemRefreshInDeviceClick();
            EXPECT_EQ(config->spHour->value(), 2 + language);
            EXPECT_EQ(config->spMinute->value(), device);
            EXPECT_EQ(config->spSecond->value(), 59);
            EXPECT_EQ(config->editReportDelay->text(), QString::number(device + language));
            if (status) {
                EXPECT_EQ(config->lbStatus->text(), GetLanguageText("frmDevice305", "00043")) << "nobody any more";
            }
            PresetSimSensorPresence(*bus.FindDevice(Sub, Corridor), true);
            ExpectNoMessages();
        }

        // The security function of the 132: its page is shown for it and reads item 3.
        ASSERT_TRUE(editor->pageSensor->isTabVisible(editor->pageSensor->indexOf(editor->tabSecu)));
        TSensorTouchPointSecurityPage* security = editor->tabSecu;
        editor->pageSensor->setCurrentWidget(security);
        EXPECT_EQ(security->cboMode->itemText(0), GetLanguageText("frmSensorTouchPoint", "03435"));
        const QString remark = language == 0 ? QStringLiteral("走廊安防") : QStringLiteral("Corridor zone");
        security->editRemarkOfSecurityModule->setText(remark);
        security->chbSecurityModule->setChecked(true);
        security->editSubIDSM->setText(QStringLiteral("1"));
        security->editDevIDSM->setText(QString::number(40 + language));
        security->CboAreaNo->setCurrentIndex(2 + language);
        security->cboMode->setCurrentIndex(1);
        security->cboModeChange();
        security->vacation->setChecked(true);
        security->Night->setChecked(language == 1);
        security->Delay->setChecked(true);
        security->DelayClick();
        security->rgbDelayItems[2]->setChecked(true);
        security->Button4->click();
        ExpectNoMessages();
        EXPECT_EQ(bus.FindDevice(Sub, Corridor)->Memory[QByteArrayLiteral("securityrecord") + char(3)],
                  BytesOf({3, 2, 1, quint8(40 + language), quint8(3 + language), 0, quint8(language == 1 ? 5 : 1),
                           0x84, 18}));

        security->ClearPage();
        security->cboMode->setCurrentIndex(0);
        security->cboModeChange();
        editor->pomnuitemRefreshInDeviceClick();
        ExpectNoMessages();
        EXPECT_EQ(security->editRemarkOfSecurityModule->text(), remark);
        EXPECT_TRUE(security->chbSecurityModule->isChecked());
        EXPECT_EQ(security->editSubIDSM->text(), "1");
        EXPECT_EQ(security->editDevIDSM->text(), QString::number(40 + language));
        EXPECT_EQ(security->CboAreaNo->currentIndex(), 2 + language);
        EXPECT_EQ(security->cboMode->currentIndex(), 1);
        EXPECT_TRUE(security->vacation->isChecked());
        EXPECT_EQ(security->Night->isChecked(), language == 1);
        EXPECT_TRUE(security->Delay->isChecked());
        EXPECT_TRUE(security->rgbDelayItems[2]->isChecked()) << "4X";

        // The 24-hour zone of the other language's run: gas, without levels or delay.
        security->cboMode->setCurrentIndex(0);
        security->cboModeChange();
        security->rgp24securityModeItems[1]->setChecked(true);
        security->Button4->click();
        security->ClearPage();
        editor->pomnuitemRefreshInDeviceClick();
        EXPECT_EQ(security->cboMode->currentIndex(), 0);
        EXPECT_TRUE(security->rgp24securityModeItems[1]->isChecked());
        EXPECT_TRUE(security->grpOtherSet->isHidden());
        ExpectNoMessages();
        delete editor;
        mainWindow.reset();
    }
}

// A device that refuses the security record: the save says so and the next read shows what the device kept.
TEST_F(SensorTouchPointBusTest, ARefusedSecurityRecordIsReportedAndNotShownAsSaved)
{
    ShowMainWindow(1);
    TfrmSensorTouchPoint* editor = DoubleClick(Corridor);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointSecurityPage* security = editor->tabSecu;
    editor->pageSensor->setCurrentWidget(security);
    bus.FindDevice(Sub, Corridor)->RefuseWrites = true;
    security->editRemarkOfSecurityModule->setText(QStringLiteral("Refused"));
    security->editSubIDSM->setText(QStringLiteral("1"));
    security->editDevIDSM->setText(QStringLiteral("2"));
    security->Button4->click();
    EXPECT_FALSE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty()) << "the refusal is reported";
    EXPECT_TRUE(bus.PayloadsOf(0xDB04).empty()) << "a refused remark sends no record";
    TestMessages().Clear();
    editor->pomnuitemRefreshInDeviceClick();
    EXPECT_EQ(security->editRemarkOfSecurityModule->text(), QString());
    EXPECT_FALSE(security->chbSecurityModule->isChecked());

    // The remark taken, the record refused ([item, 0xF5]): the refusal is said at once, once, and no time-out.
    TSimDevice& sensor = *bus.FindDevice(Sub, Corridor);
    sensor.RefuseWrites = false;
    sensor.FailFrom(0xDB04, 1, true);
    TestMessages().Clear();
    security->Button4->click();
    EXPECT_EQ(bus.PayloadsOf(0xDB04).size(), 1u) << "a refusal is not sent again";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
}

// A security sensor that stops answering: the security page's read says what timed out in the window's language,
// under the window's caption, and names nothing of the program's own.
TEST_F(SensorTouchPointBusTest, ASilentSecurityReadSaysWhatTimedOutInTheWindowsLanguage)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language);
        ShowMainWindow(language);
        TfrmSensorTouchPoint* editor = DoubleClick(Corridor);
        ASSERT_NE(editor, nullptr);
        ExpectNoMessages();
        bus.FindDevice(Sub, Corridor)->Silent = true;
        editor->pageSensor->setCurrentWidget(editor->tabSecu);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSensorTouchPoint", "03437")});
        EXPECT_EQ(TestMessages().Captions, QStringList{editor->windowTitle()});
        TestMessages().Clear();
        bus.FindDevice(Sub, Corridor)->Silent = false;
        delete editor;
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_SensorTouchPointBus
