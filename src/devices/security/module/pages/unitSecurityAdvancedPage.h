#pragma once
// The advanced security page of the basic security module editor ("TabSheet7"), for one area: the 9th and 10th
// lines of defence (enabled, minutes after an alarm, the arming modes as bits, panic after seconds; 0x0120 /
// 0x0122, SecurityAdvancedInfo bytes 0-9) and the command targets of each line (up to 10, list 3, 0xD21C).

#include "devices/security/module/pages/unitSecurityPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZanStringGrid;

class TSecurityAdvancedPage final : public TSecurityPage {
public:
    TSecurityAdvancedPage(ISecurityModuleHost& host, QTabWidget* pages);

    QComboBox* DeviceCombo() const override { return cboDeviceInadvanced; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    void Enter(const QString& areaText) override;

    void ReadAdvancedSetting();
    void chbnineDefenceClick();
    void chbTenDefenceClick();
    void btnSaveAdvancedClick();
    void ReadCommands(bool tenthLine);
    void strGridAdvancedDblClick();

    // One line of defence's controls; the mode boxes in bit order (vacation 1, night 2, away 4, day 8).
    struct TDefenceLine {
        QCheckBox* Enabled = nullptr;
        QLineEdit* Minutes = nullptr;
        std::array<QCheckBox*, 4> Modes{};
        QCheckBox* Panic = nullptr;
        QLineEdit* PanicSeconds = nullptr;
    };

    QGroupBox* grpDeviceInadvanced;
    QComboBox* cboDeviceInadvanced;
    QGroupBox* grpAreaadvanced;
    QComboBox* cboAreaNoadvanced;
    QPushButton* btnSaveAdvanced;
    QGroupBox* grpNineDefence;
    QGroupBox* grpTenDefence;
    TDefenceLine Nine;
    TDefenceLine Ten;
    QGroupBox* grpAdvancedCommands;
    QRadioButton* rbtnNineDefence;
    QRadioButton* rbtnTenDefence;
    QLineEdit* editAdvancedFrom;
    QLineEdit* editAdvancedTo;
    TZanStringGrid* strGridAdvanced;

private:
    TDefenceLine BuildLine(QGroupBox* box, const char* const names[8]);
    void ShowLine(const TDefenceLine& line, int first);
    void EnableLine(const TDefenceLine& line);
};
