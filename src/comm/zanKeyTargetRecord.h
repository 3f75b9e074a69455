#pragma once
// The 10-byte key-target record of wall panels, wireless receivers and the DMX input module: what one function of
// a key does. It is the payload of the key-function write (0xE002) and of the replies 0xE001 and 0xF035:
//   [0] key (a channel on the DMX module), [1] function index from 1, [2] function type (defKeyFunType),
//   [3] target sub-net, [4] target device, [5] first parameter, [6] second parameter, [7..8] run time,
//   [9] remote-address index (wireless receivers), ON/OFF side (DMX module), else a byte of the caller's.
// The run time travels by function type: most types as seconds, high byte first; 0x5D, 0x5F and 0x60 as minutes
// with a 0 behind; 0x67 as minutes and seconds. A reply's values are clamped to what the panels can hold.
// One codec for every user (the requests, the reply stores, the test window and the simulator), so that what is
// written and what is read back agree.

#include <QByteArray>
#include <QtGlobal>
#include <optional>

struct TKeyTarget {
    quint8 Key = 0;
    quint8 FunIndex = 0;
    quint8 Type = 0;   // 0: no function
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 FirstParameter = 0;
    quint8 SecondParameter = 0;
    quint8 Minutes = 0;
    quint8 Seconds = 0;
    quint8 LastByte = 0;
    bool operator==(const TKeyTarget&) const = default;
};

constexpr int KeyTargetRecordBytes = 10;

// The record of a write: the run time encoded by the type (seconds = minutes × 60 + seconds, cut to 16 bits).
QByteArray EncodeKeyTargetRecord(const TKeyTarget& target);

// The function type a panel's reply may carry: above 0x67 is none; panels with 99 key objects (and type 800)
// know up to 0x58, except type 74, which keeps the general limit up to 0x5C.
quint8 LimitKeyFunTypeOfReply(quint8 type, quint16 deviceType, bool has99KeyObject);

// Decodes a reply's record (the payload from its first byte); nothing when it is shorter than 9 bytes. A record
// without byte 9 has LastByte 0. Type limits as above, then the parameter and run-time clamps of the type.
std::optional<TKeyTarget> DecodeKeyTargetReply(const QByteArray& payload, quint16 deviceType, bool has99KeyObject);
