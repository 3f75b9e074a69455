// The bus switch window as an installer opens it: from the main window's switch menu item against two simulated
// switches over UDP on loopback, in Chinese and in English; the tree shows both switches with their ports,
// remarks and the devices found behind them, a node shows its switch, and the refresh reads them all again.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "comm/frames/zanFrame.h"
#include "devices/room/switch/dialogs/unitEditSwitchNetInfo.h"
#include "devices/room/switch/dialogs/unitEditSwitchRemark.h"
#include "devices/room/switch/pages/unitSwitch.h"
#include "devices/room/switch/protocol/zanSwitchState.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanMainMenus.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace test_SwitchWindowBus {

namespace {

constexpr quint16 SwitchType = 1300;
enum : quint8 { Riser = 30, Rooms = 31 };

QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

class SwitchWindowBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        static const bool registered = [] {
            RegisterSimDeviceKind({SwitchType}, BusSwitchSimRules());
            return true;
        }();
        (void)registered;
        for (const auto& [id, name] : {std::pair<quint8, const char*>{Riser, "Riser"}, {Rooms, "Rooms"}}) {
            TSimDevice& device = bus.AddDevice(1, id, SwitchType, name, QByteArray::fromHex("5A560000000000") + char(id));
            device.Memory["ports"] = QByteArray::fromHex("0102000000000000");
            device.Memory[QByteArray("swremark") + char(0)] = Remark(name);
            device.Memory[QByteArray("swremark") + char(2)] = Remark("Second floor");
        }
    }
    // The main window with two devices behind the second switch's port 2 and one behind the first's port 1.
    void ShowMain(quint8 language)
    {
        ShowMainWindow(language, {{1, Riser, SwitchType}, {1, Rooms, SwitchType}});
        SaveSearchedDevice(2, 9, 7, Rooms, 2, false, QStringLiteral("Dimmer"), true);
        SaveSearchedDevice(1, 50, 7, Rooms, 2, false, QStringLiteral("Hall dimmer"), true);
        SaveSearchedDevice(1, 60, 7, Riser, 1, false, QStringLiteral("Lobby dimmer"), true);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    void OpenFromMenu(const std::function<void(TfrmSwitch&)>& use)
    {
        QAction* item = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemSwitch"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(ThroughModalDialog<TfrmSwitch>([item] { item->trigger(); }, use));
    }
};

