#pragma once
// The shared values of the sensors: plain globals touched only on the GUI thread, zero (or empty) at program
// start and after ResetPublicVariants(), which runs this family's reset with the program-wide one. The list
// declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/zanPublicVariant.h"

#define ZAN_SENSOR_STATE(X)                                                                               \
    X(quint8, CurSensorBlockNo) X(TByteArray1<7>, SwitchSensorCopyBuf) X(quint8, SwitchSensorHasMainSub)  \
    X(quint8, SwitchSensorMainSub1) X(quint8, SwitchSensorMainSub2) X(quint8, SwitchSensorMainSub3)       \
    X(quint8, SwitchSensorTime1) X(quint8, SwitchSensorTime2) X(TByteArray1<99>, SensorTargetBuf)         \
    X(quint8, ReadyModeEnable) X(quint16, ReadyModeSeconds) X(TByteDynArray, TwelveSensorKeyFlags)        \
    X(TSensorLogicArray, SensorLogics) X(quint8, SensorLogicNo) X(bool, IsSensorLogicEdit)                \
    X(TByteArray1<8>, KeyModes8) X(quint8, SensorObjReplyFlag)

ZAN_SENSOR_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
