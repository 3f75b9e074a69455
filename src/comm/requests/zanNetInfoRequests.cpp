/*
 * Reads and writes a device's network settings, each as one request run by RunDeviceRequest. The
 * write joins the 14 address bytes, the port and, where asked, the DMX values into one payload
 * whose order is fixed by position.
 */
#include "comm/requests/zanNetInfoRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanLanguage.h"

bool ReadDeviceNetInfo(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xF037, contextCode); },
        {.Name = QStringLiteral("ReadDeviceNetInfo"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00960")),
         .MainCaption = false});
}

bool ModifyNetInfo(quint8 subNetID, quint8 deviceID, const TNetInfoBytes& info, quint16 port, bool withDMX,
                   quint8 dmxChannels, quint16 dmxPort)
{
    return RunDeviceRequest(
        [&] {
            QByteArray payload(reinterpret_cast<const char*>(info.data()), int(info.size()));
            // The high byte goes first: port 6000 is 0x1770 and is sent as 0x17, 0x70.
            payload.append(char(port >> 8));
            payload.append(char(port & 0xFF));
            // Without the flag dmxChannels and dmxPort are ignored and the payload ends after the
            // port, so their values do not matter then.
            if (withDMX) {
                payload.append(char(dmxChannels));
                payload.append(char(dmxPort >> 8));
                payload.append(char(dmxPort & 0xFF));
            }
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xF039, payload);
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QStringLiteral("ModifyNetInfo"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00966"))});
}
