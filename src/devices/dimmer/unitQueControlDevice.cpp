// The device page: a module's address, model, remark, MAC, network settings, DMX channels and port, and the
// picture of its model. In the device way the remark, MAC and network settings come from tmpDevice when they were
// read before and from the module otherwise; in the database way from its tblDevice row. Every write asks
// CanModify first and sends or stores only values that passed their checks.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDialogLinks.h"
#include "ui/zanFamilyDialog.h"
#include "comm/zanAddressRequests.h"
#include "foundation/zanCheck.h"
#include "ui/zanComboHelpers.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanDeviceInfoStore.h"
#include "ui/zanDevicePic.h"
#include "ui/zanDeviceTables.h"
#include "foundation/zanError.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/zanFormRegistry.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "comm/zanMACRequests.h"
#include "foundation/zanMessage.h"
#include "comm/zanNetInfoRequests.h"
#include "foundation/zanPublicVariant.h"
#include "comm/zanRemarkRequests.h"
#include "mainwindow/zanReplyDisplay.h"
#include "comm/zanReplyWait.h"
#include "ui/zanRemarkEdit.h"
#include "ui/zanStringGrid.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanWaitCursor.h"
#include "foundation/zanWorkTable.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <memory>

namespace {

// The room for a remark, counted in bytes and not in characters; editDeviceRemarkChange hands it
// to FitRemarkWhileTyping on each edit.
constexpr int RemarkBytes = 20;
// Each read passes its context to the request and the same number to the routine that shows the
// reply, so the two numbers of a pair must stay equal.
constexpr quint16 RemarkContext = 3;
constexpr quint16 MACContext = 4;
constexpr quint16 NetInfoContext = 5;
// The kinds tell SaveDeviceInfoToTmp and ShowNetInfoFrmTmp which topic is meant. A kind they don't
// handle answers true, which callers take as nothing left to do.
constexpr int NetInfoKind = 33;
constexpr int MACKind = 34;

// A view of the whole receive buffer, not a copy: whatever is written to RecBuf later shows
// through it. Use it right after the request that filled the buffer and don't keep it.
std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

// The whole number of a field in a range; nothing for anything else.
std::optional<int> NumberIn(const QString& text, int minimum, int maximum)
{
    // Blanks around the number are allowed and both limits belong to the range: with 0 to 255, "
    // 12 " gives 12, while "256", "-1" and an empty text give nothing.
    const std::optional<int> value = TextToInt(text.trimmed());
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

// The four bytes of a dotted address that passed IsValidIP.
std::array<quint8, 4> AddressBytes(const QString& text)
{
    std::array<quint8, 4> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = quint8(StrToIntDef(GetSubString(text, i + 1, "."), 0));
    return bytes;
}

// Selecting the whole text lets the next keystroke replace the refused value instead of adding to
// it.
void FocusAndSelect(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

} // namespace

// ---- Choosing the device -----------------------------------------------------------------------------------------

void TfrmQueControl::cboDeviceInDeviceClick()
{
    // Fills the page for the item chosen in the list. An item reads "subnet-device-model":
    // "1-12-ABC" gives subnet 1, device 12 and model ABC. An empty choice skips the reads but
    // still goes through the picture and the enabling at the end.
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    const QString model = GetSubString(text, 3, "-");
    try {
        if (!text.isEmpty()) {
            // The page is cleared before the address is parsed, so values of the module chosen
            // before don't stay next to a new one whose reads fail or whose item can't be parsed.
            ClearCtrls(ClearDevicePage, false, false);
            const std::optional<int> subNetID = NumberIn(GetSubString(text, 1, "-"), 0, 255);
            const std::optional<int> deviceID = NumberIn(GetSubString(text, 2, "-"), 0, 255);
            // Caught at the end of this method: the user sees the text, and the page is still
            // enabled again below.
            if (!subNetID || !deviceID)
                throw EZanError(QStringLiteral("'%1' names no device").arg(text));
            SelDeviceType = GetDeviceTypeFrmModel(model, quint8(*subNetID), quint8(*deviceID), true);
            setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
            // The pending request of another window keeps its expected source.
            if (!IsRequestPending()) {
                CurSubNetID = quint8(*subNetID);
                CurDeviceID = quint8(*deviceID);
            }
            SetFireTabVisible(SelDeviceType);
            // Both answers are kept in members because later steps depend on them: SelHasIP
            // decides whether network settings are read at all, SelHasDMXPort whether the DMX
            // fields are checked and sent.
            SelHasIP = IsHasIPByModel(model);
            SelHasDMXPort = DeviceTypeIsHasDMXChannelAndPort(SelDeviceType);
            grpNetInfo->setVisible(SelHasIP);
            SetTabsVisible(CurDeviceAreaValue, SelDeviceType);
            if (WayOfGetData == TWayOfData::Device) {
                // The page stays disabled while the requests run, so that nobody edits fields that
                // a reply is about to fill. The end of the method enables it again.
                SetCtrlsEnable(DevicePage, false);
                // These labels are more than display: the saving methods take the module's address
                // from them, so they must hold the chosen module before the page can be used.
                lblSubNetIDValue->setText(QString::number(*subNetID));
                lblDeviceIDValue->setText(QString::number(*deviceID));
                lblDeviceTypeValue->setText(model);
                ReadDevicePageFromModule(quint8(*subNetID), quint8(*deviceID));
            } else {
                QString dIndex;
                GetDIndexFrmSubNetIDAndDeviceID(quint8(*subNetID), quint8(*deviceID), dIndex);
                // An empty key after the lookup skips the load, and the page stays cleared.
                if (!dIndex.isEmpty())
                    ReadDataFrmDB(DBDevice, dIndex, QString(), QString(), QString(), 0, 0);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInDeviceClick)"));
    }
    // From here on the steps stand outside the try block, so they also run after a read that
    // failed or threw: the picture depends on the model alone, and the page must not stay
    // disabled.
    QSqlQuery pictures(PublicConnection);
    zanShowPic(pictures, imgDevice, lblPicTitle, model);
    SetCtrlsEnable(DevicePage, true);
    IsTransferring = false;
}

// Takes each topic from tmpDevice when it is marked as read there and asks the module for the
// rest, in the order remark, MAC, network settings. Every topic found in the table saves a
// request.
void TfrmQueControl::ReadDevicePageFromModule(quint8 subNetID, quint8 deviceID)
{
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), SelDIndex, {subNetID, deviceID});
    bool remarkKnown = false;
    bool macKnown = false;
    bool netInfoKnown = false;
    // Without a row for this address SelDIndex is empty, all three topics count as unknown and the
    // module is asked for each that applies.
    if (!SelDIndex.isEmpty()) {
        if (GetUpdatedRemark(SelDIndex)) {
            editDeviceRemark->setText(CurRemark);
            remarkKnown = true;
        }
        QSqlQuery query(PublicConnection);
        if (GetUpdatedMAC(query, SelDIndex)) {
            maskeditMAC->setText(CurMAC);
            macKnown = true;
        }
        // The test of SelHasIP comes first, so the table isn't searched for a module without an
        // IP. The request at the end repeats the test for the same reason.
        netInfoKnown = SelHasIP && ShowNetInfoFrmTmp(SelDIndex, NetInfoKind);
    }
    // A failed remark or MAC read ends the reads; the request has said why.
    if (!remarkKnown) {
        // The reply is left in the receive buffer, and the show routine called next decodes it
        // from there. The leading :: picks the free function that takes a frame; the member of the
        // same name would otherwise hide it.
        if (!ReadDeviceRemark(subNetID, deviceID, RemarkContext, true))
            return;
        ::ShowDeviceRemark(ReceivedFrame(), RemarkContext);
    }
    if (!macKnown) {
        if (!ReadDeviceMAC(subNetID, deviceID, MACContext))
            return;
        ::ShowDeviceMAC(ReceivedFrame(), MACContext);
    }
    // Being the last read, a failure here needs no early return: the remark and MAC already shown
    // stay, and the network fields are left as they are.
    if (SelHasIP && !netInfoKnown && ReadDeviceNetInfo(subNetID, deviceID, NetInfoContext))
        ::ShowDeviceNetInfo(ReceivedFrame(), NetInfoContext);
}

// False tells the caller to ask the module: there is no row marked as read, or the query failed.
// Errors therefore lead to a fresh read and not to a message.
bool TfrmQueControl::ShowNetInfoFrmTmp(const QString& dIndex, int kind)
{
    if (kind != NetInfoKind)
        return true;
    try {
        QSqlQuery query(PublicConnection);
        if (!RunStatement(query, QStringLiteral("select * from tmpDevice where DIndex=? and IsHadUpdatedNetInfo=1"),
                          {DIndexParam(dIndex)})
            || !query.next())
            return false;
        // Reads a column of the row that query stands on, so it may be called only after next()
        // succeeded and while query lives.
        const auto field = [&query](const char* name) { return query.value(QLatin1String(name)).toString(); };
        ShowStoredNetFields(field);
        editPort->setText(field("Port"));
        // The row's own device type decides about the DMX fields. They are switched first and
        // filled afterwards, because switching them off clears them.
        const bool dmx = DeviceTypeIsHasDMXChannelAndPort(quint16(query.value(QStringLiteral("DeviceType")).toUInt()));
        ShowDMXFields(dmx);
        if (dmx) {
            editDMXChannels->setText(field("DMXChannels"));
            editDMXPort->setText(field("DMXPort"));
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Paints the two DMX fields like ordinary edits, or in the button colour when the module has no
// such settings. Hiding also empties them, so no value of a module shown before remains.
void TfrmQueControl::ShowDMXFields(bool shown)
{
    for (QLineEdit* edit : {editDMXChannels, editDMXPort}) {
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, shown ? style()->standardPalette().color(QPalette::Base)
                                               : style()->standardPalette().color(QPalette::Button));
        edit->setPalette(colours);
        if (!shown)
            edit->clear();
    }
}

// Reads the chosen module anew. In the device way the marks in tmpDevice are taken back first;
// otherwise cboDeviceInDeviceClick would find them set and show the stored values again.
void TfrmQueControl::pomnuitemRefleshDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return;
    }
    SetCtrlsEnable(DevicePage, false);
    try {
        // In the database way the first test is already true, so the update is skipped and the
        // page is simply loaded again. In the device way a failed update stops the refresh.
        const bool cleared =
            WayOfGetData != TWayOfData::Device
            || ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedNetInfo=0,"
                                      " IsHadUpdatedRemark=0, IsHadUpdatedLevel=0 where SubNetID=? and DeviceID=?"),
                       {DIndexParam(GetSubString(text, 1, "-")), DIndexParam(GetSubString(text, 2, "-"))});
        if (cleared)
            cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.pomnuitemRefleshDeviceClick)"));
    }
    // cboDeviceInDeviceClick enables the page itself; this line serves the paths that never reach
    // it, a failed update or an exception.
    SetCtrlsEnable(DevicePage, true);
}

