#pragma once
// The lines-of-defence page of the newer security module editor ("TabSheet7"), for the area chosen on the area
// page: the ninth and tenth line of defence (0x0120 / 0x0122: on, minutes of alarm before it starts 0-30, the
// modes it serves, panic on and its seconds 0-180) and the targets 1-32 of each line (0x0270, grid asgCD6; written
// by the control-target editor). Mode bits: 0 vacation, 1 night, 2 away, 3 day.

#include "devices/security/newer/pages/unitNewSecuPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZanStringGrid;

class TNewSecuDefencePage final : public TNewSecuPage {
public:
    static constexpr int Lines = 2;   // the ninth and the tenth
    static constexpr int Modes = 4;

    // `basicAreas`: the area page's area list, whose choice this page takes when it is shown.
    TNewSecuDefencePage(ISecurityModuleHost& host, QTabWidget* pages, const QComboBox* basicAreas);

    QComboBox* DeviceCombo() const override { return cboDeviceInadvanced; }
    void SetCaptions() override;
    void SetControlsEnabled(bool enabled) override;
    // Shown: the area page's area, read; without one the user is told to choose it first.
    void Enter() override;
    void Refresh() override { cboAreaNoadvancedChange(); }

    void cboAreaNoadvancedChange();
    void DefenceClick(int line);
    void PanicClick(int line);
    void ReadDefenceTargets(int line);
    void btnSaveAdvancedClick();
    void asgCD6DblClick();

    // One line of defence's controls (ninth: chbnineDefence, editnineTime1, vacation, Night, Away, Day,
    // chbNinePanic, editnineTime2; tenth: chbTenDefence, editTenTime1, vacation1, night1, away1, Day1, chbTenPanic,
    // editTenTime2).
    struct TDefenceLine {
        QGroupBox* Box = nullptr;
        QCheckBox* Defence = nullptr;
        QLineEdit* Minutes = nullptr;
        std::array<QCheckBox*, Modes> ModeBoxes{};
        QCheckBox* Panic = nullptr;
        QLineEdit* PanicSeconds = nullptr;
        QRadioButton* Targets = nullptr;   // rbtnNineDefence (level 1), rbtnTenDefence (level 2)
    };

    QGroupBox* grpDeviceInadvanced;
    QComboBox* cboDeviceInadvanced;
    QGroupBox* grpAreaAdvanced;
    QComboBox* cboAreaNoadvanced;
    std::array<TDefenceLine, Lines> Line{};
    QGroupBox* grpTargetsAdvanced;
    QLineEdit* editAdvancedFrom;
    QLineEdit* editAdvancedTo;
    TZanStringGrid* asgCD6;
    QPushButton* btnRefreshAdvanced;
    QPushButton* btnSaveAdvanced;

private:
    std::optional<int> ChosenLine() const;

    const QComboBox* basicAreas_;
};
