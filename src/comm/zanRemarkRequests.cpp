/*
 * Reads a device's remark and writes a new one, both through the common device-request runner.
 * Saving builds on the write: the device comes first, and only after its success do the device
 * table and the online list take the new text.
 */
#include "zanRemarkRequests.h"

#include "zanConvert.h"
#include "zanDBAccess.h"
#include "zanDeviceRequestForm.h"
#include "zanError.h"
#include "zanLanguage.h"
#include "zanMessage.h"
#include "zanOnlineList.h"
#include "zanWorkTable.h"

#include <array>

namespace {

constexpr int RemarkBytes = 20;

} // namespace

// With showMessage false the time-out text is empty. The result only tells whether the request
// succeeded; the remark itself is not returned here.
bool ReadDeviceRemark(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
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
            // Zero-filled at the start, so bytes that the remark does not fill go out as zeros;
            // the request always carries the full 20 bytes.
            std::array<quint8, RemarkBytes> field{};
            DecomposeRemark(remark, field, 0, RemarkBytes);
            TBusRequest request = DeviceRequest(
                subNetID, deviceID, 0x0010,
                QByteArray(reinterpret_cast<const char*>(field.data()), RemarkBytes));
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QStringLiteral("ModifyDeviceRemark"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00989"))});
}

bool SaveDeviceRemark(quint8 subNetID, quint8 deviceID, const QString& remark)
{
    try {
        if (!ModifyDeviceRemark(subNetID, deviceID, remark))
            return false;
        // Fitted to the same 20 bytes as the field sent, so that the table and the list do not
        // keep a longer text than the device was given.
        const QString stored = FitRemark(remark, RemarkBytes);
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
        // A device without a table row skips the update and still reaches the online list. If the
        // update fails, the result is false and the list keeps its old text, although the device
        // already has the new remark.
        if (!dIndex.isEmpty()
            && !ExecSQL(QStringLiteral("update tmpDevice set Remark=? where DIndex=?"), {stored, DIndexParam(dIndex)}))
            return false;
        UpdateDeviceInOnlineList(subNetID, deviceID, true, stored, false, QString());
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.SaveDeviceRemark)"));
        return false;
    }
}
