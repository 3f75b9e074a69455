/*
 * Reads and changes the bus addresses of devices and carries address changes into the project's
 * tables. ModifySubNetIDAndDeviceID is the full path: it parses the MAC, has the device take the
 * new address and, once that is confirmed, updates the device list and tmpDevice.
 * ModifyDeviceAddress sends its write and returns without waiting for the answer.
 * IsExsitedSubNetIDAndDeviceID and ModifySubNetIDAndDeviceIDForPic work on the database alone. The
 * functions with a try block turn an exception into an error box and the result false.
 */
#include "comm/requests/zanAddressRequests.h"

#include "comm/dispatch/zanCommWindows.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanUiLinks.h"
#include "comm/transport/zanSendAddBuf.h"
#include "foundation/database/zanWorkTable.h"

namespace {

// An address given as text, for binding: the number, or the text itself (which then matches no row).
QVariant AddressParam(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // " 12" binds as the number 12, while "1a" binds as the text itself.
    return ok ? QVariant(value) : QVariant(text);
}

} // namespace

TMACBytes MACBytesFromHexText(const QString& macText)
{
    const QStringList fields = MACHexToDec(macText).split('.');
    TMACBytes mac{};
    // A missing field reads as an empty string, which fails the conversion, so a text that is too
    // short throws just as one with a value above 255 does. Fields beyond the size of the MAC are
    // not looked at.
    for (std::size_t i = 0; i < mac.size(); ++i) {
        bool ok = false;
        const int value = fields.value(qsizetype(i)).toInt(&ok);
        if (!ok || value < 0 || value > 255)
            throw EZanError(QStringLiteral("'%1' is not a MAC address").arg(macText));
        mac[i] = quint8(value);
    }
    return mac;
}

bool ModifyObjSubNetIDAndObjDeviceID(quint8 subNetID, quint8 deviceID, quint8 newSubNetID, quint8 newDeviceID,
                                     const TMACBytes& mac)
{
    return RunDeviceRequest(
        [&] {
            // The payload is the MAC followed by the new sub-net and the new device number; the
            // present address appears only as the frame's target.
            QByteArray payload(reinterpret_cast<const char*>(mac.data()), int(mac.size()));
            payload.append(char(newSubNetID));
            payload.append(char(newDeviceID));
            // The device confirms from the address it has just taken; one that refuses it keeps its old address
            // and refuses from there (the status first), which ends the write as refused at once.
            TBusRequest request = RefusableWrite(DeviceRequest(subNetID, deviceID, 0xF005, payload));
            // To move a device from 1/20 to 1/35, the request goes to 1/20 and the confirmation is
            // expected from 1/35. With the target as expected source, the confirmation from the
            // new address would not match.
            request.SourceRule = TBusRequest::TSource::Given;
            request.ExpectedSubNetID = newSubNetID;
            request.ExpectedDeviceID = newDeviceID;
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QStringLiteral("ModifyObjSubNetIDAndObjDeviceID"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00963"))});
}

bool ModifySubNetIDAndDeviceID(quint8 oldSubNetID, quint8 oldDeviceID, quint8 newSubNetID, quint8 newDeviceID,
                               const QString& macText, const QString& model)
{
    try {
        // The MAC is parsed before the request runs, so a malformed one throws with nothing sent
        // and ends in the error box below. The device comes before the tables: when it refuses or
        // does not answer, the project keeps the old address.
        if (!ModifyObjSubNetIDAndObjDeviceID(oldSubNetID, oldDeviceID, newSubNetID, newDeviceID,
                                             MACBytesFromHexText(macText)))
            return false;
        const QString newSub = QString::number(newSubNetID);
        const QString newDev = QString::number(newDeviceID);
        // The link is optional; when no function is set, the device list is simply not told.
        if (UiLinks().EditDeviceInfoForCtrl)
            UiLinks().EditDeviceInfoForCtrl(true, newSub, newDev, QString::number(oldSubNetID),
                                            QString::number(oldDeviceID), model);
        // The device's new address and its sub-net in the project's list are kept together.
        return RunInTransaction([&] {
            // The row is found by the old address, which tmpDevice still holds here. The sub-net
            // is added only if the update succeeded. The device has already confirmed its move by
            // now, so false from this step concerns the tables alone.
            return ExecSQL(QStringLiteral("update tmpDevice set SubNetID=?, DeviceID=? where SubNetID=? and DeviceID=?"),
                           {newSubNetID, newDeviceID, oldSubNetID, oldDeviceID})
                   && AddSubNetIDIfMissing(newSub);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ModifySubNetIDAndDeviceID)"));
        return false;
    }
}

bool ReadDeviceAddress(quint8 subNetID, quint8 deviceID, const QString& caption)
{
    // The result tells only whether the read succeeded; the address itself is not handed back. The
    // request has no payload, and StopOnReplyFail ends the wait as soon as the device refuses.
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xE5F5);
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false,
         .Caption = caption,
         .ResetAfter = false});
}

bool ModifyDeviceAddress(quint8 subNetID, quint8 deviceID, quint8 newSubNetID, quint8 newDeviceID)
{
    try {
        // This test must come before the shared state is touched. A waiting request has its
        // expected source in CurSubNetID and CurDeviceID, and overwriting them would make
        // ConfirmWriteAt pass over its answer.
        if (IsRequestPending()) {
            ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99950")));
            return false;
        }
        // The expected source is the device's present address, not the new one as in
        // ModifyObjSubNetIDAndObjDeviceID. Source and reply state are set before the send, since a
        // reset after it could wipe out an answer that has already come in.
        CurSubNetID = subNetID;
        CurDeviceID = deviceID;
        ResetReplyState();
        SendAddBuf(BytesOf({newSubNetID, newDeviceID}), 0xE5F7, subNetID, deviceID, false);
        // True means that the write was sent, not that the device has taken the address.
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QString());
        return false;
    }
}

