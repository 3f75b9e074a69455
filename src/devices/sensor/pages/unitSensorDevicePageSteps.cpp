/*
 * Both functions act on the device held by the editor window's host rather than on one of their
 * own. The first turns a list entry into that device and returns its table row; the second then
 * writes to whatever address the host holds, so a device has to be taken before the local control
 * is saved.
 */
#include "devices/sensor/pages/unitSensorDevicePageSteps.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QWidget>

namespace {

constexpr quint8 LocalControlOn = 255;
constexpr quint8 LocalControlOff = 0;

} // namespace

bool SaveSensorLocalControl(ISensorsHEditorHost& host, const QComboBox* enable, quint8 switchNo, QWidget* busyControl)
{
    if (enable->currentIndex() < 0 || enable->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03334"), host.Window()->windowTitle());
        return false;
    }
    QSqlQuery query(PublicConnection);
    // The shown note is turned back into its defEnable number, and any number but 0 is sent as
    // 255.
    const quint8 state = GetIDFrmNote(query, QStringLiteral("defEnable"), enable->currentText());
    const TWaitCursor hourglass;
    // Held until the write returns, on success and on failure alike.
    const TSensorsHBusy busy(host, busyControl);
    return ModifyUniversalSwitchStatus(host.DevSubNetID(), host.DevDeviceID(), switchNo,
                                       state != 0 ? LocalControlOn : LocalControlOff);
}

QString TakeChosenSensorDevice(ISensorsHEditorHost& host, const QString& entry, TSensorsHDevice& device)
{
    // Filled before any check, so the caller sees the parsed entry even when the result is empty.
    device = ParseSensorsHDevice(entry);
    if (!device.Valid)
        return {};
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                       QString(), dIndex);
    // The window is asked last: an entry without a table row never replaces its current device.
    if (dIndex.isEmpty() || !host.TakeDevice(entry))
        return {};
    return dIndex;
}
