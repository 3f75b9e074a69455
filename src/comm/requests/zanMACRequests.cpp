/*
 * Reads and writes one device's MAC through RunDeviceRequest, and hands the question to a whole
 * sub-net to CollectBroadcastAnswers, which gathers many answers instead of ending with the first.
 */
#include "comm/requests/zanMACRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "comm/requests/zanSearchRequests.h"

bool ReadDeviceMAC(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xF003, contextCode); },
        {.Name = QStringLiteral("ReadDeviceMAC"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00955")),
         .MainCaption = false});
}

bool ModifyDeviceMAC(quint8 subNetID, quint8 deviceID, const TMACBytes& mac)
{
    return RunDeviceRequest(
        [&] {
            // The fixed array type guarantees eight bytes, and QByteArray takes its own copy of
            // them, so the request does not point into the caller's array.
            TBusRequest request = DeviceRequest(
                subNetID, deviceID, 0xF001, QByteArray(reinterpret_cast<const char*>(mac.data()), int(mac.size())));
            // Lets a refusal end the wait; without it a refused write would be waited for like a
            // silent device.
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QStringLiteral("ModifyDeviceMAC"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00962"))});
}

void ReadBroadcastMAC(quint8 subNetID, quint16 contextCode, const std::function<bool()>& isCancelled)
{
    CollectBroadcastAnswers(subNetID, 255, 0xF003, contextCode, isCancelled, QStringLiteral("(TfrmMain.ReadBroadcastMAC)"));
}
