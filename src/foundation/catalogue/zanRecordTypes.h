#pragma once
// Record types of the program-wide tables. Numeric byte groups are kept as plain byte arrays; the family that
// owns a record gives their bytes a meaning.

#include "foundation/catalogue/zanArray1.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

using TByteDynArray = std::vector<quint8>;
template <std::size_t N> using TBytes = std::array<quint8, N>;

struct TObjectType { quint8 ID = 0; QString NoteInChn; QString NoteInEng; };

struct TMemRange { qint32 Start = 0; qint32 End = 0; };
struct TAdvSearchResult {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Byte1 = 0;
    quint8 Byte2 = 0;
    quint8 Found = 0;                    // 1 when a reply came
    quint16 DeviceType = 0;
    TBytes<20> Remark{};
};
