/*
 * Asks the bus for a start address, writes a new one, and lists a device by a typed address. Both
 * bus requests go out to sub-net 255, device 255; the answer to a read returns through
 * ShowReadAddress, which fills the same two edits that the write and the add take their values
 * from. The write and the add first pass HasValidAddress, because AddressByte turns the texts into
 * bytes afterwards. A write that was sent locks its button until one of the addresses is edited.
 */
#include "mainwindow/tools/unitSetAddress.h"

#include "comm/requests/zanAddressRequests.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr quint8 EveryAddress = 255;

} // namespace

TfrmSetAddress::TfrmSetAddress(QWidget* owner) : TZanFormOf<QDialog>(owner, SetAddressFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    lblSubNetValue = NewControl<QLabel>("lblSubNetValue", this);
    editSubNetValue = NewControl<QLineEdit>("editSubNetValue", this);
    lblDeviceValue = NewControl<QLabel>("lblDeviceValue", this);
    editDeviceValue = NewControl<QLineEdit>("editDeviceValue", this);
    btnReadAddress = NewControl<QPushButton>("btnReadAddress", this);
    btnModifilyAddress = NewControl<QPushButton>("btnModifilyAddress", this);
    bitbtnAdd = NewControl<QPushButton>("bitbtnAdd", this);
    btnClose = NewControl<QPushButton>("btnClose", this);
    // Runs once the buttons exist, because findChildren sees only those created so far. Without
    // it, Enter in an edit would press a button of the dialog.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    for (QLineEdit* edit : {editSubNetValue, editDeviceValue})
        edit->setMaxLength(3);
    CreateForm();

    connect(btnReadAddress, &QPushButton::clicked, this, [this] { btnReadAddressClick(); });
    connect(btnModifilyAddress, &QPushButton::clicked, this, [this] { btnModifilyAddressClick(); });
    connect(bitbtnAdd, &QPushButton::clicked, this, [this] { bitbtnAddClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    // textEdited fires for typing only, so the setText calls in ShowReadAddress neither check the
    // answer nor unlock the write button.
    connect(editSubNetValue, &QLineEdit::textEdited, this, [this] { editSubNetValueChange(); });
    connect(editDeviceValue, &QLineEdit::textEdited, this, [this] { editDeviceValueChange(); });
}

void TfrmSetAddress::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetAddress", "00000"));
}

void TfrmSetAddress::ShowReadAddress(quint8 subNetID, quint8 deviceID)
{
    editSubNetValue->setText(QString::number(subNetID));
    editDeviceValue->setText(QString::number(deviceID));
}

void TfrmSetAddress::btnReadAddressClick()
{
    const TWaitCursor hourglass;
    btnReadAddress->setEnabled(false);
    ReadDeviceAddress(EveryAddress, EveryAddress, windowTitle());
    btnReadAddress->setEnabled(true);
}

bool TfrmSetAddress::HasValidAddress()
{
    // The device text is looked at only when the sub-net text has passed.
    return IsAddressText(editSubNetValue->text(), 0, 254, true) && IsAddressText(editDeviceValue->text(), 0, 254, true);
}

void TfrmSetAddress::btnModifilyAddressClick()
{
    // The right is asked first, so a user without it is turned away before the texts are checked.
    if (!MayModifyDevices(windowTitle()) || !HasValidAddress())
        return;
    const TWaitCursor hourglass;
    btnModifilyAddress->setEnabled(false);
    const bool sent = ModifyDeviceAddress(EveryAddress, EveryAddress, AddressByte(editSubNetValue->text()),
                                          AddressByte(editDeviceValue->text()));
    // Sent once; typing a new address enables it again.
    btnModifilyAddress->setEnabled(!sent);
}

void TfrmSetAddress::bitbtnAddClick()
{
    if (!HasValidAddress())
        return;
    const TWaitCursor hourglass;
    if (!AddDeviceByRemark(AddressByte(editSubNetValue->text()), AddressByte(editDeviceValue->text()), false))
        ShowMessageBox(GetLanguageText("frmSearchDevice", "00809"), windowTitle());
}

void TfrmSetAddress::btnCloseClick()
{
    close();
}

void TfrmSetAddress::CheckAddressEdit(QLineEdit* edit)
{
    // Unlocks before the check, so a text that is then replaced by "1" frees the button too.
    btnModifilyAddress->setEnabled(true);
    CheckTypedAddress(edit, 0, 254, QStringLiteral("1"));
}

void TfrmSetAddress::editSubNetValueChange()
{
    CheckAddressEdit(editSubNetValue);
}

void TfrmSetAddress::editDeviceValueChange()
{
    CheckAddressEdit(editDeviceValue);
}
