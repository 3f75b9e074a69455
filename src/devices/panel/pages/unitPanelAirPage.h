#pragma once
// The HVAC page of the panel editor ("tabAirFun"): the panel's HVAC base block, mode block, board, connection
// entries, route state, options and HVAC objects, read from the panel into the family's reply buffers
// (zanPanelState) and tmpAirObjInfo, shown and written back block by block. Read marks in the buffers let a
// second visit show what was read without asking the panel again; the re-read popup and closing forget them.

#include "devices/panel/pages/unitPanelPage.h"

#include <QtGlobal>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class TGauge;
class TZanStringGrid;

class TPanelAirPage final : public TPanelPage {
public:
    TPanelAirPage(IPanelEditorHost& host, QTabWidget* pages);

    void SetCaptions() override;
    // Options, HVAC number and control type, temperature range by type; the panel's HVAC objects of an earlier
    // panel forgotten (tmpAirObjInfo emptied) for the types that have HVAC objects.
    void ApplyDeviceType(quint16 deviceType) override;
    // Shows the window's panel in the page's labels and reads the page (nothing without a working row).
    void Enter() override;
    // The window's rules around an operation: the state box shown, the remote-control box and its save button
    // hidden unless the key page's rule shows them for the panel's type.
    void SetControlsEnabled(int page, quint16 deviceType);

    // The object grid's columns in the width the layout gave it.
    void LayOutObjectGrid();

    // ---- Reading and showing -------------------------------------------------------------------------------
    // Reads and shows the whole page; every failed read ends it where it was.
    void ReadAirPage();
    // The objects of one type (1..8): read one by one unless the panel's objects of that type are stored, then
    // shown in strgrd (or in the HVAC object dialog's grid, with its gauge).
    void ReadAirObjsOfType(quint8 type, TZanStringGrid* grid = nullptr, TGauge* gauge = nullptr);
    void ShowAirObjsOfType(quint8 type, TZanStringGrid* grid = nullptr);
    // The connection entry chosen in cbMoreNo, read first when it has no read mark.
    void ShowAirConnState();
    // Mode and fan-speed lists from the panel's control options (at most 5 modes and 4 speeds).
    void FillAirModeAndWindLists();
    // The lists of the lookup tables for the panel's type.
    void FillAirListsFromDB(quint16 deviceType);
    // The running mode and fan speed, "<speed>,<mode>" (the sweep caption first while it is checked).
    void ShowRealMode();
    void ClearAirBaseCtrls();
    void EnableAirModeCtrls(bool on);
    void ShowAirGiveOffset(int position);

    // ---- Handlers ------------------------------------------------------------------------------------------
    void cboAirTypeChange();
    void btnReadObjInfoClick();
    void btnSignINBaseClick();
    void btnSignINModeClick();
    void btnSaveBoradClick();
    void btnConnSaveInfoClick();
    void btnSaveClick();
    void btnsavesetClick();
    void btnAirOptionClick();
    void btnReadACBmpClick();
    void popMenuReClick();
    void Button1Click();
    // Field rules of the page.
    void edtACNoChange();
    void cbocontrolTypeChange();
    void chbRunModeClick();
    void cboAirModeChange();
    void editSubNetIDChange(QLineEdit* box);
    // The window closes: the panel's objects and read marks are forgotten.
    void FormCloseQuery();

    // The object-range controls of the key page are hidden while objects are read (the window's rule).
    bool AirExtraFanSpeedAdded = false;
    quint8 PanelAirObjType = 0;

    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblCurModel;
    QLabel* lblCurModelValue;
    QLabel* lblCurRemark;
    QLabel* lblCurRemarkValue;

    QGroupBox* gbBase;
    QCheckBox* chAirStateInBase;
    QLabel* lblBaseSubNetID;
    QLineEdit* editSubNetID;
    QLabel* lblBaseDeviceID;
    QLineEdit* editDeviceID;
    QLabel* lblTbTem;
    QSlider* TbTem;
    QLineEdit* editGive;
    QLabel* lbACNo;
    QLineEdit* edtACNo;
    QLabel* lbcontrolType;
    QComboBox* cbocontrolType;
    QPushButton* btnSignINBase;

