// The 12-channel sensor's input dialogs as an installer uses them: from the editor opened on the main window's
// on-line list, against the simulated 93, 114 and 116 over UDP on loopback, in both languages. Each dialog
// saves, its values reach the sensor and the inputs page shows them again after its refresh.

#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/sensor/twelve/unit12ChannelSensor.h"
#include "devices/sensor/twelve/unit12ChannelSensorInputsPage.h"
#include "devices/sensor/twelve/unitEdit12SensorOffDelay.h"
#include "devices/sensor/twelve/unitEdit12SensorOnOffRemark.h"
#include "devices/sensor/area30/dialogs/unitEditPoweronResumeMultiSensor.h"
#include "devices/sensor/switch/unitEditSensorMode.h"
#include "devices/sensor/area30/dialogs/unitEditSwitchTypeOfMultiSensor.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimSensor12Channel.h"
#include "ui/grids/zanListView.h"
#include "ui/controls/zanRunTimeSpinBox.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace test_12ChannelInputDialogsBus {

namespace {

// Opens the sensor editor from the main window and saves through each input dialog, checking the
// simulated sensor's memory, the page's grid or both. One test silences the sensor while the
// power-on dialog opens; the other walks three sensor types through the dialogs in both languages.
// The dialogs' order matters, since changing a push button into a switch alters how many switches
// the sensor has. The sensors keep their memory between language passes, so their inputs are
// preset again at the start of each.
constexpr quint8 Sub = 2;
// Just Keys is added by this fixture; the other two have to come from the demo sensors, because
// the tests use FindDevice's result without a null check.
enum : quint8 { Keys = 14, DoorKeys = 13, Boiler = 15 };

class TwelveChannelInputDialogsBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        PresetSimSensorInputs(
            bus.AddDevice(Sub, Keys, 93, QByteArrayLiteral("Hall keys"), QByteArray::fromHex("5A56000000020E01")),
            "Keys");
    }

    Tfrm12ChannelSensor* Open(quint8 deviceID)
    {
        // The form name has to match the one the editor is registered under, as for the other
        // sensor types it serves.
        return DoubleClick<Tfrm12ChannelSensor>(Sub, deviceID, QStringLiteral("frm12ChannelSensor"));
    }

    // Whatever is neither Keys nor DoorKeys counts as a 116, so another device needs its own
    // branch here.
    static quint16 TypeOf(quint8 device) { return device == Keys ? 93 : device == DoorKeys ? 114 : 116; }
    // Indexing creates an empty slot when none exists, so a test that a slot is absent has to ask
    // the map itself with contains.
    QByteArray Memory(quint8 device, const QByteArray& slot) { return bus.FindDevice(Sub, device)->Memory[slot]; }
    // The power-on dialog's synchronise box ticked, the state chosen in the first row's list and saved.
    static void SaveOneStateForEveryInput(TfrmEditPoweronResumeMultiSensor& dialog, const QString& state)
    {
        // Ticked before the choice, so that the state picked in row 1 is applied to the other
        // switch as well; the tests then expect 1 for both inputs.
        dialog.chkSyn->setChecked(true);
        dialog.strgrdValue->SetRow(1);
        dialog.SelectCell(1);
        dialog.cboPoweronResume->setCurrentIndex(dialog.cboPoweronResume->findText(state));
        dialog.cboValueChange();
        dialog.bitbtnModifyDevice->click();
    }

};

