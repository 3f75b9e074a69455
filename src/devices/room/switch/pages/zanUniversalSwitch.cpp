#include "devices/room/switch/pages/zanUniversalSwitch.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/dispatch/zanDispatchFrame.h"
#include "familylinks/zanUniversalSwitchStatus.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormRegistry.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanReplyState.h"
#include "comm/transport/zanSendAddBuf.h"

#include <utility>

namespace {

constexpr quint16 AnswerContext = 1;
constexpr quint16 StateAnswer = 0xE019;
constexpr quint16 SwitchPassedOn = 0xE01D;
constexpr int BroadcastSettleMs = 100;

// These answers come from inside the dispatcher: a request that is waiting keeps its reply state, and the
// device still hears the answer.
bool SendOnlyWhileAnotherWaits(quint16 op, const QByteArray& payload, quint8 subNetID, quint8 deviceID)
{
    if (!IsRequestPending())
        return false;
    SendAddBuf(payload, op, subNetID, deviceID);
    return true;
}

// The program's own frames do not come back to it, so nobody would confirm an answer sent to its own address.
bool IsPCOwnAddress(quint8 subNetID, quint8 deviceID)
{
    return subNetID == PCSubNetID && deviceID == PCDeviceID;
}

// The answer of the switch's state to the address: each try tells `state()` as it goes out.
bool AnswerState(quint8 subNetID, quint8 deviceID, quint8 switchNo, const std::function<quint8()>& state,
                 quint16 contextCode)
{
    const auto payload = [switchNo, &state] { return BytesOf({switchNo, state()}); };
    if (SendOnlyWhileAnotherWaits(StateAnswer, payload(), subNetID, deviceID))
        return true;
    if (IsPCOwnAddress(subNetID, deviceID)) {
        CurContextCode = contextCode;
        SendAddBuf(payload(), StateAnswer, subNetID, deviceID);
        return true;
    }
    // Its reply, the code after it, is the confirmation (TakeUniversalSwitchAnswerConfirmation); a refusal ends it.
    const auto answer = [&] {
        TBusRequest request = StopOnRefusal(DeviceRequestWithContext(subNetID, deviceID, StateAnswer, contextCode,
                                                                     payload()));
        request.PayloadOfEachSend = payload;
        return request;
    };
    return RunDeviceRequest(answer,
                            {.Name = QStringLiteral("AnswerUniversalSwitchStatus"),
                             .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
                             .ExceptionIsSuccess = true});
}

// 0xE01D [switch, state] to the address, then the devices take it for about 100 ms; `whenSent` runs as it has gone
// out, before that settle, or once nothing could go out (a lost line, a failed send): what was reported still holds.
bool PassOnSwitchState(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 state, quint16 contextCode,
                       const std::function<void()>& whenSent)
{
    bool told = false;
    const auto tell = [&] {
        if (whenSent && !std::exchange(told, true))
            whenSent();
    };
    try {
        const QByteArray payload = BytesOf({switchNo, state});
        if (SendOnlyWhileAnotherWaits(SwitchPassedOn, payload, subNetID, deviceID)) {
            tell();
            return true;
        }
        TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, SwitchPassedOn, contextCode, payload);
        request.Tries = 1;
        request.TimeoutMs = BroadcastSettleMs;
        request.IsReplied = [] { return false; };   // nobody confirms a broadcast: let it settle
        request.AwaitsAnswer = false;
        request.AfterEachSend = tell;
        if (RunBusRequest(request) != TWaitOutcome::Busy)
            ResetReplyState();
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QString());
    }
    tell();
    return true;
}

} // namespace

quint8 GetUniversalSwitchState(int switchNo)
{
    return IsUniversalSwitchOn(switchNo) ? 1 : 0;
}

bool AnswerUniversalSwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 state,
                                 quint16 contextCode)
{
    return AnswerState(subNetID, deviceID, switchNo, [state] { return state; }, contextCode);
}

bool AnswerUniversalSwitchBroadcast(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 state,
                                    quint16 contextCode)
{
    return PassOnSwitchState(subNetID, deviceID, switchNo, state, contextCode, {});
}

TOwnCodeResult TakeUniversalSwitchAnswerConfirmation(const TDispatchFrame& frame)
{
    if (!IsAnswerOfPendingRequest(frame.View()))
        return TOwnCodeResult::Route;
    TakeConfirmation(frame);
    return TOwnCodeResult::End;
}

void UniversalSwitchFrameSubjects(const TFrameView& frame, std::vector<quint32>& subjects)
{
    const quint16 op = frame.OperationCode();
    if ((op == 0xE01C || op == 0xE018) && frame.HasPayload(0) && IsFormOpen(UniversalSwitchFormName))
        subjects.push_back(UniversalSwitchSubject(frame.Payload(0)));
}

void HandleUniversalSwitchFrame(const QByteArray& frame, quint16 op)
{
    const TFrameView view(frame);
    switch (op) {
    case 0xE018: {
        if (!view.HasPayload(0) || !IsFormOpen(QStringLiteral("frmTimer")))
            return;
        const quint8 switchNo = view.Payload(0);
        // Each try tells the state the tool shows as it goes out: a report handled meanwhile is not told back.
        AnswerState(view.TargetSubNetID(), view.TargetDeviceID(), switchNo,
                    [switchNo] { return GetUniversalSwitchState(switchNo); }, AnswerContext);
        return;
    }
    case 0xE019:
        // Seen by the tool from any device, but the answer only of the device asked: another switch's status must
        // not end a wait for this code (a sensor's switch read), nor mark over a reply taken.
        if (IsAnswerOfPendingRequest(view))
            LastReplyCommand = 0xE019;
        return;
    case 0xE01C: {
        if (!view.HasPayload(1))
            return;
        const quint8 switchNo = view.Payload(0);
        const quint8 state = view.Payload(1) > 1 ? 1 : 0;
        // Shown as soon as every device has been told, not after the settle: a question or report handled in the
        // settle then reads and follows this state.
        PassOnSwitchState(255, 255, switchNo, state, AnswerContext,
                          [switchNo, state] { ShowUniversalSwitchStatus(switchNo, state); });
        return;
    }
    default:
        return;
    }
}
