/*
 * Runs the meter's device page on top of the shared device-information page: a constant shape
 * describes the controls, and the overrides add what belongs to a meter. Choosing a list entry
 * looks it up, hands its address to the host, reads remark and MAC, and then resolves the meter
 * type, from which the host picks its layout. The type kept from the last successful choice also
 * decides whether the refresh menu acts here. The reads of a choice run under the host's busy
 * guard, and an address change ends in DeviceMoved, so that the host follows the meter.
 */
#include "devices/security/ammeter/unitAmmeterDevicePage.h"

#include "devices/security/ammeter/zanAmmeterTypes.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The meter's remark read answers with context 1803, its MAC read with 11 (the reply display routes both here).
constexpr quint16 AmmeterRemarkContext = 1803;
constexpr quint16 AmmeterMACContext = 11;

// NoDeviceText is a function, so the message is looked up when it is needed and not while this
// constant is being initialised.
const TDeviceInfoShape AmmeterDeviceShape{
    .ListLabel = "lblDeviceInDevice",
    .RemarkLabel = "lblRemark",
    .MACSave = "bitbtnModifyMAC",
    .MACSaveHidden = true,
    .MoveButton = "bitbtnModifySubNetIDAndDeviceID",
    .RefreshMenu = true,
    .MenuRefreshItem = "pomnuitemRefreshDevice",
    .MACDisabled = true,
    .RemarkMaxLength = 20,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .CloseGlyph = "Close.bmp",
    .RemarkContext = AmmeterRemarkContext,
    .MACContext = AmmeterMACContext,
    .NoDeviceText = [] { return GetLanguageText("frmPanel", "00296"); },
    .AddressCheck = CaptionedAddressCheck,
    .DeleteFollowsPicture = true,
    .RefreshForgets = ReadMarkRemark | ReadMarkMAC | ReadMarkNetInfo | ReadMarkLevel,
};

} // namespace

TAmmeterDevicePage::TAmmeterDevicePage(IAmmeterHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, AmmeterDeviceShape, host), host_(host)
{
    BuildPage();
    bitbtnModifyMAC->hide();
}

void TAmmeterDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TAmmeterDevicePage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDeviceInDevice->setEnabled(enabled);
    editDeviceRemark->setEnabled(modify);
    NewSubNetEdit->setEnabled(modify);
    NewDeviceIDEdit->setEnabled(enabled && modify);
    bitbtnUpLoadPic->setEnabled(enabled && modify);
    // Deleting a picture also needs a non-empty picture title, so the button stays off while no
    // title is shown.
    bitbtnDeletePic->setEnabled(enabled && modify && !lblPicTitle->text().isEmpty());
    // Without the modify right both save buttons are forced off; with it they keep their present
    // state, because this method does not switch them on.
    if (!modify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
    }
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->setEnabled(false);
}

void TAmmeterDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TAmmeterHostBusy busy(host_);
    try {
        SetControlsEnabled(false);
        ClearDeviceFields();
        if (const std::optional<TListedDevice> listed = ShowListedDevice(text)) {
            const TDeviceAddress device = listed->Address;
            // The host gets the address before the reads, so it already holds the chosen meter
            // when one of them fails.
            host_.TakeDevice(text, device.SubNetID, device.DeviceID);
            // A failed read has said why and ends the choice: the rest of the page stays empty.
            if (ShowRemarkAndMAC(device, listed->DIndex)) {
                deviceType_ = GetDeviceTypeFrmModel(listed->Model, device.SubNetID, device.DeviceID, true);
                if (host_.TakeDeviceType(deviceType_))
                    ShowModelPicture(listed->Model);
            }
        }
    } catch (const std::exception&) {
        // The reads show what they could; the page is enabled again below.
    }
    // Stands after the catch, so a failed read or an exception still gives the list back to the
    // user.
    SetControlsEnabled(true);
}

void TAmmeterDevicePage::pomnuitemRefleshDeviceClick()
{
    // The 899's refresh belongs to its alarm page.
    if (deviceType_ == VoltageMonitorAmmeterType)
        return;
    TDeviceInfoPage::pomnuitemRefleshDeviceClick();
}

// The guard is shared: the host leaves its busy state when the last copy of the returned pointer
// is gone.
TDeviceInfoPage::TBusyHold TAmmeterDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TAmmeterHostBusy>(host_);
}

void TAmmeterDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // ShowMovedInList supplies the list text for the new address, so the host receives text and
    // address of the same, moved meter.
    host_.TakeDevice(ShowMovedInList(to, model), to.SubNetID, to.DeviceID);
}
