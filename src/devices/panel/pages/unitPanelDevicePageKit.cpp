#include "devices/panel/pages/unitPanelDevicePageKit.h"

#include "comm/zanAddressRequests.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceInfoStore.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "ui/zanOnlineList.h"

bool MoveStoredDeviceAddress(quint8 oldSubNetID, quint8 oldDeviceID, quint8 newSubNetID, quint8 newDeviceID,
                             const QString& model, const QString& picTitle, const QString& caption)
{
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(oldSubNetID, oldDeviceID, dIndex);
    if (dIndex.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00293"), caption);
        return false;
    }
    if (HasRows(QStringLiteral("select DIndex from tblDevice where SubNetID=? and DeviceID=? and DIndex<>?"),
                {newSubNetID, newDeviceID, dIndex.toInt()})) {
        ShowMessageBox(GetLanguageText("frmPanel", "00298"), caption);
        ShowMessageBox(GetLanguageText("frmPanel", "00310"), caption);
        return false;
    }
    const QString newSub = QString::number(newSubNetID);
    const QString newDev = QString::number(newDeviceID);
    const QString oldSub = QString::number(oldSubNetID);
    const QString oldDev = QString::number(oldDeviceID);
    // The row and its pictures move together, or neither does.
    const bool moved = RunInTransaction([&] {
        return ExecSQL(QStringLiteral("update tblDevice set SubNetID=?, DeviceID=? where DIndex=?"),
                       {newSubNetID, newDeviceID, dIndex.toInt()})
               && ModifySubNetIDAndDeviceIDForPic(newSub, newDev, oldSub, oldDev, picTitle);
    });
    if (moved)
        EditDeviceInfoForCtrl(false, newSub, newDev, oldSub, oldDev, model);
    return moved;
}

bool ForgetDeviceHeaderReads(const QString& deviceText, bool deviceWay)
{
    const std::optional<TPanelDeviceText> device = ParsePanelDeviceText(deviceText);
    return !device || !deviceWay
           || ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedLevel=0,"
                                     " IsHadUpdatedRemark=0 where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}
