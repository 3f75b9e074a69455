#pragma once
// The module-control page of the curtain controller window ("tabACAutoSet", a 117 whose automatic run is on): the
// air-conditioning module's automatic-run settings (fan speeds and modes it offers, temperature unit, three
// set-temperature ranges) and its status (temperature sensor, set temperatures, fan speed and mode, what it
// measures and runs at). A value that is no number, or a list without a choice, stops a write before it is sent; a
// setting or status the module did not report shows no value and its write asks for it by name (TUnreadSettings).

#include "devices/room/curtain/unitCurtainEditorHost.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class TUnreadSettings;

class TCurtainModulePage final : public QWidget {
public:
    TCurtainModulePage(ICurtainEditorHost& host, QTabWidget* pages);

    void SetCaptions();
    // The page entered: the device handed from the page left is chosen and read when it is another.
    void Enter(const QString& deviceText);
    void cboDeviceInKeyClick();
    void cboTempTypeChange();
    void btnDetailSetClick();
    void btnSignINModeClick();

    QGroupBox* grpDeviceInKey;
    QComboBox* cboDeviceInKey;

    QGroupBox* grpSetForAC;
    QLabel* lblFanSpeeds;
    QCheckBox* chbHigh;
    QCheckBox* chbMedium;
    QCheckBox* chbLow;
    QCheckBox* chbAuto;
    QLabel* lblModes;
    QCheckBox* chbCool;
    QCheckBox* chbHeat;
    QCheckBox* chbventil;
    QCheckBox* chbRAuto;
    QLabel* lblTempType;
    QComboBox* cboTempType;
    // cboCool1, cboCool2, cboHeat1, cboHeat2, cboAuto1, cboAuto2: settings bytes 3 to 8.
    std::array<QComboBox*, 6> RangeCombos{};
    std::array<QLabel*, 3> lblRanges{};
    QPushButton* btnDetailSet;

    QGroupBox* gbSelfInfo;
    QLabel* lblSensor;
    QLineEdit* edtSensorID1;
    QLineEdit* edtSensorID2;
    // barCoolTEM, barHeat, BarAuto with lblCoolTEM, lblHeatTEM, lbAutoTemp.
    std::array<QSlider*, 3> Bars{};
    std::array<QLabel*, 3> BarTitles{};
    std::array<QLabel*, 3> BarValues{};
    QLabel* lblWindSpeed;
    QComboBox* cboWindSpeed;
    QLabel* lblMode;
    QComboBox* cboMode;
    QLabel* lblCurTemTitle;
    QLabel* lblCurTem;
    QLabel* lblRealMode;
    QLabel* lblRealModeValue;
    QPushButton* btnSignINMode;
    QPushButton* bitbtnCloseInKey;

private:
    std::array<QCheckBox*, 4> FanBoxes() const { return {chbHigh, chbMedium, chbLow, chbAuto}; }
    std::array<QCheckBox*, 4> ModeBoxes() const { return {chbCool, chbHeat, chbventil, chbRAuto}; }
    void RebuildOfferedLists();
    void SetBarRanges();
    void ShowBarValue(int bar);
    bool ReadAndShowStatus();
    // The controls of the status the module reports and its write sends; none of it read yet.
    QList<QWidget*> AutoSettingControls() const;
    void MarkAutoSettingNotRead();
    QList<QWidget*> StatusControls() const;
    void MarkStatusNotRead();
    void SensorEdited(QLineEdit* edit);

    ICurtainEditorHost& host_;
    TUnreadSettings* unread_;
};
