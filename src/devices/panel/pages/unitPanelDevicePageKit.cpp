/*
 * Changes a stored device's address in the project database and clears the read flags of a
 * device's working row. The move goes in a fixed order: find the row by its old address, refuse a
 * target another row holds, change row and pictures in one transaction, then update the windows.
 */
#include "devices/panel/pages/unitPanelDevicePageKit.h"

#include "comm/requests/zanAddressRequests.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/deviceviews/zanOnlineList.h"

bool MoveStoredDevice(TDeviceAddress from, TDeviceAddress to, const QString& model, const QString& picTitle,
                      const QString& caption)
{
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(from.SubNetID, from.DeviceID, dIndex);
    if (dIndex.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00293"), caption);
        return false;
    }
    // The row's own DIndex is left out, so only other devices count: if row 7 alone holds 1-5,
    // moving it from 1-5 to 1-5 finds no conflict.
    if (HasRows(QStringLiteral("select DIndex from tblDevice where SubNetID=? and DeviceID=? and DIndex<>?"),
                {to.SubNetID, to.DeviceID, dIndex.toInt()})) {
        ShowMessageBox(GetLanguageText("frmPanel", "00298"), caption);
        ShowMessageBox(GetLanguageText("frmPanel", "00310"), caption);
        return false;
    }
    const QString newSub = QString::number(to.SubNetID);
    const QString newDev = QString::number(to.DeviceID);
    const QString oldSub = QString::number(from.SubNetID);
    const QString oldDev = QString::number(from.DeviceID);
    // The row and its pictures move together, or neither does.
    const bool moved = RunInTransaction([&] {
        return ExecSQL(QStringLiteral("update tblDevice set SubNetID=?, DeviceID=? where DIndex=?"),
                       {to.SubNetID, to.DeviceID, dIndex.toInt()})
               && ModifySubNetIDAndDeviceIDForPic(newSub, newDev, oldSub, oldDev, picTitle);
    });
    // The windows follow only a completed transaction, so after a failed one they still name the
    // address the database holds.
    if (moved)
        EditDeviceInfoForCtrl(false, newSub, newDev, oldSub, oldDev, model);
    return moved;
}

bool ForgetDeviceHeaderReads(const QString& deviceText, bool deviceWay)
{
    const std::optional<TPanelDeviceText> device = ParsePanelDeviceText(deviceText);
    // A text that does not parse, or the database way, counts as success without running the
    // update.
    return !device || !deviceWay
           || ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedLevel=0,"
                                     " IsHadUpdatedRemark=0 where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}
