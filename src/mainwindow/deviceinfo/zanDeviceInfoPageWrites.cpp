// The shared device-information page's writes (see zanDeviceInfoPage.h): the remark, the move by MAC, the model's
// picture and the stored-device dialogs. Each asks the modify right first and holds the window busy while it waits
// for the device.

#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include "comm/requests/zanAddressRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanPublicVariant.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/settings/unitAddNewDevice.h"
#include "mainwindow/settings/unitEditDevice.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/database/zanPublicConnection.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <functional>

namespace {

// Highest subnet or device ID offered as a new address; 255 would fit a byte but lies outside the
// range.
constexpr int LastAddress = 254;

bool PlainNumberCheck(const QString& text, int minimum, int maximum, bool show)
{
    return IsAddressText(text, minimum, maximum, show);
}

// The main window's stored-device dialog of that name, handed its context by `receive` and shown modally;
// "not available" while it is not registered.
template <typename TDialog>
void RunStoredDeviceDialog(QWidget* owner, const char* formName, const QString& errorTag,
                           const std::function<void(TDialog&)>& receive)
{
    try {
        std::unique_ptr<QWidget> window(CreateRegisteredForm(QLatin1String(formName), owner));
        // The cast gives null both when no window was made and when the form is of another class,
        // so one test covers the two cases.
        auto* dialog = dynamic_cast<TDialog*>(window.get());
        if (!dialog) {
            ShowFormNotAvailable(QLatin1String(formName));
            return;
        }
        // The unique_ptr owns the dialog; if Qt also deleted it on close, it would be destroyed
        // twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // The context has to be handed over first, because exec() returns only once the dialog is
        // closed.
        receive(*dialog);
        dialog->exec();
    } catch (const std::exception& e) {
        ShowErrorBox(e, errorTag);
    }
}

} // namespace

// It has the same parameters as PlainNumberCheck, so a shape can name it as its AddressCheck.
bool CaptionedAddressCheck(const QString& text, int minimum, int maximum, bool show)
{
    return IsNumeric(text, true, minimum, maximum, show);
}

// ---- Remark -----------------------------------------------------------------------------------------------------

void TDeviceInfoPage::editDeviceRemarkChange()
{
    if (!CanModify())
        return;
    FitRemarkWhileTyping(editDeviceRemark, RemarkBusBytes);
    // Pages whose rule runs on every change see the remark shown from the device too: that is no edit.
    EnableRemarkSave(true);
}

void TDeviceInfoPage::EnableRemarkSave(bool allowed)
{
    EnableSaveOfEdit(bitbtnModifyDeviceRemark, editDeviceRemark, allowed);
}

void TDeviceInfoPage::EnableSaveOfEdit(QPushButton* save, const QLineEdit* edit, bool allowed)
{
    // Qt sets the modified flag when the user types and clears it on setText. A remark "Hall" put
    // in by the page leaves the button off; one letter typed after it lights the button, if
    // `allowed`.
    save->setEnabled(allowed && edit->isModified());
}

void TDeviceInfoPage::bitbtnModifyDeviceRemarkClick()
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        const std::optional<TDeviceAddress> device = WrittenAddress();
        if (!device)
            return;
        const TWaitCursor hourglass;
        bool saved = false;
        {
            // The hold ends with this block, before the button gets its final state below;
            // otherwise releasing the hold could overwrite that state.
            const TBusyHold busy = HoldBusy(bitbtnModifyDeviceRemark);
            saved = SaveDeviceRemark(device->SubNetID, device->DeviceID,
                                     editDeviceRemark->text().trimmed());
        }
        // The saved text is no longer an edit, so a later EnableRemarkSave does not offer it
        // again.
        if (saved)
            editDeviceRemark->setModified(false);
        bitbtnModifyDeviceRemark->setEnabled(!saved);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyDeviceRemarkClick"));
    }
}

// ---- The new address ----------------------------------------------------------------------------------------------

bool TDeviceInfoPage::IsNewAddressValid(QLineEdit* edit, int minimum, bool show) const
{
    // Typing, re-enabling and the move itself all check through here, so a shape's own check
    // replaces the plain one in all three.
    const TAddressCheck check = shape_.AddressCheck ? shape_.AddressCheck : PlainNumberCheck;
    return check(edit->text().trimmed(), minimum, LastAddress, show);
}

