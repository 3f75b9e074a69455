#pragma once
// The area page of the newer security module editor ("TabSheet1"), for one area (1-8): the enable flag and the
// remark (0x0248 / 0x024A), the siren, entry and exit delays, the reset time after an alarm and the
// more-people-leave option (0x0250 / 0x0252), and the buzzer and siren targets of each of the 13 events
// (0x024C, grid asgCD1, targets 1-8; written by the control-target editor).

#include "devices/security/newer/pages/unitNewSecuPage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TZanStringGrid;

class TNewSecuAreaPage final : public TNewSecuPage {
public:
    TNewSecuAreaPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInBasic; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter() override;
    void Refresh() override { cboAreaNoChange(); }

    void cboAreaNoChange();
    void btnSaveBasicClick();
    void lvType1Click();
    void asgCD1DblClick();

    QGroupBox* grpDeviceInBasic;
    QComboBox* cboDeviceInBasic;
    QGroupBox* grpAreaBasic;
    QComboBox* cboAreaNo;
    QCheckBox* chbEnable;
    QLineEdit* editAreaRemark;
    QGroupBox* grpDelayBasic;
    QCheckBox* ChbSirenDelay;
    QLineEdit* editSirenDelay;
    QLineEdit* editEntryDelay;
    QLineEdit* editExitDelay;
    QLineEdit* editResetAlam;
    QCheckBox* chbExitRestart;
    QPushButton* btnRefreshBasic;
    QPushButton* btnSaveBasic;
    QGroupBox* grpBuzzer;
    QListWidget* lvType1;
    TZanStringGrid* asgCD1;
};
