/*
 * Builds the three requests to a load module and runs them through RunDeviceRequest, each with a
 * builder, a name and a time-out text. The two readings send a context code; the load test sets
 * its own condition for the end of the wait.
 */
#include "devices/dimmer/load/zanLoadRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

bool ReadLoadPower(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    // An empty time-out text is how a false showMessage reaches the request; no separate flag is
    // passed.
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xE025, contextCode); },
        {.Name = QStringLiteral("ReadLoadPower"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00942"))
                                    : QString(),
         .ExceptionIsSuccess = true});
}

bool ReadLoadInfo(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xE027, contextCode); },
        {.Name = QStringLiteral("ReadLoadInfo"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00943"))
                                    : QString(),
         .ExceptionIsSuccess = true});
}

bool StartLoadTest(quint8 subNetID, quint8 deviceID, bool showMessage)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xE029);
            // The condition captures nothing and reads the global reply state at each call, so it
            // stays valid after this builder has returned.
            request.IsReplied = [] {
                return LastReplyCommand == 0xE02A || IsStop6ChnsLoadCheck || IsStop12ChnsLoadCheck
                       || IsStop24ChnsLoadCheck;
            };
            return request;
        },
        {.Name = QStringLiteral("StartLoadTest"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00944"))
                                    : QString(),
         .ExceptionIsSuccess = true});
}
