/*
 * Runs the page on which one sensor is chosen, described and given a new address or picture. A
 * choice goes through the host first; the remark and then the MAC are read from the device, each
 * reply is shown straight from the shared receive buffer, and the picture follows last. The
 * editing handlers work on the host's current device, so they first check the rights and that the
 * combo box still names that device. An address change the device confirms is passed back to the
 * host as a new device entry. Exceptions thrown in the click handlers end in an error box.
 */
#include "devices/sensor/area30/unitSensorsHDevicePage.h"

#include "comm/zanAddressRequests.h"
#include "comm/zanMACRequests.h"
#include "comm/zanRemarkRequests.h"
#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanDevicePic.h"
#include "ui/zanForm.h"
#include "ui/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// The addresses a device may be given.
constexpr int FirstAddress = 1;
constexpr int LastAddress = 254;

// The span views RecBuf without copying it, so it must be used before another request changes the
// buffer.
std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

} // namespace

TSensorsHDevicePage::TSensorsHDevicePage(ISensorsHEditorHost& host, QTabWidget* pages)
    : TSensorDevicePageBase(host, pages), host_(host)
{
    AddCloseButton();
    // textEdited comes only from typing, not from setText, so filling these edits in code does not
    // enable the modify button.
    connect(editModifySubNetID, &QLineEdit::textEdited, this, [this] { editModifySubNetIDChange(); });
    connect(editModifyDeviceID, &QLineEdit::textEdited, this, [this] { editModifyDeviceIDChange(); });
    connect(bitbtnModifyObjSubNetIDAndObjDeviceID, &QPushButton::clicked, this,
            [this] { bitbtnModifyObjSubNetIDAndObjDeviceIDClick(); });
    connect(bitbtnUpLoadPic, &QPushButton::clicked, this, [this] { bitbtnUpLoadPicClick(); });
    connect(bitbtnDeletePic, &QPushButton::clicked, this, [this] { bitbtnDeletePicClick(); });
}

void TSensorsHDevicePage::ShowDevice(const TSensorsHDevice& device)
{
    lblSubNetIDValue->setText(QString::number(device.SubNetID));
    lblDeviceIDValue->setText(QString::number(device.DeviceID));
    lblModelValue->setText(device.Model);
}

// Without the right, every control that changes the device is locked. With it, the remark, address
// and delete buttons keep their present state, because that also depends on other things: the
// address button, for example, is off after a confirmed move.
void TSensorsHDevicePage::ApplyRights()
{
    const bool mayModify = CanModify();
    if (!mayModify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(false);
        bitbtnDeletePic->setEnabled(false);
    }
    bitbtnUpLoadPic->setEnabled(mayModify);
    editDeviceRemark->setReadOnly(!mayModify);
    editModifySubNetID->setReadOnly(!mayModify);
    editModifyDeviceID->setReadOnly(!mayModify);
}

// False while the combo box is empty or names another device than the one the host holds, so that
// nothing is written to a device other than the one shown. Case and outer spaces do not count.
bool TSensorsHDevicePage::IsDeviceChosen() const
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    return !text.isEmpty() && text.compare(host_.DevText(), Qt::CaseInsensitive) == 0;
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TSensorsHDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        // The title and the addresses used below come from the host, so it must have taken the new
        // device before they are read. If it refuses, nothing is requested.
        if (!host_.TakeDevice(text))
            return;
        host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(host_.DevType()));
        const TSensorsHBusy busy(host_, cboDeviceInDevice);
        // The picture is shown only for a device that gave its remark and its MAC.
        if (!ReadDeviceRemark(host_.DevSubNetID(), host_.DevDeviceID(), SensorsHContext, true))
            return;
        ::ShowDeviceRemark(ReceivedFrame(), SensorsHContext);
        // The remark has to be shown before this request, since both replies are read from the
        // same buffer.
        if (!ReadDeviceMAC(host_.DevSubNetID(), host_.DevDeviceID(), SensorsHContext))
            return;
        ::ShowDeviceMAC(ReceivedFrame(), SensorsHContext);
        ShowPicture(ParseSensorsHDevice(text).Model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
}

// ---- Remark -----------------------------------------------------------------------------------------------------

// ---- Address ----------------------------------------------------------------------------------------------------

void TSensorsHDevicePage::editModifySubNetIDChange()
{
    CheckTypedAddress(editModifySubNetID, FirstAddress, LastAddress, QStringLiteral("1"));
    // The button depends on the rights alone here; the click handler checks both addresses again
    // before it sends anything.
    bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(CanModify());
}

void TSensorsHDevicePage::editModifyDeviceIDChange()
{
    CheckTypedAddress(editModifyDeviceID, FirstAddress, LastAddress, QStringLiteral("1"));
    bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(CanModify());
}

void TSensorsHDevicePage::bitbtnModifyObjSubNetIDAndObjDeviceIDClick()
{
    // Declared outside the try block because the last line of the handler needs it after an
    // exception too.
    bool changed = false;
    try {
        // All checks come before the first request: both addresses must lie in 1..254 and the MAC
        // must be valid. A return here also skips the last line, so the button stays as it was.
        if (!CanModify() || !IsDeviceChosen()
            || !IsAddressText(editModifySubNetID->text(), FirstAddress, LastAddress, true)
            || !IsAddressText(editModifyDeviceID->text(), FirstAddress, LastAddress, true)
            || !IsValidMacAddr(maskeditMAC->text(), true, true))
            return;
        const TWaitCursor hourglass;
        const quint8 newSubNetID = AddressByte(editModifySubNetID->text());
        const quint8 newDeviceID = AddressByte(editModifyDeviceID->text());
        const QString model = ParseSensorsHDevice(host_.DevText()).Model;
        {
            // The inner block ends the busy state before the host is told of the move.
            const TSensorsHBusy busy(host_, bitbtnModifyObjSubNetIDAndObjDeviceID);
            changed = ModifySubNetIDAndDeviceID(host_.DevSubNetID(), host_.DevDeviceID(), newSubNetID, newDeviceID,
                                                maskeditMAC->text(), model);
        }
        // Only a device that confirmed the change answers at its new address.
        if (changed)
            host_.DeviceMoved(SensorsHDeviceEntry(newSubNetID, newDeviceID, model));
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyObjSubNetIDAndObjDeviceIDClick"));
    }
    // After a confirmed change the button stays off until an address is typed again; after a
    // refused one it can be pressed again at once.
    bitbtnModifyObjSubNetIDAndObjDeviceID->setEnabled(!changed && CanModify());
}

// ---- Picture ----------------------------------------------------------------------------------------------------

void TSensorsHDevicePage::bitbtnUpLoadPicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        const QString model = ParseSensorsHDevice(host_.DevText()).Model;
        QSqlQuery pictures(PublicConnection);
        if (UpLoadPic(pictures, host_.Window(), model, lblPicTitle->text()))
            ShowPicture(model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnUpLoadPicClick"));
    }
}

void TSensorsHDevicePage::bitbtnDeletePicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        if (!AskYesNo(host_.Window(), GetLanguageText("frmQueControl", "00631"), host_.Window()->windowTitle()))
            return;
        const QString model = ParseSensorsHDevice(host_.DevText()).Model;
        QSqlQuery pictures(PublicConnection);
        // The picture and its title go only once the deletion has succeeded; until then the title
        // is still needed as an argument.
        if (zanDeletePic(pictures, model, lblPicTitle->text())) {
            imgDevice->clear();
            lblPicTitle->clear();
            bitbtnDeletePic->setEnabled(false);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnDeletePicClick"));
    }
}
