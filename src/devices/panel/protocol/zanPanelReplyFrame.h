#pragma once
// One panel reply as the handlers of ProcessPanelReply see it: the frame, its operation code and context, and
// the two ways a handler ends the wait of the request (release, refuse).

#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <map>

constexpr quint8 PanelDone = 0xF8;
constexpr quint8 PanelRefused = 0xF5;

struct TPanelReply {
    TPanelReply(const QByteArray& frame, quint16 op, quint16 context) : Frame(frame), View(frame), Op(op), Context(context) {}

    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;
    quint16 Context;

    // Payload byte i, and whether the frame carries payload bytes 0..last.
    quint8 P(int i) const { return View.Payload(i); }
    bool Has(int last) const { return View.HasPayload(last); }
    quint8 Status() const { return P(0); }
    quint16 SourceType() const { return View.SourceDeviceType(); }

    void Release() const;   // the awaited reply was seen
    void Refuse() const;    // the device refused the request
};

// The reply codes each group of handlers takes, and the handler of one code (nullptr: not handled).
using TPanelReplyHandler = void (*)(const TPanelReply& reply);
using TPanelReplyHandlers = std::map<quint16, TPanelReplyHandler>;   // a group's handlers by reply code
TPanelReplyHandler PanelStatusHandler(quint16 op);   // confirmations, releases and copies into RecBuf
TPanelReplyHandler PanelBufferHandler(quint16 op);   // stores into the panel's buffers
TPanelReplyHandler PanelKeyHandler(quint16 op);      // key functions, remarks and the stores of other parts
