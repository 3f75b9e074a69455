#pragma once
// The bypass page of the basic security module editor ("TabSheet2"), for one area: the auto-bypass flag and the 40
// bypass entries (enabled, sub-net, device and switch number of a bypassed switch input), read with 41 requests
// 0x012E into SecurityBypass and written with 0x0130: the flag only when it changed, then the chosen entry.

#include "devices/security/module/pages/unitSecurityPage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TSecurityBypassPage final : public TSecurityPage {
public:
    TSecurityBypassPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInbypass; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter(const QString& areaText) override;

    void cboAreaNobypassChange();
    void listBypassSetClick();
    void btnAddClick();

    QGroupBox* grpDeviceInbypass;
    QComboBox* cboDeviceInbypass;
    QGroupBox* grpAreabypass;
    QComboBox* cboAreaNobypass;
    QCheckBox* chbBypassEnable;
    QGroupBox* grpBypassList;
    QTreeWidget* listBypassSet;
    QCheckBox* Enable;
    QLineEdit* editSubNetID;
    QLineEdit* editDevID;
    QLineEdit* editSwitchNo;
    QPushButton* btnAdd;
};
