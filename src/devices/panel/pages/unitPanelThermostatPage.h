#pragma once
// The thermostat page of the panel editor ("tabTh", floor-heating panels of type 149): the panel chosen in its
// own list; its settings block (four command targets, sensors, PID output, allowed modes, lock, high limit)
// and status block (unit, current temperature, on/off, mode, the four mode temperatures) read and written with
// the page's own frames (zanPanelThermostatFrames); unit and offset through the HVAC base block; eight icons.

#include "devices/panel/pages/unitPanelPage.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimeEdit;
class TZanStringGrid;

class TPanelThermostatPage final : public TPanelPage {
public:
    static constexpr int Sensors = 4;
    static constexpr int Icons = 8;

    TPanelThermostatPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // Chooses the window's panel in the list (and reads it) when the list shows another.
    void Enter() override;
    // The icons in two columns of four inside their group, and the command grid's columns, once laid out.
    void PlaceIcons();
    // The thermostat panels of the working tables (type 149 of the window's area).
    void FillDeviceList();

    void cboDevInthClick();
    void BitBtn16Click();    // the settings block
    void btnThtestClick();   // the status block
    void BitBtn1Click();     // unit and offset
    void btnSendth4Click();
    void btnclearTh4Click();
    void imBmpthDblClick(int n);
    void cboThTypeChange();
    void edtMaxTempExit();
    void ShowThSensorSource();

    QLabel* lblDevInth;
    QComboBox* cboDevInth;
    QMenu* pomnuTh;
    QAction* pomnuitemRefreshTh;

    QGroupBox* gbThSettings;
    QCheckBox* chTHStatus;
    TZanStringGrid* asdThcmds;
    QLabel* lbTempSensortype;
    QRadioButton* rbtnThSensor1;
    QRadioButton* rbtnThSensor2;
    QCheckBox* chbBothTh;
    std::array<QCheckBox*, Sensors> chbTh{};
    std::array<QLineEdit*, Sensors> edtThsenSubID{};
    std::array<QLabel*, Sensors> lbSenDevID{};
    std::array<QLineEdit*, Sensors> edtThsenDevID{};
    std::array<QLabel*, Sensors> lbThsourceChn{};
    std::array<QLineEdit*, Sensors> edtThsourceChn{};
    QCheckBox* rbtnthOn1;
    QLabel* lbOutput;
    QComboBox* cbothOutput;
    QLabel* lbPWM;
    QComboBox* cboPWM;
    QLabel* lbSpeed;
    QComboBox* cboThspeed;
    QLabel* lbCycle;
    QComboBox* cboCycle;
    QListWidget* CheckListBox1;
    QCheckBox* chbLockctrl;
    QTimeEdit* DateStartth;
    QTimeEdit* DateEndth;
    QLabel* lbMaxTemp;
    QLineEdit* edtMaxTemp;
    QPushButton* BitBtn16;

    QGroupBox* gbThStatus;
    QLabel* lbThType;
    QComboBox* cboThType;
    QLabel* lbThcurTmp;
    QLabel* lbThcurTmpValue;
    QCheckBox* chbThstatus;
    QLabel* lbThmode;
    QComboBox* cboThmode;
    std::array<QLabel*, 4> lbThMode{};
    std::array<QSlider*, 4> barTh{};
    std::array<QLabel*, 4> lbThValue{};
    QPushButton* btnThtest;

    QGroupBox* gbThOffset;
    QLabel* lbThOffset;
    QSlider* TbThTem;
    QLabel* lblTHValue;
    QPushButton* BitBtn1;

    QGroupBox* gbThIcons;
    std::array<QLabel*, Icons> imBmpth{};
    QPushButton* btnSendth4;
    QPushButton* btnclearTh4;
    QPushButton* BitBtn17;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsPanelChosen() const;
    QString UnitText() const;
    void ShowSettings(const QByteArray& block);
    QByteArray SettingsBlock() const;
    void ShowStatus(const QByteArray& reply);
    void chbThClick(int j);
    void NumberBoxChange(QLineEdit* box, int maximum);

    bool baseRead_ = false;   // the page's read brought the panel's base block
};
