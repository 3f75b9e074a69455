/*
 * Handles the choice of a player and the reading and writing of its basic data, with most of the
 * work left to TRoomDevicePage, which is set up by a table. Choosing an entry reports the player
 * to the host, reads remark and MAC, then the network data if the model has IP, and finally shows
 * the picture and the layout. AudioIsHasIP is shared by these steps: it decides whether the
 * network box is visible, read and enabled.
 */
#include "devices/room/audio/pages/unitTuvradioBasicPage.h"

#include "devices/room/audio/pages/unitTuvradioLayout.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "mainwindow/zanFamilyHelpers.h"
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

// The remark, MAC and network replies of the audio window's reads (the reply display routes them here).
constexpr quint16 AudioDeviceContext = 28;

// The remark and the MAC use the same context that ReadDevice passes for the network data, so the
// three replies are routed alike.
const TDeviceInfoShape AudioDeviceShape = WithObjAddressNames({
    .Page = "tabBasicInfo",
    .ListLabel = "lblDeviceInDevice",
    .RemarkLabel = "lblRemark",
    .MACBox = "grpMAC",
    .MACDisabled = true,
    .RemarkMaxLength = 20,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .RemarkContext = AudioDeviceContext,
    .MACContext = AudioDeviceContext,
    .NoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); },
    .AddressTyping = TAddressTyping::EnableOnEdit,
    .FirstAddress = 1,
    .AddressCheck = CaptionedAddressCheck,
    .MoveTakesModelPicture = true,
    .DeleteFollowsPicture = true,
    .RefreshForgets = ReadMarkRemark | ReadMarkMAC | ReadMarkNetInfo,
}, "bitbtnModifyObjSubNetIDAndDevID");

} // namespace

TTuvradioBasicPage::TTuvradioBasicPage(ITuvradioHost& host, QTabWidget* pages)
    : TRoomDevicePage(pages, AudioDeviceShape, host), host_(host)
{
    BuildPage();
    // The network box is dereferenced from here on, so this wiring has to stay below BuildPage.
    LoadButtonGlyph(grpNetInfo->bitbtnModifyNetInfo, QStringLiteral("SAVE.bmp"));
    connect(grpNetInfo->bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
    // Hidden until a player is chosen whose model has IP.
    grpNetInfo->hide();
    KeepMACShownOnly();
}

void TTuvradioBasicPage::AddOwnControls(TDeviceInfoPart after)
{
    // The box goes in after the address part; the other parts add nothing of their own.
    if (after == TDeviceInfoPart::Address)
        AddNetInfoBox();
}

void TTuvradioBasicPage::SetControlsEnabled(bool enabled)
{
    EnableDeviceControls(enabled);
    // While the page waits its saves go off too, whatever the right.
    if (!enabled) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
    }
    // Network fields need three things at once: no wait running, the right to modify, and a model
    // with IP.
    const bool net = enabled && CanModify() && AudioIsHasIP;
    grpNetInfo->SetControlsEnabled(net, net);
}

// ---- Choosing the player ---------------------------------------------------------------------------------------

void TTuvradioBasicPage::cboDeviceInDeviceClick()
{
    // An empty text or one without an address ends the handler before anything is cleared or the
    // host is told.
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    if (!EntryAddress(text))
        return;
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    SetControlsEnabled(false);
    try {
        // Cleared before the read, so that a player that does not answer is not shown with the
        // values of the one before.
        ClearDeviceFields();
        grpNetInfo->Clear();
        if (const std::optional<TShownDevice> device = ShowEntryDevice(text)) {
            const TDeviceAddress address = device->Address;
            // The host learns of the player before the read, so it remains the chosen one even if
            // the read fails.
            host_.TakeDevice(text, address.SubNetID, address.DeviceID, device->Type);
            host_.SetCaption(GetDescribeFrmDeviceType(device->Type));
            // Set before ReadDevice and before the controls are enabled again, since both test it.
            AudioIsHasIP = IsHasIPByModel(device->Model) ? 1 : 0;
            grpNetInfo->setVisible(AudioIsHasIP);
            if (ReadDevice(address, device->DIndex)) {
                ShowModelPicture(device->Model);
                host_.ShowAudioLayoutByType(device->Type);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    // Stands outside the try, so the controls come back after a failed read or an exception too.
    SetControlsEnabled(true);
}

bool TTuvradioBasicPage::ReadDevice(TDeviceAddress device, const QString& dIndex)
{
    // The first failed read ends the sequence. A model without IP counts as fully read after
    // remark and MAC.
    if (!ShowRemarkAndMAC(device, dIndex))
        return false;
    if (!AudioIsHasIP)
        return true;
    return ReadNetInfo(device, AudioDeviceContext);
}

// ---- Writes ---------------------------------------------------------------------------------------------------

void TTuvradioBasicPage::bitbtnModifyNetInfoClick()
{
    WriteToDevice(grpNetInfo->bitbtnModifyNetInfo, "bitbtnModifyNetInfoClick", [this](TDeviceAddress device) {
        // Disabled before the save starts, so the button cannot send a second one meanwhile.
        grpNetInfo->bitbtnModifyNetInfo->setEnabled(false);
        return grpNetInfo->Save(device.SubNetID, device.DeviceID, MessageCaption());
    });
}

TDeviceInfoPage::TBusyHold TTuvradioBasicPage::HoldBusy(QWidget*)
{
    // The hold is shared: the host stays busy until the last copy of the pointer is dropped.
    return std::make_shared<TTuvradioBusy>(host_);
}

void TTuvradioBasicPage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // A move changes the address but not the type, so the type is taken from the host. Passing on
    // the new text keeps pages entered later from looking for the old address.
    const QString text = ShowMovedInList(to, model);
    host_.TakeDevice(text, to.SubNetID, to.DeviceID, host_.DeviceType());
}
