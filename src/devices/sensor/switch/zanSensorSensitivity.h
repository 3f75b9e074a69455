#pragma once
// The sensitivity of switch and motion sensors: the device keeps one byte, the editor shows a level (a higher
// level is more sensitive). The motion sensors of the newer types count levels 1..114 as 115 - byte; every other
// type counts 1..100 downwards from 250 in byte arithmetic.

#include <QtGlobal>

// Types 120, 122, 123 and 125..133 have levels 1..114.
bool HasWideSensitivityRange(quint16 deviceType);
// The highest level of the type (114 or 100); the lowest is 1.
int MaxSensitivityLevel(quint16 deviceType);
// The byte the device keeps for a level of the type's range.
quint8 SensitivityByteOfLevel(quint16 deviceType, int level);
// The level shown for a byte the device reported.
int SensitivityLevelOfByte(quint16 deviceType, quint8 stored);
