#pragma once
// The vacation page of the basic security module editor ("TabSheet6"), for one area: the nine vacation times (an
// ON and an OFF time of day with an enabled flag; 0x0112 / 0x0114) and, per time, the control targets the module
// runs at its ON or its OFF time (up to 20, read one by one with 0x0116 into the shared target grid, written by
// the control-target editor with 0x0118).

#include "devices/security/module/pages/unitSecurityPage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TZanStringGrid;

class TSecurityVacationPage final : public TSecurityPage {
public:
    TSecurityVacationPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInvacation; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter(const QString& areaText) override;

    void cboAreaNovacationClick();
    void ReadVacationTimes();
    void ListView3Click();
    void bibtnSaveTimeVacationClick();
    void ReadCommands(bool offList);
    void strVacationDblClick();

    static constexpr int VacationTimes = 9;

    QGroupBox* grpDeviceInvacation;
    QComboBox* cboDeviceInvacation;
    QGroupBox* grpAreavacation;
    QComboBox* cboAreaNovacation;
    QGroupBox* grpTimes;
    QTreeWidget* ListView3;
    QCheckBox* chbTimeVacation;
    QSpinBox* TimeVaH1;
    QSpinBox* TimeVaM1;
    QSpinBox* TimeVaH2;
    QSpinBox* TimeVaM2;
    QPushButton* bibtnRefreshTime;
    QPushButton* bibtnSaveTimeVacation;
    QGroupBox* grpVacationCommands;
    QRadioButton* rbtnStatusOn;
    QRadioButton* rbtnStatusOff;
    QLineEdit* editFromVa;
    QLineEdit* editToVa;
    TZanStringGrid* strVacation;

private:
    void BuildTimeBox();
    void BuildCommandBox();
    void ReadCheckedCommands();
    int ChosenTimeIndex() const;   // 1..9, 0 without a chosen row
};
