#include "devices/sensor/switch/unitSensorTouchPointDevicePage.h"

#include "comm/zanAddressRequests.h"
#include "comm/zanMACRequests.h"
#include "comm/zanRemarkRequests.h"
#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/switch/zanSensorSensitivity.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanDeviceInfoStore.h"
#include "foundation/zanHandBackState.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanComboFill.h"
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
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// The addresses a device may be given by MAC.
constexpr int FirstAddress = 0;
constexpr int LastAddress = 254;
// The reply contexts that show this page's remark, MAC and local control.
constexpr quint16 RemarkContext = 247;
constexpr quint16 MACContext = 248;
constexpr quint16 LocalControlContext = 251;
// The universal switch of the sensor's local control.
constexpr quint8 LocalControlSwitch = 255;
// The dry contact sensor without local control.
constexpr quint16 NoLocalControlType = 80;

std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

void SelectNote(QComboBox* list, const QString& note)
{
    list->setCurrentIndex(list->findText(note));
}

} // namespace

TSensorTouchPointDevicePage::TSensorTouchPointDevicePage(ISensorTouchPointHost& host, QTabWidget* pages)
    : host_(host)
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
    bitbtnModifyDeviceRemark = NewControl<QPushButton>("bitbtnModifyDeviceRemark", grpDeviceRemark);
    grpMACAddr = NewControl<QGroupBox>("grpMACAddr", this);
    lblMAC = NewControl<QLabel>("lblMAC", grpMACAddr);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", grpMACAddr);
    // The MAC is shown, never edited.
    maskeditMAC->setEnabled(false);
    lblObjSubNetID = NewControl<QLabel>("lblObjSubNetID", grpMACAddr);
    editObjSubNetID = NewControl<QLineEdit>("editObjSubNetID", grpMACAddr);
    lblObjDeviceID = NewControl<QLabel>("lblObjDeviceID", grpMACAddr);
    editObjDeviceID = NewControl<QLineEdit>("editObjDeviceID", grpMACAddr);
    for (QLineEdit* address : {editObjSubNetID, editObjDeviceID})
        address->setMaxLength(3);
    bitbtnModifySubNetIDAndDeviceID = NewControl<QPushButton>("bitbtnModifySubNetIDAndDeviceID", grpMACAddr);
    grpDevicePic = NewControl<QGroupBox>("grpDevicePic", this);
    imgDevice = NewControl<QLabel>("imgDevice", grpDevicePic);
    imgDevice->setAlignment(Qt::AlignCenter);
    imgDevice->setScaledContents(true);
    grpPic = NewControl<QGroupBox>("grpPic", this);
    lblPicTitle = NewControl<QLabel>("lblPicTitle", grpPic);
    bitbtnUpLoadPic = NewControl<QPushButton>("bitbtnUpLoadPic", grpPic);
    bitbtnDeletePic = NewControl<QPushButton>("bitbtnDeletePic", grpPic);
    grpEnable = NewControl<QGroupBox>("grpEnable", this);
    cboDeviceEnable = NewControl<QComboBox>("cboDeviceEnable", grpEnable);
    bitbtnModifyDeviceEnable = NewControl<QPushButton>("bitbtnModifyDeviceEnable", grpEnable);
    grpSensitivity = NewControl<QGroupBox>("grpSensitivity", this);
    editSensitivity = NewControl<QSpinBox>("editSensitivity", grpSensitivity);
    // Any byte may be typed; the range of the device's type is checked as it is typed and when it is saved.
    editSensitivity->setRange(0, 255);
    bitbtnSensitivity = NewControl<QPushButton>("bitbtnSensitivity", grpSensitivity);
    grpTouchOffAgain = NewControl<QGroupBox>("grpTouchOffAgain", this);
    cboTouchOffAgain = NewControl<QComboBox>("cboTouchOffAgain", grpTouchOffAgain);
    bitbtnTouchOffAgain = NewControl<QPushButton>("bitbtnTouchOffAgain", grpTouchOffAgain);
    grpCloseInDevice = NewControl<QGroupBox>("grpCloseInDevice", this);
    bitbtnCloseInDevice = NewControl<QPushButton>("bitbtnCloseInDevice", grpCloseInDevice);

    for (QPushButton* save : {bitbtnModifyDeviceRemark, bitbtnModifySubNetIDAndDeviceID, bitbtnModifyDeviceEnable,
                              bitbtnSensitivity, bitbtnTouchOffAgain}) {
        LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));
        save->setEnabled(false);
    }
    bitbtnDeletePic->setEnabled(false);
    for (QComboBox* list : {cboDeviceEnable, cboTouchOffAgain}) {
        FillNoteList(list, "defEnable", "order by ID");
        list->setCurrentIndex(-1);
    }

    connect(cboDeviceInDevice, &QComboBox::activated, this, [this] { cboDeviceInDeviceClick(); });
    connect(editDeviceRemark, &QLineEdit::textEdited, this, [this] { editDeviceRemarkChange(); });
    connect(bitbtnModifyDeviceRemark, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceRemarkClick(); });
    for (QLineEdit* address : {editObjSubNetID, editObjDeviceID})
        connect(address, &QLineEdit::textEdited, this, [this] { editObjAddressChange(); });
    connect(bitbtnModifySubNetIDAndDeviceID, &QPushButton::clicked, this,
            [this] { bitbtnModifySubNetIDAndDeviceIDClick(); });
    connect(bitbtnUpLoadPic, &QPushButton::clicked, this, [this] { bitbtnUpLoadPicClick(); });
    connect(bitbtnDeletePic, &QPushButton::clicked, this, [this] { bitbtnDeletePicClick(); });
    connect(cboDeviceEnable, &QComboBox::activated, this, [this] { bitbtnModifyDeviceEnable->setEnabled(CanModify()); });
    connect(bitbtnModifyDeviceEnable, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceEnableClick(); });
    connect(editSensitivity, &QSpinBox::textChanged, this, [this] {
        if (editSensitivity->hasFocus())
            editSensitivityChange();
    });
    connect(bitbtnSensitivity, &QPushButton::clicked, this, [this] { bitbtnSensitivityClick(); });
    connect(cboTouchOffAgain, &QComboBox::activated, this, [this] { bitbtnTouchOffAgain->setEnabled(CanModify()); });
    connect(bitbtnTouchOffAgain, &QPushButton::clicked, this, [this] { bitbtnTouchOffAgainClick(); });
    connect(bitbtnCloseInDevice, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TSensorTouchPointDevicePage::ClearPage()
{
    editDeviceRemark->clear();
    maskeditMAC->clear();
    cboDeviceEnable->setCurrentIndex(-1);
    cboTouchOffAgain->setCurrentIndex(-1);
    editSensitivity->clear();
}

void TSensorTouchPointDevicePage::ShowDeviceRemark(const QString& remark)
{
    editDeviceRemark->setText(remark);
}

void TSensorTouchPointDevicePage::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

void TSensorTouchPointDevicePage::SelectDeviceEnable(const QString& note)
{
    SelectNote(cboDeviceEnable, note);
}

void TSensorTouchPointDevicePage::SelectTouchOffAgain(const QString& note)
{
    SelectNote(cboTouchOffAgain, note);
}

void TSensorTouchPointDevicePage::ApplyRights()
{
    const bool mayModify = CanModify();
    editDeviceRemark->setReadOnly(!mayModify);
    editObjSubNetID->setReadOnly(!mayModify);
    editObjDeviceID->setReadOnly(!mayModify);
    bitbtnUpLoadPic->setEnabled(mayModify);
    bitbtnDeletePic->setEnabled(mayModify && !lblPicTitle->text().isEmpty());
    if (!mayModify)
        for (QPushButton* save : {bitbtnModifyDeviceRemark, bitbtnModifySubNetIDAndDeviceID, bitbtnModifyDeviceEnable,
                                  bitbtnSensitivity, bitbtnTouchOffAgain})
            save->setEnabled(false);
}

void TSensorTouchPointDevicePage::ChooseDevice(quint8 subNetID, quint8 deviceID)
{
    cboDeviceInDevice->setCurrentIndex(
        GetItemIndexIncboCtrl(cboDeviceInDevice, QStringLiteral("%1-%2").arg(subNetID).arg(deviceID), false, 2));
    cboDeviceInDeviceClick();
}

QString TSensorTouchPointDevicePage::ErrorTag(const char* handler) const
{
    return QStringLiteral("(T%1.%2)").arg(host_.Window()->objectName(), QLatin1String(handler));
}

bool TSensorTouchPointDevicePage::IsDeviceChosen() const
{
    if (!cboDeviceInDevice->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("public", "99839"), host_.Window()->windowTitle());
    return false;
}

std::optional<quint8> TSensorTouchPointDevicePage::EnableIDOf(const QComboBox* list) const
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    QSqlQuery query(PublicConnection);
    return GetIDFrmNote(query, QStringLiteral("defEnable"), list->currentText());
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TSensorTouchPointDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        TSensorsHDevice device;
        const QString dIndex = TakeChosenSensorDevice(host_, text, device);
        if (dIndex.isEmpty())
            return;
        const quint16 type = host_.DevType();
        host_.State().InfoDeviceType = type;
        host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(type));
        lblDeviceTypeValue->setText(device.Model);
        grpTouchOffAgain->setVisible(DeviceTypeIsHasSensorReTrigger(type));
        grpEnable->setVisible(type != NoLocalControlType);
        grpSensitivity->setVisible(DeviceTypeIsHasSensorSensitivity(type));
        cboTouchOffAgain->setCurrentIndex(-1);
        cboDeviceEnable->setCurrentIndex(-1);
        const TSensorsHBusy busy(host_, cboDeviceInDevice);
        ReadDevice(dIndex);
        ShowPicture(device.Model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
}