// Without the sensor's answer the power-on dialog still lists its switch inputs, with no state: a save names the
// state to set and sends nothing; the states chosen are then sent.
TEST_F(TwelveChannelInputDialogsBusTest, PowerOnStatesNotReadAreListedToSetAndThenSent)
{
    ShowMainWindow(1, {{Sub, DoorKeys, 114}});
    // An ASSERT inside a helper leaves the helper alone, so the test has to stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    TSimDevice& sensor = *bus.FindDevice(Sub, DoorKeys);
    PresetSimSensorInputs(sensor, "Door");
    // Removed after the preset, so that finding the slot later proves a save wrote it.
    sensor.Memory.erase("poweron");
    Tfrm12ChannelSensor* editor = Open(DoorKeys);
    ASSERT_NE(editor, nullptr);
    editor->pageSensor->setCurrentWidget(editor->tabsheetConfig);
    const QString on = GetNoteFrmID(PublicQuery1, "defMultiSensorPoweron", 1);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditPoweronResumeMultiSensor>(
        [&] {
            // Silenced inside the opening step: the editor has already been read normally, and
            // just the dialog's own read goes unanswered.
            sensor.Silent = true;
            editor->tabsheetConfig->bitbtnPoweronResume->click();
        },
        [&](auto& dialog) {
            // Answers are switched on again here, otherwise the save at the end could not reach
            // the sensor.
            sensor.Silent = false;
            // The header and the two switch inputs; the last column, which holds the state, is
            // empty for them.
            ASSERT_EQ(dialog.strgrdValue->RowCount(), 3);
            EXPECT_TRUE(dialog.strgrdValue->Cells(dialog.strgrdValue->ColCount() - 1, 1).isEmpty());
            // Cleared so that the comparison below sees nothing but the message raised by the
            // save.
            TestMessages().Clear();
            dialog.bitbtnModifyDevice->click();
            EXPECT_EQ(TestMessages().Messages,
                      QStringList{GetLanguageText("public", "99967")
                                      .arg(dialog.strgrdValue->Cells(dialog.strgrdValue->ColCount() - 1, 0))});
            EXPECT_FALSE(sensor.Memory.contains("poweron"));
            SaveOneStateForEveryInput(dialog, on);
        }));
    // One byte per input of the 114, with 1 for the two switches and 0 for the rest.
    QByteArray expected(SimSensorInputCount(114), char(0));
    expected[0] = expected[1] = 1;
    EXPECT_EQ(Memory(DoorKeys, "poweron"), expected);
}

