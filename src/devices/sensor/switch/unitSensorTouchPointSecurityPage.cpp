#include "devices/sensor/switch/unitSensorTouchPointSecurityPage.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <vector>

namespace {

constexpr quint16 ReadRemarkRequest = 0xDB0A;
constexpr quint16 ReadSettingsRequest = 0xDB06;
// The remark is written in the 20-byte form of this remote type.
constexpr quint16 RemarkFormType = 309;
// The zone kinds (fire, gas, panic, salience emergency, current) and the two modes in the active language.
QStringList ZoneKindTexts()
{
    return {GetLanguageText("frmSensorTouchPoint", "03430"), GetLanguageText("frmSensorTouchPoint", "03431"),
            GetLanguageText("frmSensorTouchPoint", "03432"), GetLanguageText("frmSensorTouchPoint", "03433"),
            GetLanguageText("frmSensorTouchPoint", "03434")};
}

QStringList ModeTexts()
{
    return {GetLanguageText("frmSensorTouchPoint", "03435"), GetLanguageText("frmSensorTouchPoint", "03436")};
}

// The 20 remark bytes that the reply unit put at the start of the reply buffer.
QString ReceivedRemark()
{
    return GetBufferRemark(RecBuf, 0, RemarkBusBytes);
}

// A read of the sensor's security item; a device that does not answer is told of in `timeout`, under `caption`.
bool Ask(quint8 subNetID, quint8 deviceID, quint16 op, const QString& timeout, const QString& caption)
{
    return RunDeviceRequest(
        [&] { return StopOnRefusal(DeviceRequest(subNetID, deviceID, op, QByteArray(1, char(SensorSecurityItem)))); },
        {.TimeoutText = timeout, .MainCaption = false, .Caption = caption, .ResetAfter = false});
}

} // namespace

