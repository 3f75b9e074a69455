#pragma once
// The lines that the dispatcher writes into the command test window's log.

#include "comm/zanCommWindows.h"
#include "comm/zanFrame.h"

#include <QTime>

// Whether a frame passes the window's address filter. The target fields are compared as decimal text, as
// typed, with the frame's addresses.
bool PassesTestLogFilter(const TTestWindowOptions& options, const TFrameView& frame, quint8 pcSubNetID,
                         quint8 pcDeviceID);

// "All00001 10:05:09:042 : 0B 01 FE ..." : prefix, the number in five digits, the time of day with its
// milliseconds, then the first len bytes of the frame in upper-case hexadecimal. The payload of an operation
// that carries a secret (KeepPayloadOutOfTestLog) shows as "**" per byte.
QString TestLogLine(const QString& prefix, int number, const QTime& time, const TFrameView& frame, int len);

// Operations whose payload carries a secret (a password): their frames are logged without it. A family registers
// its own at start-up.
void KeepPayloadOutOfTestLog(quint16 op);
bool IsPayloadKeptOutOfTestLog(quint16 op);