void TSensorTouchPointDevicePage::ReadDevice(const QString& dIndex)
{
    const quint8 subNetID = host_.DevSubNetID();
    const quint8 deviceID = host_.DevDeviceID();
    const quint16 type = host_.DevType();
    if (GetUpdatedRemark(dIndex)) {
        editDeviceRemark->setText(CurRemark);
    } else {
        if (!ReadDeviceRemark(subNetID, deviceID, RemarkContext, true))
            return;
        ::ShowDeviceRemark(ReceivedFrame(), RemarkContext);
    }
    QSqlQuery query(PublicConnection);
    if (GetUpdatedMAC(query, dIndex)) {
        maskeditMAC->setText(CurMAC);
    } else {
        if (!ReadDeviceMAC(subNetID, deviceID, MACContext))
            return;
        ::ShowDeviceMAC(ReceivedFrame(), MACContext);
    }
    if (type != NoLocalControlType
        && !ReadUniversalSwitchStatus(subNetID, deviceID, LocalControlSwitch, LocalControlContext))
        return;
    if (DeviceTypeIsHasSensorSensitivity(type)) {
        bool shown = false;
        ShowSensitivityFrmTmp(dIndex, shown);
        if (!shown) {
            if (!ReadSensorSensitivity(subNetID, deviceID, 0, true))
                return;
            ShowSensitivityFrmTmp(dIndex, shown);
        }
    }
    if (DeviceTypeIsHasSensorReTrigger(type))
        ReadTouchoffAgain(subNetID, deviceID);
}