    QGroupBox* gbMode;
    QCheckBox* chkAirOnOff;
    QCheckBox* chkLocal;
    QLabel* lblCool;
    QSlider* barCoolTEM;
    QLabel* lblCoolTEM;
    QLabel* lblOne;
    QLabel* lblHeat;
    QSlider* barHeat;
    QLabel* lblHeatTEM;
    QLabel* lblUnit2;
    QLabel* lbAuto;
    QSlider* BarAuto;
    QLabel* lbAutoTemp;
    QLabel* lblUnit3;
    QLabel* lbdry;
    QSlider* barDry;
    QLabel* lbDryTemp;
    QLabel* lblUnit4;
    QLabel* lblAirMode;
    QComboBox* cboAirMode;
    QLabel* lblWindSpeed;
    QComboBox* cboWindSpeed;
    QCheckBox* chbWind;
    QLabel* lblCurTemTitle;
    QLabel* lblCurTem;
    QLabel* lblTemValue2;
    QLabel* lblTwo;
    QLabel* lblRealMode;
    QLabel* lblRealModeValue;
    QPushButton* btnSignINMode;

    QGroupBox* gbBorad;
    QCheckBox* cbBoradFun;
    QLabel* lblBoradSubNetID;
    QLineEdit* editBoradSubNetID;
    QLabel* lblBroadDeviceID;
    QLineEdit* editBroadDeviceID;
    QPushButton* btnSaveBorad;

    QGroupBox* gbMoreInfo;
    QLabel* lblMoreNo;
    QComboBox* cbMoreNo;
    QCheckBox* chConnState;
    QLabel* lblConnSubNetID;
    QLineEdit* editConnSubNetID;
    QLabel* lblConnDeviceID;
    QLineEdit* editConnDeviceID;
    QPushButton* btnConnSaveInfo;
    QCheckBox* chRouteState;
    QPushButton* btnSave;

    QGroupBox* gbObjects;
    QLabel* lblAirType;
    QComboBox* cboAirType;
    QPushButton* btnReadObjInfo;
    TZanStringGrid* strgrd;

    QPushButton* btnAirOption;
    QGroupBox* gbAirOption;
    QCheckBox* chbRemoteControl;
    QCheckBox* chbRunMode;
    QPushButton* btnsaveset;
    QPushButton* btnReadACBmp;
    QPushButton* Button1;
    QPushButton* bitbtnCloseInAir;
    QMenu* pomnuAir;
    QAction* pomnuitemRefreshAir;

private:
    static constexpr int ModeOfFixedSpeed = 4;   // dehumidifying: one fan speed only

    // The page's panel check: frmPanel/00296 while the page shows no panel.
    bool IsAirPageDeviceSelected();
    // The HVAC page's panel may be written (a panel is shown and the user may modify devices).
    bool MayWrite();
    // Each write: the page check, the modify right, the button disabled and the window busy while it waits;
    // frmAmmeter/00030 after success.
    template <typename TWrite>
    void RunWrite(QPushButton* button, TWrite&& write);
    void SetTemperatureRanges();
    QString UnitText() const;
    QString ModeNote(int id) const;
    QString WindNote(int id) const;
    bool ShowsModeOfFixedSpeed() const;

    bool baseRead_ = false;   // the page's read brought the panel's base block
};

// The object numbers read for one HVAC object type: temperatures 1, 5, 6, 7 one per step of the bar (the newer
// models, and type 7 on all, number them from the temperature: + 1 in Celsius, - 31 in Fahrenheit), 2 and 3 four
// (3: five on the long HVAC panels), 4 and 8 two.
std::vector<quint8> AirObjectNumbers(quint16 deviceType, quint8 type, int minimum, int maximum, bool fahrenheit);
// The read marks of the base, mode and board blocks forgotten (the device page was entered).
void ForgetAirPageReadMarks();
// The newer HVAC models: option reads, ranges from the panel and the auto temperature.
bool IsNewAirModel(quint16 deviceType);
