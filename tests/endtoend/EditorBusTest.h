#pragma once
// The device editors over UDP on loopback with every family registered as the program does, opened from the main
// window's lists: the simulated devices answer from 127.0.0.2 on the bus port; windows left open are closed after
// each test.

#include "tests/support/SimLoopbackSupport.h"
#include "app/families/zanFamilies.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"

#include <QList>
#include <QTreeWidget>
#include <memory>

class TEditorBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterAllFamilies();
        RegisterSimSensorKinds();
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    struct TListedDevice {
        quint8 SubNetID;
        quint8 DeviceID;
        quint16 DeviceType;
    };
    // The main window in `language`, its on-line list holding the devices as a search found them.
    void ShowMainWindow(quint8 language, const QList<TListedDevice>& devices)
    {
        OpenLanguageFile(language);
        LanguageType = language;
        mainWindow = std::make_unique<TfrmMainZanVelmora>();
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice")));
        for (const TListedDevice& device : devices)
            SaveSearchedDevice(device.SubNetID, device.DeviceID, device.DeviceType, 0, 0, false, QString(), true);
        ASSERT_TRUE(mainWindow->RefreshOnLineDeviceList(false, false, 0, 0));
        ASSERT_EQ(mainWindow->lsvDeviceOnLine->topLevelItemCount(), int(devices.size()));
    }

    // A double click on the device's row of the on-line list; the editor window named `formName` that it opened
    // (none when it opened none).
    template <class TWindow>
    TWindow* DoubleClick(quint8 subNetID, quint8 deviceID, const QString& formName)
    {
        QTreeWidget* list = mainWindow->lsvDeviceOnLine;
        list->clearSelection();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            item->setSelected(SubItem(item, 0) == QString::number(subNetID)
                              && SubItem(item, 1) == QString::number(deviceID));
        }
        mainWindow->lsvDeviceOnLineDblClick();
        return FindFormAs<TWindow>(formName);
    }

    // The main window with the one device in its on-line list, and the editor its double click opened.
    template <class TWindow>
    TWindow* OpenFromOnlineList(quint8 language, quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                const QString& formName)
    {
        ShowMainWindow(language, {{subNetID, deviceID, deviceType}});
        return HasFatalFailure() ? nullptr : DoubleClick<TWindow>(subNetID, deviceID, formName);
    }

    // What the simulated device keeps under the key (empty when nothing).
    static QByteArray Kept(const TSimDevice* device, const QByteArray& key)
    {
        const auto found = device->Memory.find(key);
        return found == device->Memory.end() ? QByteArray() : found->second;
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
    std::unique_ptr<TfrmMainZanVelmora> mainWindow;
};
