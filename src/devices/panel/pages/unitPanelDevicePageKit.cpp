#include "devices/panel/pages/unitPanelDevicePageKit.h"

#include "comm/zanAddressRequests.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceInfoStore.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "ui/zanOnlineList.h"

bool ForgetDeviceHeaderReads(const QString& deviceText, bool deviceWay)
{
    const std::optional<TPanelDeviceText> device = ParsePanelDeviceText(deviceText);
    return !device || !deviceWay
           || ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedLevel=0,"
                                     " IsHadUpdatedRemark=0 where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}
