// The HVAC window as an installer drives it: opened from the main window's on-line list against the simulated
// 2100 and 2101 over UDP on loopback, in Chinese and in English; what is saved is what the device keeps.
#include "tests/endtoend/EditorBusTest.h"
#include "devices/room/hvac/unitAirCondition.h"
#include "devices/room/hvac/unitAirConditionControlPage.h"
#include "devices/room/hvac/unitAirConditionDevicePage.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomHvac.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace test_AirConditionEditorBus {

namespace {

// The MAC strings below carry these addresses in hex: 22 appears as 16 and 10 as 0A, each after
// the subnet byte 02.
constexpr quint8 Sub = 2;
enum : quint8 { Office = 22, Hall = 10 };

// Fixture with one HVAC device of each type on the bus. The tests set values in the opened window,
// save, and compare the simulated device's memory byte by byte.
class AirConditionEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRoomKinds();
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Office, SimAirConditionType, "Office HVAC",
                                              QByteArray::fromHex("5A56000000021601")));
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Hall, SimAirBroadcastType, "Hall HVAC",
                                              QByteArray::fromHex("5A56000000020A01")));
    }
    TfrmAirCondition* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Office, SimAirConditionType}, {Sub, Hall, SimAirBroadcastType}});
        // Null stands for a main window that failed to come up or an editor that did not open; the
        // tests assert on it before going on.
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmAirCondition>(Sub, deviceID, AirConditionFormName);
    }
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
};

TEST_F(AirConditionEditorBus, TheBroadcastTypeShowsItsSettingsAndWritesTheSliderInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // The first pass saves into the device's memory, so the preset is put back for the second
        // language to start from the same values.
        PresetSimRoomHvacDevice(Device(Hall));
        TfrmAirCondition* editor = Open(language, Hall);
        ASSERT_NE(editor, nullptr);
        TAirConditionDevicePage* page = editor->tabsheetDevice;
        EXPECT_EQ(page->editDeviceRemark->text(), QStringLiteral("Hall HVAC"));
        // The broadcast type has no control page to offer, so its tab must be hidden, while the
        // other test requires the same tab to be visible for the Office device.
        EXPECT_FALSE(editor->page->isTabVisible(editor->page->indexOf(editor->tabsheetGroup)));
        EXPECT_TRUE(page->gbBroadAir->isVisibleTo(page));
        EXPECT_TRUE(page->cbBroadFun->isChecked());
        EXPECT_EQ(page->editBoradSubNetID->text(), QStringLiteral("2"));
        EXPECT_EQ(page->editBroadDeviceID->text(), QStringLiteral("22"));
        // Position 7 is shown as +2, two steps above the 5 that is set below.
        EXPECT_EQ(page->TbTem->value(), 7);
        EXPECT_EQ(page->editGive->text(), QStringLiteral("+2"));
        // The prefix comes from the language table, so the same check holds in both passes.
        EXPECT_EQ(page->lbCurTemp->text(),
                  GetLanguageText("frmAirCondition", "00002") + QStringLiteral(" 22 C"));

        page->TbTem->setValue(5);
        page->btnSaveBorad->click();
        // The second and third bytes, 02 and 16, are subnet 2 and device 22 as shown in the fields
        // above; moving the slider must leave them alone.
        EXPECT_EQ(Device(Hall).Memory[SimAirBroadcast].toHex(), "0102160a16");
        // The window is closed and posted events are run before the next pass opens another one.
        editor->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(AirConditionEditorBus, TheControlPageShowsTheStatusAndWritesTheModeInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        PresetSimRoomHvacDevice(Device(Office));
        TfrmAirCondition* editor = Open(language, Office);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Office HVAC"));
        // A fatal check, because the steps below make this tab current and click on its page.
        ASSERT_TRUE(editor->page->isTabVisible(editor->page->indexOf(editor->tabsheetGroup)));
        editor->page->setCurrentWidget(editor->tabsheetGroup);
        TAirConditionControlPage* page = editor->tabsheetGroup;
        EXPECT_EQ(page->lblRealTempValue->text(), QStringLiteral("23.1"));

        // Mode, wind and cold are chosen first and saved with one click, after which two separate
        // memory areas of the device are checked.
        page->rdobtnManual->click();
        page->rdoWind[3]->click();
        page->rdoCold->click();
        page->bitbtnSaveControlMode->click();
        EXPECT_EQ(Device(Office).Memory[SimAirAutoSwitch].toHex(), "00");
        // In this string 00e7 is 231, which matches the 23.1 read from the page, and 03 matches
        // the index of the wind button clicked.
        EXPECT_EQ(Device(Office).Memory[SimAirStatus].toHex(), "011800e70301");
        // Saving must not raise a message; if it does, the texts are joined into the failure
        // output.
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        editor->close();
        QCoreApplication::processEvents();
    }
}

} // namespace

} // namespace test_AirConditionEditorBus
