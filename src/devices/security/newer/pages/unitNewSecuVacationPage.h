#pragma once
// The vacation page of the newer security module editor ("TabSheet6"), for one area: 8 vacation periods (enable,
// start and end as "h:m:s"; 0x0112 / 0x0114) and the targets 1-32 switched at a period's start (ON) or end (OFF)
// (0x0116, grid asgCD5; written by the control-target editor with the OFF state).

#include "devices/security/newer/pages/unitNewSecuPage.h"

#include <QTime>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZanStringGrid;

class TNewSecuVacationPage final : public TNewSecuPage {
public:
    static constexpr int Periods = 8;
    enum Column { EnableCol = 1, NumberCol, StartCol, EndCol, ColumnCount };

    TNewSecuVacationPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInvacation; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    // Shown: area 1 when none is chosen, then its periods.
    void Enter() override;
    void Refresh() override { cboAreaNovacationChange(); }

    void cboAreaNovacationChange();
    void ReadVacationTargets();
    void btnSaveVacationClick();
    void asgCD5DblClick();

    bool IsPeriodEnabled(int period) const;
    void SetPeriodEnabled(int period, bool enabled);

    QGroupBox* grpDeviceInvacation;
    QComboBox* cboDeviceInvacation;
    QGroupBox* grpAreaVacation;
    QComboBox* cboAreaNovacation;
    TZanStringGrid* lvType4;
    QGroupBox* grpTargetsVacation;
    QRadioButton* rbtnStatusOn;
    QRadioButton* rbtnStatusOff;
    QLineEdit* editFromVa;
    QLineEdit* editToVa;
    TZanStringGrid* asgCD5;
    QPushButton* btnRefreshVacation;
    QPushButton* btnSaveVacation;

private:
    std::optional<int> ChosenPeriod() const;
};

// A period cell's time: three numbers joined by ":" within a day (hour 0-23, minute and second 0-59); none
// otherwise.
std::optional<QTime> NewSecuPeriodTime(const QString& text);
