/*
 * Converts compensation values between int and a byte whose top bit marks a negative, except that
 * 0x80 is +128.
 */
#include "devices/sensor/protocol/zanSignMagnitude.h"

#include <algorithm>

namespace {

constexpr int SignBit = 0x80;
constexpr int LargestPositive = 128;   // 0x80 is +128, not "minus zero"
constexpr int LargestNegative = 127;

} // namespace

int DecodeSignMagnitude(quint8 byte)
{
    return byte <= LargestPositive ? int(byte) : -(int(byte) - SignBit);
}

quint8 EncodeSignMagnitude(int value)
{
    const int clamped = std::clamp(value, -LargestNegative, LargestPositive);
    // For example, -200 is clamped to -127 and gives 0x80 | 0x7F = 0xFF.
    return clamped >= 0 ? quint8(clamped) : quint8(SignBit | -clamped);
}
