#pragma once
// The fresh-air page of the curtain controller window ("tabAirCon", types 109, 111, 112 and 117): the mode and
// its state, the four times, the fan output levels and, on the 112 and 117, the step functions of three relays.
// Everything is read from the host's device when the page is entered (109: the state alone) and written by the
// page's buttons; a list without a choice is named to the user and nothing is sent.

#include "devices/room/curtain/unitCurtainEditorHost.h"

#include <QWidget>
#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TCurtainAirPage final : public QWidget {
public:
    TCurtainAirPage(ICurtainEditorHost& host, QTabWidget* pages);

    void SetCaptions();
    // The relay group shown (112, 117) or not (109, 111).
    void SetRelaysShown(bool shown);
    // The page entered: read in the order state, times and levels, relays, output kind; the first failure ends it.
    void ReadAirConPage();
    // The refresh of the page's menu: every read of the type, each whatever the others gave.
    void popAirClick();

    bool ReadAirState();
    bool ReadAirTimes();
    bool ReadAirWindEle();
    bool ReadRelayFunctions();

    void btnSaveClick();
    void btnSaveTimeClick();
    void btnSaveEleClick();
    // The output kind the user checked (117): the lists refilled, the kind written, the levels read again.
    void OutputKindClick();
    void btnRelayClick(int relay);

    QGroupBox* gbAirState;
    QLabel* lblAirMode;
    QComboBox* cboAirMode;
    QLabel* lblAirModeState;
    QComboBox* cboAirModeState;
    QPushButton* btnSave;

    QGroupBox* gbAirTime;
    QLabel* lblWindTime;
    QComboBox* cboWindTime;
    QLabel* lblWindClose;
    QComboBox* cboWindClose;
    QLabel* lblModeTime;
    QComboBox* cboModeTime;
    QComboBox* cboModeTime1;
    QLabel* lblTimeValue1;
    QRadioButton* RbtnMinute;
    QRadioButton* RbtnSecond;
    QLabel* lblModeClose;
    QComboBox* cboModeClose;
    std::array<QLabel*, 3> lblSecondUnits{};
    QPushButton* btnSaveTime;

    QGroupBox* gbAirEle;
    std::array<QLabel*, 3> lblWindEle{};
    std::array<QComboBox*, 3> WindCombos{};   // cboWindHigh, cboWIndMid, cboWindLow
    std::array<QLabel*, 3> lblWindEleValues{}; // lblWindEleValue1 .. 3
    QRadioButton* rbtnOutputCur;
    QRadioButton* rbtnOutputVol;
    QPushButton* btnSaveEle;

    QGroupBox* GrpSetModeOfPanel;
    struct TRelayControls {
        QLabel* Title = nullptr;
        QComboBox* Function = nullptr;
        std::array<QLabel*, 4> StepLabels{};
        std::array<QComboBox*, 4> Steps{};
        QPushButton* Save = nullptr;
    };
    std::array<TRelayControls, 3> Relays{};

    QPushButton* bitbtnCloseInAir;
    QMenu* popAirMenu;
    QAction* popAir;

private:
    void FillAirCombos();
    void SetAirGroupsEnabled(bool enabled);
    void ModeTimeUnitChange();
    // The fan lists for the output kind: 4 to 20 mA or 0 to 10 V, the unit labels with them.
    void FillWindLevels(bool current);
    void ShowAirWindEle();
    void ResetStepLabels(int relay, bool withMinutes);
    // False, with the list's label named to the user, when the list has no choice.
    bool IsChosen(const QComboBox* list, const QLabel* label);
    bool IsType(std::initializer_list<quint16> types) const;

    ICurtainEditorHost& host_;
};
