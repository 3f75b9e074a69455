/*
 * Builds outgoing bus frames and computes and checks their CRC. BuildFrame fills in the PC's
 * identity and hands over to BuildFrameFrom, which appends header, payload and CRC in that order,
 * because the CRC is taken over bytes already in the buffer.
 */
#include "comm/frames/zanFrame.h"
#include "foundation/program/zanPCIdentity.h"


#include <algorithm>
#include <array>

namespace {

// Entry i is the CRC of the single byte i. For i = 1, 0x0100 reaches 0x8000 after seven shifts,
// and the eighth drops the top bit and leaves 0x1021.
constexpr std::array<quint16, 256> MakeCrcTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        table[i] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> crcTable = MakeCrcTable();

} // namespace

quint16 CRC16(const quint8* bytes, int count)
{
    quint16 crc = 0;
    // Works a whole byte at a time: the CRC's high byte XORed with the next byte picks the table
    // entry, and the low byte moves up.
    for (int i = 0; i < count; ++i)
        crc = quint16((crc << 8) ^ crcTable[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

void PackCRC(const quint8* bytes, int count, quint8& hi, quint8& lo)
{
    const quint16 crc = CRC16(bytes, count);
    hi = quint8(crc >> 8);
    lo = quint8(crc & 0xFF);
}

bool CheckCRC(const quint8* bytes, int count)
{
    // The buffer must hold count + 2 bytes, since the received CRC is read from right behind the
    // counted ones.
    if (count < 0)
        return false;
    quint8 hi = 0;
    quint8 lo = 0;
    PackCRC(bytes, count, hi, lo);
    return bytes[count] == hi && bytes[count + 1] == lo;
}

QByteArray BuildFrameFrom(const TFrameSource& source, const quint8* payload, int len, quint16 cmd,
                          quint8 dstSubNetID, quint8 dstDeviceID, bool longFrame)
{
    // A payload of 69 bytes is the largest that stays short (69 + 11 = 80); 70 bytes go out as a
    // long frame.
    const bool isLong = longFrame || len + FrameHeaderSize > MaxShortFrameLength;
    QByteArray frame;
    frame.reserve(len + FrameHeaderSize + 2);
    const quint8 header[] = {0xAA,
                             0xAA,
                             quint8(isLong ? LongFrameMark : len + FrameHeaderSize),
                             source.SubNetID,
                             source.DeviceID,
                             quint8(source.DeviceType >> 8),
                             quint8(source.DeviceType & 0xFF),
                             quint8(cmd >> 8),
                             quint8(cmd & 0xFF),
                             dstSubNetID,
                             dstDeviceID};
    frame.append(reinterpret_cast<const char*>(header), sizeof header);
    if (len > 0)
        frame.append(reinterpret_cast<const char*>(payload), len);
    quint8 hi = 0;
    quint8 lo = 0;
    // The CRC leaves out the two start bytes and covers the nine header bytes from L on plus the
    // payload: 11 bytes for a payload of 2.
    PackCRC(reinterpret_cast<const quint8*>(frame.constData()) + 2, len + 9, hi, lo);
    frame.append(char(hi));
    frame.append(char(lo));
    return frame;
}

QByteArray BuildFrame(const quint8* payload, int len, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID,
                      bool longFrame)
{
    const TFrameSource pc{PCSubNetID, PCDeviceID, quint16(PCDeviceTypeHi << 8 | PCDeviceTypeLo)};
    return BuildFrameFrom(pc, payload, len, cmd, dstSubNetID, dstDeviceID, longFrame);
}

int TFrameView::PayloadLength() const
{
    // The CRC's two bytes come off the stated length only, so a view that ends before the CRC
    // still counts its whole payload. In a cut frame the bytes at hand decide: 15 bytes of a frame
    // with L = 20 give min(15, 18) - 9 = 6.
    const int bytes = std::min(size_, FrameLength() - 2) - 9;
    return std::max(bytes, 0);
}

QByteArray WordBytes(quint16 value)
{
    return BytesOf({quint8(value >> 8), quint8(value & 0xFF)});
}

QByteArray LongPayloadOf(const QByteArray& data)
{
    // The count includes its own two bytes, so 100 data bytes travel behind 0x0066.
    return WordBytes(quint16(data.size() + 2)) + data;
}

QByteArray BytesOf(std::initializer_list<quint8> bytes)
{
    QByteArray out;
    out.reserve(qsizetype(bytes.size()));
    for (quint8 b : bytes)
        out.append(char(b));
    return out;
}
