#pragma once
// The air-quality parameters of an area-30 sensor: 11 bytes, the payload of 0x162E and bytes 1..11 of the reply
// to 0x162C. Read values the dialog cannot show are corrected here; the power-on delay is left to the dialog's
// track bar, which holds 10..180.

#include <QByteArray>
#include <array>
#include <span>

constexpr int AirParamsBytes = 11;
constexpr int AirThresholds = 6;
constexpr int AirThresholdMinimum = 60;
constexpr int AirThresholdMaximum = 90;
constexpr int AirBaseMinimum = 1000;
constexpr int AirBaseMaximum = 8000;

struct TAirParams {
    int PowerOnDelay = 0;    // seconds
    int SwitchTime = 0;      // seconds an air-quality level must hold
    // clean -> light, light -> medium, medium -> severe, severe -> medium, medium -> light, light -> clean (%)
    std::array<int, AirThresholds> Thresholds{};
    bool SpecifiedBase = false;   // false: the device sets its base value itself
    int BaseValue = AirBaseMinimum;
};

// The thresholds a device starts with; a read threshold outside 60..90 is shown as its default.
constexpr std::array<int, AirThresholds> AirThresholdDefaults = {85, 77, 69, 72, 80, 88};

// The parameters of the 11 bytes (fewer bytes read as zeros); thresholds outside 60..90 become their defaults,
// a base value outside 1000..8000 becomes 1000, a mode byte other than 1 is the automatic base.
TAirParams DecodeAirParams(std::span<const quint8> bytes);
// The 11 bytes of the parameters, the base value big-endian.
QByteArray EncodeAirParams(const TAirParams& params);
