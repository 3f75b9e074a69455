#include "devices/room/hvac/unitAirConditionDevicePage.h"

#include "devices/room/hvac/unitAirConditionRules.h"
#include "devices/room/hvac/unitUDPSentCONST_DEVICE_AREA_AIRCONDITION.h"
#include "devices/room/hvac/zanAirConditionLinks.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanForm.h"
#include "ui/zanFormLayout.h"
#include "ui/zanWaitCursor.h"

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

const TDeviceInfoShape AirDeviceShape = MenuRefreshDeviceShape(AirDeviceContext, "N1");

constexpr int MaxTarget = 255;

} // namespace

TAirConditionDevicePage::TAirConditionDevicePage(IAirConditionHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, AirDeviceShape), host_(host)
{
    BuildPage();
    connect(TbTem, &QSlider::valueChanged, this, [this](int position) { TbTemChange(position); });
    connect(cbBroadFun, &QCheckBox::clicked, this, [this] { cbBroadFunClick(); });
    connect(btnSaveBorad, &QPushButton::clicked, this, [this] { btnSaveBoradClick(); });
    pomnuitemRefleshDevice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemRefleshDevice->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pomnuitemRefleshDevice);
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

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
    TbTem->setValue(AirSliderPositions);
    editGive->setReadOnly(true);
    editGive->setText(AirCompensationText(AirSliderPositions));
    gbBroadAir->hide();
}

void TAirConditionDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TAirConditionDevicePage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDeviceInDevice->currentText().trimmed() == deviceText)
        return;
    cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
    cboDeviceInDeviceClick();
}

void TAirConditionDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TAirConditionBusy busy(host_);
    try {
        ClearDeviceFields();
        const std::optional<TDeviceAddress> device = EntryAddress(text);
        const QString model = EntryModel(text);
        if (device) {
            lblSubNetIDValue->setText(QString::number(device->SubNetID));
            lblDeviceIDValue->setText(QString::number(device->DeviceID));
            ModelValue->setText(model);
            QString dIndex;
            GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("DIndex"), QString(), dIndex, {device->SubNetID, device->DeviceID});
            const quint16 type = GetDeviceTypeFrmModel(model, device->SubNetID, device->DeviceID, true);
            host_.TakeDevice(text, type);
            host_.SetCaption(GetDescribeFrmDeviceType(type));
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(*device, dIndex) && ShowBroadcast(*device, type))
                ShowModelPicture(model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmAirCondition.cboDeviceInDeviceClick)"));
    }
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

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
    cbBroadFun->setChecked(read.Enable == 1);
    editBoradSubNetID->setText(QString::number(read.TargetSubNetID));
    editBroadDeviceID->setText(QString::number(read.TargetDeviceID));
    TbTem->setValue(AirSliderPositionOfCode(read.CompensationCode));
    TbTemChange(TbTem->value());
    lbCurTemp->setText(GetLanguageText("frmAirCondition", "00002") + QLatin1Char(' ') + QString::number(read.CurrentTemperature)
                       + QStringLiteral(" C"));
    cbBroadFunClick();
    return true;
}

void TAirConditionDevicePage::TbTemChange(int position)
{
    editGive->setText(AirCompensationText(position));
}

void TAirConditionDevicePage::cbBroadFunClick()
{
    editBoradSubNetID->setEnabled(cbBroadFun->isChecked());
    editBroadDeviceID->setEnabled(cbBroadFun->isChecked());
}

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
    btnSaveBorad->setEnabled(false);
    AirBroadcastTempWrite = {quint8(cbBroadFun->isChecked() ? 1 : 0),
                             quint8(editBoradSubNetID->text().trimmed().toInt()),
                             quint8(editBroadDeviceID->text().trimmed().toInt()),
                             quint8(AirCodeOfSliderPosition(TbTem->value()))};
    ReadModifyTemperatureBroadcast(device->SubNetID, device->DeviceID, TBroadcastAccess::Write);
    btnSaveBorad->setEnabled(true);
}

bool TAirConditionDevicePage::ForgetReads(const QString& entry)
{
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    return device
           && ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedNetInfo=0,"
                                     " IsHadUpdatedRemark=0, IsHadUpdatedLevel=0 where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}

TDeviceInfoPage::TBusyHold TAirConditionDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TAirConditionBusy>(host_);
}

std::optional<TDeviceAddress> TAirConditionDevicePage::WrittenAddress() const
{
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text().trimmed());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text().trimmed());
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}

void TAirConditionDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    const QString text = ShowMovedInList(to, model);
    host_.TakeDevice(text, GetDeviceTypeFrmModel(model, to.SubNetID, to.DeviceID, true));
}
