/*
 * Puts six simulated curtain and fresh air devices on the test bus and gives the tests the steps
 * to open the controller window on one of them. SetUp must run first, since Open only lists and
 * double-clicks devices that it has added. From there a test works on the returned window, then
 * compares the simulator's device state or the number of payloads the bus has received per
 * operation code. Open and StudyChannelOnPage return null when the window does not appear, so
 * callers check the pointer before using it.
 */
#pragma once
// The curtain controller window against the simulated area-5 devices over UDP on loopback, opened from the main
// window's on-line list: 703 (2/6), 701 (2/7), 702 (2/8), 109 (2/9), 112 (2/10) and 117 (2/11), each as the
// simulator presets it.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/room/curtain/unitCurtainAirPage.h"
#include "devices/room/curtain/unitCurtainChannelPage.h"
#include "devices/room/curtain/unitCurtainController.h"
#include "devices/room/curtain/unitCurtainDevicePage.h"
#include "devices/room/curtain/unitCurtainModulePage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace curtain_bus {

constexpr quint8 Sub = 2;
// These numbers serve as bus addresses and also as the last byte of each MAC, so they must stay
// distinct.
enum : quint8 { TwoCurtains = 6, Study = 7, Plain = 8, FreshAir = 9, Relays = 10, Module = 11 };

// Seven fixed bytes, the last equal to Sub, plus the device number make eight. Study, for example,
// gets 5A 56 00 00 00 00 02 07.
inline QByteArray MACOf(quint8 deviceID)
{
    return QByteArray::fromHex("5A560000000002") + QByteArray(1, char(deviceID));
}

class CurtainEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRoomKinds();
        // Unlike the other five, this device is not passed to PresetSimRoomDevice, so it starts
        // with just what AddDevice gives it.
        bus.AddDevice(Sub, TwoCurtains, 703, "Bedroom curtains", MACOf(TwoCurtains));
        PresetSimRoomDevice(bus.AddDevice(Sub, Study, SimCurtainWithDelaysType, "Study curtains", MACOf(Study)));
        PresetSimRoomDevice(bus.AddDevice(Sub, Plain, SimCurtainType, "Hall curtains", MACOf(Plain)));
        PresetSimRoomDevice(bus.AddDevice(Sub, FreshAir, SimFreshAirStateType, "Hall air", MACOf(FreshAir)));
        PresetSimRoomDevice(bus.AddDevice(Sub, Relays, SimFreshAirType, "Office air", MACOf(Relays)));
        PresetSimRoomDevice(bus.AddDevice(Sub, Module, SimFreshAirModuleType, "Lobby air", MACOf(Module)));
    }

    // All six devices are listed whichever one is opened, so the double click has to pick the
    // right row.
    TfrmCurtainController* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, TwoCurtains, 703},
                                  {Sub, Study, 701},
                                  {Sub, Plain, 702},
                                  {Sub, FreshAir, 109},
                                  {Sub, Relays, 112},
                                  {Sub, Module, 117}});
        // A fatal assertion inside ShowMainWindow only leaves that function, so the failure is
        // checked here before clicking in a window that may not be ready.
        return HasFatalFailure() ? nullptr
                                 : DoubleClick<TfrmCurtainController>(Sub, deviceID, CurtainControllerFormName);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    // The device must be one that SetUp added, because the lookup result is dereferenced directly.
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    bool IsShown(TfrmCurtainController* editor, QWidget* page) const
    {
        // This asks about the tab, not the page widget, so a page behind the current one still
        // counts as shown. A page that is not in the tab widget has index -1 and gives false.
        return editor->pageCurtain->isTabVisible(editor->pageCurtain->indexOf(page));
    }
    // Every write of the channel page: remark, run time, switching-on and off delay.
    std::size_t Writes() const { return Sent(0xF010) + Sent(0xE802) + Sent(0xE807) + Sent(0xE80B); }
    static void ChooseRow(TCurtainChannelPage* page, int channel)
    {
        TZanStringGrid* grid = page->strgrdSwitch;
        // TableRow turns the channel number into the grid's own row, so callers need not know how
        // the grid counts.
        grid->setCurrentCell(grid->TableRow(channel), 0);
    }
    // The study controller's channel page in English, the channel's row chosen; nothing when the editor did not open.
    TCurtainChannelPage* StudyChannelOnPage(int channel)
    {
        TfrmCurtainController* editor = Open(1, Study);
        if (!editor)
            return nullptr;
        editor->pageCurtain->setCurrentWidget(editor->tabsheetConfig);
        ChooseRow(editor->tabsheetConfig, channel);
        return editor->tabsheetConfig;
    }
};

} // namespace curtain_bus