void TSensorTouchPointDevicePage::ShowSensitivityFrmTmp(const QString& dIndex, bool& shown)
{
    QSqlQuery query(PublicConnection);
    shown = RunStatement(query,
                         QStringLiteral("select SensorSensitivity from tmpDevice where IsHadUpdatedSensorSensitivity=1"
                                        " and DIndex=?"),
                         {dIndex.toInt()})
            && query.next();
    if (shown)
        editSensitivity->setValue(
            SensitivityLevelOfByte(host_.State().InfoDeviceType, quint8(query.value(0).toUInt())));
}

void TSensorTouchPointDevicePage::Refresh()
{
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInDevice->currentText());
    if (device.Valid) {
        QSqlQuery query(PublicConnection);
        ClearDeviceUpdatedFlags(query, device.SubNetID, device.DeviceID, device.Model);
        RunStatement(query,
                     QStringLiteral("update tmpDevice set IsHadUpdatedSensorSensitivity=0 where SubNetID=? and"
                                    " DeviceID=?"),
                     {device.SubNetID, device.DeviceID});
    }
    cboDeviceInDeviceClick();
}

void TSensorTouchPointDevicePage::ShowPicture(const QString& model)
{
    ShowSensorModelPicture(imgDevice, lblPicTitle, bitbtnDeletePic, model);
}

// ---- Remark -----------------------------------------------------------------------------------------------------

void TSensorTouchPointDevicePage::editDeviceRemarkChange()
{
    SensorRemarkTyped(editDeviceRemark, bitbtnModifyDeviceRemark);
}

void TSensorTouchPointDevicePage::bitbtnModifyDeviceRemarkClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        SaveSensorRemark(host_, editDeviceRemark, bitbtnModifyDeviceRemark);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyDeviceRemarkClick"));
    }
}

// ---- Address ----------------------------------------------------------------------------------------------------

void TSensorTouchPointDevicePage::editObjAddressChange()
{
    bitbtnModifySubNetIDAndDeviceID->setEnabled(CanModify());
}

