/*
 * Builds the main window's sensor requests and hands each to RunDeviceRequest with its texts. The
 * three reads carry a context code, and the block read also publishes its block number in
 * CurSensorBlockNo. The target write has no context code: it waits on the shared echo values that
 * the handler of reply 0xD21F fills.
 */
#include "devices/sensor/protocol/zanSensorRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "devices/sensor/protocol/zanSensorRequestForm.h"
#include "devices/sensor/protocol/zanSensorState.h"

namespace {

constexpr quint16 SecurityModuleType = 3055;   // its target record carries one byte more

} // namespace

bool ReadMultiSensorPowerOnResume(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    // An empty time-out text keeps the last unanswered try silent; the result still tells the
    // caller that the read failed.
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xD201, contextCode); },
        {.Name = QStringLiteral("ReadMultiSensorPowerOnResume"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")) : QString()});
}

bool ReadSensorBlockInfo(quint8 subNetID, quint8 deviceID, quint8 block, quint16 contextCode, bool showMessage)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xD812, contextCode, BytesOf({block}));
            // Set again before every send, not once at build time, so that a retry also goes out
            // with CurSensorBlockNo naming its own block.
            request.BeforeEachSend = [block] { CurSensorBlockNo = block; };
            return request;
        },
        {.Name = QStringLiteral("ReadSensorBlockInfo"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")) : QString()});
}

bool ReadSensorMaxLevel(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xD81A, contextCode); },
        {.Name = QStringLiteral("ReadSensorMaxLevel"),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"))});
}

bool Modify12SensorObjectInfo(quint8 subNetID, quint8 deviceID, quint8 first, quint8 second, quint8 targetIndex,
                              quint8 targetSubNetID, quint8 targetDeviceID, quint8 kind, quint8 parameter1,
                              quint8 parameter2, quint8 minutes, quint8 seconds, quint16 deviceType, quint8 extra)
{
    return RunDeviceRequest(
        [&] {
            QByteArray payload = BytesOf({first});
            // The extra byte goes in between the first and second numbers, so for this type every
            // later field moves up by one and the payload grows from 10 to 11 bytes.
            if (deviceType == SecurityModuleType)
                payload += char(extra);
            payload += BytesOf({second, targetIndex, kind, targetSubNetID, targetDeviceID, parameter1, parameter2});
            // The run time is sent in seconds: 2 minutes 30 gives 150. The largest input, 255
            // minutes 255, gives 15555 and still fits the 16-bit word.
            payload += WordBytes(quint16(minutes * 60 + seconds));
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xD21E, payload);
            // The 0xD21F handler copies the echoed numbers but does not mark a done reply as seen,
            // so this comparison is what ends the wait.
            WaitForEcho(request, {first, second, targetIndex}, TEchoMatch::AnyNumber);
            // Lets the refusal that the same handler reports end the wait instead of running
            // through the remaining tries.
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QStringLiteral("Modify12SensorObjectInfo"),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99903")),
         .RefusalText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99918"))});
}
