#pragma once
// The form the timer unit's requests share (unitUDPSentconstDeviceAreaTimer*.cpp, zanTimerGroupRequests.cpp): their
// texts, the write that a refusal ends at once, and the echo reset that happens once per call.

#include "comm/requests/zanDeviceRequestForm.h"

#include <QString>
#include <functional>

QString TimerTimeOutText();        // public/99915
QString TimerNotConfirmedText();   // public/99903

// RunDeviceRequest under the request's name (its error suffix "(TfrmMain.<name>)"). With `showMessage` false
// neither the failure text nor a refusal is shown; the result is false either way.
bool RunTimerRequest(const char* name, const QString& failureText, const std::function<TBusRequest()>& build,
                     bool showMessage = true);

// A write: the reply unit marks a refusal (0xF5 first), which ends the request at once with the refusal text
// rather than passing for a missing answer three more times. `itemBytes` > 0: the payload's first bytes name the
// item written, and the answer, whose layout the write's code leaves open, may keep its status behind them as well
// (RefusableWrite, TStatusPlace::Open).
TBusRequest TimerWrite(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, int itemBytes = 0);

// Runs `reset` before the first send of a call only (a busy request touches nothing): an answer to an earlier
// try still counts.
std::function<void()> OnFirstSend(std::function<void()> reset);
