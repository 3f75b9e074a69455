#include "devices/sensor/twelve/unit12ChannelSensorKeySettings.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/text/zanReadName.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanOverlayEscape.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace {

// The four flags of a key group as the request sends them: 1 ticked, 0 not.
TFourFlags FlagsOf(const std::array<QCheckBox*, 4>& boxes)
{
    TFourFlags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = boxes[i]->isChecked() ? 1 : 0;
    return flags;
}

// The four flags the reply unit left at the start of the reply buffer.
void ShowReceivedFlags(const std::array<QCheckBox*, 4>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(RecBuf[i] == 1);
}

} // namespace

bool Has12SensorKeySettings(quint16 deviceType)
{
    return deviceType == 114 || deviceType == 115;
}

bool Has12SensorRetrigger(quint16 deviceType)
{
    return deviceType == 115;
}

T12SensorKeySettings::T12SensorKeySettings(I12ChannelSensorHost& host, QWidget* page) : QObject(page), host_(host)
{
    grbKeyStatus = NewControl<QGroupBox>("grbKeyStatus", page);
    bibtnsavestatus = NewControl<QPushButton>("bibtnsavestatus", grbKeyStatus);
    panelMS04 = NewControl<QFrame>("panelMS04", page);
    panelMS04->setFrameShape(QFrame::StyledPanel);
    panelMS04->setFrameShadow(QFrame::Raised);
    // The panel covers what lies under it.
    panelMS04->setAutoFillBackground(true);
    grpKeyEnable = NewControl<QGroupBox>("grpKeyEnable", panelMS04);
    grptriggerEnable = NewControl<QGroupBox>("grptriggerEnable", panelMS04);
    const char* enableNames[] = {"chbLKey1", "chbLKey2", "chbLKey3", "chbLKey4"};
    const char* triggerNames[] = {"chbLKey11", "chbLKey21", "chbLKey31", "chbLKey41"};
    for (std::size_t i = 0; i < chbLKeys.size(); ++i) {
        chbLKeys[i] = NewControl<QCheckBox>(enableNames[i], grpKeyEnable);
        chbLKeyTriggers[i] = NewControl<QCheckBox>(triggerNames[i], grptriggerEnable);
    }
    btnMKeyEnable = NewControl<QPushButton>("btnMKeyEnable", panelMS04);
    LoadButtonGlyph(btnMKeyEnable, QStringLiteral("SAVE.bmp"));
    btnKeyExit = NewControl<QPushButton>("btnKeyExit", panelMS04);
    LoadButtonGlyph(btnKeyExit, QStringLiteral("Close.bmp"));
    for (QPushButton* button : {bibtnsavestatus, btnMKeyEnable, btnKeyExit})
        button->setAutoDefault(false);
    panelMS04->hide();

    connect(bibtnsavestatus, &QPushButton::clicked, this, [this] { bibtnsavestatusClick(); });
    connect(btnMKeyEnable, &QPushButton::clicked, this, [this] { btnMKeyEnableClick(); });
    connect(btnKeyExit, &QPushButton::clicked, this, [this] { btnKeyExitClick(); });
    // Esc closes the panel as its Close does (not while a read keeps that off), and leaves the window open.
    CloseOverlayOnEscape(panelMS04, [this] {
        if (btnKeyExit->isEnabled())
            btnKeyExitClick();
    });
}

void T12SensorKeySettings::ApplyDeviceType(quint16 deviceType)
{
    grbKeyStatus->setVisible(Has12SensorKeySettings(deviceType));
    panelMS04->hide();
}

void T12SensorKeySettings::ApplyRights()
{
    btnMKeyEnable->setEnabled(CanModify());
}

void T12SensorKeySettings::bibtnsavestatusClick()
{
    if (host_.DevText().trimmed().isEmpty())
        return;
    RunSensorsHAction(host_, bibtnsavestatus, [this] {
        // The panel reads the key settings as it opens, as a dialog does: its read is named after it.
        const TNamedRead read(grbKeyStatus->title(), TWaitKind::DialogRead);
        const quint16 type = host_.DevType();
        if (!Read12SensorKeyEnable(host_.DevSubNetID(), host_.DevDeviceID(), type) || !Has12SensorKeySettings(type))
            return;
        btnKeyExit->setEnabled(false);
        ShowReceivedFlags(chbLKeys);
        // Only what this device was read for is shown.
        grptriggerEnable->hide();
        panelMS04->show();
        panelMS04->raise();
        grpKeyEnable->show();
        if (Has12SensorRetrigger(type) && Read12SensorRetrigger(host_.DevSubNetID(), host_.DevDeviceID())) {
            ShowReceivedFlags(chbLKeyTriggers);
            grptriggerEnable->show();
        }
        btnKeyExit->setEnabled(true);
    });
    // A read that failed half-way leaves the panel closable.
    btnKeyExit->setEnabled(true);
}

void T12SensorKeySettings::btnMKeyEnableClick()
{
    if (host_.DevText().trimmed().isEmpty() || !CanModify())
        return;
    RunSensorsHAction(host_, btnMKeyEnable, [this] {
        const quint16 type = host_.DevType();
        if (!Modify12SensorKeyEnable(host_.DevSubNetID(), host_.DevDeviceID(), type, FlagsOf(chbLKeys)))
            return;
        if (Has12SensorRetrigger(type))
            Modify12SensorRetrigger(host_.DevSubNetID(), host_.DevDeviceID(), FlagsOf(chbLKeyTriggers));
    });
}

void T12SensorKeySettings::btnKeyExitClick()
{
    panelMS04->hide();
}
