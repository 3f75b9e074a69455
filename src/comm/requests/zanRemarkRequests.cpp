/*
 * Reads and writes device and item remarks over the bus, and keeps the PC's copy in step with a
 * device remark. SaveDeviceRemark builds on ModifyDeviceRemark: the device is written first, then
 * the tmpDevice table, then the on-line list, and a step that fails stops those after it.
 */
#include "comm/requests/zanRemarkRequests.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanUiLinks.h"
#include "foundation/database/zanWorkTable.h"

namespace {

constexpr int RemarkBytes = 20;

} // namespace

bool ReadDeviceRemark(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    // showMessage changes only the time-out text, which is empty without it; the request is the
    // same either way.
    return RunDeviceRequest(
        [&] { return DeviceRequestWithContext(subNetID, deviceID, 0x000E, contextCode); },
        {.Name = QStringLiteral("ReadDeviceRemark"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959"))
                                    : QString(),
         .MainCaption = false});
}

bool ModifyDeviceRemark(quint8 subNetID, quint8 deviceID, const QString& remark)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0x0010, RemarkField(remark));
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QStringLiteral("ModifyDeviceRemark"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00989"))});
}

bool SaveDeviceRemark(quint8 subNetID, quint8 deviceID, const QString& remark)
{
    try {
        // Nothing on the PC changes unless this write succeeds, so a refusal or time-out leaves
        // the table and the list with the old remark.
        if (!ModifyDeviceRemark(subNetID, deviceID, remark))
            return false;
        // Cuts the text to the 20 bytes the remark field has room for, so that the table and the
        // list do not show more than was sent.
        const QString stored = FitRemark(remark, RemarkBytes);
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
        // An empty index means there is no row to update; that is no failure, and the list is
        // still refreshed. A failed update returns false although the device already has the new
        // remark.
        if (!dIndex.isEmpty()
            && !ExecSQL(QStringLiteral("update tmpDevice set Remark=? where DIndex=?"), {stored, DIndexParam(dIndex)}))
            return false;
        // The link may be unset, in which case the save still counts as done.
        if (UiLinks().UpdateDeviceInOnlineList)
            UiLinks().UpdateDeviceInOnlineList(subNetID, deviceID, true, stored, false, QString());
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.SaveDeviceRemark)"));
        return false;
    }
}

bool ModifyRemarkByCmd(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark, quint8 group,
                       quint8 kind)
{
    // Kind 200 chooses the grouped form. With group 2 and item 5 it sends 0xE472 with 2, 5 and the
    // remark, 22 bytes; another kind sends 0xE21E with 5 and the remark, 21 bytes, and ignores the
    // group.
    constexpr quint8 groupedKind = 200;
    return RunDeviceRequest(
        [&] {
            TBusRequest request =
                kind == groupedKind
                    ? DeviceRequest(subNetID, deviceID, 0xE472, BytesOf({group, item}) + RemarkField(remark))
                    : DeviceRequest(subNetID, deviceID, 0xE21E, BytesOf({item}) + RemarkField(remark));
            // Set again before each try, so a value that changed during an earlier wait does not
            // carry over. The item is captured by copy because the hook runs after this builder
            // has returned.
            request.BeforeEachSend = [item] { CurObjNo = item; };
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .ExceptionIsSuccess = true});
}