// ---- The reply links -----------------------------------------------------------------------------------------------

void TfrmQueControl::ShowDeviceRemark(const QString& remark)
{
    // Takes text that is already decoded, unlike the free function of the same name, which is
    // given the received frame.
    editDeviceRemark->setText(remark);
}

void TfrmQueControl::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

void TfrmQueControl::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    maskeditIP->setText(info.IP);
    maskeditRouteIP->setText(info.RouteIP);
    editPort->setText(QString::number(info.Port));
    // The six MAC edits are ordered with the three letters first and the three numbers after them,
    // so i and i + 3 walk both halves together: i = 0 fills edits 0 and 3, i = 2 fills edits 2 and
    // 5.
    const auto edits = IPMACEdits();
    for (std::size_t i = 0; i < 3; ++i) {
        edits[i]->setText(info.IPMACLetters[i]);
        edits[i + 3]->setText(QString::number(info.IPMACBytes[i]));
    }
    // Must come before the two values are set: for a module without DMX settings this call is what
    // empties the fields.
    ShowDMXFields(info.HasDMXChannelAndPort);
    if (info.HasDMXChannelAndPort) {
        editDMXChannels->setText(QString::number(info.DMXChannels));
        editDMXPort->setText(QString::number(info.DMXPort));
    }
}