void TDeviceInfoPage::NewAddressChange(QLineEdit* edit)
{
    try {
        switch (shape_.AddressTyping) {
        case TAddressTyping::EnableOnEdit:
            // Nothing is checked while typing under this rule; the click handler checks both
            // fields before it moves the device.
            MoveButton->setEnabled(CanModify());
            break;
        case TAddressTyping::PutRight:
            // The button does not depend on the outcome of this check, since the click checks the
            // address again.
            CheckTypedAddress(edit, shape_.FirstAddress, LastAddress, QString::number(shape_.FirstAddress));
            MoveButton->setEnabled(CanModify());
            break;
        case TAddressTyping::EnableWhenValid: {
            // A negative FirstTypedSubNetID means the subnet has no limit of its own. With -1 and
            // FirstAddress 1 both fields start at 1; with 0 and 1 the subnet field starts at 0 and
            // the device field at 1. This limit holds for typing only: the click measures both
            // fields against FirstAddress.
            const int first = edit == NewSubNetEdit && shape_.FirstTypedSubNetID >= 0 ? shape_.FirstTypedSubNetID
                                                                                       : shape_.FirstAddress;
            // The empty test comes first so that clearing the field brings up no message. Only the
            // field being typed in is judged here; the other one may still be empty.
            MoveButton->setEnabled(CanModify() && !edit->text().trimmed().isEmpty()
                                   && IsNewAddressValid(edit, first, true));
            break;
        }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag(edit == NewSubNetEdit ? "editModifySubNetIDChange" : "editModifyDeviceIDChange"));
    }
}

void TDeviceInfoPage::EnableMoveOfEdit(bool allowed)
{
    bool typed = false;
    bool valid = true;
    for (QLineEdit* edit : {NewSubNetEdit, NewDeviceIDEdit}) {
        // A field the user has not touched neither lights the button nor blocks it.
        if (!edit->isModified())
            continue;
        typed = true;
        if (shape_.AddressTyping == TAddressTyping::EnableWhenValid) {
            const int first = edit == NewSubNetEdit && shape_.FirstTypedSubNetID >= 0 ? shape_.FirstTypedSubNetID
                                                                                       : shape_.FirstAddress;
            // No message is shown, as the page calls this itself and not in answer to a key. Under
            // EnableWhenValid, a typed subnet 5 with the device ID untouched leaves `valid` true;
            // a device ID the user typed and then erased is modified but empty, and turns it
            // false.
            valid = valid && !edit->text().trimmed().isEmpty() && IsNewAddressValid(edit, first, false);
        }
    }
    MoveButton->setEnabled(allowed && typed && valid);
}

bool TDeviceInfoPage::MoveDevice(TDeviceAddress from, TDeviceAddress to, const QString& model)
{
    // Both conditions are needed: in the database way a shape without MoveStored still takes the
    // move by MAC below.
    if (!InDeviceWay() && shape_.MoveStored)
        return shape_.MoveStored(from, to, model, lblPicTitle->text(), MessageCaption());
    return ModifySubNetIDAndDeviceID(from.SubNetID, from.DeviceID, to.SubNetID, to.DeviceID, maskeditMAC->text(),
                                     model);
}

