#pragma once
// The control page of the HVAC window ("tabsheetGroup"): the status of the device chosen in cboDeviceInConfig
// (the measured temperature shown by the reply entry), the poll interval kept in defAirConditonRefreshInterval,
// the set temperature (18 to 32) and the control mode (automatic, or manual with fan and cool/heat). Each save
// pauses the status poll while it writes and reads the status after it.

#include "devices/room/hvac/unitAirConditionHost.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

class TAirConditionControlPage final : public QWidget {
public:
    TAirConditionControlPage(IAirConditionHost& host, QTabWidget* pages);

    void Enter(const QString& deviceText);
    void cboDeviceInConfigClick();
    // The status read again as the installer's read (the device chosen, after a save).
    void RefreshAirConditionStatus();
    // A turn of the status poll: the installer's read until the page has said that the device does not answer, then
    // a quiet one (zanPageRefresh).
    void PollStatus();
    void ShowRealTemperature(const QString& text);
    void editIntervalExit();
    void bitbtnSaveIntervalClick();
    void speditTempExit();
    void bitbtnSaveTempClick();
    void ModeChoiceClick();
    void bitbtnSaveControlModeClick();
    int PollInterval() const { return interval_; }

    QGroupBox* grpSelDeviceInConfig;
    QComboBox* cboDeviceInConfig;
    QGroupBox* grpStatus;
    QLabel* lblType;
    QLabel* lblTypeValue;
    QLabel* lblPowerStatus;
    QLabel* lblPowerStatusValue;
    QLabel* lblSetTemp;
    QLabel* lblSetTempValue;
    QLabel* lblRealTemp;
    QLabel* lblRealTempValue;
    QLabel* lblWindSpeed;
    QLabel* lblWindSpeedValue;
    QLabel* lblMode;
    QLabel* lblModeValue;
    QLabel* lblCompensateTem;
    QLabel* lblCompensateTemValue;
    QGroupBox* grpInterval;
    QLabel* lblInterval;
    QLineEdit* editInterval;
    QPushButton* bitbtnSaveInterval;
    QGroupBox* grpTemp;
    QLabel* lblTemp;
    QSpinBox* speditTemp;
    QPushButton* bitbtnSaveTemp;
    QGroupBox* grpControlMode;
    QRadioButton* rdobtnAuto;
    QRadioButton* rdobtnManual;
    QGroupBox* rdogrpWindSpeed;
    QRadioButton* rdoWind[4];
    QGroupBox* rdogrpColdWay;
    QRadioButton* rdoCold;
    QRadioButton* rdoHeat;
    QPushButton* bitbtnSaveControlMode;
    QPushButton* bitbtnCloseInConfig;
    QLabel* lblNoAnswer;   // shown while the device does not answer the status poll

private:
    struct TChosen {
        quint8 SubNetID;
        quint8 DeviceID;
    };
    // The device the list shows, or the choice message and none.
    std::optional<TChosen> ChosenDevice(bool tell);
    void ClearStatus();
    void LoadInterval();

    IAirConditionHost& host_;
    int interval_ = 2;
};
