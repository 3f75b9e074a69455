/*
 * Shows a switch's network settings from tmpSwitch, lets the IP, the route IP and the last three
 * MAC bytes be edited, and writes them to the switch. ReceiveValueFrmSrcForm fills the boxes, and
 * typing in an editable one enables the modify button through SetModifyEnabled. A click runs
 * IsInputValid and then the base's RunSave, which calls Save. Save sends the values first and
 * copies them to tmpSwitch only if that succeeded.
 */
#include "devices/room/switch/dialogs/unitEditSwitchNetInfo.h"

#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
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

namespace {

// Checks nothing: a missing field stays 0, text that is no number reads as 0, a number above 255
// keeps its low byte and a fifth field is dropped, so "10.0.300" gives {10, 0, 44, 0}.
std::array<quint8, 4> IPFields(const QString& text)
{
    std::array<quint8, 4> fields{};
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    for (std::size_t index = 0; index < fields.size() && qsizetype(index) < parts.size(); ++index)
        fields[index] = quint8(parts[qsizetype(index)].trimmed().toUInt());
    return fields;
}

// Exactly four fields: the shared check looks at the first four and would let a fifth through.
bool IsSwitchIP(const QString& text)
{
    // An empty part counts too, so "1.2.3." has size 4 and is left to IsValidIP.
    return text.trimmed().split(QLatin1Char('.')).size() == 4 && IsValidIP(text.trimmed(), false);
}

} // namespace

TfrmEditSwitchNetInfo::TfrmEditSwitchNetInfo(QWidget* owner) : TSwitchDialog(owner, EditSwitchNetInfoFormName)
{
    lblSwitchID = NewControl<QLabel>("lblSwitchID", this);
    lblSwitchIDValue = NewControl<QLabel>("lblSwitchIDValue", this);
    lblDescribe = NewControl<QLabel>("lblDescribe", this);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", this);
    lblSwitchRemark = NewControl<QLabel>("lblSwitchRemark", this);
    lblSwitchRemarkValue = NewControl<QLabel>("lblSwitchRemarkValue", this);
    lblIPPort = NewControl<QLabel>("lblIPPort", this);
    editIPPort = NewControl<QLineEdit>("editIPPort", this);
    lblIP = NewControl<QLabel>("lblIP", this);
    maskeditIP = NewControl<QLineEdit>("maskeditIP", this);
    lblRouteIP = NewControl<QLabel>("lblRouteIP", this);
    maskeditRouteIP = NewControl<QLineEdit>("maskeditRouteIP", this);
    lblIPMAC = NewControl<QLabel>("lblIPMAC", this);
    // The control names count from 1 and the array from 0: editIPMAC4 is editIPMAC[3].
    for (int n = 1; n <= 6; ++n)
        editIPMAC[std::size_t(n - 1)] = NewControl<QLineEdit>(QStringLiteral("editIPMAC%1").arg(n).toLatin1().constData(), this);
    bitbtnModifySwitchNetInfo = NewDialogButton("bitbtnModifySwitchNetInfo", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm(true);
    editIPPort->setEnabled(false);   // shown, and sent back as read
    maskeditIP->setMaxLength(15);
    maskeditRouteIP->setMaxLength(15);
    for (std::size_t index = 0; index < editIPMAC.size(); ++index) {
        QLineEdit* box = editIPMAC[index];
        box->setMaxLength(3);
        // The first three boxes only display the letters; Save takes those bytes from
        // SwitchIPMACPrefix, not from here.
        if (index < SwitchIPMACPrefix.size()) {
            box->setEnabled(false);
            box->setText(QString(QChar(SwitchIPMACPrefix[index])));
        } else {
            connect(box, &QLineEdit::textEdited, this, [this] { SetModifyEnabled(true); });
        }
    }
    // textEdited comes from the user's typing and not from setText, so loading a switch does not
    // turn the button on.
    connect(maskeditIP, &QLineEdit::textEdited, this, [this] { SetModifyEnabled(true); });
    connect(maskeditRouteIP, &QLineEdit::textEdited, this, [this] { SetModifyEnabled(true); });
    bitbtnModifySwitchNetInfo->setEnabled(false);
    connect(bitbtnModifySwitchNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifySwitchNetInfoClick(); });
}

void TfrmEditSwitchNetInfo::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSwitchNetInfo", "03200"));
}

