/*
 * Loads the device chosen in the list into the shared Div* variables and shows its address, model,
 * remark, MAC, valid flag and picture, each later step running only if the one before it
 * succeeded. Writes go through WrittenAddress, which accepts only the device this page read last,
 * and DeviceMoved keeps that record in step after an address change. The button that saves the
 * valid flag is turned on by a user's click on the check box and off again when another device is
 * chosen.
 */
#include "devices/room/division/unitRoomDivisionDevicePage.h"

#include "devices/room/division/zanDivisionDevice.h"
#include "devices/room/division/zanDivisionState.h"
#include "devices/room/division/zanDivisionTables.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The remark and MAC replies of this window's reads (the reply display routes them to the window).
constexpr quint16 DivisionDeviceContext = 1804;

// The shared device page with a refresh menu, under the names this layout gives the menu and its item; a refresh
// clears the window's own working tables (ForgetReads).
const TDeviceInfoShape DivisionDeviceShape = [] {
    TDeviceInfoShape shape = MenuRefreshDeviceShape(DivisionDeviceContext, "pomnuitemRefreshInBase", 0);
    shape.Menu = "pomnuRefreshDevice";
    return shape;
}();

} // namespace

TRoomDivisionDevicePage::TRoomDivisionDevicePage(IRoomDivisionHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, DivisionDeviceShape, host), host_(host)
{
    // The valid-flag controls exist only after this call, because AddOwnControls creates them; the
    // lines below use their pointers. The call belongs in this constructor and not in the base
    // one, where a virtual call would not yet reach the override.
    BuildPage();
    LoadButtonGlyph(bitbtnModifyValid, QStringLiteral("SAVE.bmp"));
    bitbtnModifyValid->setEnabled(false);
    AddRefreshShortcut();
    // A click of the user only: the flag a reply shows enables nothing.
    connect(chkDeviceValid, &QCheckBox::clicked, this, [this] { chkDeviceValidClick(); });
    connect(bitbtnModifyValid, &QPushButton::clicked, this, [this] { bitbtnModifyValidClick(); });
    KeepMACShownOnly();
}

void TRoomDivisionDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // Acts for the Address part alone, so the group box is created once and follows the address
    // controls. The box comes first because it is the parent of the other two.
    if (after != TDeviceInfoPart::Address)
        return;
    grpDeviceValid = NewControl<QGroupBox>("grpDeviceValid", this);
    chkDeviceValid = NewControl<QCheckBox>("chkDeviceValid", grpDeviceValid);
    bitbtnModifyValid = NewControl<QPushButton>("bitbtnModifyValid", grpDeviceValid);
}

void TRoomDivisionDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

// Switches the controls for a wait and back. Enabling never turns on the save button: that is left
// to chkDeviceValidClick, while a user without the right to modify has it switched off here in
// either case.
void TRoomDivisionDevicePage::SetControlsEnabled(bool enabled)
{
    EnableDeviceControls(enabled);
    const bool modify = CanModify();
    chkDeviceValid->setEnabled(enabled && modify);
    if (!modify)
        bitbtnModifyValid->setEnabled(false);
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TRoomDivisionDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (!text.isEmpty()) {
        const TDivisionHostBusy busy(host_);
        // The page is locked before the old values are cleared, so the user cannot act on a
        // half-filled page. The matching call at the end stands outside the try block and so also
        // runs after a caught exception or an empty entry.
        SetControlsEnabled(false);
        try {
            DivDeviceText = text;
            ClearRemarkAndMAC();
            chkDeviceValid->setChecked(false);
            bitbtnModifyValid->setEnabled(false);
            const std::optional<TDeviceAddress> device = EntryAddress(text);
            if (device && TakeDivisionDevice(text)) {
                lblSubNetIDValue->setText(QString::number(DivSubNetID));
                lblDeviceIDValue->setText(QString::number(DivDeviceID));
                ModelValue->setText(DivModel);
                // A failed read has said why; the rest of the page is not read.
                if (ShowRemarkAndMAC(*device, DivDIndex) && ReadDivisionDeviceValid(DivSubNetID, DivDeviceID))
                    ShowModelPicture(DivModel);
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.cboDeviceClick)"));
        }
    }
    SetControlsEnabled(true);
}

