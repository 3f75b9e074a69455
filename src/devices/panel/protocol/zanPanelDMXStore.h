#pragma once
// The DMX input module's start address and channel thresholds as its reply 0xEFF5 carries them: payload[0..1]
// the start address (high byte first), payload[2..9] the thresholds of channels 1 to 8.

#include <QByteArray>
#include <QtGlobal>

inline constexpr int DMXInputChannelCount = 8;
// The start addresses a module may take: its eight channels must fit below DMX address 512.
inline constexpr int FirstDMXStartAddr = 1;
inline constexpr int LastDMXStartAddr = 504;

// Stores the start address into the module's tmpDevice row (DMXChannelStartAddr, IsHadUpdatedChannelStartAddr)
// and each threshold into its channel's tmpKey row (KeyIndex 1..8: TarryValue, IsHadUpdatedTarryValue); a
// threshold of 0 or above 99 is stored as 50. All in one transaction. True only when everything was stored:
// false for a frame too short, a module without a tmpDevice row or a database error (nothing is kept then).
bool SaveDMXStartAddrAndTarryValue(const QByteArray& frame, quint16 contextCode);