TSensorTouchPointSecurityPage::TSensorTouchPointSecurityPage(ISensorTouchPointHost& host, QTabWidget* pages)
    : host_(host)
{
    AddSensorsHPage(pages, this, "tabSecu");
    grpSelectDev = NewControl<QGroupBox>("grpSelectDev", this);
    cboSelectDev = NewControl<QComboBox>("cboSelectDev", grpSelectDev);
    chbSecurityModule = NewControl<QCheckBox>("chbSecurityModule", this);
    lbRemarkSM = NewControl<QLabel>("lbRemarkSM", this);
    editRemarkOfSecurityModule = NewControl<QLineEdit>("editRemarkOfSecurityModule", this);
    editRemarkOfSecurityModule->setMaxLength(RemarkBusBytes);
    grpDetailset = NewControl<QGroupBox>("grpDetailset", this);
    lbSubIDSM = NewControl<QLabel>("lbSubIDSM", grpDetailset);
    editSubIDSM = NewControl<QLineEdit>("editSubIDSM", grpDetailset);
    lbDevIDSM = NewControl<QLabel>("lbDevIDSM", grpDetailset);
    editDevIDSM = NewControl<QLineEdit>("editDevIDSM", grpDetailset);
    for (QLineEdit* address : {editSubIDSM, editDevIDSM})
        address->setMaxLength(3);
    lbAreaNo = NewControl<QLabel>("lbAreaNo", grpDetailset);
    CboAreaNo = NewControl<QComboBox>("CboAreaNo", grpDetailset);
    for (int area = 1; area <= SecurityModuleAreas; ++area)
        CboAreaNo->addItem(QString::number(area));
    lbMode = NewControl<QLabel>("lbMode", grpDetailset);
    cboMode = NewControl<QComboBox>("cboMode", grpDetailset);
    rgp24securityMode = NewControl<QGroupBox>("rgp24securityMode", grpDetailset);
    zoneKinds_ = new QButtonGroup(this);
    for (int i = 0; i < SensorSecurityZoneKinds; ++i) {
        rgp24securityModeItems[std::size_t(i)] =
            NewControl<QRadioButton>(QStringLiteral("rgp24securityMode%1").arg(i).toLatin1().constData(),
                                     rgp24securityMode);
        zoneKinds_->addButton(rgp24securityModeItems[std::size_t(i)], i);
    }
    grpOtherSet = NewControl<QGroupBox>("grpOtherSet", grpDetailset);
    vacation = NewControl<QCheckBox>("vacation", grpOtherSet);
    away = NewControl<QCheckBox>("away", grpOtherSet);
    Night = NewControl<QCheckBox>("Night", grpOtherSet);
    NightwithGuest = NewControl<QCheckBox>("NightwithGuest", grpOtherSet);
    day = NewControl<QCheckBox>("day", grpOtherSet);
    Delay = NewControl<QCheckBox>("Delay", grpOtherSet);
    rgbDelay = NewControl<QGroupBox>("rgbDelay", grpOtherSet);
    delayFactors_ = new QButtonGroup(this);
    const char* factors[] = {"1X", "2X", "4X"};
    for (int i = 0; i < 3; ++i) {
        rgbDelayItems[std::size_t(i)] =
            NewControl<QRadioButton>(QStringLiteral("rgbDelay%1").arg(i).toLatin1().constData(), rgbDelay);
        rgbDelayItems[std::size_t(i)]->setText(QLatin1String(factors[i]));
        delayFactors_->addButton(rgbDelayItems[std::size_t(i)], i);
    }
    Button4 = NewControl<QPushButton>("Button4", this);
    bitbtnCloseInSecu = NewCloseButton(host_.Window(), this, "bitbtnCloseInSecu");
    LoadButtonGlyph(Button4, QStringLiteral("SAVE.bmp"));
    FillLists();
    cboMode->setCurrentIndex(0);
    cboModeChange();
    DelayClick();

    connect(cboSelectDev, &QComboBox::activated, this, [this] { cboSelectDevClick(); });
    connect(cboMode, &QComboBox::activated, this, [this] { cboModeChange(); });
    connect(Delay, &QCheckBox::clicked, this, [this] { DelayClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TSensorTouchPointSecurityPage::FillLists()
{
    const QStringList kinds = ZoneKindTexts();
    for (int i = 0; i < SensorSecurityZoneKinds; ++i)
        rgp24securityModeItems[std::size_t(i)]->setText(kinds[i]);
    const int mode = cboMode->currentIndex();
    cboMode->clear();
    cboMode->addItems(ModeTexts());
    cboMode->setCurrentIndex(mode);
}

std::array<QCheckBox*, SensorSecurityLevels> TSensorTouchPointSecurityPage::LevelBoxes() const
{
    return {vacation, away, Night, NightwithGuest, day};
}

void TSensorTouchPointSecurityPage::ApplyRights()
{
    Button4->setEnabled(CanModify());
}

void TSensorTouchPointSecurityPage::ClearPage()
{
    chbSecurityModule->setChecked(false);
    for (QLineEdit* edit : {editRemarkOfSecurityModule, editSubIDSM, editDevIDSM})
        edit->clear();
    CboAreaNo->setCurrentIndex(-1);
}

void TSensorTouchPointSecurityPage::cboModeChange()
{
    const bool zone = cboMode->currentIndex() != 1;
    if (zone && zoneKinds_->checkedId() < 0)
        rgp24securityModeItems[0]->setChecked(true);
    rgp24securityMode->setVisible(zone);
    grpOtherSet->setVisible(!zone);
}

void TSensorTouchPointSecurityPage::DelayClick()
{
    if (Delay->isChecked() && delayFactors_->checkedId() < 0)
        rgbDelayItems[0]->setChecked(true);
    rgbDelay->setVisible(Delay->isChecked());
}

void TSensorTouchPointSecurityPage::ShowSecurity(const TSensorSecurity& security)
{
    chbSecurityModule->setChecked(security.Enabled);
    editSubIDSM->setText(QString::number(security.SubNetID));
    editDevIDSM->setText(QString::number(security.DeviceID));
    CboAreaNo->setCurrentIndex(security.AreaItem);
    cboMode->setCurrentIndex(security.Mode);
    cboModeChange();
    if (security.Mode == 1) {
        const auto boxes = LevelBoxes();
        for (int i = 0; i < SensorSecurityLevels; ++i)
            boxes[std::size_t(i)]->setChecked((security.Levels >> i) & 1);
        Delay->setChecked(security.Delay);
        if (security.Delay)
            rgbDelayItems[std::size_t(security.DelayItem)]->setChecked(true);
        DelayClick();
    } else if (security.ZoneKindItem >= 0) {
        rgp24securityModeItems[std::size_t(security.ZoneKindItem)]->setChecked(true);
    }
}

std::optional<TSensorSecurity> TSensorTouchPointSecurityPage::SecurityOfControls() const
{
    for (QLineEdit* address : {editSubIDSM, editDevIDSM})
        if (!IsNumeric(address->text(), true, 0, LastDeviceAddress, true)) {
            address->setFocus();
            return std::nullopt;
        }
    TSensorSecurity security;
    security.Enabled = chbSecurityModule->isChecked();
    security.SubNetID = quint8(editSubIDSM->text().trimmed().toInt());
    security.DeviceID = quint8(editDevIDSM->text().trimmed().toInt());
    security.AreaItem = CboAreaNo->currentIndex();
    security.Mode = cboMode->currentIndex() == 1 ? 1 : 0;
    security.ZoneKindItem = zoneKinds_->checkedId();
    const auto boxes = LevelBoxes();
    for (int i = 0; i < SensorSecurityLevels; ++i)
        if (boxes[std::size_t(i)]->isChecked())
            security.Levels |= quint8(1 << i);
    security.Delay = Delay->isChecked();
    security.DelayItem = delayFactors_->checkedId();
    return security;
}

void TSensorTouchPointSecurityPage::cboSelectDevClick()
{
    const QString text = cboSelectDev->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        ClearPage();
        // A device without a security function has the window leave this page, and nothing is read.
        if (!host_.TakeDevice(text) || !IsShownPage(this))
            return;
        const TSensorsHBusy busy(host_, cboSelectDev);
        const quint8 subNetID = host_.DevSubNetID();
        const quint8 deviceID = host_.DevDeviceID();
        const QString caption = host_.Window()->windowTitle();
        if (!Ask(subNetID, deviceID, ReadRemarkRequest, GetLanguageText("frmSensorTouchPoint", "03437"), caption))
            return;
        editRemarkOfSecurityModule->setText(ReceivedRemark());
        if (!Ask(subNetID, deviceID, ReadSettingsRequest, GetLanguageText("frmSensorTouchPoint", "03438"), caption))
            return;
        const std::vector<quint8> record(SensorSecurityLink.begin(), SensorSecurityLink.end());
        ShowSecurity(DecodeSensorSecurity(record));
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
}

void TSensorTouchPointSecurityPage::Button4Click()
{
    if (cboSelectDev->currentText().trimmed().isEmpty() || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, Button4);
    try {
        if (!host_.TakeDevice(cboSelectDev->currentText()))
            return;
        // The module's address is checked before anything is written.
        const std::optional<TSensorSecurity> security = SecurityOfControls();
        if (!security)
            return;
        const quint8 subNetID = host_.DevSubNetID();
        const quint8 deviceID = host_.DevDeviceID();
        if (!ModifyRemoteSensorRemark(subNetID, deviceID, SensorSecurityItem, editRemarkOfSecurityModule->text(),
                                      RemarkFormType))
            return;
        ModifyRemoteSensorSettings(subNetID, deviceID, EncodeSensorSecurity(*security));
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
}
