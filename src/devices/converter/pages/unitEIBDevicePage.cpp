/*
 * Adds two settings to the shared device page: the converter's physical address in three fields
 * and a check addend kept in the project. Choosing a device clears the fields, reads remark and
 * MAC and then asks for the address, whose answer comes in through ShowPhysicalAddress. Typing
 * turns the save buttons on, and the save methods check the numbers again before writing. The
 * address goes to the device through WriteToDevice, while the addend goes to SetEIBCheckAddend and
 * needs no device.
 */
#include "devices/converter/pages/unitEIBDevicePage.h"

#include "devices/converter/eib/zanEibCheckAddend.h"
#include "devices/converter/eib/zanEibTableRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

// The remark and MAC replies of the window's reads (the reply display routes them here).
constexpr quint16 EIBDeviceContext = 1807;
constexpr quint16 EIBAddressReadContext = 1505;
constexpr quint16 EIBAddressWriteContext = 1506;
// These are upper limits only; the lower one is 1 in both checks, so 0 is refused in all three
// fields.
constexpr int EIBTopZoneOrLine = 15;
constexpr int EIBTopDeviceAddress = 255;

TDeviceInfoShape EIBDeviceShape()
{
    TDeviceInfoShape shape =
        MenuRefreshDeviceShape(EIBDeviceContext, "pomnuitemRefleshInDevice", ReadMarkRemark | ReadMarkMAC);
    shape.MACContext = EIBDeviceContext;
    shape.RemarkMaxLength = 20;
    // A function and not a text, because EIBShape below is built during static initialisation,
    // before main runs. The text is looked up only when it is needed.
    shape.RefreshNoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); };
    return shape;
}

const TDeviceInfoShape EIBShape = EIBDeviceShape();

int TopOfPhysicalField(const QLineEdit* edit, const QLineEdit* deviceAddress)
{
    return edit == deviceAddress ? EIBTopDeviceAddress : EIBTopZoneOrLine;
}

// The field's number when it is one in 1..top; otherwise the message says why and the field is selected.
std::optional<quint8> PhysicalField(QLineEdit* edit, int top)
{
    const QString text = edit->text().trimmed();
    // The limit of at most 255 keeps the cast exact. In a zone field with top 15, "16" ends below
    // with the field selected and no value returned.
    if (IsNumeric(text, true, 1, top, true))
        return quint8(text.toInt());
    edit->setFocus();
    edit->selectAll();
    return std::nullopt;
}

} // namespace

TEIBDevicePage::TEIBDevicePage(IEIBEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, EIBShape, host), host_(host)
{
    // The page is built here and not in the base constructor, where a virtual call would not yet
    // reach this class's AddOwnControls. The connections below need the controls it makes, so they
    // must stay behind it.
    BuildPage();
    AddRefreshShortcut();
    KeepMACShownOnly();
    // textEdited comes from typing only, not from setText, so an address shown after a read does
    // not turn the save button on.
    for (QLineEdit* edit : {editZoneAddr, editLineAddr, editDeviceAddr})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { PhysicalAddressEdited(edit); });
    connect(bitbtnSavePhysicalAddress, &QPushButton::clicked, this, [this] { bitbtnSavePhysicalAddressClick(); });
    connect(editCheckAddend, &QLineEdit::textEdited, this, [this] { bitbtnSaveCheckAddend->setEnabled(MayWrite()); });
    connect(bitbtnSaveCheckAddend, &QPushButton::clicked, this, [this] { bitbtnSaveCheckAddendClick(); });
}

void TEIBDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // The groups are added after the picture part alone; without this test each further part would
    // create them again.
    if (after != TDeviceInfoPart::Picture)
        return;
    grpPhysicalAddress = NewControl<QGroupBox>("grpPhysicalAddress", this);
    lblZoneAddr = NewControl<QLabel>("lblZoneAddr", grpPhysicalAddress);
    editZoneAddr = NewControl<QLineEdit>("editZoneAddr", grpPhysicalAddress);
    lblLineAddr = NewControl<QLabel>("lblLineAddr", grpPhysicalAddress);
    editLineAddr = NewControl<QLineEdit>("editLineAddr", grpPhysicalAddress);
    lblDeviceAddr = NewControl<QLabel>("lblDeviceAddr", grpPhysicalAddress);
    editDeviceAddr = NewControl<QLineEdit>("editDeviceAddr", grpPhysicalAddress);
    bitbtnSavePhysicalAddress = NewControl<QPushButton>("bitbtnSavePhysicalAddress", grpPhysicalAddress);
    grpCheckAddend = NewControl<QGroupBox>("grpCheckAddend", this);
    lblCheckAddend = NewControl<QLabel>("lblCheckAddend", grpCheckAddend);
    editCheckAddend = NewControl<QLineEdit>("editCheckAddend", grpCheckAddend);
    ReadsLeaveAlone(editCheckAddend);   // the addend the project keeps
    bitbtnSaveCheckAddend = NewControl<QPushButton>("bitbtnSaveCheckAddend", grpCheckAddend);
    editZoneAddr->setMaxLength(2);
    editLineAddr->setMaxLength(2);
    editDeviceAddr->setMaxLength(3);
    editCheckAddend->setMaxLength(3);
    bitbtnSavePhysicalAddress->setEnabled(false);
    bitbtnSaveCheckAddend->setEnabled(false);
    // Read quietly: a window built without an open project shows no addend rather than an error.
    TCachedQuery query;
    QString addend;
    // An empty stored value is shown as 0, while a query that fails leaves the edit empty.
    if (ReadFirstFieldQuietly(query, QStringLiteral("select Addend from tblEIBCheckAddend where ID=1"),
                              QStringLiteral("Addend"), {}, addend))
        editCheckAddend->setText(addend.isEmpty() ? QStringLiteral("0") : addend);
}

void TEIBDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TEIBDevicePage::ClearPhysicalAddress()
{
    editZoneAddr->clear();
    editLineAddr->clear();
    editDeviceAddr->clear();
    // The save goes off with the fields, so that an address typed for the former device is not
    // written to the next one.
    bitbtnSavePhysicalAddress->setEnabled(false);
}

void TEIBDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Taken only once there is a device text; the hold ends with the method, also when a read
    // fails.
    const TEIBBusy busy(host_);
    try {
        ClearDeviceFields();
        ClearPhysicalAddress();
        if (const std::optional<TListedDevice> device = ShowListedDevice(text)) {
            host_.TakeDevice(text);
            TCachedQuery query;
            // Kept in a member because bitbtnSavePhysicalAddressClick needs the type later for its
            // write.
            deviceType_ = GetDeviceTypeFrmModelOnQuery(query, device->Address.SubNetID, device->Address.DeviceID,
                                                       device->Model, true);
            // Each step only after the one before was answered; a failed read has said why.
            if (ShowRemarkAndMAC(device->Address, device->DIndex)
                && ReadEIBPhysicalAddress(device->Address.SubNetID, device->Address.DeviceID, EIBAddressReadContext))
                ShowModelPicture(device->Model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(cboDeviceClick)"));
    }
    // Stands behind the catch so that it is also applied after a read that failed.
    KeepMACShownOnly();
}

void TEIBDevicePage::ShowPhysicalAddress(quint8 zone, quint8 line, quint8 deviceAddress)
{
    editZoneAddr->setText(QString::number(zone));
    editLineAddr->setText(QString::number(line));
    editDeviceAddr->setText(QString::number(deviceAddress));
}

void TEIBDevicePage::PhysicalAddressEdited(QLineEdit* edit)
{
    bitbtnSavePhysicalAddress->setEnabled(MayWrite());
    const QString text = edit->text().trimmed();
    // An empty field is let through so that the user can clear it and type anew. With "16" in the
    // zone field the text is selected, and the next key replaces it. The button is already on by
    // then, so the save has to check for itself.
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 1, TopOfPhysicalField(edit, editDeviceAddr), true)) {
        edit->setFocus();
        edit->selectAll();
    }
}

void TEIBDevicePage::bitbtnSavePhysicalAddressClick()
{
    if (!IsDeviceChosen())
        return;
    std::optional<quint8> zone, line, address;
    // The fields are checked from left to right and the first bad one stops the rest. Nothing is
    // written unless all three hold a value, which is also what makes the dereferences below
    // valid.
    if (!(zone = PhysicalField(editZoneAddr, EIBTopZoneOrLine)) || !(line = PhysicalField(editLineAddr, EIBTopZoneOrLine))
        || !(address = PhysicalField(editDeviceAddr, EIBTopDeviceAddress)))
        return;
    // The lambda refers to the local values, so it must have run by the time this method returns.
    WriteToDevice(bitbtnSavePhysicalAddress, "bitbtnSavePhysicalAddressClick", [&](TDeviceAddress device) {
        return ModifyEIBPhysicalAddress(device.SubNetID, device.DeviceID, *zone, *line, *address,
                                        EIBAddressWriteContext, deviceType_);
    });
}

void TEIBDevicePage::bitbtnSaveCheckAddendClick()
{
    if (!MayWrite())
        return;
    const QString text = editCheckAddend->text().trimmed();
    // Unlike the address fields, 0 is allowed here; the upper limit of 255 makes the value fit the
    // quint8 passed on.
    if (!IsNumeric(text, true, 0, 255, true)) {
        editCheckAddend->setFocus();
        editCheckAddend->selectAll();
        return;
    }
    // The button stays on when the project could not keep the value, to try once more.
    bitbtnSaveCheckAddend->setEnabled(!SetEIBCheckAddend(quint8(text.toInt())));
}

TDeviceInfoPage::TBusyHold TEIBDevicePage::HoldBusy(QWidget*)
{
    // The hold is shared, so the window counts as busy until the base page lets go of the last
    // copy.
    return std::make_shared<TEIBBusy>(host_);
}

void TEIBDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // The list entry is changed first, and its new text is passed to the window so that the table
    // page opens on the new address.
    host_.TakeDevice(ShowMovedInList(to, model));
}
