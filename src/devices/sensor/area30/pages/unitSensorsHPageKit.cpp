/*
 * Carries a sensor page from a chosen list entry to an exchange with the device. The entry's text
 * is parsed into an address and a model, and the same text is used to find the device in a page's
 * list. Choosing a device hands the entry to the host first and loads afterwards, because requests
 * take their address from the host. Waiting actions run under a guard that marks the host busy and
 * restores the control on leaving.
 */
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"

#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QSqlQuery>
#include <QTabWidget>

TSensorsHBusy::TSensorsHBusy(ISensorsHEditorHost& host, QWidget* control) : host_(host), control_(control)
{
    host_.EnterBusy();
    if (control_) {
        // Both states are read before the disabling below, which would change them.
        wasEnabled_ = control_->isEnabled();
        hadFocus_ = control_->hasFocus();
        control_->setEnabled(false);
    }
}

TSensorsHBusy::~TSensorsHBusy()
{
    if (control_) {
        // The earlier state is restored rather than plain true: a guard nested on the same control
        // finds it disabled and leaves it so for the outer one.
        control_->setEnabled(wasEnabled_);
        // Turning a control off takes its focus away: the grid row just clicked takes the keys typed next.
        if (hadFocus_ && wasEnabled_)
            control_->setFocus();
    }
    host_.LeaveBusy();
}

TSensorsHDevice ParseSensorsHDevice(const QString& entry)
{
    // Text and Model are filled even when Valid ends up false, so check Valid before using the two
    // IDs.
    TSensorsHDevice device;
    device.Text = entry.trimmed();
    const std::optional<int> subNetID = TextToInt(GetSubString(device.Text, 1, QStringLiteral("-")));
    const std::optional<int> deviceID = TextToInt(GetSubString(device.Text, 2, QStringLiteral("-")));
    device.Model = GetSubString(device.Text, 3, QStringLiteral("-"), true);
    // The range is checked on the ints, since the casts below would wrap: 256 would become address
    // 0.
    device.Valid = subNetID && deviceID && *subNetID >= 0 && *subNetID <= 255 && *deviceID >= 0 && *deviceID <= 255;
    if (device.Valid) {
        device.SubNetID = quint8(*subNetID);
        device.DeviceID = quint8(*deviceID);
    }
    return device;
}

QString SensorsHDeviceEntry(quint8 subNetID, quint8 deviceID, const QString& model)
{
    return QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
}

void AddSensorsHPage(QTabWidget* pages, QWidget* page, const char* name)
{
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, QString());
}

QLabel* NewLabel(const char* name, QWidget* parent)
{
    return NewControl<QLabel>(name, parent);
}

QSlider* NewTrackBar(const char* name, QWidget* parent, int minimum, int maximum)
{
    auto* bar = NewControl<QSlider>(name, parent);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(minimum, maximum);
    return bar;
}

void FocusAndSelect(QWidget* control)
{
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void FillSensorsHDeviceList(QComboBox* list, const QString& extraClause, const QString& entry)
{
    // With the database closed the list keeps its present items, and the entry is still looked up
    // among them.
    if (PublicConnection.isOpen()) {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, list, SensorsHDeviceArea, extraClause);
    }
    ShowSensorsHDevice(list, entry);
}

bool ShowSensorsHDevice(QComboBox* list, const QString& entry)
{
    const int index = entry.trimmed().isEmpty() ? -1 : GetItemIndexIncbo(list, entry.trimmed(), true, 0);
    list->setCurrentIndex(index);
    return index >= 0;
}

void EnterSensorsHPage(ISensorsHPage& page, const QString& devText)
{
    if (page.DeviceList()->currentText().trimmed().compare(devText.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    ShowSensorsHDevice(page.DeviceList(), devText);
    // Runs even when the device is not listed and the list now shows no choice.
    page.DeviceChosen();
}

void RefreshSensorsHPage(ISensorsHPage& page)
{
    page.ClearPage();
    page.DeviceChosen();
}

bool SensorsHRequest(ISensorsHEditorHost& host, quint16 op, const QByteArray& payload, const QString& text,
                     int extraTimeoutMs)
{
    return SendAndWaitReply(host.DevSubNetID(), host.DevDeviceID(), payload, int(payload.size()), op, false, text,
                            host.Window()->windowTitle(), extraTimeoutMs);
}

void RunSensorsHAction(ISensorsHEditorHost& host, QWidget* control, const std::function<void()>& action)
{
    const TWaitCursor hourglass;
    try {
        // Declared inside the try, so an exception releases the guard before the handler is
        // entered.
        const TSensorsHBusy busy(host, control);
        action();
    } catch (...) {
        // What was shown before stays; the request has said why it failed.
    }
}

void ChooseSensorsHDevice(ISensorsHEditorHost& host, QComboBox* list, const std::function<void()>& load)
{
    const QString entry = list->currentText().trimmed();
    if (entry.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        // A refusal or an exception here ends the choice before any load could address the wrong
        // device.
        if (!host.TakeDevice(entry))
            return;
    } catch (...) {
        return;
    }
    RunSensorsHAction(host, list, load);
}

bool RunSensorsHSteps(const std::vector<std::function<bool()>>& steps, int pauseMs)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]())
            return false;
        // No pause follows the last step: three steps at 100 ms wait 200 ms in total. An empty
        // sequence succeeds at once.
        if (i + 1 < steps.size())
            PauseOnWaitClock(pauseMs);
    }
    return true;
}