void TSensorTouchPointDevicePage::bitbtnModifySubNetIDAndDeviceIDClick()
{
    bool changed = false;
    try {
        // The new address is checked before anything is sent or stored.
        if (!CanModify() || !IsDeviceChosen()
            || !IsAddressText(editObjSubNetID->text(), FirstAddress, LastAddress, true)
            || !IsAddressText(editObjDeviceID->text(), FirstAddress, LastAddress, true)
            || !IsValidMacAddr(maskeditMAC->text(), true, true))
            return;
        const TWaitCursor hourglass;
        const quint8 oldSubNetID = host_.DevSubNetID();
        const quint8 oldDeviceID = host_.DevDeviceID();
        const quint8 newSubNetID = AddressByte(editObjSubNetID->text());
        const quint8 newDeviceID = AddressByte(editObjDeviceID->text());
        const QString model = lblDeviceTypeValue->text();
        if (IsExsitedSubNetIDAndDeviceID(newSubNetID, newDeviceID, true))
            return;
        if (lblPicTitle->text().isEmpty()
            && !ModifySubNetIDAndDeviceIDForPic(QString::number(newSubNetID), QString::number(newDeviceID),
                                                QString::number(oldSubNetID), QString::number(oldDeviceID),
                                                lblPicTitle->text()))
            return;
        {
            const TSensorsHBusy busy(host_, bitbtnModifySubNetIDAndDeviceID);
            changed = ModifySubNetIDAndDeviceID(oldSubNetID, oldDeviceID, newSubNetID, newDeviceID,
                                                maskeditMAC->text(), model);
        }
        // Only a device that confirmed the change answers at its new address.
        if (changed) {
            const QString newEntry = SensorsHDeviceEntry(newSubNetID, newDeviceID, model);
            host_.DeviceMoved(newEntry);
            lblSubNetIDValue->setText(QString::number(newSubNetID));
            lblDeviceIDValue->setText(QString::number(newDeviceID));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifySubNetIDAndDeviceIDClick"));
    }
    bitbtnModifySubNetIDAndDeviceID->setEnabled(!changed && CanModify());
}

// ---- Picture ----------------------------------------------------------------------------------------------------

void TSensorTouchPointDevicePage::bitbtnUpLoadPicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        const QString model = ParseSensorsHDevice(cboDeviceInDevice->currentText()).Model;
        QSqlQuery pictures(PublicConnection);
        if (UpLoadPic(pictures, host_.Window(), model, lblPicTitle->text()))
            ShowPicture(model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnUpLoadPicClick"));
    }
}

void TSensorTouchPointDevicePage::bitbtnDeletePicClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        const QString model = ParseSensorsHDevice(cboDeviceInDevice->currentText()).Model;
        if (AskAndDeleteModelPic(host_.Window(), host_.Window()->windowTitle(), model, imgDevice, lblPicTitle))
            bitbtnDeletePic->setEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnDeletePicClick"));
    }
}

// ---- Local control, sensitivity and re-trigger --------------------------------------------------------------------

void TSensorTouchPointDevicePage::bitbtnModifyDeviceEnableClick()
{
    bool saved = false;
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        saved = SaveSensorLocalControl(host_, cboDeviceEnable, LocalControlSwitch, bitbtnModifyDeviceEnable);
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    bitbtnModifyDeviceEnable->setEnabled(!saved && CanModify());
}

void TSensorTouchPointDevicePage::editSensitivityChange()
{
    const QString text = editSensitivity->text().trimmed();
    if (text.isEmpty())
        return;
    if (!IsNumericInRange(text, true, 1, MaxSensitivityLevel(host_.State().InfoDeviceType), false)) {
        editSensitivity->setValue(1);
        editSensitivity->setFocus();
        editSensitivity->selectAll();
    }
    bitbtnSensitivity->setEnabled(CanModify());
}

void TSensorTouchPointDevicePage::bitbtnSensitivityClick()
{
    bool saved = false;
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        const quint16 type = host_.State().InfoDeviceType;
        if (!IsNumericInRange(editSensitivity->text().trimmed(), true, 1, MaxSensitivityLevel(type), true))
            return;
        const TWaitCursor hourglass;
        const quint8 stored = SensitivityByteOfLevel(type, editSensitivity->value());
        const TSensorsHBusy busy(host_, bitbtnSensitivity);
        saved = ModifySensorSensitivity(host_.DevSubNetID(), host_.DevDeviceID(), stored)
                && ExecSQL(QStringLiteral("update tmpDevice set SensorSensitivity=?, IsHadUpdatedSensorSensitivity=1"
                                          " where SubNetID=? and DeviceID=? and DeviceType=?"),
                           {stored, host_.DevSubNetID(), host_.DevDeviceID(), host_.DevType()});
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    bitbtnSensitivity->setEnabled(!saved && CanModify());
}

void TSensorTouchPointDevicePage::bitbtnTouchOffAgainClick()
{
    bool saved = false;
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        const std::optional<quint8> retrigger = EnableIDOf(cboTouchOffAgain);
        if (!retrigger)
            return;
        const TWaitCursor hourglass;
        const TSensorsHBusy busy(host_, bitbtnTouchOffAgain);
        saved = ModifyTouchOffAgain(host_.DevSubNetID(), host_.DevDeviceID(), *retrigger);
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
    bitbtnTouchOffAgain->setEnabled(!saved && CanModify());
}
