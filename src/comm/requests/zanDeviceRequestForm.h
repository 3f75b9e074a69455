#pragma once
// The form that the shared device requests (configuration, remark, MAC, address, network settings, version)
// have in common: a TBusRequest run by RunBusRequest, and one way of reporting its end. Each request file
// builds its frame and names its texts; this is where the outcome becomes the request's result.

#include "comm/requests/zanReplyWait.h"

#include <QString>
#include <functional>

struct TDeviceRequestReport {
    // The request's name. An exception is shown in the error box followed by "(TfrmMain." + Name + ")";
    // with an empty name the error box shows the message alone.
    QString Name{};
    QString TimeoutText;       // shown after the last unanswered try; empty: nothing is shown
    bool MainCaption = true;   // box caption of the time-out and refusal messages: the main window's title,
    QString Caption{};         // or this one
    bool ResetAfter = true;    // ResetReplyState after the reply, a refusal or the last time-out
    bool ClosingIsSuccess = true; // the result when the program began closing during the wait
    QString ErrorTag{};        // when set, the error box's tag in place of the one made from Name ("()" ...)
    bool TimeoutIsSuccess = false; // a silent device counts as done (a request sent once on the way out)
    bool ExceptionIsSuccess = false; // the result after an error (shown in the error box)
    QString RefusalText{};     // shown on a watched refusal; empty: public/99917
    bool ShowRefusal = true;   // false: a refusal gives false without a message (the caller reports it)
};

// Runs the request that `build` makes (building may throw: a bad MAC text, data shorter than asked for).
// True when the reply came, when the program began closing during the wait, and when a watched cancel flag
// ended it. False after the last time-out (TimeoutText; true with TimeoutIsSuccess), on a refusal watched by the
// request (RefusalText at once, no further try) and while another request is waiting. An exception is shown in
// the error box and gives ExceptionIsSuccess.
bool RunDeviceRequest(const std::function<TBusRequest()>& build, const TDeviceRequestReport& report);

// A request to one device: target, operation code and payload, the expected source being the target.
TBusRequest DeviceRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload = {});
// The same, also setting CurContextCode before the first send.
TBusRequest DeviceRequestWithContext(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode,
                                     const QByteArray& payload = {});

// A write that the device may refuse although its reply unit takes any reply as done: `echo` is the item the
// write names as the device repeats it beside its status (empty: the status comes first), `place` where its status
// stands (TStatusPlace::Open where the reply's layout does not say). See RefusalEcho.
TBusRequest RefusableWrite(TBusRequest request, const QByteArray& echo = {},
                           TStatusPlace place = TStatusPlace::AfterItem);
// A write whose confirmation its reply unit checks (0xF8 done, 0xF5 refused): the refusal ends it at once
// (StopOnReplyFail) instead of sending again.
TBusRequest StopOnRefusal(TBusRequest request);

// The 20-byte remark field of a payload: the trimmed text's bus bytes (a two-byte character is never split),
// blank-filled.
QByteArray RemarkField(const QString& remark);
