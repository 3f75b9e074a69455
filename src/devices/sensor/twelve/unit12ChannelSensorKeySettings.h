#pragma once
// The key settings of the 12-channel sensors 114 and 115 on the editor's inputs page: the group grbKeyStatus
// (shown for those types only) reads the enable flags of the four keys, and on 115 their re-trigger flags, of the
// device last chosen into the panel panelMS04, which lies over the page's target group until it is closed; the
// panel's save writes them back (the re-trigger flags once the enables were confirmed), with the modify right
// only.

#include "devices/sensor/twelve/unit12ChannelSensorHost.h"

#include <QObject>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;

class T12SensorKeySettings final : public QObject {
public:
    // The controls are made on `page`.
    T12SensorKeySettings(I12ChannelSensorHost& host, QWidget* page);

    // The group shown for the types that have key settings; the panel hidden whichever device was chosen.
    void ApplyDeviceType(quint16 deviceType);
    void ApplyRights();

    void bibtnsavestatusClick();
    void btnMKeyEnableClick();
    void btnKeyExitClick();

    QGroupBox* grbKeyStatus;
    QPushButton* bibtnsavestatus;
    QFrame* panelMS04;
    QGroupBox* grpKeyEnable;
    std::array<QCheckBox*, 4> chbLKeys{};          // chbLKey1..chbLKey4
    QGroupBox* grptriggerEnable;
    std::array<QCheckBox*, 4> chbLKeyTriggers{};   // chbLKey11, chbLKey21, chbLKey31, chbLKey41
    QPushButton* btnMKeyEnable;
    QPushButton* btnKeyExit;

private:
    I12ChannelSensorHost& host_;
};

// Which device types have key enables (114, 115) and re-trigger flags (115).
bool Has12SensorKeySettings(quint16 deviceType);
bool Has12SensorRetrigger(quint16 deviceType);
