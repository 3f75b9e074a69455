// The 12-channel sensor editor's inputs page as an installer meets it: opened from the main window's on-line list
// against the simulated 92, 114 and 116 over UDP on loopback, with every family registered as the program does,
// in both languages: the input list as the sensor holds it, the targets of an input state read, one edited in the
// control-target editor and read back from the device after the refresh.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/devices/sensor/endtoend/TwelveSensorInputsTestSupport.h"
#include "devices/sensor/twelve/unit12ChannelSensor.h"
#include "devices/sensor/twelve/unit12ChannelSensorInputsPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimSensor12Channel.h"
#include "ui/grids/zanListView.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace test_12ChannelInputsBus {

namespace {

constexpr quint8 Sub = 2;
enum : quint8 { Stairs = 12, DoorKeys = 13, Boiler = 15 };

class TwelveChannelInputsBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        PresetSimSensorInputs(bus.AddDevice(Sub, Stairs, 92, QByteArrayLiteral("Stairs"),
                                            QByteArray::fromHex("5A56000000020C01")),
                              "Stairs");
    }

    void ShowMainWindow(quint8 language)
    {
        TEditorBusTest::ShowMainWindow(language, {{Sub, Stairs, 92}, {Sub, DoorKeys, 114}, {Sub, Boiler, 116}});
    }

    Tfrm12ChannelSensor* DoubleClick(quint8 deviceID)
    {
        return TEditorBusTest::DoubleClick<Tfrm12ChannelSensor>(Sub, deviceID, QStringLiteral("frm12ChannelSensor"));
    }

};

TEST_F(TwelveChannelInputsBusTest, InputsAreListedAndTargetsEditedAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        ShowMainWindow(language);
        for (const auto& [device, name] : {std::pair{Stairs, "Stairs"}, {DoorKeys, "Door"}, {Boiler, "Boiler"}}) {
            SCOPED_TRACE(name);
            Tfrm12ChannelSensor* editor = DoubleClick(device);
            ASSERT_NE(editor, nullptr);
            editor->pageSensor->setCurrentWidget(editor->tabsheetConfig);
            T12ChannelSensorInputsPage* page = editor->tabsheetConfig;
            const TZanStringGrid* grid = page->strgrdOnOffInfo;
            // Two switches (ON and OFF rows) and push buttons; a 92 lists its four inputs in reverse.
            const int inputs = device == Stairs ? 4 : device == DoorKeys ? 12 : 13;
            ASSERT_EQ(grid->RowCount(), 1 + inputs + 2);
            const int firstSwitchRow = device == Stairs ? 5 : 1;
            EXPECT_EQ(grid->Cells(4, firstSwitchRow), "ON");
            EXPECT_EQ(grid->Cells(5, firstSwitchRow), QString(name) + " 1 ON");
            EXPECT_EQ(grid->Cells(5, firstSwitchRow + 1), QString(name) + " 1 OFF");
            EXPECT_EQ(grid->Cells(6, firstSwitchRow + 1), "1:30");
            EXPECT_EQ(grid->Cells(6, firstSwitchRow), device == DoorKeys ? "1:5" : "N/A");

            // Shown number 1's ON state: input 0 for every type's targets.
            ASSERT_EQ(page->strgrdOnOffInfo->Row(), 1) << "the list's current row";
            page->strgrdOnOffInfoonSelectCell(1);
            EXPECT_EQ(bus.PayloadsOf(0xD21C).back(), QByteArray::fromHex("000109"));
            ASSERT_EQ(page->strgrdObject->Cells(3, 1), QString::number(10)) << "the sensor's first target";
            const int scene = 20 + 10 * language + device;
            const QString sceneText = QString::number(scene) + "(" + GetLanguageText("public", "99841") + ")";
            page->strgrdObject->SetRow(1);
            ASSERT_TRUE(ThroughTargetEditor(page, [&](TfrmEditGroupMember& targets) {
                targets.strgrdMember->SetCells(TargetCol::Second, 1, sceneText);
                targets.MutableState().RowModified[0] = 1;
                targets.UpdateSaveButton();
                targets.bitbtnModifyDevice->click();
            }));
            EXPECT_EQ(page->strgrdObject->Cells(6, 1), sceneText);
            EXPECT_EQ(bus.FindDevice(Sub, device)->Memory[QByteArray("target") + QByteArray::fromHex("000100")],
                      QByteArray::fromHex("00020A01") + char(scene) + QByteArray(2, '\0'));

            // F5 on the inputs page: everything read from the device again.
            page->strgrdObject->SetCells(6, 1, QString());
            editor->pomnuitemRefleshDeviceClick();
            EXPECT_EQ(page->strgrdObject->Cells(6, 1), sceneText);
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
            EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
            delete editor;
        }
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_12ChannelInputsBus
