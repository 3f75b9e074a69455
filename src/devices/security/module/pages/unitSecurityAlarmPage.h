#pragma once
// The alarm command page of the basic security module editor ("TabSheet5"): per area and alarm mode the control
// targets the module runs on that alarm (up to 50), read one by one with 0xD21C (list 2) into the shared target
// grid and edited in the control-target editor.

#include "devices/security/module/pages/unitSecurityPage.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TSecurityAlarmPage final : public TSecurityPage {
public:
    TSecurityAlarmPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInAlarm; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter(const QString& areaText) override;

    void cboAreaNoAlarmClick();
    void cboModeAlarmClick();
    void BitBtn1Click();
    void strAlarmCommandsDblClick();

    QGroupBox* grpDeviceInAlarm;
    QComboBox* cboDeviceInAlarm;
    QGroupBox* grpAreaAlarm;
    QComboBox* cboAreaNoAlarm;
    QComboBox* cboModeAlarm;
    QGroupBox* grpAlarmCommands;
    QLineEdit* editAlarmFrm;
    QLineEdit* editAlarmTo;
    QPushButton* BitBtn1;
    TZanStringGrid* strAlarmCommands;
};
