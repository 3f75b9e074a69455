/*
 * Makes the device chosen in the list the editor's current one and shows its data. The choice
 * fills the shared CurIR values for text, address, model, index and type, which requests such as
 * the code upload rely on. From the type follow the caption and the pages on offer; after that the
 * remark and MAC are shown. HoldBusy and DeviceMoved fit the shared device page to this editor:
 * one keeps the editor busy, the other carries an address change into the shared state.
 */
#include "devices/remote/pages/unitRemoteDevicePage.h"

#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The remark and MAC replies of the IR editor's reads.
constexpr quint16 RemoteDeviceContext = 1801;

const TDeviceInfoShape RemoteDeviceShape =
    MenuRefreshDeviceShape(RemoteDeviceContext, "pomnuitemRefreshDevice", ReadMarkRemark | ReadMarkMAC);

} // namespace

TRemoteDevicePage::TRemoteDevicePage(IRemoteEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, RemoteDeviceShape, host), host_(host)
{
    BuildPage();
    AddRefreshShortcut();
    KeepMACShownOnly();
}

void TRemoteDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

// Returning to the page with the same device does nothing, so the device is not read again and
// typed text stays.
void TRemoteDevicePage::Enter(const QString& deviceText)
{
    if (cboDeviceInDevice->currentText().trimmed() == deviceText)
        return;
    cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
    cboDeviceInDeviceClick();
}

void TRemoteDevicePage::SetControlsEnabled(bool enabled)
{
    EnableDeviceControls(enabled);
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TRemoteDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    // The busy marks are set after the test for an empty choice, so that early return leaves
    // nothing to undo.
    const TRemoteHostBusy busy(host_);
    IsRemoteFormBusy = 1;
    // What was typed for this very device (a refresh, or the same device chosen again) comes back when a read
    // fails: the user keeps it to save once the device answers.
    const bool sameDevice = text == CurIRDeviceText && lblSubNetIDValue->text() != QString();
    // Taken before ClearDeviceFields empties these edits.
    const QStringList typed{editDeviceRemark->text(), NewSubNetEdit->text(), NewDeviceIDEdit->text()};
    try {
        CurIRDeviceText = text;
        SetControlsEnabled(false);
        ClearDeviceFields();
        if (const std::optional<TListedDevice> device = ShowListedDevice(text)) {
            CurIRSubNetID = device->Address.SubNetID;
            CurIRDeviceID = device->Address.DeviceID;
            CurIRModel = device->Model;
            CurIRDIndex = device->DIndex;
            // The type is worked out from model and address, so those are stored first; the
            // caption and the page choice below need the type.
            CurIRDeviceType = GetDeviceTypeFrmModel(device->Model, CurIRSubNetID, CurIRDeviceID, true);
            host_.SetCaption(GetDescribeFrmDeviceType2(CurIRDeviceType));
            host_.ShowPagesByDeviceType();
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(device->Address, device->DIndex)) {
                ShowModelPicture(device->Model);
            } else if (sameDevice) {
                editDeviceRemark->setText(typed[0]);
                NewSubNetEdit->setText(typed[1]);
                NewDeviceIDEdit->setText(typed[2]);
            }
        }
    } catch (const std::exception& e) {
        // Exceptions are caught here so that the two lines after the block still run and the page
        // does not stay disabled.
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    SetControlsEnabled(true);
    IsRemoteFormBusy = 0;
}

// ---- Writes -----------------------------------------------------------------------------------------------------

TDeviceInfoPage::TBusyHold TRemoteDevicePage::HoldBusy(QWidget*)
{
    // The hold is a shared pointer: the editor stays busy until its last copy is released.
    return std::make_shared<TRemoteHostBusy>(host_);
}

// Once a device has moved, the shared address and list text must follow, or the next requests
// would still go to the old address. Model, index and type stay as they are.
void TRemoteDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    CurIRDeviceText = ShowMovedInList(to, model);
    CurIRSubNetID = to.SubNetID;
    CurIRDeviceID = to.DeviceID;
}
