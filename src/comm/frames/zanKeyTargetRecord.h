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

// The highest function type a panel's reply may carry, by its device type and its 99-key-object capability
// (defDeviceType.IsHas99KeyObject), from one table: panels with the capability (and type 800) know the whole list
// up to 0x67, type 74 among them only up to 0x5C; panels without it know up to the universal switch 0x58.
quint8 HighestKeyFunTypeOfReply(quint16 deviceType, bool has99KeyObject);
// A type above that highest one is none (0, "Invalid"): what a panel cannot hold is never shown, stored or
// written back as anything else.
quint8 LimitKeyFunTypeOfReply(quint8 type, quint16 deviceType, bool has99KeyObject);

// Decodes a reply's record (the payload from its first byte); nothing when it is shorter than 9 bytes or carries a
// run time count no target holds (foundation/catalogue/zanTargetRunTime.h). A record without byte 9 has LastByte 0. Type limit as above, then the parameter and run-time clamps of the type. Every
// store of a panel's key-target reply decodes through it.
std::optional<TKeyTarget> DecodeKeyTargetReply(const QByteArray& payload, quint16 deviceType, bool has99KeyObject);

// The record as a device keeps it, its type unlimited (the simulated panels): the run time and parameters by
// the type as above.
std::optional<TKeyTarget> DecodeKeyTargetRecord(const QByteArray& payload);
