#pragma once
// A dimmer or relay reply as the decoders read it: the frame from its length byte on (as the reply entry hands
// it over, or as RecBuf holds it after the wait), read only as far as its own length reaches, and what the
// sender's device type says about its layout. Payload byte n is frame byte 9 + n; a long frame (length byte
// 0xFF) carries its count in payload bytes 0 and 1, so its data starts at byte 2.
//
// Every decoder first asks whether the frame carries the last byte it will read (Has): a frame that is too
// short is ignored as a whole, never read in part.

#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <span>

class TQueFrame {
public:
    explicit TQueFrame(std::span<const quint8> frame);
    explicit TQueFrame(const QByteArray& frame);

    bool Has(int n) const { return view_.HasPayload(n); }
    quint8 B(int n) const { return view_.Payload(n); }
    // Bytes n and n + 1, high byte first.
    quint16 W(int n) const { return quint16(B(n) << 8 | B(n + 1)); }
    bool IsLong() const { return view_.IsLong(); }
    quint16 Op() const { return view_.OperationCode(); }

    quint8 SubNetID() const { return view_.SourceSubNetID(); }
    quint8 DeviceID() const { return view_.SourceDeviceID(); }
    quint16 DeviceType() const { return view_.SourceDeviceType(); }
    // Facts of the sender's device type (looked up once).
    int Area() const;
    bool Is512() const;
    bool IsHotel() const;
    int MaxValue() const;

    // The sender's DIndex in tmpDevice: the row in use for its address (whatever language its model is listed
    // in), bound as a number; null when it has no row.
    QVariant Device() const;
    // The remark stored in `length` bytes from payload byte n (GetRemark: trimmed, without quote characters and
    // control bytes); nothing when the frame does not carry all of them.
    std::optional<QString> Remark(int n, int length = 20) const;

private:
    std::span<const quint8> Valid() const;

    QByteArray copy_;
    std::span<const quint8> bytes_;
    TFrameView view_;
    mutable std::optional<int> area_;
    mutable std::optional<int> maxValue_;
    mutable std::optional<bool> is512_;
    mutable std::optional<bool> isHotel_;
};

// The device types 423 to 437: relay modules, whose sequences and steps have rules of their own.
bool IsRelaySeriesType(quint16 deviceType);
// The most steps a sequence of the type keeps as its read stores them: a byte's worth on the show controllers
// (area 7), 12 on the one-zone modules 15 and 25, the type's channel count (`maxValue`) on the relays, 99 on the
// others.
int SequenceStepLimit(quint8 deviceArea, quint16 deviceType, int maxValue);
// The relay modules that monitor their circuits (423, 427, 433).
bool MonitorsCircuits(quint16 deviceType);
