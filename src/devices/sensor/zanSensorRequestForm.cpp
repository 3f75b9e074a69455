/*
 * Runs the sensors' bus requests through RunDeviceRequest, with the caller's TSensorRequestForm
 * giving the name, the timeout text and the reaction to a refusal. SendSensorRequest and
 * ReadSensorWithContext differ in how they build the request; both pass a builder to
 * RunSensorRequest and return its result.
 */
#include "devices/sensor/zanSensorRequestForm.h"

#include "foundation/zanError.h"
#include "foundation/zanLanguage.h"

QString SensorNoAnswerText()
{
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
}

QString SensorNotConfirmedText()
{
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99903"));
}

bool RunSensorRequest(const std::function<TBusRequest()>& build, const TSensorRequestForm& form)
{
    return RunDeviceRequest(
        [&] {
            // WatchRefusal is applied after the builder has run, so it overrides any
            // StopOnReplyFail the builder set.
            TBusRequest request = build();
            request.StopOnReplyFail = form.WatchRefusal;
            return request;
        },
        {.Name = QString::fromLatin1(form.Name), .TimeoutText = form.TimeoutText});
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

// Hands the record back unchanged when its length fits; 7 bytes where 8 are due throws EZanError
// instead.
QByteArray CheckedRecord(const QByteArray& record, int length)
{
    if (record.size() != length)
        throw EZanError(
            QStringLiteral("A record of %1 bytes was built where %2 are due").arg(record.size()).arg(length));
    return record;
}
