#pragma once
// Items a simulated device keeps in its memory and the read/write rules that answer them, for families whose
// requests read and write fixed-size records keyed by their leading bytes; and the byte helpers the families
// read requests and build replies with.

#include "tools/busim/sim/zanSimDevice.h"

#include <initializer_list>
#include <vector>

// An item: read with `Read` and written with `Write` (0: no such request). The first `KeyBytes` request bytes pick
// the item; a read answers 0xF8 (unless `NoStatus`), the key (when `EchoKey`), then `DataBytes` bytes of the
// item. A write keeps the bytes after the key, or the whole payload when `WholePayload` (the item then starts
// with its own key, which its read does not repeat), and confirms with 0xF8 (0xF5 from a device that refuses
// writes, which keeps what it had).
struct TSimItem {
    quint16 Read = 0;
    quint16 Write = 0;
    const char* Slot = "";
    int KeyBytes = 0;
    int DataBytes = 0;
    bool EchoKey = false;
    bool WholePayload = false;
    char Fill = '\0';   // what an unwritten item (or its missing tail) holds
    bool NoStatus = false;
};

// The rules of the items, appended to `rules`.
void AddSimItems(std::vector<TSimRule>& rules, const std::vector<TSimItem>& items);

// The stored bytes of a slot, or `fallback` while nothing is stored.
QByteArray SimStoredOr(const TSimDevice& device, const QByteArray& slot, const QByteArray& fallback);
// The first `count` bytes of `bytes`, filled up with `fill`.
QByteArray SimFitted(const QByteArray& bytes, int count, char fill);
// The memory key of a numbered item: its slot name followed by the numbers as bytes.
QByteArray SimItemKey(const QByteArray& slot, std::initializer_list<quint8> numbers);

// Byte i of the bytes, 0 outside them; the 16-bit value at i, high byte first.
inline quint8 SimByte(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? quint8(bytes[i]) : 0;
}
inline quint16 SimWord(const QByteArray& bytes, int i)
{
    return quint16(SimByte(bytes, i) << 8 | SimByte(bytes, i + 1));
}
// The 32-bit value as four bytes, high byte first.
inline QByteArray SimLongBytes(quint32 value)
{
    return WordBytes(quint16(value >> 16)) + WordBytes(quint16(value));
}
// A one-byte array of the value, to join with other bytes.
inline QByteArray SimOneByte(int value)
{
    return QByteArray(1, char(value));
}
