/*
 * Gives a switch a new ID, addressing it by its MAC. ReceiveValueFrmSrcForm loads the switch's
 * row, the user types an ID, and bitbtnModifyClick checks it and calls the base class's RunSave.
 * Save changes the switch first and the working tables only after that succeeded. lblSwitchIDValue
 * is more than a display: Save reads the old ID from it, so it must hold the ID the switch has
 * now.
 */
#include "devices/room/switch/dialogs/unitEditSwitchIDByMAC.h"

#include "devices/room/switch/dialogs/unitEditSwitchInfo.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/events/zanQuietly.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEditSwitchIDByMAC::TfrmEditSwitchIDByMAC(QWidget* owner) : TSwitchDialog(owner, EditSwitchIDByMACFormName)
{
    lblSwitchID = NewControl<QLabel>("lblSwitchID", this);
    lblSwitchIDValue = NewControl<QLabel>("lblSwitchIDValue", this);
    lblDescribe = NewControl<QLabel>("lblDescribe", this);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", this);
    lblRemark = NewControl<QLabel>("lblRemark", this);
    lblRemarkValue = NewControl<QLabel>("lblRemarkValue", this);
    lblMAC = NewControl<QLabel>("lblMAC", this);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", this);
    lblModifySwitchID = NewControl<QLabel>("lblModifySwitchID", this);
    editModifySwitchID = NewControl<QLineEdit>("editModifySwitchID", this);
    bitbtnModify = NewDialogButton("bitbtnModify", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm(true);
    maskeditMAC->setEnabled(false);   // the MAC names the switch: it is shown, not edited
    editModifySwitchID->setMaxLength(3);
    bitbtnModify->setEnabled(false);
    // textEdited fires on typing but not on setText, so filling the box from the source form does
    // not enable the button.
    connect(editModifySwitchID, &QLineEdit::textEdited, this, [this] { editModifySwitchIDChange(); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
}

void TfrmEditSwitchIDByMAC::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSwitchIDByMAC", "02950"));
}

// Text that is no ID is looked up as 255, outside the 0 to 254 this dialog accepts. When no row is
// found the MAC box is not filled, and Save returns false if it is empty.
void TfrmEditSwitchIDByMAC::ReceiveValueFrmSrcForm(const QString& switchID)
{
    lblSwitchIDValue->setText(switchID);
    if (!switchID.isEmpty()) {
        editModifySwitchID->setText(switchID);
        Quietly([&] {
            TCachedQuery row;
            if (RunStatement(row, QStringLiteral("select DeviceType, SwitchMac, Remark from tmpSwitch where SwitchID=?"),
                             {SwitchIDOf(switchID).value_or(255)})
                && row.next()) {
                lblDescribeValue->setText(GetModelFrmDeviceType(quint16(row.value(0).toUInt())));
                maskeditMAC->setText(row.value(1).toString());
                lblRemarkValue->setText(row.value(2).toString());
            }
        });
    }
    SetChanged(false);
}

// An emptied box brings no message and leaves the button as it was, so the user can clear the text
// and type anew. The click checks the ID again.
void TfrmEditSwitchIDByMAC::editModifySwitchIDChange()
{
    SetChanged(true);
    if (!editModifySwitchID->text().isEmpty()) {
        IsInputValid();
        bitbtnModify->setEnabled(true);
    }
}

bool TfrmEditSwitchIDByMAC::IsInputValid()
{
    // The range ends at 254, so 255 is refused although it fits in a byte.
    if (SwitchIDOf(editModifySwitchID->text()) && IsNumeric(editModifySwitchID->text().trimmed(), true, 0, 254, false))
        return true;
    ShowMessageBox(GetLanguageText("frmEditSwitchIDByMAC", "02957"), windowTitle());
    editModifySwitchID->setFocus();
    editModifySwitchID->selectAll();
    return false;
}

void TfrmEditSwitchIDByMAC::bitbtnModifyClick()
{
    // Must come first: the dereference of SwitchIDOf below relies on the text being a valid ID.
    if (!IsInputValid())
        return;
    // The switch's own row holds its current ID too, so keeping it is refused as well.
    if (IsSwitchIDUsed(*SwitchIDOf(editModifySwitchID->text()))) {
        ShowMessageBox(GetLanguageText("frmEditSwitchIDByMAC", "02956"), windowTitle());
        return;
    }
    // Off while the save runs, so a second click cannot start another. After success it stays off
    // until the next edit; a failure turns it on again.
    bitbtnModify->setEnabled(false);
    if (RunSave())
        lblSwitchIDValue->setText(editModifySwitchID->text().trimmed());
    else
        bitbtnModify->setEnabled(true);
}

bool TfrmEditSwitchIDByMAC::Save()
{
    const std::optional<quint8> oldID = SwitchIDOf(lblSwitchIDValue->text());
    const std::optional<quint8> newID = SwitchIDOf(editModifySwitchID->text());
    const std::optional<TSwitchMAC> mac = SwitchMACOf(maskeditMAC->text());
    if (!oldID || !newID || !mac)
        return false;
    // The order matters: the tables are touched only once the switch has taken the ID. After a
    // change from 5 to 9 the label shows 9, and the next change starts from there.
    return ModifySwitchIDByMAC(*oldID, *newID, *mac) && UpdateTmpSwitchIDByMAC(*oldID, *newID);
}

// The values are bound in the order of the placeholders, new ID first: moving 5 to 9 binds 9, 5. A
// failed statement skips the ones after it.
bool UpdateTmpSwitchIDByMAC(quint8 oldID, quint8 newID)
{
    return RunInTransaction([&] {
        return ExecSQL(QStringLiteral("update tmpDevice set SwitchID=? where SwitchID=?"), {newID, oldID})
               && ExecSQL(QStringLiteral("update tmpSwitchPort set SwitchID=? where SwitchID=?"), {newID, oldID})
               && ExecSQL(QStringLiteral("update tmpSwitch set SwitchID=? where SwitchID=?"), {newID, oldID});
    });
}
