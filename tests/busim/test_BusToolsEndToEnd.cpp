// The search, the address change by MAC and the on-line check through the program's real UDP way against a
// simulated installation of 50 devices on loopback (PC 127.0.0.1, simulator 127.0.0.2, bus port 6000). The
// waits run on a clock that counts ten milliseconds for every pass of the event loop (which rests a real
// millisecond), so the 5000 ms collection of a search takes about half a second, and a busy machine slows the
// clock down with the event loop instead of cutting a wait short.
#include "tests/support/SimLoopbackSupport.h"
#include "mainwindow/tools/unitAddressManagement.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/tools/unitModifyAddressByMAC.h"
#include "mainwindow/tools/unitSearchDevice.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "ui/grids/zanListView.h"
#include "mainwindow/zanMainWindowForms.h"
#include "tools/busim/sim/zanSimInstallation.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "mainwindow/zanSystemAutoCheck.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QThread>
#include <QTreeWidget>

namespace test_BusToolsEndToEnd {

namespace {

class TFastClock final : public IReplyWaitClock {
public:
    qint64 NowMs() override { return now_; }
    void Pass() override
    {
        QCoreApplication::processEvents();
        QThread::msleep(1);
        now_ += 10;
    }

private:
    qint64 now_ = 0;
};

// The row of a list that shows this address (other programs on this machine may answer on the bus port too, so
// rows are found by address, never by position or count).
QTreeWidgetItem* RowOf(const QTreeWidget* list, quint8 subNetID, quint8 deviceID)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (SubItem(row, 0) == QString::number(subNetID) && SubItem(row, 1) == QString::number(deviceID))
            return row;
    }
    return nullptr;
}

// Whether the list shows every device of the installation.
bool ListsEveryDevice(const QTreeWidget* list, const TSimBus& bus)
{
    for (const TSimDevice& device : bus.Devices())
        if (!RowOf(list, device.SubNetID, device.DeviceID))
            return false;
    return true;
}

class BusToolsEndToEnd : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        SetReplyWaitClock(&fastClock);
        AddSimInstallation(bus, 50, 5);
        RegisterMainWindowForms();
        main = std::make_unique<TfrmMainZanVelmora>();
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        main.reset();
        TSimLoopbackTest::TearDown();
    }

    TFastClock fastClock;
    TSimBus bus;
    TSimUdpLink simulator{bus, BusUDPPort};
    std::unique_ptr<TfrmMainZanVelmora> main;
};

TEST_F(BusToolsEndToEnd, DevicesAreFoundReaddressedByMACAndWatched)
{
    // The search lists all 50 devices; "add all" copies them into the main window's list.
    auto search = std::make_unique<TfrmSearchDevice>();
    search->setAttribute(Qt::WA_DeleteOnClose, false);
    search->bitbtnSearchDeviceClick();
    EXPECT_TRUE(ListsEveryDevice(search->lsvOnlineDevice, bus));
    search->bitbtnAddAllClick();
    QTreeWidget* online = main->lsvDeviceOnLine;
    EXPECT_TRUE(ListsEveryDevice(online, bus));
    search.reset();

    // Address management finds sub-net 2 by MAC; device 2/13 moves to 2/113.
    auto manager = std::make_unique<TfrmAddressManagement>();
    manager->setAttribute(Qt::WA_DeleteOnClose, false);
    manager->cboSubNetID->addItem(QStringLiteral("2"));
    manager->cboSubNetID->setCurrentText(QStringLiteral("2"));
    manager->bitbtnSearchClick();
    QTreeWidgetItem* row = RowOf(manager->lsvDeviceOnLine, 2, 13);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SubItem(row, 4), QStringLiteral("5A.56.00.00.00.02.0D.01"));
    auto dialog = std::make_unique<TfrmModifyAddressByMAC>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->ReceiveValueFrmSrcForm(SubItem(row, 0), SubItem(row, 1), SubItem(row, 2), SubItem(row, 4));
    dialog->editNewSubNetID->setText(QStringLiteral("2"));
    dialog->editNewDeviceID->setText(QStringLiteral("113"));
    dialog->bitbtnSaveClick();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
    ASSERT_NE(bus.FindDevice(2, 113), nullptr);
    EXPECT_EQ(SubItem(row, 1), QStringLiteral("113"));
    EXPECT_NE(RowOf(online, 2, 113), nullptr);
    EXPECT_EQ(RowOf(online, 2, 13), nullptr);

    // The on-line check, through the list from its first row: the device at 1/10 has gone quiet.
    bus.FindDevice(1, 10)->Silent = true;
    TSystemAutoCheck check(nullptr, [] { return true; });
    check.Start();
    const int rows = online->topLevelItemCount();
    for (int turn = 0; turn < rows; ++turn)
        check.AutoCheckSystem();
    EXPECT_EQ(ItemImageIndex(RowOf(online, 1, 10)), 1);
    EXPECT_EQ(ItemImageIndex(RowOf(online, 1, 11)), 0);
    EXPECT_EQ(ItemImageIndex(RowOf(online, 2, 113)), 0);
}

