/*
 * Sends the panel test window's two reads, key modes and one key function, through
 * RunDeviceRequest. Each passes a lambda that builds the request, and options that hold its name
 * and time-out text.
 */
#include "devices/panel/protocol/zanPanelTestRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

bool ReadPanelKeyMode(quint8 subNetID, quint8 deviceID, quint16 contextCode, quint8 remoteByte, bool withRemote)
{
    return RunDeviceRequest(
        [&] {
            // Without a remote the payload is empty, not a zero byte.
            return DeviceRequestWithContext(subNetID, deviceID, 0xE008, contextCode,
                                            withRemote ? BytesOf({remoteByte}) : QByteArray());
        },
        {.Name = QStringLiteral("ReadPanelKeyMode"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00957")),
         .ExceptionIsSuccess = true});
}

bool ReadPanelKeyFunConfigForTest(quint8 subNetID, quint8 deviceID, quint8 key, quint8 /*unused*/, quint8 function)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xE000, TestPanelKeyFunContext,
                                                           BytesOf({key, function}));
            // The hook runs after the building lambda has returned, so it holds its own copies of
            // key and function. It sets both globals before a send because the reply is matched
            // against them.
            request.BeforeEachSend = [key, function] {
                CurKeyNo = key;
                CurKeyFunIndex = function;
            };
            // Looked up while the request is built, so opening the dialog afterwards does not
            // change this request.
            request.StopOnCancelRead = IsFormOpen(QStringLiteral("frmEditPanelKeyFunConfig"));
            return request;
        },
        {.Name = QStringLiteral("ReadPanelKeyFunConfig"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00956")),
         .ExceptionIsSuccess = true});
}
