/*
 * Runs one exchange of a device's bus address: the caller fills in the present address, model and
 * MAC, the user types the new address, and a save sends it to the device before anything on the PC
 * side is touched. The value labels are not just display: they hold the current address between
 * saves, so ReceiveValueFrmSrcForm has to run before the first save and a successful save writes
 * the new address back into them. The click handler guards the button and swallows exceptions,
 * while SaveNewAddress does the checks, the request and the updates and reports whether the device
 * took the address.
 */
#include "mainwindow/tools/unitModifyAddressByMAC.h"

#include "mainwindow/tools/unitAddressManagement.h"
#include "comm/requests/zanAddressRequests.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmModifyAddressByMAC::TfrmModifyAddressByMAC(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmModifyAddressByMAC"))
{
    // Closing deletes the object, so it has to be created with new, and a pointer to it must not
    // be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", grpDeviceInfo);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", grpDeviceInfo);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", grpDeviceInfo);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", grpDeviceInfo);
    lblDeviceType = NewControl<QLabel>("lblDeviceType", grpDeviceInfo);
    lblDeviceTypeValue = NewControl<QLabel>("lblDeviceTypeValue", grpDeviceInfo);
    lblCurMAC = NewControl<QLabel>("lblCurMAC", grpDeviceInfo);
    lblCurMACValue = NewControl<QLabel>("lblCurMACValue", grpDeviceInfo);
    grpModifyAddrByMAC = NewControl<QGroupBox>("grpModifyAddrByMAC", this);
    lblSubNetIDInEdit = NewControl<QLabel>("lblSubNetIDInEdit", grpModifyAddrByMAC);
    editNewSubNetID = NewControl<QLineEdit>("editNewSubNetID", grpModifyAddrByMAC);
    lblDeviceIDInEdit = NewControl<QLabel>("lblDeviceIDInEdit", grpModifyAddrByMAC);
    editNewDeviceID = NewControl<QLineEdit>("editNewDeviceID", grpModifyAddrByMAC);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    // In a QDialog, Enter would press an auto-default button. Here Enter belongs to the two edits,
    // which move the focus or save through their own handlers.
    for (QPushButton* button : {bitbtnSave, bitbtnClose})
        button->setAutoDefault(false);
    for (QLineEdit* edit : {editNewSubNetID, editNewDeviceID})
        edit->setMaxLength(3);

    LoadFormIcon(this, QStringLiteral("Address.ico"));
    CreateForm();
    // The device's confirmation is accepted from a second address only while a save of this dialog asks.
    CurSubNetID2 = 0;
    CurDeviceID2 = 0;

    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
    // textEdited reports typing by the user and not setText, so text put into the edit by code
    // does not run the handler again.
    connect(editNewSubNetID, &QLineEdit::textEdited, this, [this] { editNewSubNetIDChange(); });
    connect(editNewDeviceID, &QLineEdit::textEdited, this, [this] { editNewDeviceIDChange(); });
    connect(editNewSubNetID, &QLineEdit::returnPressed, this, [this] { editNewSubNetIDKeyPress(); });
    connect(editNewDeviceID, &QLineEdit::returnPressed, this, [this] { editNewDeviceIDKeyPress(); });
}

void TfrmModifyAddressByMAC::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyAddressByMAC", "03800"));
}

void TfrmModifyAddressByMAC::ReceiveValueFrmSrcForm(const QString& subNetID, const QString& deviceID,
                                                    const QString& model, const QString& mac)
{
    lblCurSubNetIDValue->setText(subNetID.trimmed());
    lblCurDeviceIDValue->setText(deviceID.trimmed());
    lblDeviceTypeValue->setText(model.trimmed());
    lblCurMACValue->setText(mac.trimmed());
}

void TfrmModifyAddressByMAC::bitbtnSaveClick()
{
    // The button is off while the request runs, so a second click cannot start another save in the
    // middle of the first.
    const TWaitCursor hourglass;
    bitbtnSave->setEnabled(false);
    bool saved = false;
    try {
        saved = SaveNewAddress();
    } catch (...) {
        // The device keeps its address as far as this dialog knows; Save may be tried again.
    }
    // After a success Save stays off until one of the edits is typed in, and after a refusal or an
    // exception it is available again at once.
    bitbtnSave->setEnabled(!saved);
}

