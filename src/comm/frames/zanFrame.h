#pragma once
// The bus frame: layout, length rules and CRC-16/XMODEM.
//
//   AA AA | L | src sub-net | src device | src type (2) | operation (2) | dst sub-net | dst device | payload | CRC (2)
//
// L counts from itself through the CRC (payload + 11). A payload that does not fit L <= 80 travels in a long
// frame (L = 0xFF) whose payload starts with a two-byte big-endian count; on reception the frame length is
// count + 11, so the count a receiver reads is the whole payload's, its own two bytes included. (Some requests
// put the number of data bytes after the count there instead; the device they go to reads them its way.)
// Multi-byte values are high byte first.

#include <QByteArray>
#include <cstdint>
#include <initializer_list>

constexpr int FrameHeaderSize = 11;          // start bytes through target device
constexpr int MaxShortFrameLength = 80;      // the largest L of an ordinary frame
constexpr quint8 LongFrameMark = 0xFF;
constexpr int MaxFramePayload = 1777;        // what one UDP datagram of 1804 bytes can carry
constexpr int FrameBufferSize = 1801;        // RecBuf and the serial assembly buffer

// The bytes as a payload ({sub-net, device, count} ...).
QByteArray BytesOf(std::initializer_list<quint8> bytes);
// A 16-bit value as two payload bytes, high byte first.
QByteArray WordBytes(quint16 value);
// A long frame's payload as a receiver counts it: the data behind a count of the whole payload (data + 2).
QByteArray LongPayloadOf(const QByteArray& data);

// CRC-16/XMODEM (polynomial 0x1021, initial value 0, no reflection, no final XOR) of the first count bytes.
quint16 CRC16(const quint8* bytes, int count);
void PackCRC(const quint8* bytes, int count, quint8& hi, quint8& lo);
// True when bytes[count] and bytes[count + 1] hold the CRC of the first count bytes, high byte first.
bool CheckCRC(const quint8* bytes, int count);

// The sender of a frame: bus address and device type.
struct TFrameSource {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
};

// The whole frame, start bytes to CRC, from the given source. Long when asked for or when the payload does not
// fit an ordinary frame; the caller of a long frame puts the count bytes at the start of its payload.
QByteArray BuildFrameFrom(const TFrameSource& source, const quint8* payload, int len, quint16 cmd,
                          quint8 dstSubNetID, quint8 dstDeviceID, bool longFrame);
// The same from the PC's identity (PCSubNetID, PCDeviceID, PCDeviceTypeHi/Lo).
QByteArray BuildFrame(const quint8* payload, int len, quint16 cmd, quint8 dstSubNetID, quint8 dstDeviceID,
                      bool longFrame);

// Marks a parameter that the constructed object keeps referring to: clang then warns when a temporary is bound
// to it and outlives its statement (a view of `bytes.mid(2)` kept in a variable reads freed memory).
#if defined(__has_cpp_attribute) && __has_cpp_attribute(clang::lifetimebound)
#define ZAN_LIFETIMEBOUND [[clang::lifetimebound]]
#else
#define ZAN_LIFETIMEBOUND
#endif

// A received frame from its length byte on ([0] L, [1..2] source, [3..4] device type, [5..6] operation,
// [7..8] target, [9..] payload). Every read checks the bounds of the bytes it was given: out-of-range bytes
// read as 0 and Has() tells whether they exist.
class TFrameView {
public:
    TFrameView(const quint8* data, int size) : data_(data), size_(size < 0 ? 0 : size) {}
    explicit TFrameView(const QByteArray& bytes ZAN_LIFETIMEBOUND)
        : TFrameView(reinterpret_cast<const quint8*>(bytes.constData()), int(bytes.size()))
    {
    }

    int Size() const { return size_; }
    bool Has(int index) const { return index >= 0 && index < size_; }
    quint8 At(int index) const { return Has(index) ? data_[index] : 0; }
    quint16 WordAt(int index) const { return quint16(At(index) << 8 | At(index + 1)); }

    bool IsLong() const { return At(0) == LongFrameMark; }
    // Length counted from the length byte through the CRC: L, or count + 11 for a long frame.
    int FrameLength() const { return IsLong() ? WordAt(9) + FrameHeaderSize : At(0); }
    quint8 SourceSubNetID() const { return At(1); }
    quint8 SourceDeviceID() const { return At(2); }
    quint16 SourceDeviceType() const { return WordAt(3); }
    quint16 OperationCode() const { return WordAt(5); }
    quint8 TargetSubNetID() const { return At(7); }
    quint8 TargetDeviceID() const { return At(8); }
    // The payload byte where the data begins: behind a long frame's two count bytes.
    int FirstDataByte() const { return IsLong() ? 2 : 0; }
    // Payload byte i (0 = frame byte 9) and whether the frame carries it within its own length.
    quint8 Payload(int i) const { return HasPayload(i) ? At(9 + i) : 0; }
    bool HasPayload(int i) const { return i >= 0 && 9 + i < size_ && 9 + i < FrameLength() - 2; }
    int PayloadLength() const;

private:
    const quint8* data_;
    int size_;
};
