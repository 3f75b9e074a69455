#pragma once
// The lines that the dispatcher writes into the command test window's log.

#include "comm/dispatch/zanCommWindows.h"
#include "comm/frames/zanFrame.h"

#include <QTime>
#include <functional>

// Whether a frame passes the window's address filter. The target fields are compared as decimal text, as
// typed, with the frame's addresses.
bool PassesTestLogFilter(const TTestWindowOptions& options, const TFrameView& frame, quint8 pcSubNetID,
                         quint8 pcDeviceID);

// "All00001 10:05:09:042 : 0B 01 FE ..." : prefix, the number in five digits, the time of day with its
// milliseconds, then the first len bytes of the frame in upper-case hexadecimal. The payload of an operation
// that carries a secret (RegisterSecretPayload) shows as "**" per byte.
QString TestLogLine(const QString& prefix, int number, const QTime& time, const TFrameView& frame, int len);

// Payload bytes that must never be shown (a password a device sends back): a family registers, per operation
// code, where a frame's secret begins (a payload byte number, or -1 when the frame holds none). TestLogLine shows
// "**" for every byte from there to the frame's end.
using TSecretPayloadRule = std::function<int(const TFrameView& frame)>;
void RegisterSecretPayload(quint16 op, TSecretPayloadRule rule);