// ---- Remark -----------------------------------------------------------------------------------------------------

void TfrmQueControl::editDeviceRemarkChange()
{
    // Without the right to modify, the text is left unfitted and the save button isn't switched
    // on.
    if (!CanModify())
        return;
    FitRemarkWhileTyping(editDeviceRemark, RemarkBytes);
    bitbtnModifyDeviceRemark->setEnabled(true);
}

// Sends the remark without its quote characters to the address in the labels, not to the one in
// the list.
void TfrmQueControl::bitbtnModifyDeviceRemarkClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen(cboDeviceInDevice))
            return;
        const TWaitCursor hourglass;
        const QString remark = StripQuoteChars(editDeviceRemark->text());
        const bool saved = SaveDeviceRemark(quint8(lblSubNetIDValue->text().toUInt()),
                                            quint8(lblDeviceIDValue->text().toUInt()), remark);
        // A failed save leaves the button on, so the user can try again without editing the text
        // first.
        bitbtnModifyDeviceRemark->setEnabled(!saved);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnModifyDeviceRemarkClick)"));
    }
}

// ---- Address ----------------------------------------------------------------------------------------------------

void TfrmQueControl::editObjSubNetIDChange()
{
    // The button follows the field edited last; whether the other one holds a valid number is
    // checked on the click, by IsValidSubNetIDAndDeviceID. An emptied field switches the button
    // off.
    const QString text = editObjSubNetID->text();
    bitbtnModifySubNetIDAndDeviceID->setEnabled(CanModify() && !text.isEmpty() && IsNumeric(text, true, 0, 254, true));
}