TEST_F(SwitchWindowBus, TheTreeShowsBothSwitchesWithTheirPortsRemarksAndDevicesInBothLanguages)
{
    const struct {
        quint8 Language;
        QString SwitchText;
        QString PortText;
        QString DeviceText;
    } cases[] = {
        {0,
         QStringLiteral("NO.2    交换机ID:31    备注:Rooms    IP:192.168.10.250    IP 端口:6000    IP MAC:Z.A.N.0.0.250"
                        "    路由IP:192.168.10.1    交换机MAC:90.86.0.0.0.0.0.31"),
         QStringLiteral("交换机端口ID:2    端口的子网ID:2    当前端口备注:Second floor"),
         QStringLiteral("(1) 子网ID:1    设备ID:50    型号:")},
        {1, QStringLiteral("NO.2    Switchboar ID:31    MAC:90.86.0.0.0.0.0.31    Remark:Rooms"),
         QStringLiteral("Switchboard port ID:2    Subnet ID of port:2    Current port remark:Second floor"),
         QStringLiteral("(1) Subnet ID:1    Device ID:50    Model:")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        bus.FindDevice(1, Rooms)->Memory[QByteArray("swremark") + char(0)] = Remark("Rooms");
        ShowMain(c.Language);
        OpenFromMenu([&](TfrmSwitch& window) {
            EXPECT_EQ(window.windowTitle(), GetLanguageText("frmSwitch", "02700"));
            EXPECT_EQ(window.lblCountSwitchValue->text(), QStringLiteral("2"));
            QTreeWidgetItem* root = window.trvSwitch->topLevelItem(0);
            ASSERT_NE(root, nullptr);
            ASSERT_EQ(root->childCount(), 2);
            QTreeWidgetItem* rooms = root->child(1);
            EXPECT_EQ(rooms->text(0), c.SwitchText);
            ASSERT_EQ(rooms->childCount(), 8);
            QTreeWidgetItem* port = rooms->child(1);
            EXPECT_EQ(port->text(0), c.PortText);
            // Devices are numbered from 1 under each port, by sub-net.
            ASSERT_EQ(port->childCount(), 2);
            EXPECT_TRUE(port->child(0)->text(0).startsWith(c.DeviceText)) << port->child(0)->text(0).toStdString();
            EXPECT_TRUE(port->child(1)->text(0).startsWith(QStringLiteral("(2) "))) << port->child(1)->text(0).toStdString();
            EXPECT_TRUE(root->child(0)->child(0)->child(0)->text(0).startsWith(QStringLiteral("(1) ")));

            // The first switch is chosen; a device node shows its switch, with the version it answers.
            EXPECT_EQ(window.lblCurSwitchIDValue->text(), QString::number(Riser));
            window.trvSwitch->setCurrentItem(port->child(1));
            EXPECT_EQ(window.lblCurSwitchIDValue->text(), QString::number(Rooms));
            EXPECT_EQ(window.lblSwitchRemarkValue->text(), QStringLiteral("Rooms"));
            EXPECT_TRUE(window.lblDescribeValue->text().endsWith(QStringLiteral("(2026/12/01)")))
                << window.lblDescribeValue->text().toStdString();
            window.trvSwitch->setCurrentItem(root);
            EXPECT_TRUE(window.lblCurSwitchIDValue->text().isEmpty());

            // The refresh reads every switch again and shows what they keep now.
            bus.FindDevice(1, Rooms)->Memory[QByteArray("swremark") + char(0)] = Remark("Function rooms");
            const std::size_t broadcasts = Sent(0xFF02);
            const std::size_t remarks = Sent(0xFF06);
            window.pomnuitemReflesh->trigger();
            EXPECT_EQ(Sent(0xFF02), broadcasts + 1);
            EXPECT_EQ(Sent(0xFF06), remarks + 18) << "each switch and its eight ports";
            EXPECT_FALSE(IsSwitchReading);
            EXPECT_TRUE(window.trvSwitch->topLevelItem(0)->child(1)->text(0).contains(QStringLiteral("Function rooms")));
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        });
        mainWindow.reset();
    }
}

TEST_F(SwitchWindowBus, TheButtonsNeedAChosenSwitchAndTheWindowStaysOpenWhileItReads)
{
    ShowMain(1);
    OpenFromMenu([&](TfrmSwitch& window) {
        window.trvSwitch->setCurrentItem(window.trvSwitch->topLevelItem(0));
        TestMessages().Clear();
        QTest::mouseClick(window.btnNetInfo, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSwitch", "02715")});
        EXPECT_EQ(window.lblCurSwitchIDValue->text(), QString::number(Riser)) << "the first switch is chosen again";

        // With a switch chosen each button opens its dialog on that switch.
        TestMessages().Clear();
        EXPECT_TRUE(ThroughModalDialog<TfrmEditSwitchNetInfo>(window.btnNetInfo, [](TfrmEditSwitchNetInfo& dialog) {
            EXPECT_EQ(dialog.lblSwitchIDValue->text(), QString::number(Riser));
            EXPECT_EQ(dialog.maskeditIP->text(), QStringLiteral("192.168.10.250"));
            dialog.reject();
        }));
        EXPECT_TRUE(TestMessages().Messages.isEmpty());

        TestMessages().Clear();
        IsSwitchReading = true;
        QTest::keyClick(window.trvSwitch, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99908")});
        IsSwitchReading = false;
    });
}

TEST_F(SwitchWindowBus, ARemarkWrittenFromTheWindowReachesTheSwitchAndTheRebuiltTreeInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        const QString remark = language == 0 ? QStringLiteral("三楼") : QStringLiteral("Third floor");
        ShowMain(language);
        OpenFromMenu([&](TfrmSwitch& window) {
            window.trvSwitch->setCurrentItem(window.trvSwitch->topLevelItem(0)->child(1));
            EXPECT_TRUE(ThroughModalDialog<TfrmEditSwitchRemark>(window.btnEditSwitchRemark, [&](TfrmEditSwitchRemark& dialog) {
                EXPECT_EQ(dialog.windowTitle(), GetLanguageText("frmEditSwitchRemark", "02800"));
                dialog.editRemark->clear();
                for (const QChar c : remark) {   // typed as the keyboard sends it, Chinese included
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(dialog.editRemark, &press);
                }
                dialog.bitbtnModify->click();
                dialog.reject();
            }));
            EXPECT_EQ(bus.FindDevice(1, Rooms)->Memory[QByteArray("swremark") + char(0)].left(6),
                      language == 0 ? QByteArray::fromHex("C8FDC2A52020") : QByteArray("Third "));
            EXPECT_TRUE(window.trvSwitch->topLevelItem(0)->child(1)->text(0).contains(remark))
                << window.trvSwitch->topLevelItem(0)->child(1)->text(0).toStdString();
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        });
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_SwitchWindowBus
