#pragma once
// Simulated sensors on the real UDP way on loopback, answered through the dispatcher and the sensor reply unit
// into the working tables: a dry contact sensor (80), a motion sensor with a 16-bit ready-mode time (125), one
// with short delays (124), a linear sensor that reports its maximum level (91) and the 12-channel sensors 114,
// 115 (security keys, the second with re-trigger flags) and 116 (analog channels), each listed in tmpDevice as a
// search finds it.

#include "tests/support/SimLoopbackSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <memory>

namespace sensor_bus {

constexpr quint8 Sub = 2;
enum : quint8 { DryContact = 5, Motion = 7, ShortMotion = 8, Linear = 9, Inputs = 11, Retrigger = 12, Analog = 13 };

class TSensorBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterSimSensorKinds();
        RegisterSensorFamily();
        LanguageType = 1;
        PresetSimSensorBlock(bus.AddDevice(Sub, DryContact, 80), 4, 0, 0);
        PresetSimSensorBlock(bus.AddDevice(Sub, Motion, 125), 6, 1, 1500);
        bus.AddDevice(Sub, ShortMotion, 124);
        bus.AddDevice(Sub, Linear, 91).Memory["maxlevel"] = WordBytes(1200);
        bus.AddDevice(Sub, Inputs, 114);
        bus.AddDevice(Sub, Retrigger, 115);
        bus.AddDevice(Sub, Analog, 116);
        for (const auto& [device, type] : {std::pair{DryContact, 80}, {Motion, 125}, {ShortMotion, 124}, {Linear, 91},
                                           {Inputs, 114}, {Retrigger, 115}, {Analog, 116}})
            SaveSearchedDevice(Sub, device, quint16(type), 0, 0, false, QString(), true);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    // The rows of a select with the device's DIndex bound, each as its values joined by "|".
    static QStringList Rows(const QString& sql, quint8 deviceID)
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, sql, {SensorDeviceIndex(Sub, deviceID)})) << sql.toStdString();
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            rows << fields.join('|');
        }
        return rows;
    }
    // Runs the request and checks it ended on the sensor's answer, not on a time-out.
    void ExpectAnswered(const std::function<bool()>& request)
    {
        EXPECT_TRUE(EndsWithoutATimeOut(request));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(", ").toStdString();
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

} // namespace sensor_bus
