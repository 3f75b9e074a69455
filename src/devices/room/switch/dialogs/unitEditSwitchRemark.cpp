/*
 * Edits the remark of the switch itself and holds the two table updates that keep a remark, for
 * this dialog and for the port remarks. ReceiveValueFrmSrcForm loads the text from tmpSwitch,
 * typing enables the button, and a click goes through the base's RunSave to Save. Save writes to
 * the switch first and to tmpSwitch only after that succeeded.
 */
#include "devices/room/switch/dialogs/unitEditSwitchRemark.h"

#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanRemarkEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEditSwitchRemark::TfrmEditSwitchRemark(QWidget* owner) : TSwitchDialog(owner, EditSwitchRemarkFormName)
{
    lblSwitchID = NewControl<QLabel>("lblSwitchID", this);
    lblSwitchIDValue = NewControl<QLabel>("lblSwitchIDValue", this);
    lblDescribe = NewControl<QLabel>("lblDescribe", this);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", this);
    lblRemark = NewControl<QLabel>("lblRemark", this);
    editRemark = NewControl<QLineEdit>("editRemark", this);
    bitbtnModify = NewDialogButton("bitbtnModify", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm(true);
    editRemark->setMaxLength(RemarkBusBytes);
    bitbtnModify->setEnabled(false);
    // Each keystroke counts as a change, even one that restores the old text; setText during
    // loading does not raise this signal.
    connect(editRemark, &QLineEdit::textEdited, this, [this] {
        FitRemarkWhileTyping(editRemark, RemarkBusBytes);
        bitbtnModify->setEnabled(true);
        SetChanged(true);
    });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
}

void TfrmEditSwitchRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSwitchRemark", "02800"));
}

void TfrmEditSwitchRemark::ReceiveValueFrmSrcForm(const QString& switchID)
{
    lblSwitchIDValue->setText(switchID);
    try {
        TCachedQuery row;
        // An unusable ID is looked up as 255, outside the accepted 0..254; with no row found the
        // box keeps its text.
        if (RunStatement(row, QStringLiteral("select DeviceType, Remark from tmpSwitch where SwitchID=?"),
                         {SwitchIDOf(switchID).value_or(255)})
            && row.next()) {
            lblDescribeValue->setText(GetDescribeFrmDeviceType(quint16(row.value(0).toUInt())));
            editRemark->setText(row.value(1).toString());
        }
    } catch (...) {
        // The dialog shows what it could read.
    }
    SetChanged(false);
}

void TfrmEditSwitchRemark::bitbtnModifyClick()
{
    bitbtnModify->setEnabled(false);
    // Enabled again only after a failure, so the same text can be retried.
    bitbtnModify->setEnabled(!RunSave());
}

bool TfrmEditSwitchRemark::Save()
{
    const std::optional<quint8> id = SwitchIDOf(lblSwitchIDValue->text());
    const QString remark = StripQuoteChars(editRemark->text());
    // Evaluated left to right: a bad ID stops before anything is sent, and a refusal by the switch
    // leaves the table as it was.
    return id && ModifySwitchRemark(*id, 0, remark) && UpdateTmpSwitchRemark(*id, remark);
}

bool UpdateTmpSwitchRemark(quint8 switchID, const QString& remark)
{
    return ExecSQL(QStringLiteral("update tmpSwitch set Remark=? where SwitchID=?"), {remark, switchID});
}

// Needs both keys, since port numbers repeat from switch to switch.
bool UpdateTmpPortRemark(quint8 switchID, quint8 port, const QString& remark)
{
    return ExecSQL(QStringLiteral("update tmpSwitchPort set Remark=? where SwitchID=? and PortID=?"),
                   {remark, switchID, port});
}
