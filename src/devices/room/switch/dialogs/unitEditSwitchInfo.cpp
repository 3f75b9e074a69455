/*
 * Edits a switch's ID, MAC and the sub-net of each port, and provides the ID and MAC helpers at
 * the end. ReceiveValueFrmSrcForm fills the boxes from the working tables and sets portCount_,
 * which then decides how many port boxes are shown, checked and saved. bitbtnModifyClick runs
 * IsInputValid before RunSave, and Save relies on that check when it converts the port texts. The
 * switch is written first, then the tables in one transaction. lblSwitchIDValue holds the current
 * ID, which both the duplicate check and Save compare or start from.
 */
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

TfrmEditSwitchInfo::TfrmEditSwitchInfo(QWidget* owner) : TSwitchDialog(owner, EditSwitchInfoFormName)
{
    lblSwitchID = NewControl<QLabel>("lblSwitchID", this);
    lblSwitchIDValue = NewControl<QLabel>("lblSwitchIDValue", this);
    lblDescribe = NewControl<QLabel>("lblDescribe", this);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", this);
    lblSwitchRemark = NewControl<QLabel>("lblSwitchRemark", this);
    lblSwitchRemarkValue = NewControl<QLabel>("lblSwitchRemarkValue", this);
    lblNewSwitchID = NewControl<QLabel>("lblNewSwitchID", this);
    editSwitchID = NewControl<QLineEdit>("editSwitchID", this);
    lblMAC = NewControl<QLabel>("lblMAC", this);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", this);
    for (int port = 1; port <= SwitchPorts; ++port) {
        // Ports and control names count from 1, the arrays from 0: port 1 is lblPortSubNetID1 at
        // index 0.
        const auto index = std::size_t(port - 1);
        lblPortSubNetID[index] = NewControl<QLabel>(QStringLiteral("lblPortSubNetID%1").arg(port).toLatin1().constData(), this);
        editPortSubNetID[index] = NewControl<QLineEdit>(QStringLiteral("editPortSubNetID%1").arg(port).toLatin1().constData(), this);
    }
    bitbtnModify = NewDialogButton("bitbtnModify", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm(true);
    editSwitchID->setMaxLength(3);
    // Eight fields of up to three digits and seven dots: 8 x 3 + 7 = 31.
    maskeditMAC->setMaxLength(31);
    bitbtnModify->setEnabled(false);

    connect(editSwitchID, &QLineEdit::textEdited, this, [this] { editSwitchIDChange(editSwitchID); });
    for (QLineEdit* box : editPortSubNetID) {
        box->setMaxLength(3);
        // The box is captured by value, since the loop variable is gone by the time the signal
        // fires.
        connect(box, &QLineEdit::textEdited, this, [this, box] { editSwitchIDChange(box); });
    }
    // Nothing is checked while typing, because a half-typed address is not yet valid.
    connect(maskeditMAC, &QLineEdit::textEdited, this, [this] {
        bitbtnModify->setEnabled(true);
        SetChanged(true);
    });
    // The result is not used here; what holds back a save is SwitchMACOf in IsInputValid.
    connect(maskeditMAC, &QLineEdit::editingFinished, this,
            [this] { IsValidMacAddr(maskeditMAC->text().trimmed(), true, false); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
}

void TfrmEditSwitchInfo::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSwitchInfo", "02830"));
}

void TfrmEditSwitchInfo::ReceiveValueFrmSrcForm(const QString& switchID)
{
    lblSwitchIDValue->setText(switchID);
    editSwitchID->setText(switchID);
    Quietly([&] {
        // Text that is no ID becomes 255, which lies outside the accepted 0 to 254.
        const QVariant id = SwitchIDOf(switchID).value_or(255);
        TCachedQuery row;
        if (RunStatement(row, QStringLiteral("select DeviceType, SwitchMac, Remark from tmpSwitch where SwitchID=?"), {id})
            && row.next()) {
            const quint16 type = quint16(row.value(0).toUInt());
            // Capped at SwitchPorts because the label and box arrays hold no more. Without a row
            // the previous count stays.
            portCount_ = std::min<int>(GetMaxValueFrmDeviceType(type), SwitchPorts);
            maskeditMAC->setText(row.value(1).toString());
            lblSwitchRemarkValue->setText(row.value(2).toString());
            lblDescribeValue->setText(GetModelFrmDeviceType(type));
        }
        row.finish();
        TCachedQuery ports;
        // Rows fill the boxes by position while UpdateTmpSwitchInfo writes box index 0 back as
        // PortID 1, so the two agree only when the PortIDs run from 1 without gaps.
        if (RunStatement(ports, QStringLiteral("select PortSubNetID from tmpSwitchPort where SwitchID=? order by PortID"), {id})) {
            // Cleared first, so a box without a row does not keep the sub-net of the switch shown
            // before.
            for (QLineEdit* box : editPortSubNetID)
                box->clear();
            for (std::size_t index = 0; ports.next() && index < editPortSubNetID.size(); ++index)
                editPortSubNetID[index]->setText(ports.value(0).toString());
        }
    });
    // Has to follow the query, which sets portCount_.
    ShowPortEdits();
    SetChanged(false);
}

void TfrmEditSwitchInfo::ShowPortEdits()
{
    for (int port = 1; port <= SwitchPorts; ++port) {
        const bool shown = port <= portCount_;
        lblPortSubNetID[std::size_t(port - 1)]->setVisible(shown);
        editPortSubNetID[std::size_t(port - 1)]->setVisible(shown);
    }
}

// Serves the ID box and the port boxes alike. A good edit in one box enables the button even if
// another box still holds a bad value; IsInputValid looks at them all before saving.
void TfrmEditSwitchInfo::editSwitchIDChange(QLineEdit* box)
{
    if (IsNumeric(box->text().trimmed(), true, 0, 254, true)) {
        // A changed ID or MAC is worth asking about on closing; port sub-nets alone are not.
        if (editSwitchID->text().trimmed() != lblSwitchIDValue->text().trimmed())
            SetChanged(true);
        bitbtnModify->setEnabled(true);
    } else {
        bitbtnModify->setEnabled(false);
        box->setFocus();
        box->selectAll();
    }
}

bool TfrmEditSwitchInfo::IsInputValid()
{
    const auto refuse = [this](const QString& text) {
        ShowMessageBox(text, windowTitle());
        return false;
    };
    // The test for a value also protects the dereference of newID in the duplicate check below.
    const std::optional<quint8> newID = SwitchIDOf(editSwitchID->text());
    if (!newID || !IsNumeric(editSwitchID->text().trimmed(), true, 0, 254, false))
        return refuse(GetLanguageText("frmEditSwitchInfo", "02844"));
    // An unchanged ID skips the lookup, since the switch's own row would make it look taken:
    // keeping 7 passes, while changing 7 to a listed 8 is refused.
    if (editSwitchID->text().trimmed() != lblSwitchIDValue->text().trimmed() && IsSwitchIDUsed(*newID))
        return refuse(GetLanguageText("frmEditSwitchInfo", "02845"));
    if (!SwitchMACOf(maskeditMAC->text()))
        return refuse(GetLanguageText("frmEditSwitchInfo", "02846"));
    // Hidden boxes are left out, because the user could not correct them.
    for (int port = 1; port <= portCount_; ++port)
        if (!IsNumeric(editPortSubNetID[std::size_t(port - 1)]->text().trimmed(), true, 0, 254, false))
            return refuse(GetLanguageText("frmEditSwitchInfo", "02847"));
    return true;
}

void TfrmEditSwitchInfo::bitbtnModifyClick()
{
    if (!IsInputValid())
        return;
    // Off during the save, so it cannot be started twice; after success the label takes the new ID
    // as the starting point for the next change.
    bitbtnModify->setEnabled(false);
    if (RunSave())
        lblSwitchIDValue->setText(editSwitchID->text().trimmed());
    else
        bitbtnModify->setEnabled(true);
}

bool TfrmEditSwitchInfo::Save()
{
    const std::optional<quint8> oldID = SwitchIDOf(lblSwitchIDValue->text());
    const std::optional<quint8> newID = SwitchIDOf(editSwitchID->text());
    const std::optional<TSwitchMAC> mac = SwitchMACOf(maskeditMAC->text());
    if (!oldID || !newID || !mac)
        return false;
    // Starts as zeros, so ports beyond portCount_ are sent as 0. With 5 ports, entries 0 to 4 come
    // from the boxes.
    TSwitchPortSubNets ports{};
    for (int port = 1; port <= portCount_; ++port)
        ports[std::size_t(port - 1)] = quint8(editPortSubNetID[std::size_t(port - 1)]->text().trimmed().toUInt());
    // The tables are updated only after the switch has accepted the configuration.
    return ModifySwitchConfig(*oldID, *newID, ports, *mac) && UpdateTmpSwitchInfo(*oldID, *newID);
}

bool TfrmEditSwitchInfo::UpdateTmpSwitchInfo(quint8 oldID, quint8 newID)
{
    // The switch has taken the change: the rows follow it together or not at all.
    return RunInTransaction([&] {
        // The devices behind the switch refer to it by ID alone, so they need moving only when the
        // ID changes.
        if (oldID != newID
            && !ExecSQL(QStringLiteral("update tmpDevice set SwitchID=? where SwitchID=?"), {newID, oldID}))
            return false;
        // Runs even for an unchanged ID, because the MAC may be new. It is stored as the trimmed
        // text, not as the parsed bytes.
        if (!ExecSQL(QStringLiteral("update tmpSwitch set SwitchID=?, SwitchMac=? where SwitchID=?"),
                     {newID, maskeditMAC->text().trimmed(), oldID}))
            return false;
        // Rows are found by the old ID and the port number; ports past portCount_ are not touched.
        for (int port = 1; port <= portCount_; ++port)
            if (!ExecSQL(QStringLiteral("update tmpSwitchPort set SwitchID=?, PortSubNetID=? where SwitchID=? and PortID=?"),
                         {newID, editPortSubNetID[std::size_t(port - 1)]->text().trimmed().toInt(), oldID, port}))
                return false;
        return true;
    });
}

// Looks only in the working table: an ID used by a switch that is not listed there counts as free.
bool IsSwitchIDUsed(quint8 switchID)
{
    TCachedQuery row;
    return RunStatement(row, QStringLiteral("select SwitchID from tmpSwitch where SwitchID=?"), {switchID}) && row.next();
}

// Reads eight decimal fields separated by dots: "1.2.3.4.5.6.18.255" ends in the bytes 0x12 and
// 0xFF. Gives none for any other number of fields.
std::optional<TSwitchMAC> SwitchMACOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!IsValidMacAddr(trimmed, false, false))
        return std::nullopt;
    const QStringList fields = trimmed.split(QLatin1Char('.'));
    // The loop below indexes the fields directly, so their number must be settled before it.
    if (fields.size() != 8)
        return std::nullopt;
    TSwitchMAC mac{};
    for (std::size_t index = 0; index < mac.size(); ++index)
        mac[index] = quint8(fields[qsizetype(index)].trimmed().toUInt());
    return mac;
}
