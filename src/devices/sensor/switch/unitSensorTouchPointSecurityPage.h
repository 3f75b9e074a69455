#pragma once
// The security page ("tabSecu") of the switch sensor editor, shown for types 132 and 133: the sensor's link to a
// security module (its address and area) as a 24-hour zone of one kind or a zone active in chosen security
// levels with a delay factor, with the function's remark. Both are read from the device with the remote-sensor
// requests of item 3 and written through the shared remote-sensor requests.

#include "devices/sensor/switch/unitSensorTouchPointHost.h"
#include "devices/sensor/protocol/zanSensorSecurityRecord.h"

#include <QWidget>
#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TSensorTouchPointSecurityPage final : public QWidget, public ISensorsHPage {
public:
    TSensorTouchPointSecurityPage(ISensorTouchPointHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboSelectDev; }
    void ClearPage() override;
    void DeviceChosen() override { cboSelectDevClick(); }
    void ApplyRights();

    // The record as the controls show it, and the controls set from a record.
    void ShowSecurity(const TSensorSecurity& security);
    // Nullopt (after the number-check message) when the module's address is not 0..254.
    std::optional<TSensorSecurity> SecurityOfControls() const;

    void cboSelectDevClick();
    void Button4Click();
    void cboModeChange();
    void DelayClick();

    QGroupBox* grpSelectDev;
    QComboBox* cboSelectDev;
    QCheckBox* chbSecurityModule;
    QLabel* lbRemarkSM;
    QLineEdit* editRemarkOfSecurityModule;
    QGroupBox* grpDetailset;
    QLabel* lbSubIDSM;
    QLineEdit* editSubIDSM;
    QLabel* lbDevIDSM;
    QLineEdit* editDevIDSM;
    QLabel* lbAreaNo;
    QComboBox* CboAreaNo;
    QLabel* lbMode;
    QComboBox* cboMode;
    QGroupBox* rgp24securityMode;
    std::array<QRadioButton*, SensorSecurityZoneKinds> rgp24securityModeItems{};
    QGroupBox* grpOtherSet;
    QCheckBox* vacation;
    QCheckBox* away;
    QCheckBox* Night;
    QCheckBox* NightwithGuest;
    QCheckBox* day;
    QCheckBox* Delay;
    QGroupBox* rgbDelay;
    std::array<QRadioButton*, 3> rgbDelayItems{};
    QPushButton* Button4;
    QPushButton* bitbtnCloseInSecu;

    // The zone kinds and the modes in the active language.
    void FillLists();

private:
    std::array<QCheckBox*, SensorSecurityLevels> LevelBoxes() const;

    ISensorTouchPointHost& host_;
    QButtonGroup* zoneKinds_;
    QButtonGroup* delayFactors_;
};
