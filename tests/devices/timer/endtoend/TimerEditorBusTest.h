#pragma once
// The timer editor over UDP on loopback with every family registered: the simulated 101 (1/70, no IP port) and
// 104 (1/72, given an IP port in this project) with a configured year, found on line; the editor opened as the
// main window's on-line list opens it, and driven with the keyboard and the mouse as an installer drives it.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/timer/pages/unitTimer.h"
#include "devices/timer/pages/unitTimerDevicePage.h"
#include "devices/timer/pages/unitTimerProgressPanel.h"
#include "devices/timer/pages/unitTimerSysSetupPage.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "tools/busim/sim/zanSimTimer.h"

#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <map>

namespace timer_bus {

constexpr quint8 Sub = 1;
constexpr quint8 Older = 70;   // type 101, no IP port
constexpr quint8 Newer = 72;   // type 104, with an IP port in this project
inline const QByteArray OlderMAC = QByteArray::fromHex("5A56000000010046");
inline const QByteArray NewerMAC = QByteArray::fromHex("5A56000000010048");

class TTimerEditorBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimTimerKinds();
        PresetSimTimer(bus.AddDevice(Sub, Older, 101, "Garden timer", OlderMAC));
        PresetSimTimer(bus.AddDevice(Sub, Newer, 104, "Lobby timer", NewerMAC));
        // The newer timer's network settings as the device keeps them.
        bus.FindDevice(Sub, Newer)->Memory[QByteArrayLiteral("netinfo")] =
            BytesOf({10, 0, 0, 5, 10, 0, 0, 1, 'V', 'E', 'L', 7, 8, 9, 0x17, 0x70});
        ASSERT_TRUE(ExecSQL(QStringLiteral("update defDeviceType set IsHasIP=1 where DeviceType=104")));
    }

    TfrmTimer* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Older, 101}, {Sub, Newer, 104}});
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmTimer>(Sub, deviceID, TimerEditorFormName);
    }
    // The device chosen in the page's list with the keyboard, as a user picks it.
    static void ChooseWithKeys(TTimerDevicePage* page, quint8 deviceID)
    {
        QComboBox* list = page->cboDeviceInDevice;
        const int wanted = list->findText(QStringLiteral("%1-%2-").arg(Sub).arg(deviceID), Qt::MatchStartsWith);
        ASSERT_GE(wanted, 0);
        list->setFocus();
        while (list->currentIndex() != wanted)
            QTest::keyClick(list, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    // Every write of the device page: remark, MAC, address by MAC, network settings.
    std::size_t Writes() const { return Sent(0x0010) + Sent(0xF001) + Sent(0xF005) + Sent(0xF039); }
};

} // namespace timer_bus
