#pragma once
// What the IR family's requests share besides RunDeviceRequest: the numbers their text arguments must hold, the
// per-request limits that differ from the common 2000 ms and the run of one request as the tables give it.

#include "comm/requests/zanReplyWait.h"

#include <QString>
#include <functional>
#include <optional>
#include <QtGlobal>

inline constexpr int AddKeyTimeoutMs = 3500;     // adding a key and sending a code package
inline constexpr int KeyBatchTimeoutMs = 1500;   // one batch of the key list

// The whole number `text` holds, within low..high; anything else throws an error that names the text and the
// range, so that the request shows it and sends nothing.
int NumberInRange(const QString& text, int low, int high);

// Adds `values` to what the request sets before each send (after what it set so far): the values it expects are
// set only once it runs, so that a request refused as busy leaves a waiting one's alone.
void AlsoBeforeEachSend(TBusRequest& request, std::function<void()> values);

// One IR request as the tables of the family describe it: the frame (the payload is built when the request
// runs, so that a bad argument shows its error and sends nothing), the values it expects set before each send,
// its limit, its texts and whether it watches a refusal (public/99917 at once).
struct TIRRequest {
    quint16 Op = 0;
    std::function<QByteArray()> Payload{};
    std::function<void()> Expect{};      // expected values and echoes, set before each send
    QString TimeoutText{};               // empty: a silent device shows nothing
    bool WatchRefusal = false;
    // The payload's first bytes that name the item written, which its answer repeats beside its status: the reply
    // units take any answer but 0xF5 in front as done, so a refusal behind them is read before (RefusalEcho).
    int ItemBytes = 0;
    QString ErrorTag{};                  // the error box's suffix, "(TfrmMain.ReadRemoteHowManyKeys)"
    bool ResetAfter = true;
    bool ClosingIsSuccess = true;
    int TimeoutMs = ReplyTimeoutMs;
    int ContextCode = -1;                // set before the first send when not -1
    std::optional<bool> Writes{};        // whether it writes, where its code means otherwise (TBusRequest::Writes)
};

// Runs it to the device (sub-net, device): true when the device confirmed.
bool RunIRRequest(quint8 subNetID, quint8 deviceID, const TIRRequest& request);
