// The device page's own writes (see unitQueDevicePage.h): the address in the database way and the network
// settings; the shared page writes the remark, the device's address and the picture.

#include "devices/dimmer/pages/unitQueDevicePage.h"

#include "devices/dimmer/pages/unitQuePageKit.h"
#include "comm/requests/zanAddressRequests.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

namespace {

// The four bytes of a dotted address that passed IsValidIP.
std::array<quint8, 4> AddressBytes(const QString& text)
{
    std::array<quint8, 4> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = quint8(StrToIntDef(GetSubString(text, i + 1, "."), 0));
    return bytes;
}

void FocusAndSelect(QLineEdit* edit)
{
    // With the whole text selected, the next key typed replaces the refused value.
    edit->setFocus();
    edit->selectAll();
}

} // namespace

// ---- Address ----------------------------------------------------------------------------------------------------

bool TQueDevicePage::MoveDevice(TDeviceAddress from, TDeviceAddress to, const QString& model)
{
    // The two ways change different things: the shared page writes the address to the module,
    // while the database way only renumbers the project's row and sends nothing.
    if (InDeviceWay())
        return TDeviceInfoPage::MoveDevice(from, to, model);
    return ExecSQL(QStringLiteral("update tblDevice set SubNetID=?, DeviceID=? where SubNetID=? and DeviceID=?"),
                   {to.SubNetID, to.DeviceID, from.SubNetID, from.DeviceID});
}

void TQueDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // The stored list is not refilled by the change: the item of the old address is renamed.
    ShowMovedInList(to, model);
}

// ---- Network settings -------------------------------------------------------------------------------------------

void TQueDevicePage::NetInfoEdited()
{
    // The mark is set even when the user may not write; only the button depends on the right.
    // SetControlsEnabled uses the mark to light the save again after a busy period.
    netInfoEdited_ = true;
    bitbtnModifyNetInfo->setEnabled(CanModify());
}

void TQueDevicePage::editIPMAC4Change(QLineEdit* edit)
{
    // A wrong byte such as 256 is selected but stays in the field; IsValidNetInfo refuses it at
    // the save. An empty field passes here so that the user can delete the old value before typing
    // a new one.
    if (!edit->text().isEmpty() && !IsNumeric(edit->text(), true, 0, 255, true))
        FocusAndSelect(edit);
    NetInfoEdited();
}

void TQueDevicePage::editDMXChannelsChange()
{
    // Unlike the address bytes, a wrong value is replaced: typing 300 leaves a selected 0, which
    // the next digit overwrites. Because setText does not emit textEdited, the handler does not
    // call itself.
    if (!editDMXChannels->text().isEmpty() && !IsNumeric(editDMXChannels->text(), true, 0, 255, true)) {
        editDMXChannels->setText(QStringLiteral("0"));
        FocusAndSelect(editDMXChannels);
    }
    NetInfoEdited();
}

void TQueDevicePage::editDMXPortChange()
{
    // The same rule as for the channels with a wider range: 65535 is accepted, while 70000 becomes
    // a selected 0.
    if (!editDMXPort->text().isEmpty() && !IsNumeric(editDMXPort->text(), true, 0, 65535, true)) {
        editDMXPort->setText(QStringLiteral("0"));
        FocusAndSelect(editDMXPort);
    }
    NetInfoEdited();
}

// The checks stop at the first bad field and put the focus there. The save depends on them: it
// dereferences the parsed numbers and takes the first character of each letter without testing
// again, so a check removed here needs a test there.
bool TQueDevicePage::IsValidNetInfo()
{
    const auto refuse = [this](QLineEdit* field, const QString& text) {
        field->setFocus();
        ShowMessageBox(text, host_.Caption());
        return false;
    };
    if (!IsValidIP(maskeditIP->text().trimmed(), true)) {
        maskeditIP->setFocus();
        return false;
    }
    if (!IsValidIP(maskeditRouteIP->text().trimmed(), false))
        return refuse(maskeditRouteIP, GetLanguageText("frmQueControl", "00619"));
    if (!QueNumberIn(editPort->text(), 0, 65535))
        return refuse(editPort, GetLanguageText("frmQueControl", "00620"));
    for (QLineEdit* letter : {editIPMAC1, editIPMAC2, editIPMAC3})
        if (letter->text().trimmed().isEmpty())
            return refuse(letter, GetLanguageText("frmQueControl", "00621"));
    for (QLineEdit* byte : {editIPMAC4, editIPMAC5, editIPMAC6})
        if (!QueNumberIn(byte->text(), 0, 255))
            return refuse(byte, GetLanguageText("frmQueControl", "00621"));
    // The DMX fields are checked only when the model has them. For other models ShowDMXFields
    // empties them, and an empty field would fail the number check and block the save.
    if (hasDMXPort_) {
        if (!QueNumberIn(editDMXChannels->text(), 0, 255))
            return refuse(editDMXChannels, GetLanguageText("frmQueControl", "00668"));
        if (!QueNumberIn(editDMXPort->text(), 0, 65535))
            return refuse(editDMXPort, GetLanguageText("frmQueControl", "00669"));
    }
    return true;
}

