#pragma once
// The alarm command page of the newer security module editor ("TabSheet5"), for one area: the targets 1-32 of
// each of the 14 alarm types (0x026C, grid asgCD4; written by the control-target editor), read when a type is
// clicked.

#include "devices/security/newer/pages/unitNewSecuPage.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TZanStringGrid;

class TNewSecuAlarmPage final : public TNewSecuPage {
public:
    TNewSecuAlarmPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInAlarm; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    // Shown: area 1 when none is chosen; the targets are read when a type is clicked.
    void Enter() override;
    void Refresh() override { lvType3Click(); }

    void lvType3Click();
    void asgCD4DblClick();

    QGroupBox* grpDeviceInAlarm;
    QComboBox* cboDeviceInAlarm;
    QGroupBox* grpAreaAlarm;
    QComboBox* cboAreaNoAlarm;
    QListWidget* lvType3;
    QGroupBox* grpTargetsAlarm;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QPushButton* btnReadAlarm;
    TZanStringGrid* asgCD4;
};
