/*
 * Builds and runs the timer requests in one common form. RunTimerRequest passes a request builder
 * on with its name and messages, TimerWrite makes a write that stops on a refusal, and OnFirstSend
 * wraps a reset so that repeated calls run it once.
 */
#include "devices/timer/protocol/zanTimerRequestForm.h"

#include "foundation/text/zanLanguage.h"

#include <memory>

QString TimerTimeOutText()
{
    return GetLanguageText("public", "99915");
}

QString TimerNotConfirmedText()
{
    return GetLanguageText("public", "99903");
}

bool RunTimerRequest(const char* name, const QString& failureText, const std::function<TBusRequest()>& build,
                     bool showMessage)
{
    return RunDeviceRequest(build, {.Name = QString::fromLatin1(name),
                                    .TimeoutText = showMessage ? failureText : QString(),
                                    .ShowRefusal = showMessage});
}

TBusRequest TimerWrite(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, int itemBytes)
{
    TBusRequest request = DeviceRequest(subNetID, deviceID, op, payload);
    request.StopOnReplyFail = true;
    if (itemBytes > 0)
        request = RefusableWrite(request, payload.left(itemBytes), TStatusPlace::Open);
    return request;
}

std::function<void()> OnFirstSend(std::function<void()> reset)
{
    // The flag lives on the heap because std::function can be copied: copies share it, so the
    // reset runs once among them and not once per copy.
    auto done = std::make_shared<bool>(false);
    return [done, reset = std::move(reset)] {
        if (!*done) {
            *done = true;
            reset();
        }
    };
}
