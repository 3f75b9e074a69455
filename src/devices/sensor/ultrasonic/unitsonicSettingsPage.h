#pragma once
// The ultrasonic sensor's settings page ("tabdetail", page 3): the dry-contact remarks, the live readings, the
// eight enables, the temperature and brightness compensations, and the IR and ultrasonic parameters (IR
// sensitivity, mode, presence distance, movement detection time and count, the height detected now).
//
// Choosing a device reads, in order and stopping at the first that fails: the remarks of items 1 and 2
// (0x1666), the live readings (0x1645), the enables (0x165E), the compensations (0x1641) and the parameters
// (0x166E). The reply unit hands what the first four say to the window, which shows it here (ShowItemRemark,
// ShowLiveStatus, ShowEnableFlags, ShowCompensation); the parameters are read from RecBuf after their request.
// The save writes the same groups (0x1668 twice, 0x1660, 0x1643, 0x1670) with 200 ms after each success and
// stops at the first failure; it needs the modify right, and the typed numbers in their ranges.

#include "devices/sensor/area30/protocol/zanSensorHLinks.h"
#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "devices/sensor/ultrasonic/zanUltrasonicSettings.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

class TUltrasonicSettingsPage final : public QWidget, public ISensorsHPage {
public:
    TUltrasonicSettingsPage(ISensorsHEditorHost& host, QTabWidget* pages);

    // ISensorsHPage
    QComboBox* DeviceList() const override { return cboDevIndetail; }
    // Both remarks emptied, the enables unticked, the bars at 0 (the IR sensitivity at its minimum), the distance
    // empty, no detection time, the count "1".
    void ClearPage() override;
    void DeviceChosen() override { cboDevIndetailClick(); }
    // The save button follows the user's modify right.
    void ApplyRights();
    // The value labels show their bars' positions (again after the layout file set their captions).
    void ShowBarValues();

    // What the reply unit decoded.
    void ShowDryContactRemark(int item, const QString& remark);
    void ShowLiveStatus(const TUltrasonicLiveStatus& status);
    void ShowEnableFlags(const std::vector<bool>& enabled);
    void ShowCompensation(const TSensorsHCompensation& values);
    void ShowSettings(const TUltrasonicSettings& settings);

    void cboDevIndetailClick();
    void btnSaveIndetailClick();
    void TrbChange(QSlider* bar);
    void edtU1Exit();
    void edtU4Change();

    QLabel* lblDevIndetail;
    QComboBox* cboDevIndetail;
    QGroupBox* grpSchRemark;
    QLabel* lblDryOne;
    QLineEdit* edtDryOne;
    QLabel* lblDryTwo;
    QLineEdit* edtDryTwo;
    QGroupBox* grpSceIndetail;
    QLabel* lbcurTemp;
    QLabel* lbSce1;
    QLabel* lbCurLux;
    QLabel* lbSce2;
    QLabel* lbIRsensor;
    QLabel* lbSce3;
    QLabel* lbUtrasonic;
    QLabel* lbSce4;
    QGroupBox* grpothers;
    std::array<QCheckBox*, UltrasonicEnableFlags> chbsensor{};   // chbsensor1..chbsensor8
    QLabel* lbTempCompensation;
    QSlider* Trb11;
    QLabel* stxt1;
    QLabel* lbLuxCompensation;
    QSlider* Trb21;
    QLabel* stxt3;
    QGroupBox* grpUltrasonic;
    QLabel* lbIRSensitivity;
    QSlider* Trb31;
    QLabel* stxt5;
    QRadioButton* rbtnExist;
    QRadioButton* rbtnMove;
    QLabel* lbU1;
    QLineEdit* edtU1;
    QLabel* lbU1Unit;
    QLabel* lbU3;
    QComboBox* edtU3;
    QLabel* lbU3Unit;
    QLabel* lbU4;
    QLineEdit* edtU4;
    QLabel* lbHeight;
    QLabel* lbHeightValue;
    QPushButton* btnSaveIndetail;
    QPushButton* BitBtn1;

private:
    // One request of a sequence to the window's device.
    std::function<bool()> Step(quint16 op, const QByteArray& payload, const QString& timeoutText);
    bool ReadSettings();
    bool SaveSettings();
    // What the edits and lists hold, as the device takes it.
    TUltrasonicSettings TypedSettings() const;
    TUltrasonicEnables TypedEnables() const;

    ISensorsHEditorHost& host_;
};
