#pragma once
// The one-byte form of the area-30 sensors' compensation values: 0..128 stand for themselves, 129..255 for
// -(value - 128). Both sensor windows send and show compensations through these two functions.

#include <QtGlobal>

// 0x05 -> 5, 0x80 -> 128, 0x85 -> -5.
int DecodeSignMagnitude(quint8 byte);
// -5 -> 0x85, 5 -> 0x05. Values below -127 or above 128 have no byte: they are clamped to that range.
quint8 EncodeSignMagnitude(int value);