bool TQueDevicePage::SaveNetInfoToTmp(quint8 subNetID, quint8 deviceID)
{
    try {
        // The order here must follow the placeholders of the statement below, where Port comes
        // between IP and RouteIP.
        TSqlParams values{maskeditIP->text().trimmed(),   QueNumberIn(editPort->text(), 0, 65535).value_or(0),
                          maskeditRouteIP->text().trimmed(), editIPMAC1->text().trimmed(),
                          editIPMAC2->text().trimmed(),   editIPMAC3->text().trimmed(),
                          QueNumberIn(editIPMAC4->text(), 0, 255).value_or(0),
                          QueNumberIn(editIPMAC5->text(), 0, 255).value_or(0),
                          QueNumberIn(editIPMAC6->text(), 0, 255).value_or(0)};
        QString dmx;
        // The DMX columns are inserted behind the flag and before the condition, so their two
        // values must be appended after IPMAC6 and before the address.
        if (host_.DeviceArea() == 7) {
            dmx = QStringLiteral(", DMXChannels=?, DMXPort=?");
            values << QueNumberIn(editDMXChannels->text(), 0, 255).value_or(0)
                   << QueNumberIn(editDMXPort->text(), 0, 65535).value_or(0);
        }
        // Setting IsHadUpdatedNetInfo lets ShowNetInfoFrmTmp show these values at the next choice
        // without asking the module.
        return ExecSQL(QStringLiteral("update tmpDevice set IP=?, Port=?, RouteIP=?, IPMAC1=?, IPMAC2=?, IPMAC3=?,"
                                      " IPMAC4=?, IPMAC5=?, IPMAC6=?, IsHadUpdatedNetInfo=1%1"
                                      " where SubNetID=? and DeviceID=?")
                           .arg(dmx),
                       values + TSqlParams{subNetID, deviceID});
    } catch (...) {
        // The module took the settings; only the run's record of them is missing, so they are read again.
        return true;
    }
}

void TQueDevicePage::bitbtnModifyNetInfoClick()
{
    try {
        // The field checks come last because they move the focus and show messages, which makes
        // sense only when the user may write and a device is chosen.
        if (!CanModify() || !IsDeviceChosen() || !IsValidNetInfo())
            return;
        const TWaitCursor hourglass;
        const quint8 subNetID = quint8(lblSubNetIDValue->text().toUInt());
        const quint8 deviceID = quint8(lblDeviceIDValue->text().toUInt());
        // Dereferencing without a test relies on IsValidNetInfo having accepted the same text with
        // the same range.
        const quint16 port = quint16(*QueNumberIn(editPort->text(), 0, 65535));
        if (host_.WayOfData() == TWayOfData::Device) {
            // The block holds the IP in bytes 0 to 3, the router address in 4 to 7, the letters in
            // 8 to 10 and the number bytes in 11 to 13. A letter H is sent as its code 72 in byte
            // 8, and a 7 in editIPMAC5 goes to byte 12.
            TNetInfoBytes block{};
            const auto ip = AddressBytes(maskeditIP->text().trimmed());
            const auto route = AddressBytes(maskeditRouteIP->text().trimmed());
            std::copy(ip.begin(), ip.end(), block.begin());
            std::copy(route.begin(), route.end(), block.begin() + 4);
            const auto edits = IPMACEdits();
            for (std::size_t i = 0; i < 3; ++i) {
                block[8 + i] = quint8(edits[i]->text().trimmed().at(0).unicode());
                block[11 + i] = quint8(*QueNumberIn(edits[i + 3]->text(), 0, 255));
            }
            // Without DMX the fields were not checked and may be empty, so they are not parsed;
            // zeros are passed along with the false flag.
            const quint8 dmxChannels = hasDMXPort_ ? quint8(*QueNumberIn(editDMXChannels->text(), 0, 255)) : 0;
            const quint16 dmxPort = hasDMXPort_ ? quint16(*QueNumberIn(editDMXPort->text(), 0, 65535)) : 0;
            // The working table is written only after the module has taken the settings. If either
            // step reports failure, the edited mark and the button stay, so the user can try
            // again.
            if (ModifyNetInfo(subNetID, deviceID, block, port, hasDMXPort_, dmxChannels, dmxPort)
                && SaveNetInfoToTmp(subNetID, deviceID)) {
                netInfoEdited_ = false;
                bitbtnModifyNetInfo->setEnabled(false);
            }
            // The device way ends here; the project's tblDevice row below is changed only in the
            // database way.
            return;
        }
        if (ExecSQL(QStringLiteral("update tblDevice set IP=?, RouteIP=?, IPMAC1=?, IPMAC2=?, IPMAC3=?, IPMAC4=?,"
                                   " IPMAC5=?, IPMAC6=?, Port=? where SubNetID=? and DeviceID=?"),
                    {maskeditIP->text().trimmed(), maskeditRouteIP->text().trimmed(), editIPMAC1->text(),
                     editIPMAC2->text(), editIPMAC3->text(), *QueNumberIn(editIPMAC4->text(), 0, 255),
                     *QueNumberIn(editIPMAC5->text(), 0, 255), *QueNumberIn(editIPMAC6->text(), 0, 255), port, subNetID,
                     deviceID})) {
            // The mark is dropped only after the statement succeeded, so a failed store leaves the
            // save lit.
            netInfoEdited_ = false;
            bitbtnModifyNetInfo->setEnabled(false);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyNetInfoClick"));
    }
}

