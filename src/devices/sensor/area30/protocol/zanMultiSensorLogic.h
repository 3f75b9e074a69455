#pragma once
// The multi-function sensor's logic blocks on the wire: the 23-byte condition block of a block (kept in
// SensorLogics[n].Conditions, read by 0x160E and written by 0x1610), the valid flags of the 32 blocks the
// device numbers (0x161A) and the remark writes of a block (0x1608) and of a universal switch (0x160C).
//
// Condition block, byte by byte: 0 relation (0 OR, 1 AND, 2 NOR, 3 NAND); 1..2 condition mask, big-endian, bit n
// the condition n of MultiSensorCondition; 3..4 delay, seconds, big-endian; 5 and 6 temperature from and to,
// deg C; 7..8 and 9..10 brightness from and to, lux, big-endian; 11 and 12 humidity from and to, %RH; 13 the
// air-quality level from (0..3); 14 the level to, unused by the device and always sent as 255; 15 and 16 gas
// from and to, %; 17 and 18 the dry contacts' conditions; 19 universal switch 1, 20 its condition; 21 universal
// switch 2, 22 its condition. The ranges hold the values themselves, not positions in a list.

#include "foundation/catalogue/zanRecordTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

constexpr int MultiSensorConditionBytes = 23;
using TMultiSensorConditionBlock = TBytes<MultiSensorConditionBytes>;

enum class MultiSensorCondition : int {
    Temperature = 0,
    Brightness,
    Humidity,
    Air,
    Gas,
    DryContact1,
    DryContact2,
    Switch1,
    Switch2,
};
constexpr int MultiSensorConditions = 9;
constexpr int MultiSensorMaskLimit = 1 << MultiSensorConditions;   // a mask naming a higher bit reads as none
constexpr int MultiSensorRelations = 4;                             // OR, AND, NOR, NAND
constexpr int MultiSensorBlocks = 32;                               // blocks the device numbers
constexpr int MultiSensorLastSwitch = 99;
constexpr quint8 MultiSensorAirToByte = 255;

constexpr int MultiSensorTemperatureMax = 60;   // deg C, from 0
constexpr int MultiSensorBrightnessMax = 5000;  // lux, from 0
constexpr int MultiSensorHumidityMin = 20;      // %RH
constexpr int MultiSensorHumidityMax = 95;
constexpr int MultiSensorGasMax = 100;          // %, from 0
constexpr int MultiSensorAirLevels = 4;

// A condition block as the page shows it, after the corrections of what a device may hold: a relation above 3
// is OR, a mask of 512 or more no condition, a delay above 36000 s none, a universal switch 0 is switch 1.
struct TMultiSensorConditions {
    quint8 Relation = 0;
    quint16 Mask = 0;
    quint16 Delay = 0;
    quint8 TemperatureFrom = 0;
    quint8 TemperatureTo = 0;
    quint16 BrightnessFrom = 0;
    quint16 BrightnessTo = 0;
    quint8 HumidityFrom = 0;
    quint8 HumidityTo = 0;
    quint8 AirFrom = 0;
    quint8 AirTo = MultiSensorAirToByte;
    quint8 GasFrom = 0;
    quint8 GasTo = 0;
    quint8 DryContact1 = 0;
    quint8 DryContact2 = 0;
    quint8 Switch1 = 1;
    quint8 Switch1Condition = 0;
    quint8 Switch2 = 1;
    quint8 Switch2Condition = 0;

    bool Uses(MultiSensorCondition condition) const { return Mask & (1u << int(condition)); }
    void SetUsed(MultiSensorCondition condition, bool used);
};

TMultiSensorConditions DecodeMultiSensorConditions(const TMultiSensorConditionBlock& block);
// Byte 14 goes as 255 and a switch 0 as 1 whatever the record holds.
TMultiSensorConditionBlock EncodeMultiSensorConditions(const TMultiSensorConditions& conditions);

// The first of temperature, brightness, humidity and gas (in that order) whose from-value exceeds its to-value;
// the air level has no range to check.
std::optional<MultiSensorCondition> FirstReversedRange(const TMultiSensorConditions& conditions);

// The items of the from- and to-list of temperature, brightness, humidity or gas: the values in decimal, lowest
// first (empty for the other conditions).
QStringList MultiSensorRangeItems(MultiSensorCondition condition);
// The list item that shows a range byte read from the device. A value the list lacks shows the first item in
// a from-list and the last in a to-list.
int MultiSensorRangeIndex(MultiSensorCondition condition, int value, bool toList);

// 0x1610: the block and its 23 bytes.
QByteArray MultiSensorConditionsPayload(quint8 block, const TMultiSensorConditionBlock& conditions);
// 0x1608 (a block) and 0x160C (a universal switch): the number and the remark, 20 bytes blank-filled.
QByteArray MultiSensorNumberedRemarkPayload(quint8 number, const QString& remark);
// 0x161A: the valid flags of blocks 1..32; blocks 25..32 are not kept here and go as 0.
QByteArray MultiSensorValidPayload();