void TDeviceInfoPage::bitbtnModifySubNetIDAndDeviceIDClick()
{
    // Declared outside the try block because the last line needs it after an exception too.
    bool changed = false;
    try {
        // The new address is checked before anything is sent or stored.
        if (!MayWrite() || !IsDeviceChosen() || !IsNewAddressValid(NewSubNetEdit, shape_.FirstAddress, true)
            || !IsNewAddressValid(NewDeviceIDEdit, shape_.FirstAddress, true)
            || !IsValidMacAddr(maskeditMAC->text(), true, true))
            return;
        const std::optional<TDeviceAddress> from = WrittenAddress();
        if (!from)
            return;
        // Both texts have passed the address check by now, so the conversion to bytes comes after
        // the range is known.
        const TDeviceAddress to{AddressByte(NewSubNetEdit->text()), AddressByte(NewDeviceIDEdit->text())};
        const QString model = ModelValue->text();
        const TWaitCursor hourglass;
        // InDeviceWay() tells the check which way the page is in. An address in use ends the move
        // before anything is changed.
        if (shape_.MoveChecksAddressInUse && IsExsitedSubNetIDAndDeviceID(to.SubNetID, to.DeviceID, InDeviceWay()))
            return;
        // The model's picture rows follow the device when it shows none of its own yet.
        if (shape_.MoveTakesModelPicture && lblPicTitle->text().isEmpty()
            && !ModifySubNetIDAndDeviceIDForPic(QString::number(to.SubNetID), QString::number(to.DeviceID),
                                                QString::number(from->SubNetID), QString::number(from->DeviceID),
                                                lblPicTitle->text()))
            return;
        {
            const TBusyHold busy = HoldBusy(MoveButton);
            changed = MoveDevice(*from, to, model);
        }
        // Only a device that confirmed the change answers at its new address; the address typed is used.
        if (changed) {
            // The edit marks are cleared before DeviceMoved, so that a family which re-enables its
            // controls there does not light the move button for the address just used.
            for (QLineEdit* edit : {NewSubNetEdit, NewDeviceIDEdit})
                edit->setModified(false);
            DeviceMoved(*from, to, model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifySubNetIDAndDeviceIDClick"));
    }
    // The early returns above leave the method, so they keep the button as it was. After an
    // exception it comes back if the move was not confirmed; if DeviceMoved threw, `changed` is
    // already true and it stays off.
    MoveButton->setEnabled(!changed && CanModify());
}

// ---- Picture ----------------------------------------------------------------------------------------------------

void TDeviceInfoPage::WriteToDevice(QWidget* control, const char* handler,
                                    const std::function<bool(TDeviceAddress)>& write)
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        const std::optional<TDeviceAddress> device = WrittenAddress();
        if (!device)
            return;
        const TWaitCursor hourglass;
        bool written = false;
        {
            // HoldBusy accepts no control, but this method sets `control` afterwards without a
            // test, so callers must pass one.
            const TBusyHold busy = HoldBusy(control);
            written = write(*device);
        }
        control->setEnabled(!written);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag(handler));
        // Unwinding has already released the hold here, so this state is the one that remains.
        control->setEnabled(true);
    }
}

void TDeviceInfoPage::bitbtnUpLoadPicClick()
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        // Taken once, so that the picture stored and the picture shown belong to the same model.
        const QString model = ChosenModel();
        TCachedQuery pictures;
        if (UpLoadPic(pictures, OwnerWindow(), model, lblPicTitle->text()))
            ShowModelPicture(model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnUpLoadPicClick"));
    }
}

void TDeviceInfoPage::bitbtnDeletePicClick()
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        // On false the button stays on, since the picture may still be there.
        if (AskAndDeleteModelPic(OwnerWindow(), PictureCaption(), ChosenModel(), imgDevice, lblPicTitle))
            bitbtnDeletePic->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnDeletePicClick"));
    }
}

// ---- Stored devices ---------------------------------------------------------------------------------------------

void TDeviceInfoPage::bitbtnAddNewDeviceClick()
{
    // Unlike editing, adding needs no device chosen in the list.
    if (!MayWrite())
        return;
    const quint8 area = shape_.StoredDeviceArea;
    RunStoredDeviceDialog<TfrmAddNewDevice>(OwnerWindow(), "frmAddNewDevice", ErrorTag("bitbtnAddNewDeviceClick"),
                                            [area](TfrmAddNewDevice& dialog) {
                                                dialog.ReceiveValueFrmSrcForm(area, false);
                                            });
}

void TDeviceInfoPage::bitbtnEditDeviceClick()
{
    if (!MayWrite() || !IsDeviceChosen())
        return;
    const quint8 area = shape_.StoredDeviceArea;
    // The whole entry is passed on, address and model together. Capturing it by reference is sound
    // because `receive` runs before RunStoredDeviceDialog returns.
    const QString device = cboDeviceInDevice->currentText().trimmed();
    RunStoredDeviceDialog<TfrmEditDevice>(OwnerWindow(), "frmEditDevice", ErrorTag("bitbtnEditDeviceClick"),
                                          [area, &device](TfrmEditDevice& dialog) {
                                              dialog.ReceiveValueFrmSrcForm(area, device);
                                          });
}