void TfrmQueControl::editObjDeviceIDChange()
{
    const QString text = editObjDeviceID->text();
    bitbtnModifySubNetIDAndDeviceID->setEnabled(CanModify() && !text.isEmpty() && IsNumeric(text, true, 0, 254, true));
}

// A new address may use 0 to 254 in both parts. This is narrower than the check on choosing a
// module, which also accepts 255.
bool TfrmQueControl::IsValidSubNetIDAndDeviceID()
{
    return IsNumeric(editObjSubNetID->text(), true, 0, 254, true)
           && IsNumeric(editObjDeviceID->text(), true, 0, 254, true);
}

// Gives the module a new address, over the line or in tblDevice, and then brings the list and the
// labels in step with it. The checks run from the cheap to the costly, and a refusal returns
// before anything is changed.
void TfrmQueControl::bitbtnModifySubNetIDAndDeviceIDClick()
{
    bool changed = false;
    try {
        if (!CanModify() || !IsDeviceChosen(cboDeviceInDevice) || !IsValidSubNetIDAndDeviceID()
            || !IsValidMacAddr(maskeditMAC->text(), true, true))
            return;
        const TWaitCursor hourglass;
        const QString oldSubNetID = lblSubNetIDValue->text();
        const QString oldDeviceID = lblDeviceIDValue->text();
        // Going through a number removes blanks and leading zeros: "007" becomes "7". The text is
        // later built into a list item, which would not match an existing "1-7-ABC" otherwise.
        const QString newSubNetID = QString::number(editObjSubNetID->text().trimmed().toInt());
        const QString newDeviceID = QString::number(editObjDeviceID->text().trimmed().toInt());
        const QString model = lblDeviceTypeValue->text();
        const bool deviceWay = rdobtnReadFrmDeviceInDevice->isChecked();
        // An address that is already in use, in the tables of the chosen way, ends the change here
        // before anything is sent or stored.
        if (IsExsitedSubNetIDAndDeviceID(quint8(newSubNetID.toUInt()), quint8(newDeviceID.toUInt()), deviceWay))
            return;
        if (lblPicTitle->text().isEmpty()
            && !ModifySubNetIDAndDeviceIDForPic(newSubNetID, newDeviceID, oldSubNetID, oldDeviceID, lblPicTitle->text()))
            return;
        if (deviceWay)
            changed = ModifySubNetIDAndDeviceID(quint8(oldSubNetID.toUInt()), quint8(oldDeviceID.toUInt()),
                                                quint8(newSubNetID.toUInt()), quint8(newDeviceID.toUInt()),
                                                maskeditMAC->text(), model);
        else
            changed = ExecSQL(QStringLiteral("update tblDevice set SubNetID=?, DeviceID=? where SubNetID=? and DeviceID=?"),
                              {newSubNetID.toInt(), newDeviceID.toInt(), oldSubNetID.toInt(), oldDeviceID.toInt()});
        if (changed) {
            const QString oldItem = QStringLiteral("%1-%2-%3").arg(oldSubNetID, oldDeviceID, model);
            const QString newItem = QStringLiteral("%1-%2-%3").arg(newSubNetID, newDeviceID, model);
            // The new item is looked for first, in case the list already names it. Otherwise the
            // old one is renamed in place: for a move from 1-5 to 1-9, "1-5-ABC" becomes
            // "1-9-ABC". If neither is there, index stays negative and the list ends up with no
            // choice.
            int index = GetItemIndexIncboCtrl(cboDeviceInDevice, newItem, true, 0);
            if (index < 0) {
                // The list still names the old address (the stored list is not refilled by the change).
                index = GetItemIndexIncboCtrl(cboDeviceInDevice, oldItem, true, 0);
                if (index >= 0)
                    cboDeviceInDevice->setItemText(index, newItem);
            }
            cboDeviceInDevice->setCurrentIndex(index);
            // Later saves take their address from these labels, so they must follow the move or
            // would go to the old address.
            lblSubNetIDValue->setText(newSubNetID);
            lblDeviceIDValue->setText(newDeviceID);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnModifySubNetIDAndDeviceIDClick)"));
    }
    // Reached after an attempt and after an exception, but not after the refusals above, which
    // return. The button goes off once the address has changed and stays on for another try if it
    // hasn't.
    bitbtnModifySubNetIDAndDeviceID->setEnabled(!changed && CanModify());
}

