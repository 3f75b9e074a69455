#pragma once
// One logic controller reply as the handlers of RecLogicReply see it: the frame read through TFrameView (payload
// byte i is P(i); a byte the frame does not carry reads as 0 and Has() says so), its code, the model whose rules
// decode it (chosen by the reply's own device type, not by the device the window edits), the echo tests of the
// requests and the ack that ends their wait.

#include "comm/frames/zanFrame.h"
#include "devices/logic/protocol/zanLogicModels.h"

#include <QByteArray>
#include <QString>
#include <span>

constexpr quint8 LogicDone = 0xF8;
constexpr quint8 LogicRefused = 0xF5;

struct TLogicReply {
    TLogicReply(const QByteArray& frame, quint16 op);

    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;
    const TLogicModel& Model;

    quint8 P(int i) const { return View.Payload(i); }
    quint16 Word(int i) const { return quint16(P(i) << 8 | P(i + 1)); }
    // Whether the frame carries payload bytes 0..last.
    bool Has(int last) const { return View.HasPayload(last); }
    // Payload bytes from..end as the frame carries them.
    std::span<const quint8> PayloadFrom(int from) const;
    // The 20-byte remark at payload byte `offset`: the bus text up to its first zero byte.
    QString Remark(int offset) const;

    // The echo tests: payload byte 1 is CurObjNo; bytes 1-2 are CurObjNo; and byte 3 is CurSubObjNo.
    bool EchoesByte() const;
    bool EchoesWord() const;
    bool EchoesWordAndSub() const;

    void Ack() const;   // the awaited reply: LastReplyCommand := the code
};

// The handler of one reply code, called once the status (where the code has one) said done. It checks that the
// frame carries the bytes it reads and the echo its request set, stores and acks.
using TLogicReplyHandler = void (*)(const TLogicReply& reply);

// The handlers, by topic (zanLogicReplyHolidays, ...Blocks, ...Window).
void ShowLogicHolidayDate(const TLogicReply& r);
void ShowLogicHolidayMode(const TLogicReply& r);
void ShowLogicHolidayRemark(const TLogicReply& r);
void ShowLogicUVSwitchOrModeRemark(const TLogicReply& r);
void ShowLogicBlockCount(const TLogicReply& r);
void ShowLogicBlock(const TLogicReply& r);
void ShowLogicGroupMember(const TLogicReply& r);
void ShowLogicNORemark(const TLogicReply& r);
void ShowLogicGroupRemark(const TLogicReply& r);
void ShowLogicObjectRemark(const TLogicReply& r);
void ShowLogicBlockRemark(const TLogicReply& r);
void ShowLogicObjects(const TLogicReply& r);
void ShowLogicBroadcastTime(const TLogicReply& r);
void ShowLogicTimer(const TLogicReply& r);
void ShowLatitudeAndLongitude(const TLogicReply& r);
void ShowLogicDeviceEnable(const TLogicReply& r);
