/*
 * Reads and writes what a module restores at power-on. The two reads carry a context code, which
 * the stores later use to tell whether the answer belongs to the dialog; the answers' content is
 * not returned here.
 */
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanLanguage.h"

bool ReadPowerOnResumeQueFlag(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    // showMessage only decides whether a time-out text is handed over; the request is the same. As
    // an exception counts as success, true does not prove that flags were stored.
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xF051, contextCode); },
        {.Name = QStringLiteral("ReadPowerOnResumeQueFlag"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00938"))
                                    : QString(),
         .ExceptionIsSuccess = true});
}

bool ReadPowerOnResumeQue(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0xF055, contextCode); },
        {.Name = QStringLiteral("ReadPowerOnResumeQue"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00939"))
                                    : QString(),
         .ExceptionIsSuccess = true});
}

bool ModifyPowerOnResumeQueFlag(quint8 subNetID, quint8 deviceID, const QByteArray& flags)
{
    // The array is sent whole, so its length decides how many zones the module receives. A refusal
    // ends the write instead of leading to further sends.
    return RunDeviceRequest(
        [&] { return StopOnRefusal(DeviceRequest(subNetID, deviceID, 0xF053, flags)); },
                            {.Name = QStringLiteral("ModifyPowerOnResumeQueFlag"),
                             .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"),
                                                            QStringLiteral("00940"))});
}
