/*
 * Looks up the device chosen in the list, reports it to the host and reads its details in a fixed
 * order: remark and MAC, auto-run flag, then the model picture, where a failed read ends the
 * chain. The host is told first, so the tabs already fit the type when a read fails. For type 117
 * an extra group shows the flag and lets the user save another one. The host receives a nonzero
 * flag only after a successful read or write, and uses it in choosing the tabs.
 */
#include "devices/room/curtain/unitCurtainDevicePage.h"

#include "devices/room/protocol/zanCurtainCtrlRequests.h"
#include "devices/room/protocol/zanCurtainRecords.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The remark and MAC replies of the curtain window's reads (the reply display routes them here).
constexpr quint16 CurtainDeviceContext = 1802;
// Only this type has the air-conditioning module whose automatic run the flag switches.
constexpr quint16 ModuleControlType = 117;

const TDeviceInfoShape CurtainDeviceShape = MenuRefreshDeviceShape(
    CurtainDeviceContext, "pomnuitemRefreshDevice", ReadMarkRemark | ReadMarkMAC | ReadMarkNetInfo | ReadMarkLevel);

} // namespace

TCurtainDevicePage::TCurtainDevicePage(ICurtainEditorHost& host, QTabWidget* pages)
    : TRoomDevicePage(pages, CurtainDeviceShape, host), host_(host)
{
    // Has to come before the connections: the flag list and its button are created in
    // AddOwnControls, an override that a base class constructor could not reach.
    BuildPage();
    // The activated signal comes from the user's choice only, not from setCurrentIndex, so showing
    // a flag just read does not enable the save button.
    connect(cboFlag, &QComboBox::activated, this, [this] { bibtnAutoFlag->setEnabled(CanModify()); });
    connect(bibtnAutoFlag, &QPushButton::clicked, this, [this] { bibtnAutoFlagClick(); });
    AddRefreshShortcut();
    KeepMACShownOnly();
}

// Adds the flag group once, behind the address part, and ignores the other parts.
void TCurtainDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    if (after != TDeviceInfoPart::Address)
        return;
    grpControlFlag = NewControl<QGroupBox>("grpControlFlag", this);
    lblFlag = NewControl<QLabel>("lblFlag", grpControlFlag);
    cboFlag = NewControl<QComboBox>("cboFlag", grpControlFlag);
    bibtnAutoFlag = NewControl<QPushButton>("bibtnAutoFlag", grpControlFlag);
    LoadButtonGlyph(bibtnAutoFlag, QStringLiteral("SAVE.bmp"));
    bibtnAutoFlag->setEnabled(false);
    // Stays hidden until ShowAutoRunFlag meets a device of the type that has the flag.
    grpControlFlag->hide();
    // Without a database the list stays empty; a flag of 0 then fails the test 0 < 0 in
    // ShowAutoRunFlag and no item is chosen.
    if (PublicConnection.isOpen()) {
        // The item's index is the flag the device takes: the rows in ID order, 0 off and 1 on.
        TCachedQuery query;
        cboAddItemOnQuery(query, cboFlag,
                          QStringLiteral("select %1 as Note from defEnable order by ID").arg(LanguageNoteColumn()),
                          QStringLiteral("Note"), QString(), QString(), false);
    }
    cboFlag->setCurrentIndex(-1);
}

void TCurtainDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

// Does not enable the save button, even with the right to modify; that is left to a choice in the
// list.
void TCurtainDevicePage::SetControlsEnabled(bool enabled)
{
    EnableDeviceControls(enabled);
    const bool modify = CanModify();
    cboFlag->setEnabled(enabled && modify);
    if (!modify)
        bibtnAutoFlag->setEnabled(false);
}

void TCurtainDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Held until the method returns, so it covers the reads as well as the final update of the
    // tabs.
    const TCurtainHostBusy busy(host_);
    try {
        SetControlsEnabled(false);
        // The old values go before the lookup, so that a failed read does not leave another
        // device's details on the page.
        ClearDeviceFields();
        cboFlag->setCurrentIndex(-1);
        bibtnAutoFlag->setEnabled(false);
        if (const std::optional<TShownDevice> device = ShowEntryDevice(text)) {
            const quint16 type = device->Type;
            // Must precede ShowAutoRunFlag, whose calls to the host work out the tabs from the
            // type stored here.
            host_.TakeDevice(text, device->Address.SubNetID, device->Address.DeviceID, type);
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(device->Address, device->DIndex) && ShowAutoRunFlag(device->Address, type))
                ShowModelPicture(device->Model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmCurtainController.cboDeviceInDeviceClick)"));
    }
    // Reached after a failed read or a reported error too, so the user can choose again.
    SetControlsEnabled(true);
    host_.ShowPagesByDeviceType();
}

// Returns false only when the flag could not be read. A type without the flag counts as success,
// so its model picture still follows.
bool TCurtainDevicePage::ShowAutoRunFlag(TDeviceAddress device, quint16 type)
{
    // Until the device has told its flag, the module-control page is not offered.
    host_.TakeAutoRunFlag(0);
    grpControlFlag->setVisible(type == ModuleControlType);
    if (type != ModuleControlType)
        return true;
    if (!ReadModifyAutoRunFlag(device.SubNetID, device.DeviceID, TReadOrModify::Read))
        return false;
    // Valid only after the successful read above. With the two items 0 and 1, a flag of 1 selects
    // item 1, while a flag of 2 selects none but still reaches the host as 2.
    const int flag = AutoRunFlag();
    // A flag the list has no text for leaves the list without a choice.
    cboFlag->setCurrentIndex(flag < cboFlag->count() ? flag : -1);
    host_.TakeAutoRunFlag(flag);
    return true;
}

void TCurtainDevicePage::bibtnAutoFlagClick()
{
    if (!IsDeviceChosen() || !MayWrite())
        return;
    const std::optional<TDeviceAddress> device = WrittenAddress();
    // The index itself is the value sent, and -1 means no choice. It must be tested before the
    // cast to quint8, which would turn -1 into 255.
    const int flag = cboFlag->currentIndex();
    if (!device)
        return;
    if (flag < 0) {
        // Nothing is chosen: sending the empty choice would switch the module off.
        ShowMessageBox(GetLanguageText("frmCurtainController", "00031"), MessageCaption());
        return;
    }
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    // Blocks a second click during the write. After success it stays disabled until the next
    // choice; after a failure it is enabled again for another try.
    bibtnAutoFlag->setEnabled(false);
    if (ReadModifyAutoRunFlag(device->SubNetID, device->DeviceID, TReadOrModify::Modify, quint8(flag)))
        host_.TakeAutoRunFlag(flag);
    else
        bibtnAutoFlag->setEnabled(true);
}

// Busy lasts until the last copy of the returned pointer is gone. The widget argument is unused
// because the hold applies to the whole window.
TDeviceInfoPage::TBusyHold TCurtainDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TCurtainHostBusy>(host_);
}

void TCurtainDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    const QString text = ShowMovedInList(to, model);
    // The host needs the new list text along with the new address, or the other pages would be
    // entered with the text of the old one.
    host_.TakeDevice(text, to.SubNetID, to.DeviceID, GetDeviceTypeFrmModel(model, to.SubNetID, to.DeviceID, true));
}
