#pragma once
// One security module reply as the handlers of ReceiveUDPOfSecurityModule see it: the frame read through
// TFrameView (payload byte i is P(i); a byte the frame does not carry reads as 0 and Has() says so), its code,
// which editor's rules decode it (chosen by the reply's own device type: the 3055 or a newer module), the area
// test of the acknowledgements, and the two ends of a wait: Mark (the awaited reply) and Fail (a refusal).

#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <algorithm>
#include <array>

constexpr quint8 SecurityDone = 0xF8;
constexpr quint8 SecurityRefused = 0xF5;
constexpr quint16 OlderSecurityModuleType = 3055;

struct TSecurityReply {
    TSecurityReply(const QByteArray& frame, quint16 op) : Frame(frame), View(frame), Op(op) {}

    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;

    quint8 P(int i) const { return View.Payload(i); }
    // Whether the frame carries payload bytes 0..last.
    bool Has(int last) const { return View.HasPayload(last); }
    bool IsOlderModule() const { return View.SourceDeviceType() == OlderSecurityModuleType; }
    bool IsDone() const { return P(0) == SecurityDone; }
    bool IsRefused() const { return P(0) == SecurityRefused; }
    // Payload byte 1 is the area of the 3055 editor's request or of the newer editor's.
    bool AreaMatches() const;

    void Mark() const;   // LastReplyCommand := the code
    void Fail() const;   // IsReplyFail := true

    // Payload bytes from..from + count - 1 into `to` from its byte `at`; the rest of `to` is zeroed first, so
    // that no byte of an earlier reply stays behind. The caller has checked Has(from + count - 1).
    template <std::size_t N>
    void CopyInto(std::array<quint8, N>& to, int from, int count, std::size_t at = 0) const
    {
        to.fill(0);
        for (int i = 0; i < count && at + std::size_t(i) < N; ++i)
            to[at + std::size_t(i)] = P(from + i);
    }
    // The frame from its length byte on into RecBuf, the rest of RecBuf zeroed.
    void CopyFrameToRecBuf() const;
};

// The handler of one reply code (from the expected module only). It checks that the frame carries the bytes it
// reads; a frame too short for them stores nothing and marks nothing.
using TSecurityReplyHandler = void (*)(const TSecurityReply& reply);

// The handlers, by topic (zanSecurityReplyRecords, ...History).
void AcknowledgeAreaWrite(const TSecurityReply& r);
void ShowSecurityAreaInfo(const TSecurityReply& r);
void ShowSecurityAutoTime(const TSecurityReply& r);
void ShowSecurityVacationTime(const TSecurityReply& r);
void AcknowledgeWithReplyByte(const TSecurityReply& r);
void ShowSecurityTarget(const TSecurityReply& r);
void EchoTargetWrite(const TSecurityReply& r);
void ShowSecurityAdvancedInfo(const TSecurityReply& r);
void ShowSecurityAreaAdvanced(const TSecurityReply& r);
void ShowSecurityBypass(const TSecurityReply& r);
void ShowSecurityModeTimes(const TSecurityReply& r);
void ShowSecurityModeInfo(const TSecurityReply& r);
void AcknowledgePassword(const TSecurityReply& r);
void ShowSecurityFrame(const TSecurityReply& r);
void ShowSecurityDaylightSaving(const TSecurityReply& r);
void ShowNewSecurityRecord(const TSecurityReply& r);
void ShowNewSecurityListTarget(const TSecurityReply& r);
void ShowNewSecurityDialTarget(const TSecurityReply& r);
void ShowHistoryCount(const TSecurityReply& r);
void ShowHistoryCount2(const TSecurityReply& r);
void ShowHistoryRecord(const TSecurityReply& r);
void ShowHistoryRecord2(const TSecurityReply& r);
void ShowSecurityDateTime(const TSecurityReply& r);
