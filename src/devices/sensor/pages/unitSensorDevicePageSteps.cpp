#include "devices/sensor/pages/unitSensorDevicePageSteps.h"

#include "comm/zanAddressRequests.h"
#include "comm/zanMACRequests.h"
#include "comm/zanRemarkRequests.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "foundation/zanCheck.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanHandBackState.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanDeviceInfoStore.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "foundation/zanConvert.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanDevicePic.h"
#include "ui/zanRemarkEdit.h"
#include "ui/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QSqlQuery>

namespace {

constexpr int RemarkBytes = 20;
constexpr quint8 LocalControlOn = 255;
constexpr quint8 LocalControlOff = 0;
constexpr int FirstAddress = 0;
constexpr int LastAddress = 254;

std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

} // namespace

void ShowSensorModelPicture(QLabel* image, QLabel* title, QPushButton* deleteButton, const QString& model)
{
    if (!PublicConnection.isOpen())
        return;
    QSqlQuery pictures(PublicConnection);
    zanShowPic(pictures, image, title, model);
    deleteButton->setEnabled(CanModify() && !title->text().isEmpty());
}

void UploadSensorModelPicture(QWidget* window, QLabel* image, QLabel* title, QPushButton* deleteButton,
                              const QString& model)
{
    QSqlQuery pictures(PublicConnection);
    if (UpLoadPic(pictures, window, model, title->text()))
        ShowSensorModelPicture(image, title, deleteButton, model);
}

void DeleteSensorModelPicture(QWidget* window, QLabel* image, QLabel* title, QPushButton* deleteButton,
                              const QString& model)
{
    if (AskAndDeleteModelPic(window, window->windowTitle(), model, image, title))
        deleteButton->setEnabled(false);
}

void SensorRemarkTyped(QLineEdit* edit, QPushButton* save)
{
    if (!CanModify())
        return;
    FitRemarkWhileTyping(edit, RemarkBytes);
    save->setEnabled(true);
}

void SaveSensorRemark(ISensorsHEditorHost& host, QLineEdit* edit, QPushButton* save)
{
    const TWaitCursor hourglass;
    bool saved = false;
    {
        const TSensorsHBusy busy(host, save);
        saved = SaveDeviceRemark(host.DevSubNetID(), host.DevDeviceID(), StripQuoteChars(edit->text().trimmed()));
    }
    save->setEnabled(!saved);
}

bool SaveSensorLocalControl(ISensorsHEditorHost& host, const QComboBox* enable, quint8 switchNo, QWidget* busyControl)
{
    if (enable->currentIndex() < 0 || enable->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03334"), host.Window()->windowTitle());
        return false;
    }
    QSqlQuery query(PublicConnection);
    const quint8 state = GetIDFrmNote(query, QStringLiteral("defEnable"), enable->currentText());
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host, busyControl);
    return ModifyUniversalSwitchStatus(host.DevSubNetID(), host.DevDeviceID(), switchNo,
                                       state != 0 ? LocalControlOn : LocalControlOff);
}

bool ShowSensorRemarkAndMAC(quint8 subNetID, quint8 deviceID, const QString& dIndex, quint16 remarkContext,
                            quint16 macContext, QLineEdit* remark, QLineEdit* mac)
{
    if (GetUpdatedRemark(dIndex)) {
        remark->setText(CurRemark);
        CurRemark.clear();
    } else {
        if (!ReadDeviceRemark(subNetID, deviceID, remarkContext, true))
            return false;
        ::ShowDeviceRemark(ReceivedFrame(), remarkContext);
    }
    QSqlQuery query(PublicConnection);
    if (GetUpdatedMAC(query, dIndex)) {
        mac->setText(CurMAC);
        return true;
    }
    if (!ReadDeviceMAC(subNetID, deviceID, macContext))
        return false;
    ::ShowDeviceMAC(ReceivedFrame(), macContext);
    return true;
}

bool MoveSensorByMAC(ISensorsHEditorHost& host, const QString& newSubNetText, const QString& newDeviceText,
                     const QString& mac, const QString& model, const QString& picTitle, QPushButton* button)
{
    // The new address is checked before anything is sent or stored.
    if (!IsAddressText(newSubNetText, FirstAddress, LastAddress, true)
        || !IsAddressText(newDeviceText, FirstAddress, LastAddress, true) || !IsValidMacAddr(mac, true, true))
        return false;
    const TWaitCursor hourglass;
    const quint8 oldSubNetID = host.DevSubNetID();
    const quint8 oldDeviceID = host.DevDeviceID();
    const quint8 newSubNetID = AddressByte(newSubNetText);
    const quint8 newDeviceID = AddressByte(newDeviceText);
    if (IsExsitedSubNetIDAndDeviceID(newSubNetID, newDeviceID, true))
        return false;
    if (picTitle.isEmpty()
        && !ModifySubNetIDAndDeviceIDForPic(QString::number(newSubNetID), QString::number(newDeviceID),
                                            QString::number(oldSubNetID), QString::number(oldDeviceID), picTitle))
        return false;
    bool changed = false;
    {
        const TSensorsHBusy busy(host, button);
        changed = ModifySubNetIDAndDeviceID(oldSubNetID, oldDeviceID, newSubNetID, newDeviceID, mac, model);
    }
    // Only a device that confirmed the change answers at its new address.
    if (changed)
        host.DeviceMoved(SensorsHDeviceEntry(newSubNetID, newDeviceID, model));
    return changed;
}

QString TakeChosenSensorDevice(ISensorsHEditorHost& host, const QString& entry, TSensorsHDevice& device)
{
    device = ParseSensorsHDevice(entry);
    if (!device.Valid)
        return {};
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                       QString(), dIndex);
    if (dIndex.isEmpty() || !host.TakeDevice(entry))
        return {};
    return dIndex;
}
