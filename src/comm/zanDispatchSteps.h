#pragma once
// The dispatcher's steps, shared by its source files.

#include "comm/zanFrame.h"
#include "foundation/zanReplyState.h"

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
    // From the device the request went to: the expected source, where a part of 255 (a question to every
    // device, or to every device of a sub-net) matches whatever the sender's part is.
    bool FromAskedDevice() const
    {
        return (CurSubNetID == 0xFF || S() == CurSubNetID) && (CurDeviceID == 0xFF || D() == CurDeviceID);
    }
    // LastReplyCommand := the frame's operation code.
    void Mark() const { LastReplyCommand = O(); }
};

enum class TOwnCodeResult { End, Route };

// Step 4: the operation codes the dispatcher handles itself.
TOwnCodeResult HandleOwnCode(const TDispatchFrame& frame);
// Step 6: frames that no entry took.
void RunDefaultStep(const TDispatchFrame& frame, int deviceArea);
// 0x000F in search mode, 0xF004 in context 253.
void AddSearchResult(const TDispatchFrame& frame);
void ShowAddressManageReply(const TDispatchFrame& frame);

// A remark field ends at its first zero byte: the remark bytes (payload 0..19) after it are cleared.
QByteArray WithRemarkTerminated(const QByteArray& frame);
// The frame's bytes for the foundation's byte-text helpers.
inline std::span<const quint8> FrameBytes(const QByteArray& frame)
{
    return {reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())};
}
// RecBuf[0..count-1] := frame bytes first.., zero where the frame ends; at most the size of RecBuf.
void CopyToRecBuf(const QByteArray& frame, int first, int count);
