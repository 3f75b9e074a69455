#pragma once
// A frame as the dispatcher's steps see it, and the small steps several operation codes share. The dispatcher's own
// steps and the steps a family registers for its own codes (RegisterOwnCodeStep, comm/dispatch/zanReplyRegistry.h) read
// the frame through it.

#include "comm/frames/zanFrame.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "foundation/state/zanReplyState.h"

#include <QByteArray>
#include <span>

struct TDispatchFrame {
    QByteArray Frame;   // as delivered; a step that clears remark bytes works on its own copy
    int Len = 0;
    bool IsLong = false;

    TFrameView View() const { return TFrameView(Frame); }
    quint8 S() const { return View().SourceSubNetID(); }
    quint8 D() const { return View().SourceDeviceID(); }
    quint16 T() const { return View().SourceDeviceType(); }
    quint16 O() const { return View().OperationCode(); }
    // Payload byte i: frame byte 9 + i; 0 where the frame has no such byte.
    quint8 P(int i) const { return View().At(9 + i); }
    bool FromExpectedSource() const { return S() == CurSubNetID && D() == CurDeviceID; }
    // LastReplyCommand := the frame's operation code.
    void Mark() const { LastReplyCommand = O(); }
};

// The frame's bytes for the foundation's byte-text helpers.
inline std::span<const quint8> FrameBytes(const QByteArray& frame)
{
    return {reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())};
}

// From the expected source and when the condition holds: marks and ends; otherwise the frame goes on to routing.
TOwnCodeResult MarkFromExpected(const TDispatchFrame& frame, bool condition = true);
// From the expected source: RecBuf := the whole frame (at most the size of RecBuf), marks and ends; otherwise
// routing.
TOwnCodeResult CopyWholeFrame(const TDispatchFrame& frame);
// A write confirmation's status: 0xF8 marks, 0xF5 is a refusal (IsReplyFail); any other leaves the write waiting.
void TakeConfirmation(const TDispatchFrame& frame);
