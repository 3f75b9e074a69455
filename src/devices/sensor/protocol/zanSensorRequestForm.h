#pragma once
// The form the switch, motion and linear sensor requests share: one RunDeviceRequest each, the time-out text a
// language key, a refusal watched only where the request says so, and an error always a failure (reads too: a
// read that met an error has brought nothing back).

#include "comm/requests/zanDeviceRequestForm.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <initializer_list>

struct TSensorRequestForm {
    const char* Name;          // shown after an error as "(TfrmMain.<Name>)"
    QString TimeoutText;       // shown after the last unanswered try; empty: nothing
    bool WatchRefusal = false; // a refusal ends the wait at once with RefusalText
    QString RefusalText{};     // empty: public/99917
    // A write whose reply the reply unit takes as done whatever it says: a refusal status after these echoed
    // bytes (or alone) ends it with RefusalText (TBusRequest::RefusalEcho).
    std::optional<QByteArray> RefusalEcho{};
};

// The form of such a write whose status comes first in its reply.
TSensorRequestForm AsRefusableWrite(TSensorRequestForm form);

// The time-out texts: public/99915 (no answer) and public/99903 (a write not confirmed).
QString SensorNoAnswerText();
QString SensorNotConfirmedText();

bool RunSensorRequest(const std::function<TBusRequest()>& build, const TSensorRequestForm& form);
// The payload to the device, waiting for op + 1; `beforeEachSend` sets the echo value the reply must match.
bool SendSensorRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                       const TSensorRequestForm& form, const std::function<void()>& beforeEachSend = {});
// A read without payload that puts its context code into CurContextCode.
bool ReadSensorWithContext(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode,
                           const TSensorRequestForm& form);

// The wait of a request whose reply echoes the numbers it asked for: before each send ReplyEchoNo1..3 are set
// to 255; with EveryNumber the reply counts only when the sensor reply unit has echoed every number asked
// (`numbers`: the first two or all three, in the order of the echo values), so that a stray or late reply about
// another input, state or target never ends it; with AnyNumber one echoed number is enough (the target-list
// write, whose confirmation the devices lay out in more than one way).
enum class TEchoMatch { EveryNumber, AnyNumber };
void WaitForEcho(TBusRequest& request, std::initializer_list<quint8> numbers,
                 TEchoMatch match = TEchoMatch::EveryNumber);

// A built record whose length is not the one its layout claims is never sent: throws.
QByteArray CheckedRecord(const QByteArray& record, int length);
