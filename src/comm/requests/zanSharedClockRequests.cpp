/*
 * Builds the clock read and the clock write and hands each to RunDeviceRequest as a lambda, with a
 * report that differs only in its error tag. Logic controllers and meters get the same payload
 * under different operation codes.
 */
#include "comm/requests/zanSharedClockRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"

namespace {

constexpr quint16 LogicClockRead = 0xDA00;
constexpr quint16 LogicClockWrite = 0xDA02;
constexpr quint16 MeterClockWrite = 0xD99C;

TDeviceRequestReport ClockReport(const char* errorTag)
{
    return {.Name = QString(),
            .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .MainCaption = false,
            .ErrorTag = QString::fromLatin1(errorTag)};
}

} // namespace

bool zanReadLogicTimer(quint8 subNetID, quint8 deviceID)
{
    return RunDeviceRequest([&] { return DeviceRequest(subNetID, deviceID, LogicClockRead); },
                            ClockReport("(TfrmMain.zanReadLogicTimer)"));
}

QByteArray LogicTimerPayload(quint8 year, quint8 month, quint8 day, quint8 hour, quint8 minute, quint8 second,
                             quint8 weekDay)
{
    // The bytes are taken as given: the caller has already subtracted 2000 from the year, so 2025
    // comes in as 25.
    return BytesOf({year, month, day, hour, minute, second, weekDay});
}

bool ModifyLogicTimer(quint8 subNetID, quint8 deviceID, quint8 year, quint8 month, quint8 day, quint8 hour,
                      quint8 minute, quint8 second, quint8 weekDay, quint8 isMeter)
{
    const quint16 op = isMeter ? MeterClockWrite : LogicClockWrite;
    return RunDeviceRequest(
        [&] {
            // Only the write is wrapped to stop on a refusal; the read above passes its request
            // plain.
            return StopOnRefusal(
                DeviceRequest(subNetID, deviceID, op, LogicTimerPayload(year, month, day, hour, minute, second, weekDay)));
        },
        ClockReport("(ModifyLogicTimer)"));
}
