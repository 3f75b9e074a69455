#pragma once
// The 16-bit numbers inside the logic condition blocks of the area-30 sensors: two bytes, high byte first.

#include <QtGlobal>
#include <array>
#include <cstddef>

template <std::size_t N>
quint16 WordAt(const std::array<quint8, N>& block, std::size_t i)
{
    return quint16(block[i] << 8 | block[i + 1]);
}

template <std::size_t N>
void PutWord(std::array<quint8, N>& block, std::size_t i, quint16 value)
{
    block[i] = quint8(value >> 8);
    block[i + 1] = quint8(value);
}
