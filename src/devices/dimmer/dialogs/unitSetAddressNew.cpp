/*
 * Reads a module's start address into an edit field and sends the edited value back.
 * ReceiveValueFrmSrcForm has to be called first, since both requests use the subnet and device
 * numbers it stores. Each button handler is disabled around its own request, and the reply arrives
 * through shared state: NewAddrReplyNo for a read, LastReplyCommand for a refused change. Typing,
 * reading and sending all use the same range limits.
 */
#include "devices/dimmer/dialogs/unitSetAddressNew.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/text/zanMessage.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int FirstStartAddress = 1;
constexpr int LastStartAddress = 48;
const QString SetAddressNewFormName = QStringLiteral("frmSetAddressNew");

} // namespace

TfrmSetAddressNew::TfrmSetAddressNew(QWidget* owner) : TZanFormOf<QDialog>(owner, SetAddressNewFormName)
{
    // The object is deleted once it closes, so it has to be created with new, and a pointer to it
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", this);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", this);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", this);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", this);
    lblDeviceType = NewControl<QLabel>("lblDeviceType", this);
    lblDeviceTypeValue = NewControl<QLabel>("lblDeviceTypeValue", this);
    lblStatAddress = NewControl<QLabel>("lblStatAddress", this);
    editStatAddress = NewControl<QLineEdit>("editStatAddress", this);
    btnRead = NewControl<QPushButton>("btnRead", this);
    btnModifily = NewControl<QPushButton>("btnModifily", this);
    btnClose = NewControl<QPushButton>("btnClose", this);
    // In a QDialog, Enter presses an auto-default button. Turning this off keeps Enter in the
    // address field from starting a request.
    for (QPushButton* button : {btnRead, btnModifily, btnClose})
        button->setAutoDefault(false);
    // Two digits are enough for 48 but still let 99 through, so the range is checked separately
    // while typing and before sending.
    editStatAddress->setMaxLength(2);
    CreateForm();
    // Stays disabled until the first read attempt has finished.
    btnModifily->setEnabled(false);

    connect(btnRead, &QPushButton::clicked, this, [this] { btnReadClick(); });
    connect(btnModifily, &QPushButton::clicked, this, [this] { btnModifilyClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    // textEdited reports only the user's typing, not setText, so filling in an address that was
    // read doesn't trigger the check.
    connect(editStatAddress, &QLineEdit::textEdited, this, [this] { editStatAddressChange(); });
}

void TfrmSetAddressNew::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetAddressNew", "00000"));
}

void TfrmSetAddressNew::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // The requests use these two members; the labels only display the same numbers.
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    lblCurSubNetIDValue->setText(QString::number(subNetID));
    lblCurDeviceIDValue->setText(QString::number(deviceID));
    lblDeviceTypeValue->setText(model);
}

void TfrmSetAddressNew::btnReadClick()
{
    btnRead->setEnabled(false);
    {
        const TWaitCursor hourglass;
        if (ReadNewAddress(subNetID_, deviceID_)) {
            // NewAddrReplyNo is looked at only after a successful read. A reply of 0 or 49 gives a
            // message and leaves the edit field as it was, and a failed read shows no message
            // here.
            if (NewAddrReplyNo >= FirstStartAddress && NewAddrReplyNo <= LastStartAddress)
                editStatAddress->setText(QString::number(NewAddrReplyNo));
            else
                ShowMessageBox(GetLanguageText("frmSetAddressNew", "00011"));
        }
    }
    btnRead->setEnabled(true);
    // Enabled after a failed read too, so an address can be typed and sent without one having been
    // read.
    btnModifily->setEnabled(true);
}

void TfrmSetAddressNew::btnModifilyClick()
{
    // A start address that is not a number from 1 to 48 is not sent.
    if (!MayModifyDevices(windowTitle())
        || !IsAddressText(editStatAddress->text(), FirstStartAddress, LastStartAddress, true))
        return;
    btnModifily->setEnabled(false);
    {
        const TWaitCursor hourglass;
        // If the request fails and the last reply is a different command, neither message is shown
        // here.
        if (ModifyNewAddress(subNetID_, deviceID_, AddressByte(editStatAddress->text())))
            ShowMessageBox(GetLanguageText("frmSetAddressNew", "00010"));
        else if (LastReplyCommand == 0xE5F3)   // answered, but not taken
            ShowMessageBox(GetLanguageText("frmSetAddressNew", "00009"));
    }
    btnModifily->setEnabled(true);
}

void TfrmSetAddressNew::btnCloseClick()
{
    close();
}

void TfrmSetAddressNew::editStatAddressChange()
{
    CheckTypedAddress(editStatAddress, FirstStartAddress, LastStartAddress);
}

void RegisterSetAddressNewDialog()
{
    RegisterFormFactory(SetAddressNewFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmSetAddressNew(owner); });
}
