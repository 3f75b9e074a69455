/*
 * Gives editor tests a complete small installation without a network or real waiting. A test opens
 * the editor through the same call as the program, and the requests that the editor sends pass
 * through the loop transport to the simulated bus, whose answers return through the registered
 * reply entries. The test can then look at the window, at the sensors' own memory or at the sent
 * frames. Much of what SetUp changes is program-wide state, so TearDown has to remove the windows
 * and registrations before the next test.
 */
#pragma once
// The multi-function sensor editor against simulated area-30 sensors in this process: English texts, a user with
// every right, a 307 at 1/30 (and a second one at 1/31) in tmpDevice, requests answered on the fake clock.

#include "tests/support/SimLoopTransport.h"
#include "devices/sensor/area30/dialogs/UnitairParams.h"
#include "devices/sensor/area30/pages/UnitsensorsH.h"
#include "devices/sensor/area30/pages/unitSensorsHDevicePage.h"
#include "devices/sensor/area30/pages/unitSensorsHSettingsPage.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorH.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSqlQuery>
#include <QTabWidget>

class TSensorsHEditorTest : public TCommTest {
protected:
    static constexpr quint8 Sub = 1;
    static constexpr quint8 First = 30;
    static constexpr quint8 Second = 31;

    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterSensorFamily();
        RegisterSimSensorKinds();
        for (quint8 id : {First, Second}) {
            TSimDevice& sensor = bus.AddDevice(Sub, id, SimMultiFunctionSensorType);
            sensor.SetRemark(QByteArray("Sensor ") + QByteArray::number(id));
            // Seven fixed bytes and the device ID as the eighth, so the two sensors never share a
            // MAC.
            sensor.SetMAC(QByteArray::fromHex("5A56000000011E") + char(id));
            // Lists the sensor in tmpDevice as a search would; ModelOf reads the model text from
            // this row.
            SaveSearchedDevice(Sub, id, SimMultiFunctionSensorType, 0, 0, false, QString(), true);
        }
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        // The windows go first, while the editor and reply registrations they may rely on still
        // exist.
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        TCommTest::TearDown();
    }

    static QString ModelOf(quint8 deviceID)
    {
        QString model;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), model, {Sub, deviceID});
        return model;
    }
    // The text of a device in the editor's lists: address and model joined by hyphens, so it
    // starts with "1-30-" for the first sensor.
    static QString Entry(quint8 deviceID) { return QStringLiteral("%1-%2-%3").arg(Sub).arg(deviceID).arg(ModelOf(deviceID)); }

    // The editor as the on-line list opens it.
    TfrmSensorsH* Open(quint8 deviceID)
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = SimMultiFunctionSensorType;
        device.DeviceArea = 30;
        device.Model = ModelOf(deviceID);
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return Editor();
    }
    static TfrmSensorsH* Editor() { return FindFormAs<TfrmSensorsH>(QStringLiteral("frmSensorsH")); }

    // Dereferences the search result directly, so it may only be called for the devices added in
    // SetUp, 30 and 31.
    TSimDevice& Sensor(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    int Sent(quint16 op) const { return int(bus.PayloadsOf(op).size()); }
    // The request codes sent since `from`, in order.
    std::vector<quint16> OpsSentSince(std::size_t from) const
    {
        std::vector<quint16> ops;
        // Bytes 7 and 8 of a frame hold the operation code, high byte first. The casts to quint8
        // matter: as a signed char, a low byte such as 0xE3 would be extended and overwrite the
        // high byte.
        for (std::size_t i = from; i < loop.Frames.size(); ++i)
            ops.push_back(quint16((quint8(loop.Frames[i][7]) << 8) | quint8(loop.Frames[i][8])));
        return ops;
    }

    static void Choose(QComboBox* list, const QString& entry)
    {
        list->setCurrentIndex(list->findText(entry));
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // it is emitted by hand to reach the editor's handler. An entry that is not in the list
        // gives index -1 and clears the selection.
        emit list->activated(list->currentIndex());
    }

    TSimBus bus;
    // Keeps references to bus and clock, so it must stay declared after bus; members are built in
    // this order and destroyed in the reverse one.
    TSimLoopTransport loop{bus, clock};
};
