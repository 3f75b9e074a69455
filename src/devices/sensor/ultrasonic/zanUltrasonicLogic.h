#pragma once
// The ultrasonic sensor's logic blocks on the wire: the 23-byte condition block of a block (kept in
// SensorLogics[n].Conditions, read by 0x1650 and written by 0x1652), the power-on states and the valid flags of
// all 24 blocks, and the universal switch record (0x164C / 0x164E) of the switches 201..248 a block may test.
//
// Condition block, byte by byte: 0 relation (0 OR, 1 AND); 1..2 condition mask, big-endian, bit n the
// condition n of UltrasonicCondition; 3..4 delay before true, seconds, big-endian; 5 and 6 temperature from and
// to as the item of a list whose item i is i - 20 deg C; 7..8 and 9..10 brightness from and to, lux,
// big-endian; 11 IR sensor, 12 ultrasonic sensor, 13 and 14 the dry contacts (list items); 15 universal switch
// 1, 16 its condition; 17 universal switch 2, 18 its condition; 19..20 delay before false; 21 the block whose
// state is tested, 22 that state (0 false, 1 true).

#include "foundation/catalogue/zanRecordTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

constexpr int UltrasonicConditionBytes = 23;
using TUltrasonicConditionBlock = TBytes<UltrasonicConditionBytes>;

// The conditions a block may combine, by their bit in the mask.
enum class UltrasonicCondition : int {
    Temperature = 0,
    Brightness,
    IRSensor,
    Ultrasonic,
    DryContact1,
    DryContact2,
    Switch1,
    Switch2,
    BlockState,
};
constexpr int UltrasonicConditions = 9;
// A stored mask naming a bit beyond the ninth reads as no condition.
constexpr int UltrasonicMaskLimit = 1 << UltrasonicConditions;

constexpr int UltrasonicTemperatureItems = 81;   // -20 .. 60 deg C
constexpr int UltrasonicTemperatureOffset = 20;  // item i is i - 20 deg C
constexpr int UltrasonicBrightnessMax = 5000;    // lux
constexpr int UltrasonicFirstSwitch = 201;
constexpr int UltrasonicLastSwitch = 248;
constexpr int UltrasonicPowerOnDelayMax = 120;   // seconds
constexpr int UltrasonicPowerOnStates = 4;       // no action, as before power-off, true, false

// A condition block as the page shows it, after the corrections of what a device may hold: a relation above
// 1 is OR, a mask of 512 or more no condition, a delay above 36000 s none, a switch outside 201..248 is 201.
// The list items (temperature, IR, ultrasonic, dry contacts, switch conditions, block state) are kept as read:
// the page shows an item the list lacks as its first.
struct TUltrasonicConditions {
    quint8 Relation = 0;
    quint16 Mask = 0;
    quint16 DelayTrue = 0;
    quint8 TemperatureFrom = 0;
    quint8 TemperatureTo = 0;
    quint16 BrightnessFrom = 0;
    quint16 BrightnessTo = 0;
    quint8 IRSensor = 0;
    quint8 Ultrasonic = 0;
    quint8 DryContact1 = 0;
    quint8 DryContact2 = 0;
    quint8 Switch1 = UltrasonicFirstSwitch;
    quint8 Switch1Condition = 0;
    quint8 Switch2 = UltrasonicFirstSwitch;
    quint8 Switch2Condition = 0;
    quint16 DelayFalse = 0;
    quint8 StateBlock = 1;
    quint8 StateCondition = 0;

    bool Uses(UltrasonicCondition condition) const { return Mask & (1u << int(condition)); }
};

TUltrasonicConditions DecodeUltrasonicConditions(const TUltrasonicConditionBlock& block);
TUltrasonicConditionBlock EncodeUltrasonicConditions(const TUltrasonicConditions& conditions);

// 0x1652: the block, its condition block and nine zero bytes.
QByteArray UltrasonicConditionsPayload(quint8 block, const TUltrasonicConditionBlock& conditions);
// 0x164A: the block and its remark (20 bytes, trimmed, blank-filled, never half a character).
QByteArray UltrasonicBlockRemarkPayload(quint8 block, const QString& remark);
// 0x165C: the valid flags of blocks 1..24 as SensorLogics holds them.
QByteArray UltrasonicValidPayload();
// 0x16A0: the power-on states of blocks 1..24 as SensorLogics holds them (a state above 3 goes as 0) and the
// power-on delay.
QByteArray UltrasonicPowerOnPayload(quint8 delaySeconds);

// A power-on state the device may hold: above 3 it is 0 (no action).
quint8 UltrasonicPowerOnState(quint8 state);
// The four power-on state captions of the active language, index = state.
const QStringList& UltrasonicPowerOnTexts();


// A universal switch of the sensor with its own remark and automatic switch-off.
struct TUltrasonicSwitchRecord {
    quint8 Number = 0;
    QString Remark;
    bool AutoOff = false;
    quint16 OffDelay = 0;   // seconds, 1..3600
};
constexpr int UltrasonicSwitchRecordBytes = 24;
constexpr int UltrasonicSwitchOffDelayMax = 3600;

bool IsUltrasonicSwitch(int number);
// The record from the first 24 bytes of the buffer (RecBuf after 0x164C): number, remark, flag, delay.
TUltrasonicSwitchRecord DecodeUltrasonicSwitchRecord(std::span<const quint8> buffer);
// 0x164E: the record's 24 bytes.
QByteArray UltrasonicSwitchRecordPayload(const TUltrasonicSwitchRecord& record);
