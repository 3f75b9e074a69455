/*
 * Shows the chosen HVAC controller and, for the broadcast type, reads and writes its
 * temperature-broadcast settings. A choice runs through ShowEntryDevice, TakeDevice,
 * ShowRemarkAndMAC and ShowBroadcast, and a failed read ends that chain. The settings travel
 * through two shared records: the reply entry fills AirBroadcastTempRead before ShowBroadcast
 * copies it to the controls, and btnSaveBoradClick fills AirBroadcastTempWrite before the request
 * that sends it.
 */
#include "devices/room/hvac/unitAirConditionDevicePage.h"

#include "devices/room/hvac/unitAirConditionRules.h"
#include "devices/room/hvac/unitUDPSentCONST_DEVICE_AREA_AIRCONDITION.h"
#include "devices/room/hvac/zanAirConditionLinks.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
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
#include <QSlider>

namespace {

// The remark and MAC replies of the HVAC window's reads (the reply display routes them here).
constexpr quint16 AirDeviceContext = 1805;

const TDeviceInfoShape AirDeviceShape =
    MenuRefreshDeviceShape(AirDeviceContext, "N1", ReadMarkRemark | ReadMarkMAC | ReadMarkNetInfo | ReadMarkLevel);

// The target is sent as two single bytes, so the quint8 casts in btnSaveBoradClick lose nothing
// once this limit has been checked.
constexpr int MaxTarget = 255;

} // namespace

TAirConditionDevicePage::TAirConditionDevicePage(IAirConditionHost& host, QTabWidget* pages)
    : TRoomDevicePage(pages, AirDeviceShape, host), host_(host)
{
    // Has to run in this constructor, since a virtual call from the base constructor would not
    // reach AddOwnControls here, and before the connects, which need the created controls.
    BuildPage();
    connect(TbTem, &QSlider::valueChanged, this, [this](int position) { TbTemChange(position); });
    connect(cbBroadFun, &QCheckBox::clicked, this, [this] { cbBroadFunClick(); });
    connect(btnSaveBorad, &QPushButton::clicked, this, [this] { btnSaveBoradClick(); });
    AddRefreshShortcut();
    KeepMACShownOnly();
}

// The broadcast group is placed after the address part; a call for another part adds nothing, so
// the controls are not created twice.
void TAirConditionDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    if (after != TDeviceInfoPart::Address)
        return;
    gbBroadAir = NewControl<QGroupBox>("gbBroadAir", this);
    cbBroadFun = NewControl<QCheckBox>("cbBroadFun", gbBroadAir);
    lblBroadTarget = NewControl<QLabel>("lblBroadTarget", gbBroadAir);
    editBoradSubNetID = NewControl<QLineEdit>("editBoradSubNetID", gbBroadAir);
    editBroadDeviceID = NewControl<QLineEdit>("editBroadDeviceID", gbBroadAir);
    lblBroadHint = NewControl<QLabel>("lblBroadHint", gbBroadAir);
    lblCompensate = NewControl<QLabel>("lblCompensate", gbBroadAir);
    TbTem = NewControl<QSlider>("TbTem", gbBroadAir);
    editGive = NewControl<QLineEdit>("editGive", gbBroadAir);
    lbCurTemp = NewControl<QLabel>("lbCurTemp", gbBroadAir);
    btnSaveBorad = NewControl<QPushButton>("btnSaveBorad", gbBroadAir);
    LoadButtonGlyph(btnSaveBorad, QStringLiteral("SAVE.bmp"));
    TbTem->setOrientation(Qt::Horizontal);
    TbTem->setRange(0, AirSliderPositions);
    // The slider starts at its right end, position 10, shown as "+5". valueChanged is not
    // connected yet at this point, so editGive is filled by hand below.
    TbTem->setValue(AirSliderPositions);
    editGive->setReadOnly(true);
    editGive->setText(AirCompensationText(AirSliderPositions));
    gbBroadAir->hide();
}

void TAirConditionDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TAirConditionDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Released by scope, so the window also leaves the busy state after an exception.
    const TAirConditionBusy busy(host_);
    try {
        ClearDeviceFields();
        if (const std::optional<TShownDevice> device = ShowEntryDevice(text)) {
            // The window takes the device before the reads, so the shared device and the caption
            // follow the choice even when the device does not answer.
            host_.TakeDevice(text, device->Type);
            host_.SetCaption(GetDescribeFrmDeviceType(device->Type));
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(device->Address, device->DIndex) && ShowBroadcast(device->Address, device->Type))
                ShowModelPicture(device->Model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmAirCondition.cboDeviceInDeviceClick)"));
    }
    // Reached after a failed read or an exception too, because the catch does not leave the
    // method.
    KeepMACShownOnly();
}

