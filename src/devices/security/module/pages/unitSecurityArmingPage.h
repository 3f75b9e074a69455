#pragma once
// The arming page of the basic security module editor ("TabSheet4"), for one area: the exit-delay flag of each
// arming mode (0x0140 / 0x0142; modes 5 and 6 have none), the arming targets of a mode (up to 50, read one by one
// with 0xD21C into the shared target grid, edited in the control-target editor) and the automatic arming
// (entries 1-3, one mode each) and disarming times (entries 4-5, a set of modes each), 0x010E / 0x0110.

#include "devices/security/module/pages/unitSecurityPage.h"

#include <array>
#include <optional>

#include "devices/security/module/pages/unitSecurityPageKit.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TZanStringGrid;

class TSecurityArmingPage final : public TSecurityPage {
public:
    TSecurityArmingPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInAS; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter(const QString& areaText) override;

    void cboModeASClick();
    void cboAreaNoASClick();
    void btnSaveExitDelayClick();
    void bitbtnEnterClick();
    void strgrdQueInQueDblClick();
    void CboArmorDisarmChange();
    void ReadAutoTimes();
    void btnAutoTimeClick();
    void N4Click();

    static constexpr int AutoRows = 3;
    static constexpr int DisarmRows = 2;

    QGroupBox* grpDeviceInAS;
    QComboBox* cboDeviceInAS;
    QGroupBox* grpModeAS;
    QComboBox* cboAreaNoAS;
    QComboBox* cboModeAS;
    QCheckBox* chbExitDelayArming;
    QPushButton* btnSaveExitDelay;
    QGroupBox* grpTargetsAS;
    QLineEdit* editFrmQue;
    QLineEdit* editToQue;
    QPushButton* bitbtnEnter;
    TZanStringGrid* strgrdQueInQue;
    QGroupBox* grpAutoAS;
    QComboBox* CboArmorDisarm;
    QPushButton* btnAutoTime;
    QWidget* Panel1;
    std::array<QCheckBox*, AutoRows> chbAuto{};
    std::array<QSpinBox*, AutoRows> spAutoH{};
    std::array<QSpinBox*, AutoRows> spAutoS{};
    std::array<QLabel*, AutoRows> lblAutoColon{};
    std::array<QComboBox*, AutoRows> rbtnModeSelect{};   // one of the four modes (item index = mode - 1)
    std::array<QListWidget*, DisarmRows> chbDisArm{};    // the modes an auto disarming disarms (item k: bit k)
    QAction* N4;

private:
    void BuildModeBox();
    void BuildTargetBox();
    void BuildAutoBox();
    void ConnectControls();
    void FillModeLists();
    bool IsDisarmView() const;
    void ShowAutoCaptions();
    void ShowAutoTime();
    std::optional<int> RangeOf(QLineEdit* edit);
    std::optional<TSecurityModuleAddress> Module() const;
};
