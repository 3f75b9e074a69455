/*
 * Changes or deletes one stored device of a given area. The caller first hands over the area and,
 * if it has one, a device text; this fills both combos, and choosing a device splits its text into
 * the model and address fields. Modify and delete both turn the chosen item's text back into an
 * address and look up its dIndex, the key under which the project tables are changed. Only after
 * such a change succeeds are the dialog's own list, the open device editor and the main window's
 * list brought up to date.
 */
#include "mainwindow/settings/unitEditDevice.h"

#include "mainwindow/settings/unitAddNewDevice.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanDeviceDelete.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanStoredDevices.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The main window's stored list follows the project table.
void RefreshMainStoredList()
{
    // A null result, when the main window is not registered or is of another type, skips the
    // refresh.
    if (auto* main = dynamic_cast<TfrmMainZanVelmora*>(FindForm(MainFormName)))
        main->ShowDeviceListFrmDB();
}

} // namespace

TfrmEditDevice::TfrmEditDevice(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmEditDevice"))
{
    grpDevice = NewControl<QGroupBox>("grpDevice", this);
    lblDevice = NewControl<QLabel>("lblDevice", grpDevice);
    cboDevice = NewControl<QComboBox>("cboDevice", grpDevice);
    grpChange = NewControl<QGroupBox>("grpChange", this);
    lblModel = NewControl<QLabel>("lblModel", grpChange);
    cboDeviceType = NewControl<QComboBox>("cboDeviceType", grpChange);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpChange);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", grpChange);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpChange);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", grpChange);
    // Three places hold every value from 0 to 255; the range itself is checked elsewhere.
    for (QLineEdit* edit : {editSubNetID, editDeviceID})
        edit->setMaxLength(3);
    bitbtnModify = NewControl<QPushButton>("bitbtnModify", this);
    bitbtnDelete = NewControl<QPushButton>("bitbtnDelete", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    // Buttons in a QDialog are auto-default otherwise, and Enter in an address field would then
    // click one of them.
    for (QPushButton* button : {bitbtnModify, bitbtnDelete, bitbtnClose})
        button->setAutoDefault(false);
    CreateForm();
    bitbtnDelete->setEnabled(false);
    // These signals come only from the user's own actions, so code that changes the selection must
    // call cboDeviceClick itself.
    connect(cboDevice, &QComboBox::activated, this, [this] { cboDeviceClick(); });
    connect(cboDeviceType, &QComboBox::activated, this, [this] { FieldsChanged(); });
    for (QLineEdit* edit : {editSubNetID, editDeviceID})
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { AddressEdited(text); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
    connect(bitbtnDelete, &QPushButton::clicked, this, [this] { bitbtnDeleteClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEditDevice::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditDevice", "02250"));
}

void TfrmEditDevice::keyPressEvent(QKeyEvent* event)
{
    // Esc deletes the chosen device (after the question), as the dialog always did.
    if (event->key() == Qt::Key_Escape) {
        // Returning here keeps the key from QDialog, which would close the dialog on Esc.
        bitbtnDeleteClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmEditDevice::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

void TfrmEditDevice::FillLists()
{
    cboDevice->clear();
    FillDeviceComboFromTblDevice(cboDevice, deviceArea_);
    // A combo selects its first item when it is filled. With -1 the user must choose, and no
    // device can be changed or deleted by accident.
    cboDevice->setCurrentIndex(-1);
    FillModelCombo(cboDeviceType, deviceArea_);
}

void TfrmEditDevice::ReceiveValueFrmSrcForm(quint8 deviceArea, const QString& deviceText)
{
    // The area must be set before FillLists, which reads it for both combos.
    deviceArea_ = deviceArea;
    FillLists();
    bitbtnModify->setEnabled(true);
    if (!deviceText.isEmpty()) {
        // A text that is not in the list gives -1, so cboDeviceClick then finds no device and
        // disables the delete button.
        cboDevice->setCurrentIndex(cboDevice->findText(deviceText));
        cboDeviceClick();
    }
}

void TfrmEditDevice::cboDeviceClick()
{
    const QString device = cboDevice->currentText();
    bitbtnDelete->setEnabled(cboDevice->currentIndex() >= 0);
    if (device.isEmpty())
        return;
    // A model that the area's list lacks gives index -1, and FieldsChanged below then disables the
    // modify button until a model is chosen.
    cboDeviceType->setCurrentIndex(cboDeviceType->findText(GetSubString(device, 3, QStringLiteral("-"), true)));
    editSubNetID->setText(GetSubString(device, 1, QStringLiteral("-")));
    editDeviceID->setText(GetSubString(device, 2, QStringLiteral("-")));
    FieldsChanged();
}

void TfrmEditDevice::AddressEdited(const QString& text)
{
    // An emptied field is let through so the user can clear it and type anew. The result of the
    // check is not used: it does not hold back the modify button, and CheckStoredDeviceFields
    // decides when saving.
    if (!text.trimmed().isEmpty())
        IsNumeric(text.trimmed(), true, 0, 255, true);
    FieldsChanged();
}

void TfrmEditDevice::FieldsChanged()
{
    // Only the model counts here; the address is checked when modify is clicked.
    bitbtnModify->setEnabled(cboDeviceType->currentIndex() >= 0);
}

void TfrmEditDevice::SelectDevice(quint8 subNetID, quint8 deviceID)
{
    // The closing dash ends the device number: "1-2-" matches "1-2-Model" but not "1-23-Model".
    // Without a match the selection stays as it is.
    const QString address = QStringLiteral("%1-%2-").arg(subNetID).arg(deviceID);
    for (int i = 0; i < cboDevice->count(); ++i)
        if (cboDevice->itemText(i).startsWith(address)) {
            cboDevice->setCurrentIndex(i);
            cboDeviceClick();
            return;
        }
}

void TfrmEditDevice::bitbtnModifyClick()
{
    const QString device = cboDevice->currentText();
    if (cboDevice->currentIndex() < 0 || device.isEmpty())
        return Say(GetLanguageText("frmEditDevice", "02255"));
    // All three fields must pass before anything is looked up or written; an empty result ends the
    // save.
    const std::optional<TStoredDeviceFields> fields = CheckStoredDeviceFields(
        cboDeviceType->currentText(), editSubNetID->text(), editDeviceID->text(),
        {GetLanguageText("frmEditDevice", "02258"), GetLanguageText("frmEditDevice", "02259"),
         GetLanguageText("frmEditDevice", "02260")},
        [this](const QString& text) { Say(text); });
    if (!fields || !MayModifyDevices(windowTitle()))
        return;
    // The old address comes from the item's text, because the edit fields may already hold the new
    // one. It is needed to find the row to update.
    const std::optional<std::pair<quint8, quint8>> oldAddress = AddressOfDeviceText(device);
    if (!oldAddress)
        return;
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(oldAddress->first, oldAddress->second, dIndex);
    // Another stored device already at the new address: nothing is saved and the save stays possible.
    if (dIndex.isEmpty() || IsStoredAddress(fields->SubNetID, fields->DeviceID, dIndex))
        return;
    if (!UpdateTblDevice(dIndex, fields->Model, fields->SubNetID, fields->DeviceID))
        return;
    const QString newText = StoredDeviceText(fields->SubNetID, fields->DeviceID, fields->Model);
    // The item is renamed in place and the fields are read from it again, so a second modify
    // starts from the new address. After a change from 5 to 6, "1-5-Model" becomes "1-6-Model" and
    // the next lookup uses 1 and 6.
    if (newText != device) {
        cboDevice->setItemText(cboDevice->currentIndex(), newText);
        cboDeviceClick();
    }
    RefreshStoredDevicesOfEditor(newText, false);
    RefreshMainStoredList();
    SelectDevice(fields->SubNetID, fields->DeviceID);
    // This must come last: SelectDevice runs cboDeviceClick, which enables the button again
    // through FieldsChanged.
    bitbtnModify->setEnabled(false);
}

void TfrmEditDevice::bitbtnDeleteClick()
{
    const QString device = cboDevice->currentText();
    // Esc calls this method even while the delete button is disabled, so a missing selection has
    // to be caught here.
    if (cboDevice->currentIndex() < 0 || device.isEmpty())
        return Say(GetLanguageText("frmEditDevice", "02255"));
    QString dIndex;
    // A text without a valid address leaves dIndex empty, so it ends in the same message as a
    // device that is not found.
    if (const std::optional<std::pair<quint8, quint8>> address = AddressOfDeviceText(device))
        GetDIndexFrmSubNetIDAndDeviceID(address->first, address->second, dIndex);
    if (dIndex.isEmpty())
        return Say(GetLanguageText("frmEditDevice", "02256"));
    // The permission is tested first; without it the question is not asked.
    if (!MayModifyDevices(windowTitle()) || !AskYesNo(this, GetLanguageText("frmEditDevice", "02257"), windowTitle()))
        return;
    const TWaitCursor hourglass;
    // When the deletion fails, the lists, the fields and isDeleted_ all stay as they were.
    if (!DeleteQueData(deviceArea_, true, dIndex, false))
        return;
    // FillLists leaves no device selected but does not touch the address fields, so those are
    // cleared separately.
    FillLists();
    editSubNetID->clear();
    editDeviceID->clear();
    RefreshStoredDevicesOfEditor(QString(), false);
    RefreshMainStoredList();
    bitbtnDelete->setEnabled(false);
    // Nothing in the dialog resets this, so one deletion is still reported after later actions.
    isDeleted_ = true;
}
