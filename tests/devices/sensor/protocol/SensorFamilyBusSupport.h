#pragma once
// The sensor editors' tests with only the sensor family registered, against simulated sensors over UDP on
// loopback: an installer logged in who may change devices, the sensors on the bus and in the found-device list,
// and the windows and registries cleaned up after.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <vector>

class TSensorFamilyBusTest : public TSimLoopbackTest {
public:
    static constexpr quint8 SensorSubNetID = 2;

protected:
    struct TSimSensorSpec {
        quint8 DeviceID;
        quint16 Type;
        const char* Remark;
    };

    // The sensors on the bus (each with its own MAC, kept in `simSensors` in the order given) with the link up;
    // `listedAsFound`: also in the found-device list as a search leaves them. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void StartSensors(std::initializer_list<TSimSensorSpec> sensors, bool listedAsFound = true)
    {
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        ScreenScaleX = ScreenScaleY = 1.0f;
        RegisterSensorFamily();
        RegisterSimSensorKinds();
        for (const TSimSensorSpec& sensor : sensors) {
            QByteArray mac = QByteArray::fromHex("5A5600000002");
            mac.append(char(sensor.DeviceID)).append(char(1));
            simSensors.push_back(&bus.AddDevice(SensorSubNetID, sensor.DeviceID, sensor.Type, sensor.Remark, mac));
        }
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        if (!listedAsFound)
            return;
        for (const TSimSensorSpec& sensor : sensors)
            SaveSearchedDevice(SensorSubNetID, sensor.DeviceID, sensor.Type, 0, 0, true, QStringLiteral("found"),
                               true);
    }

    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        udp.reset();
        TSimLoopbackTest::TearDown();
    }

    static QString TmpDeviceField(quint8 deviceID, const QString& field)
    {
        QString value;
        GetSearchResultFrmDB(QStringLiteral("select %1 from tmpDevice where SubNetID=? and DeviceID=?").arg(field),
                             field, QString(), value, {SensorSubNetID, deviceID});
        return value;
    }
    static QString ModelOf(quint8 deviceID) { return TmpDeviceField(deviceID, QStringLiteral("Model")); }
    static QString DIndexOf(quint8 deviceID) { return TmpDeviceField(deviceID, QStringLiteral("DIndex")); }

    std::size_t SentOf(quint16 op) const { return bus.PayloadsOf(op).size(); }

    TSimBus bus;
    std::vector<TSimDevice*> simSensors;
    std::unique_ptr<TSimUdpLink> udp;
};
