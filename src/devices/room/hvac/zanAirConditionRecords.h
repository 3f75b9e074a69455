#pragma once
// The HVAC controllers' temperature-broadcast settings as the bus carries them. The read record is what the
// device answered last (0xE0F9); the write record is what the window fills and 0xE0FA sends. They are kept
// apart so that reading never changes what is about to be written, nor the other way round.

#include <QtGlobal>

struct TAirBroadcastTempRead {
    quint8 Enable = 0;            // 1: the device broadcasts its temperature
    quint8 TargetSubNetID = 0;
    quint8 TargetDeviceID = 0;
    quint8 CompensationCode = 0;  // compensation in whole degrees = code - 10
    quint8 CurrentTemperature = 0; // whole degrees, unsigned
};

struct TAirBroadcastTempWrite {
    quint8 Enable = 0;
    quint8 TargetSubNetID = 0;    // 255/255: all devices
    quint8 TargetDeviceID = 0;
    quint8 CompensationCode = 0;
};

inline constexpr int AirBroadcastReadBytes = 5;
inline constexpr int AirBroadcastWriteBytes = 4;
inline constexpr quint8 AirCompensationZeroCode = 10;