// ---- Network settings -------------------------------------------------------------------------------------------

void TfrmQueControl::NetInfoEdited()
{
    bitbtnModifyNetInfo->setEnabled(CanModify());
}

// A number out of range is selected but left standing, and the button is enabled all the same;
// IsValidNetInfo refuses it on the click. An empty field is let through here because it is a
// normal state while typing.
void TfrmQueControl::editIPMAC4Change(QLineEdit* edit)
{
    if (!edit->text().isEmpty() && !IsNumeric(edit->text(), true, 0, 255, true))
        FocusAndSelect(edit);
    NetInfoEdited();
}

// Unlike the MAC bytes, a refused number is replaced: "300" becomes "0", selected, so that the
// next digit overwrites it. As "0" passes the check, a change signal raised by setText doesn't
// lead to another replacement.
void TfrmQueControl::editDMXChannelsChange()
{
    if (!editDMXChannels->text().isEmpty() && !IsNumeric(editDMXChannels->text(), true, 0, 255, true)) {
        editDMXChannels->setText(QStringLiteral("0"));
        FocusAndSelect(editDMXChannels);
    }
    NetInfoEdited();
}

// Works like editDMXChannelsChange, but up to 65535, the largest number that fits the two bytes in
// which the port is sent.
void TfrmQueControl::editDMXPortChange()
{
    if (!editDMXPort->text().isEmpty() && !IsNumeric(editDMXPort->text(), true, 0, 65535, true)) {
        editDMXPort->setText(QStringLiteral("0"));
        FocusAndSelect(editDMXPort);
    }
    NetInfoEdited();
}

// Stops at the first field that fails and puts the focus there. bitbtnModifyNetInfoClick relies on
// a true answer: it dereferences the NumberIn results and takes the first character of each letter
// field without testing again, so a check dropped here would break it.
bool TfrmQueControl::IsValidNetInfo()
{
    const auto refuse = [this](QLineEdit* field, const QString& text) {
        field->setFocus();
        ShowMessageBox(text, windowTitle());
        return false;
    };
    if (!IsValidIP(maskeditIP->text().trimmed(), true)) {
        maskeditIP->setFocus();
        return false;
    }
    if (!IsValidIP(maskeditRouteIP->text().trimmed(), false))
        return refuse(maskeditRouteIP, GetLanguageText("frmQueControl", "00619"));
    if (!NumberIn(editPort->text(), 0, 65535))
        return refuse(editPort, GetLanguageText("frmQueControl", "00620"));
    // The letters only have to be non-blank; of each field the module is sent the first character
    // after trimming.
    for (QLineEdit* letter : {editIPMAC1, editIPMAC2, editIPMAC3})
        if (letter->text().trimmed().isEmpty())
            return refuse(letter, GetLanguageText("frmQueControl", "00621"));
    for (QLineEdit* byte : {editIPMAC4, editIPMAC5, editIPMAC6})
        if (!NumberIn(byte->text(), 0, 255))
            return refuse(byte, GetLanguageText("frmQueControl", "00621"));
    // Modules without these settings have the two fields emptied, so checking them regardless
    // would refuse every save.
    if (SelHasDMXPort) {
        if (!NumberIn(editDMXChannels->text(), 0, 255))
            return refuse(editDMXChannels, GetLanguageText("frmQueControl", "00668"));
        if (!NumberIn(editDMXPort->text(), 0, 65535))
            return refuse(editDMXPort, GetLanguageText("frmQueControl", "00669"));
    }
    return true;
}

