#include "devices/sensor/linear/unitSensorLinearityDevicePage.h"

#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/linear/zanSensorLinearityRows.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanHandBackState.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDevicePic.h"
#include "ui/zanForm.h"
#include "ui/zanFormLayout.h"
#include "ui/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// The reply contexts that show this page's remark, MAC and local control.
constexpr quint16 RemarkContext = 249;
constexpr quint16 MACContext = 250;
constexpr quint16 LocalControlContext = 252;
// The universal switch of the sensor's local control.
constexpr quint8 LocalControlSwitch = 1;

} // namespace

TSensorLinearityDevicePage::TSensorLinearityDevicePage(ISensorLinearityHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabsheetDeviceInfo");
    grpSelDeviceInDevice = NewControl<QGroupBox>("grpSelDeviceInDevice", this);
    cboDeviceInDevice = NewControl<QComboBox>("cboDeviceInDevice", grpSelDeviceInDevice);
    grpDeviceConfig = NewControl<QGroupBox>("grpDeviceConfig", this);
    lblDeviceType = NewControl<QLabel>("lblDeviceType", grpDeviceConfig);
    lblDeviceTypeValue = NewControl<QLabel>("lblDeviceTypeValue", grpDeviceConfig);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceConfig);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceConfig);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceConfig);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceConfig);
    grpDeviceRemark = NewControl<QGroupBox>("grpDeviceRemark", this);
    editDeviceRemark = NewControl<QLineEdit>("editDeviceRemark", grpDeviceRemark);
    editDeviceRemark->setMaxLength(20);
    bitbtnModifyDeviceRemark = NewControl<QPushButton>("bitbtnModifyDeviceRemark", grpDeviceRemark);
    grpMACAddr = NewControl<QGroupBox>("grpMACAddr", this);
    lblMAC = NewControl<QLabel>("lblMAC", grpMACAddr);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", grpMACAddr);
    bitbtnModifyMAC = NewControl<QPushButton>("bitbtnModifyMAC", grpMACAddr);
    grpEnable = NewControl<QGroupBox>("grpEnable", this);
    cboDeviceEnable = NewControl<QComboBox>("cboDeviceEnable", grpEnable);
    bitbtnModifyDeviceEnable = NewControl<QPushButton>("bitbtnModifyDeviceEnable", grpEnable);
    grpDevicePic = NewControl<QGroupBox>("grpDevicePic", this);
    imgDevice = NewControl<QLabel>("imgDevice", grpDevicePic);
    imgDevice->setAlignment(Qt::AlignCenter);
    imgDevice->setScaledContents(true);
    grpPic = NewControl<QGroupBox>("grpPic", this);
    lblPicTitle = NewControl<QLabel>("lblPicTitle", grpPic);
    bitbtnUpLoadPic = NewControl<QPushButton>("bitbtnUpLoadPic", grpPic);
    bitbtnDeletePic = NewControl<QPushButton>("bitbtnDeletePic", grpPic);
    grpCloseInDevice = NewControl<QGroupBox>("grpCloseInDevice", this);
    bitbtnCloseInDevice = NewControl<QPushButton>("bitbtnCloseInDevice", grpCloseInDevice);

    for (QPushButton* save : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, bitbtnModifyDeviceEnable}) {
        LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));
        save->setEnabled(false);
    }
    // The MAC is shown, never edited, in this window.
    maskeditMAC->setEnabled(false);
    bitbtnModifyMAC->hide();
    bitbtnDeletePic->setEnabled(false);
    FillNoteList(cboDeviceEnable, "defEnable", "order by ID");
    cboDeviceEnable->setCurrentIndex(-1);

    connect(cboDeviceInDevice, &QComboBox::activated, this, [this] { cboDeviceInDeviceClick(); });
    connect(editDeviceRemark, &QLineEdit::textEdited, this, [this] { editDeviceRemarkChange(); });
    connect(bitbtnModifyDeviceRemark, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceRemarkClick(); });
    connect(cboDeviceEnable, &QComboBox::activated, this, [this] { cboDeviceEnableChange(); });
    connect(bitbtnModifyDeviceEnable, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceEnableClick(); });
    connect(bitbtnUpLoadPic, &QPushButton::clicked, this, [this] { bitbtnUpLoadPicClick(); });
    connect(bitbtnDeletePic, &QPushButton::clicked, this, [this] { bitbtnDeletePicClick(); });
    connect(bitbtnCloseInDevice, &QPushButton::clicked, this, [this] { bitbtnCloseInDeviceClick(); });
}

void TSensorLinearityDevicePage::ClearPage()
{
    editDeviceRemark->clear();
    maskeditMAC->clear();
    cboDeviceEnable->setCurrentIndex(-1);
}

void TSensorLinearityDevicePage::ShowDeviceRemark(const QString& remark)
{
    editDeviceRemark->setText(remark);
}

void TSensorLinearityDevicePage::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

void TSensorLinearityDevicePage::SelectDeviceEnable(const QString& note)
{
    cboDeviceEnable->setCurrentIndex(cboDeviceEnable->findText(note));
}

