/*
 * Packs and unpacks the EIB converters' table entries and holds the table they are kept in. The
 * two decoders turn a reply's payload into one TEIBEntry and mark it loaded, while the group,
 * parameter and check byte helpers build the matching bytes for a write. ResetEIBTable has to size
 * EIBTable for the device type before an entry is indexed.
 */
#include "devices/converter/eib/zanEibTable.h"

#include "comm/frames/zanFrame.h"

ZAN_EIB_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool eibStateResetRegistered = RegisterStateReset([] { ZAN_EIB_STATE(ZAN_RESET_PUBLIC_VARIANT) });

constexpr quint8 EIB1000TopKind = 3;         // data types above it are read as 7
constexpr quint8 EIB1000FallbackKind = 7;
constexpr quint8 EIBTopMainGroup = 15;

} // namespace

bool IsEIB1000(quint16 deviceType)
{
    return deviceType == EIB1000Type;
}

int EIBEntryCount(quint16 deviceType)
{
    return IsEIB1000(deviceType) ? EIB1000Entries : EIBEntries;
}

void ResetEIBTable(quint16 deviceType)
{
    EIBTable.assign(std::size_t(EIBEntryCount(deviceType)), TEIBEntry{});
}

quint8 EIBGroupByte(quint8 mainGroup, quint8 middleGroup)
{
    // The main group must already be 0..15, as only the middle group is masked: main 2, middle 3
    // gives 2 << 3 | 3 = 0x13.
    return quint8(mainGroup << 3 | (middleGroup & 7));
}

std::pair<quint8, quint8> EIB1000ParamBytes(quint8 kind, quint8 valid, quint8 param1, quint8 param2)
{
    const quint8 typeBits = quint8(kind << 5);
    const quint8 validBit = quint8(valid << 7);
    // Kind 2, valid 1, parameters 5 and 9 give A = 0x40 | 5 = 0x45 and B = 0x80 | 9 = 0x89. Kinds
    // 0 and 1 leave A's low bits 0 and do not send param2.
    switch (kind) {
    case 0:
    case 1:
        return {typeBits, quint8(validBit | (param1 & 0x7F))};
    case 2:
    case 3:
    case 7:
        return {quint8(typeBits | (param1 & 0x1F)), quint8(validBit | (param2 & 0x7F))};
    default:
        return {0, 0};
    }
}

quint8 CalcEIBCheckByte(const QByteArray& payload, quint8 addend)
{
    quint8 check = 0;
    // Byte 0, the entry number, stays out of the XOR; the size test keeps a shorter payload from
    // being read past its end.
    for (int i = 1; i <= 6 && i < payload.size(); ++i)
        check ^= quint8(payload[i]);
    return quint8(check + addend);
}

void DecodeEIB1000Entry(const TFrameView& reply, TEIBEntry& entry)
{
    entry.EntryNo = reply.Payload(0);
    const quint8 main = reply.Payload(1) >> 3;
    entry.MainGroup = main > EIBTopMainGroup ? 1 : main;
    entry.MiddleGroup = reply.Payload(1) & 7;
    entry.SubGroup = reply.Payload(2);
    entry.SubNetID = reply.Payload(3);
    entry.DeviceID = reply.Payload(4);
    const quint8 kind = reply.Payload(5) >> 5;
    entry.Kind = kind > EIB1000TopKind ? EIB1000FallbackKind : kind;
    entry.Valid = reply.Payload(6) >> 7;
    switch (entry.Kind) {
    case 0:
    case 1:
        entry.Param1 = reply.Payload(6) & 0x7F;
        // Cleared because the entry may still hold a second parameter from an earlier read.
        entry.Param2 = 0;
        break;
    case 2:
    case 3:
        entry.Param1 = reply.Payload(5) & 0x1F;
        entry.Param2 = reply.Payload(6) & 0x7F;
        break;
    default:   // 7: the converter sends no parameters the window can show
        entry.Param1 = 1;
        entry.Param2 = 1;
        break;
    }
    entry.IsLoaded = 1;
}

void DecodeEIBEntry(const TFrameView& reply, TEIBEntry& entry)
{
    entry.EntryNo = reply.Payload(0);
    entry.MainGroup = (reply.Payload(1) & 0x78) >> 3;
    entry.MiddleGroup = reply.Payload(1) & 7;
    entry.SubGroup = reply.Payload(2);
    entry.Direction = reply.Payload(3);
    entry.SubNetID = reply.Payload(4);
    entry.DeviceID = reply.Payload(5);
    entry.Kind = reply.Payload(6);
    entry.Param1 = reply.Payload(7);
    entry.Param2 = reply.Payload(8);
    entry.RunTimeHi = reply.Payload(9);
    entry.RunTimeLo = reply.Payload(10);
    entry.IsLoaded = 1;
}
