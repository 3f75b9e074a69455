// The 12-channel sensor editor's analog test page as an installer meets it: opened from the main window's on-line
// list against the simulated 94 and 116 over UDP on loopback, with every family registered as the program does, in
// both languages: the channels as the sensor holds them, a channel's limits saved in the limits dialog and one of
// its targets in the control-target editor, both read back from the device after the page's refresh.

#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tests/devices/sensor/endtoend/TwelveSensorInputsTestSupport.h"
#include "devices/sensor/area30/dialogs/UnitEnableHighLow.h"
#include "devices/sensor/twelve/unit12ChannelSensor.h"
#include "devices/sensor/twelve/unit12ChannelSensorAnalogPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimSensor12Channel.h"
#include "ui/grids/zanListView.h"
#include "ui/controls/zanRunTimeSpinBox.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace test_12ChannelAnalogBus {

namespace {

constexpr quint8 Sub = 2;
enum : quint8 { Tank = 14, Boiler = 15 };

class TwelveChannelAnalogBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        TSimDevice& tank =
            bus.AddDevice(Sub, Tank, 94, QByteArrayLiteral("Tank"), QByteArray::fromHex("5A56000000020E01"));
        PresetSimSensorInputs(tank, "Tank");
        PresetSimSensorAnalogChannels(tank, "Tank");
    }

    void ShowMainWindow(quint8 language)
    {
        TEditorBusTest::ShowMainWindow(language, {{Sub, Tank, 94}, {Sub, Boiler, 116}});
    }

    Tfrm12ChannelSensor* DoubleClick(quint8 deviceID)
    {
        return TEditorBusTest::DoubleClick<Tfrm12ChannelSensor>(Sub, deviceID, QStringLiteral("frm12ChannelSensor"));
    }


};

TEST_F(TwelveChannelAnalogBusTest, ChannelsAreListedAndLimitsAndTargetsSavedAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        ShowMainWindow(language);
        for (const auto& [device, name] : {std::pair{Tank, "Tank"}, {Boiler, "Boiler"}}) {
            SCOPED_TRACE(name);
            Tfrm12ChannelSensor* editor = DoubleClick(device);
            ASSERT_NE(editor, nullptr);
            ASSERT_TRUE(editor->pageSensor->isTabVisible(editor->pageSensor->indexOf(editor->tabTestModule)));
            editor->pageSensor->setCurrentWidget(editor->tabTestModule);
            T12ChannelSensorAnalogPage* page = editor->tabTestModule;
            TZanStringGrid* grid = page->sgridSwitchInfoInTest;
            const QString valid = language == 0 ? QStringLiteral("有效") : QStringLiteral("Valid");
            // The 116 reports input one as current; the 94 has no kinds of its own.
            const QString unit = device == Boiler ? "(mA)" : "(V)";
            EXPECT_EQ(grid->Cells(3, 1), QString(name) + " A1-1");
            EXPECT_EQ(grid->Cells(4, 1), valid);
            EXPECT_EQ(grid->Cells(5, 1), "4.5" + unit);
            EXPECT_EQ(grid->Cells(3, 10), QString(name) + " A2-5");

            // Channel 2 of analog input 1 (input 5): its high limit lowered to 9.5 in the limits dialog.
            ASSERT_TRUE(ThroughModalDialog<TfrmEnableHighLow>(page->bibtnLimitInTest, [&](TfrmEnableHighLow& dialog) {
                dialog.strgrdRemark->SetRow(2);
                dialog.SelectCell(2);
                dialog.SpinHigh->setValue(9);
                dialog.SpinHigher->setValue(5);
                dialog.SpinHigherExit();
                dialog.bitbtnModifyDevice->click();
            }));
            EXPECT_EQ(bus.FindDevice(Sub, device)->Memory[QByteArray("analoglimit") + char(5)],
                      QByteArray::fromHex("F8") + char(45) + char(95));
            EXPECT_TRUE(page->bibtnLimitInTest->isEnabled()) << "enabled again once its dialog is closed";

            // The targets of analog input 2, channel 3 (input 11); its first edited in the target editor.
            page->editAnalogTo->setText("2");
            page->sgridSwitchInfoInTest->SetRow(8);
            ASSERT_EQ(page->sgridObjectTest->Cells(TargetCol::Device, 1), "41");
            const int scene = 20 + 10 * language + device;
            const QString sceneText = QString::number(scene) + "(" + GetLanguageText("public", "99841") + ")";
            page->sgridObjectTest->SetRow(1);
            ASSERT_TRUE(ThroughModalDialog<TfrmEditGroupMember>(page->bibtnEditObject, [&](TfrmEditGroupMember& targets) {
                targets.strgrdMember->SetCells(TargetCol::Second, 1, sceneText);
                targets.MutableState().RowModified[0] = 1;
                targets.UpdateSaveButton();
                targets.bitbtnModifyDevice->click();
            }));
            EXPECT_EQ(bus.FindDevice(Sub, device)->Memory[QByteArray("target") + QByteArray::fromHex("0B0000")],
                      QByteArray::fromHex("0002") + char(41) + char(1) + char(scene) + QByteArray(2, '\0'));

            // F5 on the analog page: the channels read from the device again, then the chosen channel's targets.
            grid->SetCells(6, 2, QString());
            page->sgridObjectTest->SetCells(TargetCol::Second, 1, QString());
            editor->pomnuitemRefleshDeviceClick();
            EXPECT_EQ(grid->Cells(6, 2), "9.5" + unit);
            page->bibtnAnalogEnterClick();
            EXPECT_EQ(page->sgridObjectTest->Cells(TargetCol::Second, 1), sceneText);
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
            EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
            delete editor;
        }
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_12ChannelAnalogBus