TEST_F(TwelveChannelInputDialogsBusTest, EachDialogSavesToTheSensorAndThePageShowsItAgain)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        ShowMainWindow(language, {{Sub, Keys, 93}, {Sub, DoorKeys, 114}, {Sub, Boiler, 116}});
        ASSERT_FALSE(HasFatalFailure());
        // Repeated for each language, because the previous pass left its saved values in the
        // sensors, including a push button turned into a switch. Starting from that state would
        // upset the row counts below.
        for (const auto& [device, prefix] : {std::pair{Keys, "Keys"}, {DoorKeys, "Door"}, {Boiler, "Boiler"}}) {
            TSimDevice& sensor = *bus.FindDevice(Sub, device);
            PresetSimSensorInputs(sensor, prefix);
            sensor.Memory.erase("poweron");
        }
        for (const quint8 device : {Keys, DoorKeys, Boiler}) {
            SCOPED_TRACE(int(device));
            Tfrm12ChannelSensor* editor = Open(device);
            ASSERT_NE(editor, nullptr);
            editor->pageSensor->setCurrentWidget(editor->tabsheetConfig);
            T12ChannelSensorInputsPage* page = editor->tabsheetConfig;
            const TZanStringGrid* grid = page->strgrdOnOffInfo;
            // Language and device are part of the text, so a remark left over from another pass
            // cannot match. "Lang 0 dev 14" has 13 characters and is padded with blanks to the 20
            // the sensor keeps.
            const QString remark = QStringLiteral("Lang %1 dev %2").arg(language).arg(device);
            // Shown number 1: input 3 of the 93, input 0 (a switch, ON row first) of the others.
            const QByteArray firstKey = device == Keys ? QByteArray::fromHex("0301") : QByteArray::fromHex("0001");
            ASSERT_TRUE(ThroughModalDialog<TfrmEdit12SensorOnOffRemark>(page->bitbtnEditOnOffRemark, [&](auto& dialog) {
                dialog.strgrdValue->SetRow(1);
                dialog.SelectCell(1);
                dialog.editRemark->setText(remark);
                dialog.ValueEditorChange();
                dialog.ValueEditorExit();
                dialog.bitbtnModifyDevice->click();
            }));
            EXPECT_EQ(Memory(device, "remark" + firstKey), remark.toLatin1().leftJustified(20, ' '));
            EXPECT_EQ(grid->Cells(5, 1), remark);

            // Nothing is compared straight after this save; the 7 minutes and 9 seconds are looked
            // for as "7:9" once the page has been refreshed.
            ASSERT_TRUE(ThroughModalDialog<TfrmEdit12SensorOffDelay>(page->bitbtnCloseDelay, [&](auto& dialog) {
                dialog.strgrdValue->SetRow(1);
                dialog.SelectCell(1);
                dialog.spineditMinute->setValue(7);
                dialog.spineditSecond->setValue(9);
                dialog.bitbtnModifyDevice->click();
            }));

            const QString single = GetNoteFrmID(PublicQuery1, "defMultSensorMode", 1);
            // The mode dialog is left out for the 116, and so is the matching check after the
            // refresh.
            if (device != Boiler) {
                ASSERT_TRUE(ThroughModalDialog<TfrmEditSensorMode>(page->bitbtnEditSwitchMode, [&](auto& dialog) {
                    ASSERT_GE(dialog.strgrdValue->RowCount(), 2);
                    dialog.strgrdValue->SetRow(1);
                    dialog.SelectCell(1);
                    dialog.cboSwitchType->setCurrentIndex(dialog.cboSwitchType->findText(single));
                    dialog.cboValueChange();
                    dialog.bitbtnModifyDevice->click();
                }));
            }
            // The text is looked up under number 1, the same value the sensor's memory must hold
            // for each switch afterwards.
            const QString on = GetNoteFrmID(PublicQuery1, "defMultiSensorPoweron", 1);
            ASSERT_TRUE(ThroughModalDialog<TfrmEditPoweronResumeMultiSensor>(page->bitbtnPoweronResume, [&](auto& dialog) {
                // The header and two switches. This has to come before the switch type is changed
                // below, which gives the sensor a third switch.
                ASSERT_EQ(dialog.strgrdValue->RowCount(), 3);
                SaveOneStateForEveryInput(dialog, on);
            }));
            // The switches are inputs 0 and 1 of every type.
            QByteArray expectedPowerOn(SimSensorInputCount(TypeOf(device)), char(0));
            expectedPowerOn[0] = expectedPowerOn[1] = 1;
            EXPECT_EQ(Memory(device, "poweron"), expectedPowerOn);

            // A push button (the 93's shown 1, the others' last input) becomes a switch: the list gains its OFF
            // row after the dialog's own refresh.
            const int rows = grid->RowCount();
            const QString switchText = GetNoteFrmID(PublicQuery1, "defSwitchTypeOfMultiSensor", 0);
            ASSERT_TRUE(ThroughModalDialog<TfrmEditSwitchTypeOfMultiSensor>(page->bitbtnEditSwitchType, [&](auto& dialog) {
                // Row 0 is the header, so the last input stands in row RowCount() - 1.
                const int row = device == Keys ? 1 : dialog.strgrdValue->RowCount() - 1;
                dialog.strgrdValue->SetRow(row);
                dialog.SelectCell(row);
                dialog.cboSwitchType->setCurrentIndex(dialog.cboSwitchType->findText(switchText));
                dialog.cboValueChange();
                dialog.bitbtnModifyDevice->click();
            }));
            // A switch takes two rows, ON and OFF, where the push button took one.
            EXPECT_EQ(grid->RowCount(), rows + 1);

            // F5: everything read from the sensor again.
            editor->pomnuitemRefleshDeviceClick();
            EXPECT_EQ(grid->Cells(5, 1), remark);
            bool delayShown = false;
            // The whole column is searched, so the check does not depend on which row of the page
            // matches row 1 of the dialog.
            for (int row = 1; row < grid->RowCount(); ++row)
                delayShown = delayShown || grid->Cells(6, row) == "7:9";
            EXPECT_TRUE(delayShown) << "the delay read back";
            if (device != Boiler) {
                bool singleShown = false;
                for (int row = 1; row < grid->RowCount(); ++row)
                    singleShown = singleShown || grid->Cells(3, row) == single;
                EXPECT_TRUE(singleShown) << "the mode read back";
            }
            // Messages gather over all the dialogs of this device, so one check here covers each
            // save and the refresh.
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
            EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
            // The next device opens an editor under the same form name, so this one is removed
            // first.
            delete editor;
        }
        // The window is dropped so that the next pass builds it anew in the other language.
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_12ChannelInputDialogsBus