// Writes what the module has just been given into its tmpDevice row, so that the next choice of
// the module can show it without a request.
bool TfrmQueControl::SaveDeviceInfoToTmp(int kind, quint8 subNetID, quint8 deviceID)
{
    try {
        if (kind == MACKind) {
            QSqlQuery query(PublicConnection);
            return SaveDeviceMAC(query, subNetID, deviceID, lblDeviceTypeValue->text(), maskeditMAC->text());
        }
        if (kind != NetInfoKind)
            return true;
        // The values are bound by position: IP, port, route, the six MAC parts, then the optional
        // DMX pair and last the address. Their order must match the question marks in the
        // statement below.
        TSqlParams values{maskeditIP->text().trimmed(),   NumberIn(editPort->text(), 0, 65535).value_or(0),
                          maskeditRouteIP->text().trimmed(), editIPMAC1->text().trimmed(),
                          editIPMAC2->text().trimmed(),   editIPMAC3->text().trimmed(),
                          NumberIn(editIPMAC4->text(), 0, 255).value_or(0),
                          NumberIn(editIPMAC5->text(), 0, 255).value_or(0),
                          NumberIn(editIPMAC6->text(), 0, 255).value_or(0)};
        QString dmx;
        // The piece of SQL and its two values have to be added together; one without the other
        // would shift the binding of the address behind them.
        if (CurDeviceAreaValue == 7) {
            dmx = QStringLiteral(", DMXChannels=?, DMXPort=?");
            values << NumberIn(editDMXChannels->text(), 0, 255).value_or(0)
                   << NumberIn(editDMXPort->text(), 0, 65535).value_or(0);
        }
        // Setting IsHadUpdatedNetInfo along with the values is what makes ShowNetInfoFrmTmp find
        // the row later.
        return ExecSQL(QStringLiteral("update tmpDevice set IP=?, Port=?, RouteIP=?, IPMAC1=?, IPMAC2=?, IPMAC3=?,"
                                      " IPMAC4=?, IPMAC5=?, IPMAC6=?, IsHadUpdatedNetInfo=1%1"
                                      " where SubNetID=? and DeviceID=?")
                           .arg(dmx),
                       values + TSqlParams{subNetID, deviceID});
    } catch (...) {
        return true;
    }
}

// Saves the checked fields to the module and its tmpDevice row, or to tblDevice in the database
// way. The button goes off only after success, so a failed save can be repeated.
void TfrmQueControl::bitbtnModifyNetInfoClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen(cboDeviceInDevice) || !IsValidNetInfo())
            return;
        const TWaitCursor hourglass;
        const quint8 subNetID = quint8(lblSubNetIDValue->text().toUInt());
        const quint8 deviceID = quint8(lblDeviceIDValue->text().toUInt());
        const quint16 port = quint16(*NumberIn(editPort->text(), 0, 65535));
        if (WayOfGetData == TWayOfData::Device) {
            TNetInfoBytes block{};
            const auto ip = AddressBytes(maskeditIP->text().trimmed());
            const auto route = AddressBytes(maskeditRouteIP->text().trimmed());
            std::copy(ip.begin(), ip.end(), block.begin());
            std::copy(route.begin(), route.end(), block.begin() + 4);
            const auto edits = IPMACEdits();
            for (std::size_t i = 0; i < 3; ++i) {
                block[8 + i] = quint8(edits[i]->text().trimmed().at(0).unicode());
                block[11 + i] = quint8(*NumberIn(edits[i + 3]->text(), 0, 255));
            }
            // Without DMX settings the fields are empty and NumberIn would give nothing to
            // dereference, so zeros are passed together with the flag that is false.
            const quint8 dmxChannels = SelHasDMXPort ? quint8(*NumberIn(editDMXChannels->text(), 0, 255)) : 0;
            const quint16 dmxPort = SelHasDMXPort ? quint16(*NumberIn(editDMXPort->text(), 0, 65535)) : 0;
            // The module comes first: && keeps the table untouched when the module did not take
            // the settings, so the stored values can't run ahead of it.
            if (ModifyNetInfo(subNetID, deviceID, block, port, SelHasDMXPort, dmxChannels, dmxPort)
                && SaveDeviceInfoToTmp(NetInfoKind, subNetID, deviceID))
                bitbtnModifyNetInfo->setEnabled(false);
            return;
        }
        // Here the port stands behind the MAC parts, unlike in the tmpDevice statement; the list
        // of values follows this order.
        if (ExecSQL(QStringLiteral("update tblDevice set IP=?, RouteIP=?, IPMAC1=?, IPMAC2=?, IPMAC3=?, IPMAC4=?,"
                                   " IPMAC5=?, IPMAC6=?, Port=? where SubNetID=? and DeviceID=?"),
                    {maskeditIP->text().trimmed(), maskeditRouteIP->text().trimmed(), editIPMAC1->text(),
                     editIPMAC2->text(), editIPMAC3->text(), *NumberIn(editIPMAC4->text(), 0, 255),
                     *NumberIn(editIPMAC5->text(), 0, 255), *NumberIn(editIPMAC6->text(), 0, 255), port, subNetID,
                     deviceID}))
            bitbtnModifyNetInfo->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnModifyNetInfoClick)"));
    }
}

