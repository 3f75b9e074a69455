#pragma once
// One sensor reply as the handlers of ReceiveUDPOfSwitchSensor see it: the frame, its code and context, the
// ways a handler ends the wait of the request (seen, refused) and the device key of the replying device.
//
// Every handler first checks that the frame carries every payload byte it is about to read (Has): a frame cut
// short stores nothing and releases nothing, so the request asks again.

#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <QVariant>

constexpr quint8 SensorDone = 0xF8;
constexpr quint8 SensorRefused = 0xF5;

struct TSensorReply {
    TSensorReply(const QByteArray& frame, quint16 op, quint16 context)
        : Frame(frame), View(frame), Op(op), Context(context)
    {
    }

    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;
    quint16 Context;

    // Payload byte i, a 16-bit number from payload bytes i and i + 1 (high byte first), and whether the frame
    // carries payload bytes 0..last.
    quint8 P(int i) const { return View.Payload(i); }
    quint16 Word(int i) const { return quint16(P(i) << 8 | P(i + 1)); }
    bool Has(int last) const { return last < 0 || View.HasPayload(last); }
    quint16 SourceType() const { return View.SourceDeviceType(); }
    quint8 SourceSubNetID() const { return View.SourceSubNetID(); }
    quint8 SourceDeviceID() const { return View.SourceDeviceID(); }

    void Seen() const;     // LastReplyCommand := the code: the awaited reply arrived
    void Refuse() const;   // IsReplyFail: the device refused the request
    // Status p0: 0xF8 seen, 0xF5 refused, anything else nothing. Strict: anything but 0xF8 refused.
    void StatusAt(int i) const;
    void StrictStatusAt(int i) const;

    // The replying device's DIndex in tmpDevice, by its address or by address and device type; null when the
    // device has no row (then nothing is stored).
    QVariant KeyByAddress() const;
    QVariant KeyByType() const;
};

using TSensorReplyHandler = void (*)(const TSensorReply& reply);

// The handler of a code in each group; nullptr when the group does not know the code.
TSensorReplyHandler SensorStatusHandler(quint16 op);     // confirmations, reply fields and copies into RecBuf
TSensorReplyHandler SensorSettingHandler(quint16 op);    // blocks, targets and settings of areas 8 and 15
TSensorReplyHandler Sensor12ChannelHandler(quint16 op);  // the 12-channel sensors' inputs, targets and limits
