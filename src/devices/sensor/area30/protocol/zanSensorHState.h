#pragma once
// The shared values of the area-30 sensors (the multi-function sensor 307 and the ultrasonic sensor 308): what
// their reply unit (UnitSenHRe) stores and their windows read right after the request that fills it. Plain
// globals touched only on the GUI thread, zero (or empty) at program start and after ResetPublicVariants(). The
// values of one device stay until a reply of another device overwrites them.
//
// The logic blocks themselves are SensorLogics (zanSensorState.h, 24 blocks, block 1 first); the block a
// pending target read concerns is SensorLogicNo, named CurSensorLogicNo below.

#include "devices/sensor/protocol/zanSensorState.h"

#include <QString>
#include <array>

constexpr int SensorLogicBlocks = 24;     // SensorLogics: blocks 1..24
constexpr int SensorTargetLists = 48;     // lists 1..24 the blocks' targets, 25..48 the ultrasonic window's
constexpr int SensorTargetSlots = 20;     // slots 1..20 of a list
constexpr int SensorTargetBytes = 7;      // kind, sub-net, device, parameters 1..4
constexpr int LogicDelayMaxSeconds = 36000;   // a block delay stored longer reads as none
constexpr int LogicDelayMaxHours = 10;        // the delay edits allow up to 10:59:59

using TSensorTargetSlot = std::array<quint8, SensorTargetBytes>;
using TSensorTargetList = TArray1<TSensorTargetSlot, SensorTargetSlots>;
using TSensorLogicTargets = TArray1<TSensorTargetList, SensorTargetLists>;
using TSensorFireSettings = std::array<quint8, 9>;    // numbered from 0
using TSensorKeyRemarkBuf = std::array<quint8, 20>;   // numbered from 0: the first half at 0..9, the second 10..19

// SensorLogicTargets: the target lists; list n (1..24) holds the targets of logic block n.
// UniversalSwitchStatus: the state byte of the last universal-switch status reply (0 = off).
// FireSettings: the security (fire) settings of one dry contact, as last read.
// KeyRemarkBuf / KeyRemarkText: the two halves of an IR code's remark, and its text once the second has come.
#define ZAN_SENSORH_STATE(X)                                                                              \
    X(TSensorLogicTargets, SensorLogicTargets) X(quint8, UniversalSwitchStatus)                          \
    X(TSensorFireSettings, FireSettings) X(TSensorKeyRemarkBuf, KeyRemarkBuf) X(QString, KeyRemarkText)

ZAN_SENSORH_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

// The block (target list) a pending target read concerns; the target reply must echo it.
inline quint8& CurSensorLogicNo = SensorLogicNo;