void TSensorLinearityDevicePage::SetEnabled(bool on)
{
    const bool modify = on && CanModify();
    for (QWidget* control : {static_cast<QWidget*>(cboDeviceInDevice), static_cast<QWidget*>(grpSelDeviceInDevice)})
        control->setEnabled(on);
    for (QWidget* control : {static_cast<QWidget*>(bitbtnModifyDeviceRemark), static_cast<QWidget*>(bitbtnUpLoadPic),
                             static_cast<QWidget*>(editDeviceRemark)})
        control->setEnabled(modify);
    // Local control is a write too: shown to everyone, changed only with the right.
    cboDeviceEnable->setEnabled(modify);
    if (!modify)
        bitbtnModifyDeviceEnable->setEnabled(false);
    bitbtnDeletePic->setEnabled(modify && !lblPicTitle->text().isEmpty());
    bitbtnModifyMAC->setEnabled(false);
    maskeditMAC->setEnabled(false);
}

void TSensorLinearityDevicePage::ChooseDevice(quint8 subNetID, quint8 deviceID)
{
    cboDeviceInDevice->setCurrentIndex(
        GetItemIndexIncboCtrl(cboDeviceInDevice, QStringLiteral("%1-%2").arg(subNetID).arg(deviceID), false, 2));
    cboDeviceInDeviceClick();
}

QString TSensorLinearityDevicePage::ErrorTag(const char* handler) const
{
    return QStringLiteral("(TfrmSensorLinearity.%1)").arg(QLatin1String(handler));
}

bool TSensorLinearityDevicePage::IsDeviceChosen() const
{
    if (!cboDeviceInDevice->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("public", "99839"), host_.Window()->windowTitle());
    return false;
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TSensorLinearityDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    QString model;
    const TWaitCursor hourglass;
    if (!text.isEmpty()) {
        try {
            TSensorsHDevice device;
            const QString dIndex = TakeChosenSensorDevice(host_, text, device);
            if (!dIndex.isEmpty()) {
                model = device.Model;
                const quint16 type = host_.DevType();
                host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(type));
                CurLinearSensorDevice = text;
                lblSubNetIDValue->setText(QString::number(device.SubNetID));
                lblDeviceIDValue->setText(QString::number(device.DeviceID));
                lblDeviceTypeValue->setText(device.Model);
                const TSensorsHBusy busy(host_, cboDeviceInDevice);
                ReadDevice(dIndex, type);
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
        }
    }
    try {
        ShowPicture(model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    bitbtnDeletePic->setEnabled(CanModify() && lblPicTitle->isVisible() && !lblPicTitle->text().isEmpty());
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void TSensorLinearityDevicePage::ReadDevice(const QString& dIndex, quint16 type)
{
    const bool hasLocalControl = type != LinearWithoutLocalControlType;
    grpEnable->setVisible(hasLocalControl);
    cboDeviceEnable->setCurrentIndex(-1);
    if (!ShowSensorRemarkAndMAC(host_.DevSubNetID(), host_.DevDeviceID(), dIndex, RemarkContext, MACContext,
                                editDeviceRemark, maskeditMAC))
        return;
    CurMAC.clear();
    // Its reply selects the state in cboDeviceEnable; a device that does not answer leaves it empty.
    if (hasLocalControl)
        ReadUniversalSwitchStatus(host_.DevSubNetID(), host_.DevDeviceID(), LocalControlSwitch, LocalControlContext);
}

void TSensorLinearityDevicePage::ShowPicture(const QString& model)
{
    if (model.isEmpty()) {
        imgDevice->clear();
        lblPicTitle->clear();
        return;
    }
    ShowSensorModelPicture(imgDevice, lblPicTitle, bitbtnDeletePic, model);
}

void TSensorLinearityDevicePage::pomnuitemRefleshDeviceClick()
{
    if (!IsDeviceChosen())
        return;
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInDevice->currentText());
    QString dIndex;
    if (device.Valid)
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                           QString(), dIndex);
    if (!dIndex.isEmpty())
        ClearSensorTmpTables(false, false, dIndex, true);
    cboDeviceInDeviceClick();
}

// ---- Remark -----------------------------------------------------------------------------------------------------

void TSensorLinearityDevicePage::editDeviceRemarkChange()
{
    SensorRemarkTyped(editDeviceRemark, bitbtnModifyDeviceRemark);
}

void TSensorLinearityDevicePage::bitbtnModifyDeviceRemarkClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        SaveSensorRemark(host_, editDeviceRemark, bitbtnModifyDeviceRemark);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyDeviceRemarkClick"));
    }
}

// ---- Local control ----------------------------------------------------------------------------------------------

void TSensorLinearityDevicePage::cboDeviceEnableChange()
{
    bitbtnModifyDeviceEnable->setEnabled(CanModify());
}

void TSensorLinearityDevicePage::bitbtnModifyDeviceEnableClick()
{
    bitbtnModifyDeviceEnable->setEnabled(false);
    bool saved = false;
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        saved = SaveSensorLocalControl(host_, cboDeviceEnable, LocalControlSwitch, cboDeviceEnable);
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    bitbtnModifyDeviceEnable->setEnabled(!saved && CanModify());
}

// ---- Picture ----------------------------------------------------------------------------------------------------

void TSensorLinearityDevicePage::bitbtnUpLoadPicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        UploadSensorModelPicture(host_.Window(), imgDevice, lblPicTitle, bitbtnDeletePic,
                                 ParseSensorsHDevice(cboDeviceInDevice->currentText()).Model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnUpLoadPicClick"));
    }
}

void TSensorLinearityDevicePage::bitbtnDeletePicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        DeleteSensorModelPicture(host_.Window(), imgDevice, lblPicTitle, bitbtnDeletePic,
                                 ParseSensorsHDevice(cboDeviceInDevice->currentText()).Model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnDeletePicClick"));
    }
}

void TSensorLinearityDevicePage::bitbtnCloseInDeviceClick()
{
    host_.Window()->close();
}