// ---- Picture ----------------------------------------------------------------------------------------------------

void TfrmQueControl::bitbtnUpLoadPicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen(cboDeviceInDevice))
            return;
        // Pictures are kept by model, not by address, so a new picture also serves other modules
        // of the same model.
        const QString model = ChosenDevice(cboDeviceInDevice->currentText()).Model;
        QSqlQuery pictures(PublicConnection);
        if (UpLoadPic(pictures, this, model, lblPicTitle->text()))
            zanShowPic(pictures, imgDevice, lblPicTitle, model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnUpLoadPicClick)"));
    }
}

void TfrmQueControl::bitbtnDeletePicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen(cboDeviceInDevice))
            return;
        const QString model = ChosenDevice(cboDeviceInDevice->currentText()).Model;
        // The button goes off only when the picture was really deleted; if the answer is false it
        // stays available.
        if (AskAndDeleteModelPic(this, CaptionBeforeBracket(), model, imgDevice, lblPicTitle))
            bitbtnDeletePic->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnDeletePicClick)"));
    }
}

// ---- Dialogs for the chosen module ----------------------------------------------------------------------------------

void TfrmQueControl::btnEditWiringClick()
{
    try {
        const TWaitCursor hourglass;
        // The module comes from the channel page's own list, which may name another one than the
        // list of the device page.
        const TChosenDevice module = ChosenDevice(tabsheetChns->cboDeviceInChns->currentText());
        const auto [dialog, wiring] = OpenFamilyDialog<IEditChnsDistributeTableEntry>(EditChnsDistributeTableFormName, this);
        if (!wiring)
            return;
        // The dialog must get its values before exec, which returns only when the dialog is
        // closed. The way is fixed to the device, whatever WayOfGetData says.
        wiring->ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, module.Model, QString(),
                                       module.SubNetID, module.DeviceID, CurMaxValue, SelDeviceType, QString());
        dialog->exec();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditWiringClick)"));
    }
}

void TfrmQueControl::btnEditDMXClick()
{
    // Off while the dialog is open; as nothing below returns early, the last line sets the button
    // again on every path, after an exception too.
    tabsheetQue->btnEditDMX->setEnabled(false);
    try {
        if (tabsheetQue->IsQueReady(true, true)) {
            const TChosenDevice module = ChosenDevice(tabsheetQue->cboDeviceInQue->currentText());
            // One grid row is the heading, so a grid of 49 rows means 48 channels. In the database
            // way a single channel is passed.
            const int channels = tabsheetQue->rdobtnReadFrmDeviceInQue->isChecked() ? tabsheetQue->strgrdChnsInQue->RowCount() - 1 : 1;
            const auto [dialog, levels] = OpenFamilyDialog<IEditDMXChnsLevelEntry>(EditDMXChnsLevelFormName, this);
            if (levels) {
                levels->ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, module.Model,
                                               module.SubNetID, module.DeviceID, tabsheetQue->cboZoneInQue->currentText(),
                                               quint16(tabsheetQue->lblCurQueValueInQue->text().toUInt()),
                                               quint16(tabsheetQue->lblFrmQueValueInQue->text().toUInt()),
                                               quint16(tabsheetQue->lblToQueValueInQue->text().toUInt()), channels);
                dialog->exec();
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditDMXClick)"));
    }
    tabsheetQue->btnEditDMX->setEnabled(CanModify() && CurDeviceAreaValue == 7);
}