// Works in a fixed order: right, typed values, device, then the lists and tmpDevice. Each early
// return before the device has accepted leaves the local data as it was.
bool TfrmModifyAddressByMAC::SaveNewAddress()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // The upper limit is 254 because 255 addresses all devices at once and cannot belong to a
    // single one.
    if (!IsAddressText(editNewSubNetID->text(), 0, 254, false)) {
        ShowMessageBox(GetLanguageText("frmModifyAddressByMAC", "03801"), windowTitle());
        return false;
    }
    if (!IsAddressText(editNewDeviceID->text(), 0, 254, false)) {
        ShowMessageBox(GetLanguageText("frmModifyAddressByMAC", "03802"), windowTitle());
        return false;
    }
    // Copies are taken now because the labels are overwritten further down, while the on-line list
    // and tmpDevice still have to be searched by the old address.
    const QString oldSubNetID = lblCurSubNetIDValue->text();
    const QString oldDeviceID = lblCurDeviceIDValue->text();
    const QString model = lblDeviceTypeValue->text();
    const QString mac = lblCurMACValue->text();
    const quint8 newSubNetID = AddressByte(editNewSubNetID->text());
    const quint8 newDeviceID = AddressByte(editNewDeviceID->text());
    // The device confirms from its new address, or still from its old one.
    CurSubNetID2 = AddressByte(oldSubNetID);
    CurDeviceID2 = AddressByte(oldDeviceID);
    if (!ModifyObjSubNetIDAndObjDeviceID(CurSubNetID2, CurDeviceID2, newSubNetID, newDeviceID, MACBytesFromHexText(mac)))
        return false;
    // The device has its new address now: every list shows it, whatever a list's update does, so that a second
    // save addresses the device where it is.
    const QString newSub = QString::number(newSubNetID);
    const QString newDev = QString::number(newDeviceID);
    // The cast gives null when the address management window is not open, and its list is then
    // skipped.
    if (auto* manager = dynamic_cast<TfrmAddressManagement*>(FindForm(AddressManagementFormName)))
        manager->UpdateAddrInLsv(newSub, newDev, oldSubNetID, oldDeviceID, model, mac);
    lblCurSubNetIDValue->setText(newSub);
    lblCurDeviceIDValue->setText(newDev);
    MoveOnlineListRow(oldSubNetID, oldDeviceID, newSub, newDev);
    QString dIndex;
    // The row is looked up by the old address since tmpDevice still holds it at this point. With
    // device 1-20 moving to 1-30, the lookup asks for 1-20 and the update then writes 30 into the
    // row found. An empty index means there is no row to change.
    GetTmpDIndexFrmSubNetIDAndDeviceID(oldSubNetID, oldDeviceID, model, dIndex);
    if (!dIndex.isEmpty())
        ExecSQL(QStringLiteral("update tmpDevice set SubNetID=?, DeviceID=? where DIndex=?"),
                {newSubNetID, newDeviceID, DIndexParam(dIndex)});
    return true;
}

void TfrmModifyAddressByMAC::bitbtnCloseClick()
{
    close();
}

void TfrmModifyAddressByMAC::editNewSubNetIDChange()
{
    // Takes back the disabling that a successful save leaves behind, so a further address can be
    // given to the same device.
    bitbtnSave->setEnabled(true);
    CheckTypedAddress(editNewSubNetID, 0, 254, QStringLiteral("0"), GetLanguageText("frmModifyAddressByMAC", "03801"));
}

void TfrmModifyAddressByMAC::editNewDeviceIDChange()
{
    bitbtnSave->setEnabled(true);
    CheckTypedAddress(editNewDeviceID, 0, 254, QStringLiteral("0"), GetLanguageText("frmModifyAddressByMAC", "03802"));
}

void TfrmModifyAddressByMAC::editNewSubNetIDKeyPress()
{
    // Selecting the old text lets the next digits replace it, which matters with a limit of three
    // characters.
    editNewDeviceID->setFocus();
    editNewDeviceID->selectAll();
}

void TfrmModifyAddressByMAC::editNewDeviceIDKeyPress()
{
    bitbtnSave->setFocus();
    bitbtnSaveClick();
}
