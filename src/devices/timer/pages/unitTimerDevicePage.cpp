/*
 * Runs one tab of the timer editor, where choosing an entry in the device list loads that timer.
 * The entry text yields an address and a model, which set the device type in the host's shared
 * state, and that type decides whether the network group takes part. Stored values are shown first
 * and the device is asked for what is missing, then the controls are enabled from the modify right
 * and the state just set. The type must therefore be in the state before ShowDevice or
 * SetControlsEnabled runs, since both read IsTimerHasIP from it.
 */
#include "devices/timer/pages/unitTimerDevicePage.h"

#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Stands beside contexts 220 and 221 in the shape below, but is passed by ShowDevice itself
// because the network read is made there.
constexpr quint16 NetInfoContext = 223;

// Designated initializers must keep the member order of the struct. NoDeviceText is a lambda so
// that the text is looked up when asked for, not during static initialization, before a language
// could be loaded.
const TDeviceInfoShape TimerDeviceShape = WithObjAddressNames({
    .MACBox = "grpMAC",
    .MACSave = "bitbtnModifyMAC",
    .MACSaveHidden = true,
    .RefreshMenu = true,
    .Menu = "pomnuRefreshDevice",
    .MenuRefreshItem = "pomnuitemRefreshDevice",
    .MACDisabled = true,
    .RemarkMaxLength = 20,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .RemarkContext = 220,
    .MACContext = 221,
    .NoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); },
    .AddressTyping = TAddressTyping::EnableOnEdit,
    .AddressCheck = CaptionedAddressCheck,
    .MoveChecksAddressInUse = true,
    .MoveTakesModelPicture = true,
    .DeleteFollowsPicture = true,
    .RefreshForgets = ReadMarkRemark | ReadMarkMAC | ReadMarkNetInfo | ReadMarkLevel,
});

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

} // namespace

// The host is kept by reference, so it must outlive the page.
TTimerDevicePage::TTimerDevicePage(ITimerEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, TimerDeviceShape, host), host_(host)
{
    // Must come first, because the lines below use the controls it builds. It is called here and
    // not left to the base constructor, where virtual calls would not yet reach AddOwnControls.
    BuildPage();
    LoadButtonGlyph(grpNetInfo->bitbtnModifyNetInfo, QStringLiteral("SAVE.bmp"));
    connect(grpNetInfo->bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
    // textEdited fires for typing only, not for setText, so showing a MAC from code does not touch
    // the save button.
    connect(maskeditMAC, &QLineEdit::textEdited, this, [this] { bitbtnModifyMAC->setEnabled(false); });
    KeepMACShownOnly();
}

void TTimerDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    if (after == TDeviceInfoPart::Address)
        AddNetInfoBox();
}

void TTimerDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

QString TTimerDevicePage::DeviceText() const
{
    return cboDeviceInDevice->currentText().trimmed();
}

// Reloads only when the text differs from the current choice, so coming back to the same timer
// keeps the shown values. Only the list's side is trimmed: pass trimmed text, or a padded one
// counts as a change each time.
void TTimerDevicePage::Enter(const QString& deviceText)
{
    SetControlsEnabled(false);
    if (cboDeviceInDevice->currentText().trimmed() != deviceText) {
        cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
        cboDeviceInDeviceClick();
    }
    SetControlsEnabled(true);
}

void TTimerDevicePage::SetControlsEnabled(bool enabled)
{
    const bool modify = enabled && CanModify();
    // Needs both the modify right and an IP type, so without the right the network group stays
    // disabled for every timer.
    const bool net = modify && host_.State().IsTimerHasIP;
    SetEnabled({editDeviceRemark, NewSubNetEdit, NewDeviceIDEdit, bitbtnUpLoadPic}, modify);
    EnableRemarkSave(modify);
    EnableMoveOfEdit(modify);
    // The second flag also needs a chosen device: with the right, an IP type and a blank list, the
    // call gets true and false.
    grpNetInfo->SetControlsEnabled(net, net && !cboDeviceInDevice->currentText().trimmed().isEmpty());
    bitbtnDeletePic->setEnabled(modify && !lblPicTitle->text().isEmpty());
    // Comes last so that none of the enabling above leaves the MAC editable.
    KeepMACShownOnly();
}

void TTimerDevicePage::ClearPage(bool clearList)
{
    if (clearList)
        cboDeviceInDevice->clear();
    // The MAC goes too: an address change must never send the MAC of the device chosen before.
    ClearDeviceFields();
    grpNetInfo->Clear();
}

// ---- Choosing the timer ----------------------------------------------------------------------------------------

void TTimerDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    // Declared outside the try so that a failure after the model is known still shows its picture
    // below; an empty list text leaves it empty and clears the picture.
    QString model;
    try {
        if (!text.isEmpty()) {
            ClearPage(false);
            const std::optional<TDeviceAddress> device = EntryAddress(text);
            model = EntryModel(text);
            TTimerWindowState& state = host_.State();
            state.CurModel = model;
            if (device) {
                state.CurDeviceType = GetDeviceTypeFrmModel(model, device->SubNetID, device->DeviceID, true);
                state.IsTimerHasIP = DeviceTypeIsHasIP(state.CurDeviceType) ? 1 : 0;
                host_.SetCaption(GetDescribeFrmDeviceType2(state.CurDeviceType));
                host_.ShowPagesByDeviceType();
                ShowDeviceAddress(*device, model);
                // Keeps the host busy while the device is read; the guard's scope ends it on an
                // exception too.
                const TTimerHostBusy busy(host_);
                ShowDevice(*device, WorkingRowOf(*device));
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    if (model.isEmpty()) {
        imgDevice->clear();
        lblPicTitle->clear();
    } else {
        ShowModelPicture(model);
    }
    // The network controls follow the type just chosen.
    SetControlsEnabled(true);
}

// Returns true when everything needed is shown, whether from the table or from the device. For an
// IP type with no stored network settings it reads remark and MAC, then network settings; for a
// type without IP it stops after the MAC.
bool TTimerDevicePage::ShowDevice(TDeviceAddress device, const QString& dIndex)
{
    const bool hasIP = host_.State().IsTimerHasIP;
    // The stored network settings are shown before the reads, as the remark and the MAC are.
    const bool netInfoKnown = hasIP && grpNetInfo->ShowStoredNetInfo(dIndex);
    // A failed remark or MAC read ends the reads; the request has said why.
    if (!ShowRemarkAndMAC(device, dIndex))
        return false;
    if (!hasIP || netInfoKnown)
        return true;
    return ReadNetInfo(device, NetInfoContext);
}

// ---- Writes ---------------------------------------------------------------------------------------------------

void TTimerDevicePage::bitbtnModifyNetInfoClick()
{
    // The address comes from WriteToDevice, so this handler needs no parsing of the list text.
    WriteToDevice(grpNetInfo->bitbtnModifyNetInfo, "bitbtnModifyNetInfoClick", [this](TDeviceAddress device) {
        return grpNetInfo->Save(device.SubNetID, device.DeviceID, MessageCaption());
    });
}

// The shared pointer keeps the host busy until its last holder lets go, whichever control started
// the work.
TDeviceInfoPage::TBusyHold TTimerDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TTimerHostBusy>(host_);
}

void TTimerDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // Keeps the host's current text in step with the moved list entry, so the old address is not
    // needed here.
    host_.State().CurDeviceText = ShowMovedInList(to, model);
}
