/*
 * Runs sensor requests through RunDeviceRequest: a builder makes the bus request, the form adds
 * its refusal settings and texts, and a bool comes back. Payload sends and context reads both pass
 * through RunSensorRequest, so the form is applied in one place. WaitForEcho works on a request
 * already built and lets the shared ReplyEchoNo1..3 values decide when its wait ends.
 */
#include "devices/sensor/protocol/zanSensorRequestForm.h"

#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

#include <vector>

QString SensorNoAnswerText()
{
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
}

QString SensorNotConfirmedText()
{
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99903"));
}

TSensorRequestForm AsRefusableWrite(TSensorRequestForm form)
{
    // An empty byte array is still a value for the optional, unlike nullopt, so RunSensorRequest
    // passes it on: no echoed bytes come before the status.
    form.RefusalEcho = QByteArray();
    return form;
}

bool RunSensorRequest(const std::function<TBusRequest()>& build, const TSensorRequestForm& form)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = build();
            // Set after build(), so the form's choice replaces the builder's; RefusalEcho is
            // replaced only when the form holds one.
            request.StopOnReplyFail = form.WatchRefusal;
            if (form.RefusalEcho)
                request.RefusalEcho = form.RefusalEcho;
            return request;
        },
        {.Name = QString::fromLatin1(form.Name), .TimeoutText = form.TimeoutText, .RefusalText = form.RefusalText});
}

bool SendSensorRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                       const TSensorRequestForm& form, const std::function<void()>& beforeEachSend)
{
    return RunSensorRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, op, payload);
            request.BeforeEachSend = beforeEachSend;
            return request;
        },
        form);
}

bool ReadSensorWithContext(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode,
                           const TSensorRequestForm& form)
{
    return RunSensorRequest([&] { return DeviceRequestWithContext(subNetID, deviceID, op, contextCode); }, form);
}

// Replaces BeforeEachSend and IsReplied, so a hook set on the request earlier is lost.
void WaitForEcho(TBusRequest& request, std::initializer_list<quint8> numbers, TEchoMatch match)
{
    if (numbers.size() < 1 || numbers.size() > 3)
        throw EZanError(QStringLiteral("An echo wait names one to three numbers"));
    // The lambda outlives this call, but the storage behind an initializer_list may not, hence the
    // copy.
    const std::vector<quint8> asked(numbers);
    request.BeforeEachSend = [] { ReplyEchoNo1 = ReplyEchoNo2 = ReplyEchoNo3 = 255; };
    request.IsReplied = [asked, match] {
        const quint8 echoed[] = {ReplyEchoNo1, ReplyEchoNo2, ReplyEchoNo3};
        std::size_t matching = 0;
        // Numbers are compared by position. Asked {2, 5, 1} with echoes 2, 5, 255 gives two
        // matches: enough for AnyNumber, too few for EveryNumber.
        for (std::size_t i = 0; i < asked.size(); ++i)
            matching += echoed[i] == asked[i] ? 1 : 0;
        return match == TEchoMatch::AnyNumber ? matching > 0 : matching == asked.size();
    };
}

QByteArray CheckedRecord(const QByteArray& record, int length)
{
    if (record.size() != length)
        throw EZanError(
            QStringLiteral("A record of %1 bytes was built where %2 are due").arg(record.size()).arg(length));
    return record;
}
