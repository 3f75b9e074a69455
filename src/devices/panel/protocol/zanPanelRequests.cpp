/*
 * Runs two panel operations straight through the shared RunDeviceRequest, without a TPanelRequest
 * in between.
 */
#include "devices/panel/protocol/zanPanelRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"

bool DownloadPic(quint8 subNetID, quint8 deviceID, const QByteArray& block)
{
    return RunDeviceRequest([&] { return DeviceRequest(subNetID, deviceID, 0xE032, block); },
                            {.Name = QStringLiteral("DownloadPic"),
                             .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"))});
}

bool ReadRemoteAddr(quint8 subNetID, quint8 deviceID)
{
    // An error during the read counts as success, so true alone does not prove that
    // PanelRemoteAddr was refreshed: StoreRemoteAddr sets it only from a reply with at least two
    // payload bytes.
    return RunDeviceRequest([&] { return DeviceRequest(subNetID, deviceID, 0xE2F0); },
                            {.Name = QStringLiteral("ReadRemoteAddr"),
                             .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
                             .ExceptionIsSuccess = true});
}