// Devices that share an address with a device of the installation: an address conflict a search must show.
struct TSharedAddressDevice {
    quint8 SubNetID;
    quint8 DeviceID;
    quint16 DeviceType;
    const char* Remark;
    const char* Kind;
};
constexpr TSharedAddressDevice SharedAddressDevices[] = {
    {1, 10, 703, "Study curtains", "a second model at a relay's address"},
    {2, 10, 423, "Hall relays", "a second model at a hotel room module's address"},
    {2, 10, 40, "DALI gateway", "a third model at the same address"},
    {3, 10, 172, "Room 3-10", "a second model with the first one's remark"},
};

// How many rows of the list show this device, and whether all of them show it on line.
struct TListedDevice {
    int Rows = 0;
    bool OnLine = true;
};
TListedDevice Listed(const QTreeWidget* list, quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    TListedDevice listed;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        if (SubItem(row, 0) == QString::number(subNetID) && SubItem(row, 1) == QString::number(deviceID)
            && SubItem(row, 2) == GetModelFrmDeviceType(deviceType)) {
            ++listed.Rows;
            listed.OnLine = listed.OnLine && ItemImageIndex(row) == 0;
        }
    }
    return listed;
}

TEST_F(BusToolsEndToEnd, SearchDeviceListsEveryDeviceAtASharedAddress)
{
    for (const TSharedAddressDevice& device : SharedAddressDevices)
        bus.AddDevice(device.SubNetID, device.DeviceID, device.DeviceType, device.Remark,
                      SimInstallationMAC(device.SubNetID, device.DeviceID));
    auto search = std::make_unique<TfrmSearchDevice>();
    search->setAttribute(Qt::WA_DeleteOnClose, false);
    const auto expectEveryDeviceListedOnceOnLine = [&](const char* when) {
        for (const TSimDevice& device : bus.Devices()) {
            SCOPED_TRACE(QStringLiteral("%1 %2/%3 type %4").arg(QLatin1String(when)).arg(device.SubNetID)
                             .arg(device.DeviceID).arg(device.DeviceType).toStdString());
            const TListedDevice listed = Listed(search->lsvOnlineDevice, device.SubNetID, device.DeviceID,
                                                device.DeviceType);
            EXPECT_EQ(listed.Rows, 1);
            EXPECT_TRUE(listed.OnLine);
        }
    };

    search->bitbtnSearchDeviceClick();
    expectEveryDeviceListedOnceOnLine("first search");
    // Searched again: every device is known from the first search, the later ones at an address too.
    search->bitbtnSearchDeviceClick();
    expectEveryDeviceListedOnceOnLine("repeated search");
    EXPECT_EQ(search->lsvOnlineDevice->topLevelItemCount(), int(bus.Devices().size()));

    search->bitbtnAddAllClick();
    for (const TSharedAddressDevice& device : SharedAddressDevices) {
        SCOPED_TRACE(device.Kind);
        EXPECT_EQ(Listed(main->lsvDeviceOnLine, device.SubNetID, device.DeviceID, device.DeviceType).Rows, 1);
        EXPECT_EQ(Listed(search->lsvOnlineDevice, device.SubNetID, device.DeviceID, device.DeviceType).Rows, 1);
    }
}

} // namespace

} // namespace test_BusToolsEndToEnd
