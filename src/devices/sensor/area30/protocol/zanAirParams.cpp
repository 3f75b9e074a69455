/*
 * Converts the air-quality parameters between their bytes and a record. Decoding corrects what it
 * reads; encoding writes the fields as they stand, so its caller must keep them in range.
 */
#include "devices/sensor/area30/protocol/zanAirParams.h"

TAirParams DecodeAirParams(std::span<const quint8> bytes)
{
    const auto byteAt = [bytes](std::size_t i) -> int { return i < bytes.size() ? bytes[i] : 0; };
    TAirParams params;
    params.PowerOnDelay = byteAt(0);
    params.SwitchTime = byteAt(1);
    for (std::size_t n = 0; n < AirThresholds; ++n) {
        const int value = byteAt(2 + n);
        // Each slot has its own default: 95 as the third threshold becomes 69, not 90.
        params.Thresholds[n] =
            value < AirThresholdMinimum || value > AirThresholdMaximum ? AirThresholdDefaults[n] : value;
    }
    params.SpecifiedBase = byteAt(8) == 1;
    const int base = byteAt(9) * 256 + byteAt(10);
    params.BaseValue = base < AirBaseMinimum || base > AirBaseMaximum ? AirBaseMinimum : base;
    return params;
}

QByteArray EncodeAirParams(const TAirParams& params)
{
    QByteArray bytes;
    bytes += char(quint8(params.PowerOnDelay));
    bytes += char(quint8(params.SwitchTime));
    for (int threshold : params.Thresholds)
        bytes += char(quint8(threshold));
    bytes += char(params.SpecifiedBase ? 1 : 0);
    // High byte first, matching the decoder: 8000 goes as 0x1F, 0x40.
    bytes += char(quint8(params.BaseValue >> 8));
    bytes += char(quint8(params.BaseValue));
    return bytes;
}