// Offers the broadcast group exactly when the control page is not offered. For another type it
// asks the device nothing and returns true, so the caller goes on to the model picture.
bool TAirConditionDevicePage::ShowBroadcast(TDeviceAddress device, quint16 type)
{
    const bool broadcast = type == AirConditionBroadcastType;
    gbBroadAir->setVisible(broadcast);
    host_.ShowControlPage(!broadcast);
    if (!broadcast)
        return true;
    if (!ReadModifyTemperatureBroadcast(device.SubNetID, device.DeviceID, TBroadcastAccess::Read))
        return false;
    const TAirBroadcastTempRead& read = AirBroadcastTempRead;
    // Only the value 1 shows as on; other values show as off.
    cbBroadFun->setChecked(read.Enable == 1);
    editBoradSubNetID->setText(QString::number(read.TargetSubNetID));
    editBroadDeviceID->setText(QString::number(read.TargetDeviceID));
    // Code 12 gives position 7, shown as "+2". A code outside 5 to 15 shows as the nearer end, and
    // a later save sends that end's code.
    TbTem->setValue(AirSliderPositionOfCode(read.CompensationCode));
    // Qt emits valueChanged only when the value differs, so the text is refreshed here for a
    // slider that already stood there.
    TbTemChange(TbTem->value());
    lbCurTemp->setText(GetLanguageText("frmAirCondition", "00002") + QLatin1Char(' ') + QString::number(read.CurrentTemperature)
                       + QStringLiteral(" C"));
    // setChecked does not emit clicked, so the target fields are enabled or disabled by this call.
    cbBroadFunClick();
    return true;
}

void TAirConditionDevicePage::TbTemChange(int position)
{
    editGive->setText(AirCompensationText(position));
}

// The target can be edited only while broadcasting is ticked. Disabled fields keep their text, and
// a save still checks and sends it.
void TAirConditionDevicePage::cbBroadFunClick()
{
    editBoradSubNetID->setEnabled(cbBroadFun->isChecked());
    editBroadDeviceID->setEnabled(cbBroadFun->isChecked());
}

// Every check comes before the write record is filled, so a refused click leaves both the record
// and the device as they were.
void TAirConditionDevicePage::btnSaveBoradClick()
{
    if (!IsDeviceChosen() || !MayWrite())
        return;
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device)
        return;
    // A target that is no number from 0 to 255 is refused with the range message; nothing is sent.
    if (!IsNumeric(editBoradSubNetID->text().trimmed(), true, 0, MaxTarget, true)
        || !IsNumeric(editBroadDeviceID->text().trimmed(), true, 0, MaxTarget, true))
        return;
    const TWaitCursor hourglass;
    const TAirConditionBusy busy(host_);
    // Off until the request returns, so a second click during the wait cannot start another write.
    btnSaveBorad->setEnabled(false);
    // The same trimmed texts passed the range check above, so toInt cannot fail here. Slider
    // position 7 is sent as code 12.
    AirBroadcastTempWrite = {quint8(cbBroadFun->isChecked() ? 1 : 0),
                             quint8(editBoradSubNetID->text().trimmed().toInt()),
                             quint8(editBroadDeviceID->text().trimmed().toInt()),
                             quint8(AirCodeOfSliderPosition(TbTem->value()))};
    // The result is not used: a time-out or a refusal shows its own message, and the button comes
    // back either way.
    ReadModifyTemperatureBroadcast(device->SubNetID, device->DeviceID, TBroadcastAccess::Write);
    btnSaveBorad->setEnabled(true);
}

// The busy state lasts until the last copy of the returned pointer is gone, so the caller decides
// its length by keeping it.
TDeviceInfoPage::TBusyHold TAirConditionDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TAirConditionBusy>(host_);
}

// The window must take the new list text, or it would go on with the old address. The type is
// worked out again from the model and the new address.
void TAirConditionDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    const QString text = ShowMovedInList(to, model);
    host_.TakeDevice(text, GetDeviceTypeFrmModel(model, to.SubNetID, to.DeviceID, true));
}
