#pragma once
// The context codes of the area-24 reads: a read sets its code and the reply entry takes an answer only under the
// code of the read that waits for it.

#include <QtGlobal>

inline constexpr quint16 ConverterRemarkContext = 1500;
inline constexpr quint16 ConverterCommandContext = 1501;
inline constexpr quint16 ConverterObjectContext = 1502;
