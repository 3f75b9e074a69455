/*
 * Builds and runs the device searches, each question sent in a single try. A broadcast goes from
 * ReadAllOnLineDevice through ReadBroadcastDevice to CollectBroadcastAnswers, whose request never
 * counts as replied and so lasts until its time is up or it is stopped; the question to one
 * address ends once its caller's predicate holds. Both set the global IsSearchMode just before
 * sending, as it decides how answers are taken, and both turn an exception into an error box.
 */
#include "comm/requests/zanSearchRequests.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "comm/transport/zanUDPReceive.h"

void CollectBroadcastAnswers(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode,
                             const std::function<bool()>& isCancelled, const QString& errorTag)
{
    try {
        TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, op, contextCode);
        request.Tries = 1;
        request.TimeoutMs = BroadcastSearchMs;
        request.IsReplied = [] { return false; };   // collects until the time is up
        // A stop left set by an earlier search is cleared here, because this request watches that
        // flag.
        request.BeforeEachSend = [] {
            IsSearchMode = true;
            IsStopSearch = false;
        };
        request.StopOnStopSearch = true;
        request.IsCancelled = isCancelled;
        RunBusRequest(request);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), errorTag);
    }
}

void ReadBroadcastDevice(quint8 subNetID, quint8 deviceID, quint16 contextCode,
                         const std::function<bool()>& isCancelled)
{
    CollectBroadcastAnswers(subNetID, deviceID, 0x000E, contextCode, isCancelled,
                            QStringLiteral("(TfrmMain.ReadBroadcastDevice)"));
}

bool ReadAllOnLineDevice(quint16 contextCode, const QString& subNetID, const std::function<bool()>& isCancelled)
{
    if (!IsNumeric(subNetID.trimmed(), true, 0, 255, false)) {
        ShowErrorBox(QStringLiteral("'%1' is not a sub-net").arg(subNetID), QStringLiteral("(TfrmMain.ReadAllOnLineDevice)"));
        return true;
    }
    // The check above keeps the number within 0 to 255, so the cast loses nothing: " 12 " asks
    // sub-net 12, device 255.
    ReadBroadcastDevice(quint8(StrToIntDef(subNetID.trimmed(), 0)), 255, contextCode, isCancelled);
    return true;
}

void SearchDeviceBroadcast(quint8 subNetID, quint8 deviceID, quint16 contextCode,
                           const std::function<bool()>& isAnswered, const std::function<bool()>& isCancelled)
{
    try {
        TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0x000E, contextCode);
        request.Tries = 1;
        request.TimeoutMs = AddressSearchMs;
        request.ResetOnlyLastReply = true;
        // The question to one address sets its own mode: a search mode left by an earlier broadcast would have
        // the answer collected as a broadcast answer, which never marks this address found.
        request.BeforeEachSend = [] { IsSearchMode = false; };
        // Without a predicate nothing counts as the answer, and the request waits out its 2000 ms
        // unless stopped.
        request.IsReplied = isAnswered ? isAnswered : [] { return false; };
        // The socket is read after the sleep, so that what arrived meanwhile is taken in the same
        // pass.
        request.Pass = [](qint64 untilMs) {
            ReplyWaitClock().PassUntil(untilMs);
            ReceiveUDP();
        };
        // Unlike the broadcast, this function does not clear IsStopSearch, so the next address's
        // question does not wipe a stop set earlier.
        request.StopOnStopSearch = true;
        request.IsCancelled = isCancelled;
        RunBusRequest(request);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QString());
    }
}
