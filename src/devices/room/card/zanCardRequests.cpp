/*
 * Sends the card reader's two reads. Both go through RunCardRequest, which sets the texts shown on
 * a failure and leaves the exchange itself to RunDeviceRequest.
 */
#include "devices/room/card/zanCardRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"

namespace {

bool RunCardRequest(const char* name, const TBusRequest& request, const QString& caption)
{
    TDeviceRequestReport report;
    // Of the device's time-out texts this is the one that names no other task than an answer.
    report.TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959"));
    report.MainCaption = false;
    report.Caption = caption;
    report.ErrorTag = QStringLiteral("(%1)").arg(QLatin1String(name));
    // The lambda refers to the caller's request, so it is valid for the length of this call and
    // must not be kept.
    return RunDeviceRequest([&request] { return request; }, report);
}

} // namespace

bool ReadCard20DB(quint8 subNetID, quint8 deviceID, const QString& caption)
{
    return RunCardRequest("ReadCard20DB", DeviceRequest(subNetID, deviceID, 0x20DB), caption);
}

bool ReadCard20D7(quint8 subNetID, quint8 deviceID, quint8 icStart, quint8 rfStart, const QString& caption)
{
    // The payload is the two start addresses, IC before RF.
    return RunCardRequest("ReadCard20D7", DeviceRequest(subNetID, deviceID, 0x20D7, BytesOf({icStart, rfStart})),
                          caption);
}
