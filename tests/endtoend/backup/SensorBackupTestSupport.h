#pragma once
// Sensors configured through the program's own writes for the backup tests, and the tables their backups hold.

#include "tests/backup/BackupTestSupport.h"
#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor12Channel.h"

// The tables of a switch or linear sensor's backup, and of a 12-channel sensor's.
inline QStringList SwitchSensorDumpTables()
{
    return {"tmpDevice", "tmpSensorTypeInfo", "tmpSensorBlockInfo", "tmpSensorObjectInfo"};
}
inline QStringList TwelveSensorDumpTables()
{
    return {"tmpDevice", "tmp12SensorOnOffInfo", "tmp12SensorObjectInfo"};
}


// A motion sensor (type 125): enabled, sensitivity 7, re-trigger on, delays of 90 and 30 s, targets of both
// blocks (a scene, a broadcast scene, a channel with its run time, a curtain with one) and one target beyond
// object 10.
inline void ConfigureSwitchSensor(quint8 id)
{
    ASSERT_TRUE(ModifyUniversalSwitchStatus(1, id, 255, 255));
    ASSERT_TRUE(ModifySensorSensitivity(1, id, 7));
    ASSERT_TRUE(ModifyTouchOffAgain(1, id, 1));
    ASSERT_TRUE(ModifySensorDelay(1, id, 90));
    ASSERT_TRUE(ModifySensorReportDelay(1, id, 30));
    for (const TSensorTargetWrite& target : {
             TSensorTargetWrite{.Block = 0, .ObjectID = 0, .SubNetID = 1, .DeviceID = 10, .Kind = 0,
                                .FirstParameter = 2, .SecondParameter = 3},
             TSensorTargetWrite{.Block = 0, .ObjectID = 4, .SubNetID = 1, .DeviceID = 11, .Kind = 5,
                                .FirstParameter = 255, .SecondParameter = 4},
             TSensorTargetWrite{.Block = 1, .ObjectID = 1, .SubNetID = 1, .DeviceID = 12, .Kind = 4,
                                .FirstParameter = 3, .SecondParameter = 80, .Minutes = 1, .Seconds = 5},
             TSensorTargetWrite{.Block = 1, .ObjectID = 9, .SubNetID = 1, .DeviceID = 13, .Kind = 7,
                                .FirstParameter = 1, .SecondParameter = 1, .Seconds = 10},
             TSensorTargetWrite{.Block = 0, .ObjectID = 12, .SubNetID = 1, .DeviceID = 14, .Kind = 0,
                                .FirstParameter = 1, .SecondParameter = 1}})
        ASSERT_TRUE(ModifySensorBlockObjectInfo(1, id, 125, target));
}

// A dry contact sensor (type 80): enabled, delays of 45 and 20 s, and targets of both blocks written as its
// target page writes them, under sensor type 0 (its short record names a kind 0 to 3 and a first parameter up to
// 63, and no run time).
inline void ConfigureDryContactSensor(quint8 id)
{
    ASSERT_TRUE(ModifyUniversalSwitchStatus(1, id, 255, 255));
    ASSERT_TRUE(ModifySensorDelay(1, id, 45));
    ASSERT_TRUE(ModifySensorReportDelay(1, id, 20));
    for (const TSensorTargetWrite& target : {
             TSensorTargetWrite{.Block = 0, .ObjectID = 0, .SubNetID = 1, .DeviceID = 10, .Kind = 1,
                                .FirstParameter = 2, .SecondParameter = 3},
             TSensorTargetWrite{.Block = 1, .ObjectID = 1, .SubNetID = 1, .DeviceID = 12, .Kind = 2,
                                .FirstParameter = 3, .SecondParameter = 80},
             TSensorTargetWrite{.Block = 1, .ObjectID = 7, .SubNetID = 1, .DeviceID = 13, .Kind = 3,
                                .FirstParameter = 63, .SecondParameter = 1}})
        ASSERT_TRUE(ModifySensorBlockObjectInfo(1, id, 80, target));
}

// A linear sensor (type 91): enabled, maximum level 1200, blocks of sensor type 1 from 0 up by 150, change value
// 12, jumpiness 20, targets of blocks 2 and 7.
inline void ConfigureLinearSensor(quint8 id)
{
    ASSERT_TRUE(ModifyUniversalSwitchStatus(1, id, 1, 255));
    ASSERT_TRUE(ModifySensorMaxLevel(1, id, 1200));
    for (quint8 block = 0; block < 8; ++block)
        ASSERT_TRUE(ModifySensorBlockInfo(1, id, 1, block, SensorBlockPlainMode, quint16(block * 150)));
    ASSERT_TRUE(ModifySensorChangeValue(1, id, 12));
    ASSERT_TRUE(ModifySensorJumpinessValue(1, id, 20));
    for (const TSensorTargetWrite& target : {
             TSensorTargetWrite{.SensorType = 1, .Block = 2, .ObjectID = 3, .SubNetID = 1, .DeviceID = 20, .Kind = 4,
                                .FirstParameter = 5, .SecondParameter = 60, .Seconds = 30},
             TSensorTargetWrite{.SensorType = 1, .Block = 7, .ObjectID = 7, .SubNetID = 1, .DeviceID = 21, .Kind = 0,
                                .FirstParameter = 1, .SecondParameter = 2}})
        ASSERT_TRUE(ModifySensorBlockObjectInfo(1, id, 91, target));
}

// A 12-channel sensor with the test inputs and analog channels of the simulator, a remark with a quote and, on
// type 115, the key enables 1, 0, 1, 1 and the re-triggers 0, 1, 1, 0.
inline void ConfigureTwelveSensor(TSimBus& bus, quint8 id)
{
    TSimDevice& device = *bus.FindDevice(1, id);
    PresetSimSensorInputs(device, "Gate");
    PresetSimSensorAnalogChannels(device, "Tank");
    ASSERT_TRUE(Modify12SensorOnOffRemark(1, id, 0, 0, QStringLiteral("Gate's bell")));
    if (device.DeviceType == 115) {
        ASSERT_TRUE(Modify12SensorKeyEnable(1, id, 115, {1, 0, 1, 1}));
        ASSERT_TRUE(Modify12SensorRetrigger(1, id, {0, 1, 1, 0}));
    }
}
