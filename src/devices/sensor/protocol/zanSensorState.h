#pragma once
// The shared values of the sensors (device areas 8, 15 and 16): plain globals touched only on the GUI thread,
// zero (or empty) at program start and after ResetPublicVariants(), which runs this family's reset with the
// program-wide one. The list declares each value once, as zanPublicVariant.h does for the program-wide values.
//
// Several sensor reply fields already have a value under an older name; the references below give that one
// storage the names the sensor protocol uses.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <array>

using TSensorSettingBuf = std::array<quint8, 10>;
using TSensorKeyStatus = std::array<quint8, 8>;
// One logic block of an area-30 sensor: its valid state (an ID of defValid), its power-on state (the
// ultrasonic sensor's), its remark and its 23-byte condition block, whose meaning depends on the device type.
struct TSensorLogic { quint8 Valid = 0; quint8 PowerOnState = 0; QString Remark; TBytes<23> Conditions{}; };
using TSensorLogicArray = TArray1<TSensorLogic, 24>;
using TSwitchBits200 = TArray1<quint8, 104>;     // universal switches 200..303: switch s at [s - 199]

// MotionSensorMode: the motion sensor's working mode (an ID of defSensorMainSubTable), from reply 0xD931.
// SensorSecurityLink: the switch sensor's link to a security module, the nine bytes of replies 0xDB05 and 0xDB07
//   (byte 1 on/off, 2 and 3 the module's address, 4 the area ...).
// MultiSensorSettingBuf: a 12-channel sensor's button security or analog setting: byte 0 the reply's 0xF8,
//   bytes 1..9 the setting.
// MultiSensorKeyStatus: bytes 0..3 wiring of keys 1..4 (0 normally open, 1 normally closed, 2 invalid); bytes
//   4..7 their state.
// Reply12SensorRemark: the last input remark a 12-channel sensor reported.
#define ZAN_SENSOR_STATE(X)                                                                               \
    X(TSwitchBits200, SensorTargetValidBits) X(TByteArray1<20>, MainObjValidFlags)                        \
    X(bool, IsObjectNewLayout) X(quint8, RemoteScrLighten)                                               \
    X(quint8, CurSensorBlockNo) X(TByteArray1<7>, SwitchSensorCopyBuf)                                    \
    X(quint8, SwitchSensorMainSub1) X(quint8, SwitchSensorMainSub2) X(quint8, SwitchSensorMainSub3)       \
    X(quint8, SwitchSensorTime1) X(quint8, SwitchSensorTime2)                                             \
    X(quint8, ReadyModeEnable) X(quint16, ReadyModeSeconds) X(TByteDynArray, TwelveSensorKeyFlags)        \
    X(TSensorLogicArray, SensorLogics) X(quint8, SensorLogicNo) X(quint8, MotionSensorMode)              \
    X(TByteArray1<9>, SensorSecurityLink) X(TSensorSettingBuf, MultiSensorSettingBuf)                     \
    X(TSensorKeyStatus, MultiSensorKeyStatus) X(QString, Reply12SensorRemark)

ZAN_SENSOR_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

// Shared storage under the sensor protocol's names.
inline TByteArray1<7>& CopiedSensorTarget = SwitchSensorCopyBuf; // kind, address, parameters, run time hi/lo
// The context of a target read (0xD814) whose answer fills CopiedSensorTarget instead of the working table: the
// caller passes it with the read, and the reply unit is handed it with the answer.
constexpr quint16 CopySensorTargetContext = 323;
inline quint8& SensorTimeStatus = SwitchSensorTime1;             // bit 7: the light-on hold time is on
inline quint8& SensorShortTime = SwitchSensorTime2;              // the light-on hold time, seconds
inline quint8& ReadyModeActive = ReadyModeEnable;                // ready mode on (1) or off (0)
inline quint16& ReadyModeTime = ReadyModeSeconds;
inline TByteDynArray& MultiSensorSwitchTypes = TwelveSensorKeyFlags; // one switch type per input, input 1 at [0]
inline quint8& RemoteScreenLight = RemoteScrLighten;            // screen brightness a remote-type device reported

// The master/slave table row of reply 0xD95F: valid flag (defValid), sub-net ID, device ID.
struct TMainSubTableRow {
    quint8& Valid = SwitchSensorMainSub1;
    quint8& SubNetID = SwitchSensorMainSub2;
    quint8& DeviceID = SwitchSensorMainSub3;
};
inline TMainSubTableRow MainSubTableRow;

// Universal switches 200..303 report the valid flags of sensor targets; other numbers have no entry.
constexpr int FirstSensorTargetSwitch = 200;
constexpr int LastSensorTargetSwitch = 303;
bool IsSensorTargetSwitch(int switchNo);
// The entry of switch `switchNo` in SensorTargetValidBits; throws std::out_of_range outside 200..303.
quint8& SensorTargetValidBit(int switchNo);