void TfrmEditSwitchNetInfo::ReceiveValueFrmSrcForm(const QString& switchID)
{
    lblSwitchIDValue->setText(switchID);
    if (!switchID.isEmpty()) {
        Quietly([&] {
            TCachedQuery row;
            // 255 lies outside the 0..254 that SwitchIDOf accepts, so text that is no ID cannot
            // load another switch's row. Without a row the boxes keep what they held.
            if (!RunStatement(row,
                              QStringLiteral("select DeviceType, Remark, IPPort, IP, RouteIP, IPMAC4, IPMAC5, IPMAC6"
                                             " from tmpSwitch where SwitchID=?"),
                              {SwitchIDOf(switchID).value_or(255)})
                || !row.next())
                return;
            lblDescribeValue->setText(GetModelFrmDeviceType(quint16(row.value(0).toUInt())));
            lblSwitchRemarkValue->setText(row.value(1).toString());
            editIPPort->setText(row.value(2).toString());
            maskeditIP->setText(row.value(3).toString());
            maskeditRouteIP->setText(row.value(4).toString());
            // n=4 reads column 5 (IPMAC4) into element 3, n=6 column 7 (IPMAC6) into element 5.
            for (int n = 4; n <= 6; ++n)
                editIPMAC[std::size_t(n - 1)]->setText(row.value(n + 1).toString());
        });
    }
    SetChanged(false);
}

// Marks the form changed whichever value it gets; the click handler therefore sets the button
// directly.
void TfrmEditSwitchNetInfo::SetModifyEnabled(bool on)
{
    bitbtnModifySwitchNetInfo->setEnabled(on);
    SetChanged(true);
}

bool TfrmEditSwitchNetInfo::IsInputValid()
{
    const auto refuse = [this](const QString& text) {
        ShowMessageBox(text, windowTitle());
        return false;
    };
    // The limits are those of the types Save casts to: 65535 for the quint16 port, 255 for a
    // quint8 MAC byte. The first bad field ends the check with its own message.
    if (!IsNumeric(editIPPort->text().trimmed(), true, 0, 65535, false))
        return refuse(GetLanguageText("frmEditSwitchNetInfo", "03203"));
    if (!IsSwitchIP(maskeditIP->text()))
        return refuse(GetLanguageText("frmEditSwitchNetInfo", "03206"));
    if (!IsSwitchIP(maskeditRouteIP->text()))
        return refuse(GetLanguageText("frmEditSwitchNetInfo", "03204"));
    for (int n = 4; n <= 6; ++n)
        if (!IsNumeric(editIPMAC[std::size_t(n - 1)]->text().trimmed(), true, 0, 255, false))
            return refuse(GetLanguageText("frmEditSwitchNetInfo", "03205"));
    return true;
}

void TfrmEditSwitchNetInfo::bitbtnModifySwitchNetInfoClick()
{
    if (!IsInputValid())
        return;
    // Off while the save runs, so no second click starts another; on again only if it failed, for
    // a retry.
    bitbtnModifySwitchNetInfo->setEnabled(false);
    bitbtnModifySwitchNetInfo->setEnabled(!RunSave());
}

bool TfrmEditSwitchNetInfo::Save()
{
    const std::optional<quint8> id = SwitchIDOf(lblSwitchIDValue->text());
    if (!id)
        return false;
    std::array<quint8, 6> ipMAC{};
    std::copy(SwitchIPMACPrefix.begin(), SwitchIPMACPrefix.end(), ipMAC.begin());
    for (std::size_t index = SwitchIPMACPrefix.size(); index < ipMAC.size(); ++index)
        ipMAC[index] = quint8(editIPMAC[index]->text().trimmed().toUInt());
    // Boxes holding 1, 2, 3 after the letters give the bytes 90, 65, 78, 1, 2, 3. If the table
    // update fails after the send, the result is still false and a retry sends everything again.
    return ModifySwitchNetInfo(*id, quint16(editIPPort->text().trimmed().toUInt()), IPFields(maskeditIP->text()),
                               IPFields(maskeditRouteIP->text()), ipMAC)
           && UpdateTmpSwitchNetInfo(*id);
}

bool TfrmEditSwitchNetInfo::UpdateTmpSwitchNetInfo(quint8 switchID)
{
    // The values follow the order of the question marks; the constant prefix is not stored here.
    return ExecSQL(QStringLiteral("update tmpSwitch set IPPort=?, IP=?, RouteIP=?, IPMAC4=?, IPMAC5=?, IPMAC6=?"
                                  " where SwitchID=?"),
                   {editIPPort->text().trimmed().toInt(), maskeditIP->text().trimmed(), maskeditRouteIP->text().trimmed(),
                    editIPMAC[3]->text().trimmed().toInt(), editIPMAC[4]->text().trimmed().toInt(),
                    editIPMAC[5]->text().trimmed().toInt(), switchID});
}