bool IsExsitedSubNetIDAndDeviceID(quint8 subNetID, quint8 deviceID, bool inWorkingTable)
{
    try {
        // A table name cannot be bound as a parameter, so it is put into the text from these two
        // fixed names, while the address values are bound.
        const QString table = inWorkingTable ? QStringLiteral("tmpDevice") : QStringLiteral("tblDevice");
        QString count;
        GetSearchResultFrmDB(
            QStringLiteral("select Count(*) as RowCount from %1 where SubNetID=? and DeviceID=?").arg(table),
            QStringLiteral("RowCount"), QString(), count, {subNetID, deviceID});
        // An empty count converts to 0 and so reads as a free address. The result is false after a
        // failed query too, so false alone does not prove the address free.
        if (count.toInt() <= 0)
            return false;
        ShowMessageBox(GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00622")),
                       MainWindowCaption());
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.IsExsitedSubNetIDAndDeviceID)"));
        return false;
    }
}

bool ModifySubNetIDAndDeviceIDForPic(const QString& newSubNetID, const QString& newDeviceID,
                                     const QString& oldSubNetID, const QString& oldDeviceID,
                                     const QString& picName)
{
    try {
        const QVariant newSub = AddressParam(newSubNetID);
        const QVariant newDev = AddressParam(newDeviceID);
        const QVariant oldSub = AddressParam(oldSubNetID);
        const QVariant oldDev = AddressParam(oldDeviceID);
        QString count;
        GetSearchResultFrmDB(QStringLiteral("select Count(*) as RowCount from tblPic where SubNetID=? and DeviceID=?"),
                             QStringLiteral("RowCount"), QString(), count, {newSub, newDev});
        // Moving the old row onto an address that already has one would leave two rows for it.
        // Instead the old row goes and the existing one takes the picture name: moving 1/20 to an
        // occupied 1/35 leaves just 1/35. Both statements share a transaction, so that the old row
        // is not lost when the update fails.
        if (count.toInt() != 0) {
            return RunInTransaction([&] {
                return ExecSQL(QStringLiteral("delete from tblPic where SubNetID=? and DeviceID=?"), {oldSub, oldDev})
                       && ExecSQL(QStringLiteral("update tblPic set PicName=? where SubNetID=? and DeviceID=?"),
                                  {picName, newSub, newDev});
            });
        }
        // With the new address free, one statement moves the row, so no transaction is opened. The
        // values follow the question marks: the new address and name first, then the old address
        // that finds the row.
        return ExecSQL(QStringLiteral("update tblPic set SubNetID=?, DeviceID=?, PicName=? where SubNetID=? and DeviceID=?"),
                       {newSub, newDev, picName, oldSub, oldDev});
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ModifySubNetIDAndDeviceIDForPic)"));
        return false;
    }
}
