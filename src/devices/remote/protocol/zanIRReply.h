#pragma once
// One IR reply as the handlers of ProcessIRReply see it: the frame read through TFrameView (payload byte i is
// P(i); a byte the frame does not carry reads as 0 and Has() says so), its code and context, the sender's DIndex
// in tmpDevice, and the two ways a handler ends the wait of the request (seen, refused).
//
// Every handler first checks that the frame carries every payload byte it is about to read: a frame cut short
// stores nothing and releases nothing, so the request asks again.

#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <span>

constexpr quint8 IRDone = 0xF8;
constexpr quint8 IRRefused = 0xF5;
// The keys of an IR receiver, numbered 1-8 as the key-remark read (0xE004) asks for them.
constexpr int IRReceiverKeyCount = 8;

struct TIRReply {
    TIRReply(const QByteArray& frame, quint16 op, quint16 context, qint64 dIndex)
        : Frame(frame), View(frame), Op(op), Context(context), DIndex(dIndex)
    {
    }

    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;
    quint16 Context;
    qint64 DIndex;   // the sender's row in tmpDevice

    quint8 P(int i) const { return View.Payload(i); }
    quint16 Word(int i) const { return quint16(P(i) << 8 | P(i + 1)); }
    // Whether the frame carries payload bytes 0..last.
    bool Has(int last) const { return last < 0 || View.HasPayload(last); }
    std::span<const quint8> Bytes() const
    {
        return {reinterpret_cast<const quint8*>(Frame.constData()), std::size_t(Frame.size())};
    }

    void Seen() const;     // LastReplyCommand := the code: the awaited reply arrived
    void Refuse() const;   // IsReplyFail: the device refused the request
    // Status at payload byte i: 0xF8 seen, 0xF5 refused, anything else nothing.
    void StatusAt(int i) const;
    // RecBuf from index 0 := the frame from its length byte to its last payload byte, the rest cleared, so that
    // the request's caller reads this reply and nothing of an earlier one.
    void CopyToRecBuf() const;
};

// The handler of one reply code: it checks what the code requires, stores what the reply says and marks it
// seen or refused itself.
using TIRReplyHandler = void (*)(const TIRReply& reply);

// The handlers, by topic: the sender's keys and codes (zanIRReplyKeys), the receiver keys and the functions of
// the sender page (zanIRReplyReceiver), key groups and control objects (zanIRReplyGroups), the remote sensor's
// settings, logic functions and security items (zanIRReplySensor).
void ShowAddedKey(const TIRReply& r);          // 0xD901
void ShowCodePackage(const TIRReply& r);       // 0xD907
void ShowKeyRemarkHalf(const TIRReply& r);     // 0xD90D
void ShowKeySent(const TIRReply& r);           // 0xD913
void ShowKeyCount(const TIRReply& r);          // 0xD915
void ShowKeyBatch(const TIRReply& r);          // 0xD917

void ShowReceiverKeyRemark(const TIRReply& r); // 0xD93B
void ShowReceiverKeyMode(const TIRReply& r);   // 0xD941
void ShowMemoryUse(const TIRReply& r);         // 0xD979
void ShowKeyRemarkOfReceiver(const TIRReply& r); // 0xE005
void ShowFunctionEnable(const TIRReply& r);    // 0xE018

void ShowControlKeys(const TIRReply& r);       // 0xD963
void ShowControlValues(const TIRReply& r);     // 0xD965
void ShowGroupEntry(const TIRReply& r);        // 0xD969
void ShowGroupTime(const TIRReply& r);         // 0xD96F
void ShowControlTime(const TIRReply& r);       // 0xD971
void ShowControlCurrent(const TIRReply& r);    // 0xD975

void ShowDelayWritten(const TIRReply& r);      // 0xD80D
void StoreSensorTarget(const TIRReply& r);     // 0xD815
void ShowDepartTime(const TIRReply& r);        // 0xD819
void ShowSensitivity(const TIRReply& r);       // 0xD829
void CopyLogicBlock(const TIRReply& r);        // 0xD983
void ShowLogicRemarkHalf(const TIRReply& r);   // 0xD987
void StoreLogicTarget(const TIRReply& r);      // 0xD98B
void ShowLightLimits(const TIRReply& r);       // 0xD991
void ShowLightLevel(const TIRReply& r);        // 0xD993
void ShowInputEnables(const TIRReply& r);      // 0xD995
void ShowRemote305State(const TIRReply& r);    // 0xDB01
void ShowSecurityItem(const TIRReply& r);      // 0xDB07
void CopyItemRemark(const TIRReply& r);        // 0xDB0B
void ShowLogicStatus(const TIRReply& r);       // 0xDB33
void CopyIndexedRemark(const TIRReply& r);     // 0xDB35
void ConfirmDeviceRemark(const TIRReply& r);   // 0xDB37