void TRoomDivisionDevicePage::ShowNoDevice()
{
    ClearDeviceFields();
    chkDeviceValid->setChecked(false);
    bitbtnModifyValid->setEnabled(false);
}

// Clears the combination tables as a whole but resets the update marks of the current device only.
// Both happen in one transaction, and the first statement that fails ends it with false.
bool TRoomDivisionDevicePage::ForgetReads(const QString&)
{
    return RunInTransaction([] {
        for (const QString& table : DivisionCombinationTables())
            if (!ClearTable(table))
                return false;
        return ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedNetInfo=0,"
                                      " IsHadUpdatedRemark=0, IsHadUpdatedLevel=0 where DIndex=?"),
                       {DIndexParam(DivDIndex)});
    });
}

// ---- The valid flag ---------------------------------------------------------------------------------------------

void TRoomDivisionDevicePage::ShowDeviceValid(bool valid)
{
    chkDeviceValid->setChecked(valid);
}

void TRoomDivisionDevicePage::chkDeviceValidClick()
{
    bitbtnModifyValid->setEnabled(CanModify());
}

void TRoomDivisionDevicePage::bitbtnModifyValidClick()
{
    WriteToDevice(bitbtnModifyValid, "bitbtnModifyValidClick", [this](TDeviceAddress device) {
        // The check box is read when the write runs, not when the button is connected, so the
        // value sent is the one then on screen: 1 for checked, 0 for unchecked.
        return ModifyDivisionDeviceValid(device.SubNetID, device.DeviceID, chkDeviceValid->isChecked() ? 1 : 0);
    });
}

// ---- Picture ----------------------------------------------------------------------------------------------------

void TRoomDivisionDevicePage::bitbtnDeletePicClick()
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        if (!AskYesNo(OwnerWindow(), GetLanguageText("frmAmmeter", "00029"), MessageCaption()))
            return;
        TCachedQuery pictures;
        if (!zanDeletePic(pictures, ChosenModel(), lblPicTitle->text()))
            return;
        // Reached only after the deletion succeeded; a refusal, a "no" or a failed deletion leaves
        // picture and title as they were. The title must not be cleared earlier, since it is
        // passed to zanDeletePic.
        imgDevice->clear();
        lblPicTitle->clear();
        bitbtnDeletePic->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnDeletePicClick"));
    }
}

// ---- What the shared page asks of the window ---------------------------------------------------------------------

TDeviceInfoPage::TBusyHold TRoomDivisionDevicePage::HoldBusy(QWidget* control)
{
    if (control)
        control->setEnabled(false);
    // The busy state lasts as long as the caller keeps a copy of this pointer. The control
    // switched off above is not switched on again here.
    return std::make_shared<TDivisionHostBusy>(host_);
}

// QString::compare gives 0 for equal texts, so a non-zero result means another entry is showing
// and no address is returned. Case is ignored: "HALL" and "Hall" count as the same entry.
std::optional<TDeviceAddress> TRoomDivisionDevicePage::WrittenAddress() const
{
    // The device the list shows is the one the page read last.
    if (DivDeviceText.isEmpty() || cboDeviceInDevice->currentText().trimmed().compare(DivDeviceText, Qt::CaseInsensitive))
        return std::nullopt;
    return TDeviceAddress{DivSubNetID, DivDeviceID};
}

void TRoomDivisionDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // The text, subnet and device number change together; with the old text kept, WrittenAddress
    // would find the moved entry different and give no address.
    DivDeviceText = ShowMovedInList(to, model);
    DivSubNetID = to.SubNetID;
    DivDeviceID = to.DeviceID;
}
