#pragma once
// The sensor-settings page ("tabdetail") of the multi-function sensor editor: the remarks of the two dry contacts,
// the live readings, the nine enables and, per sensor, its compensation and tolerance. Choosing a device reads all
// of them; the read button reads them again without the live readings, the save button writes them as one
// sequence that pauses after each write and stops at the first the device does not confirm. The reply unit hands
// what the device answered to the window, which shows it here. The air-quality dialog opens from this page.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/protocol/zanSensorHLinks.h"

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

// The text of an air-quality level 0..3 (any other: level 0), as the window's air-level lists name it.
QString SensorsHAirLevelText(int level);

class TSensorsHSettingsPage final : public QWidget, public ISensorsHPage {
public:
    static constexpr int Enables = 9;
    static constexpr int Sensors = 5;   // temperature, brightness, humidity, air, gas
    static constexpr int TrackBars = 2 * Sensors;

    TSensorsHSettingsPage(ISensorsHEditorHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDevIndetail; }
    // Both remarks emptied, the enables unticked, the track bars at 0 (as near as their ranges allow).
    void ClearPage() override;
    void DeviceChosen() override { cboDevIndetailClick(); }

    // The save buttons follow the user's modify right.
    void ApplyRights();

    // What the device answered.
    void ShowItemRemark(int item, const QString& remark);
    void ShowEnableFlags(const std::vector<bool>& enabled);
    void ShowCompensation(const TSensorsHCompensation& values);
    void ShowLiveStatus(const TSensorsHLiveStatus& status);

    // The payloads of the writes as the controls stand.
    QByteArray DryContactRemarkPayload(int contact) const;
    QByteArray EnablePayload() const;
    QByteArray CompensationPayload() const;

    void cboDevIndetailClick();
    void btnReadIndetailClick();
    void btnReSceneClick();
    void btnSaveIndetailClick();
    void btnAirParamsClick();
    // The value of track bar `tag` (0..9) in its label stxt(tag + 1).
    void Trb11Change(int tag);

    QGroupBox* grpDevIndetail;
    QComboBox* cboDevIndetail;
    QGroupBox* grpSchRemark;
    QLabel* lblDryOne;
    QLineEdit* edtDryOne;
    QLabel* lblDryTwo;
    QLineEdit* edtDryTwo;
    QGroupBox* grpSceIndetail;
    QLabel* lbcurTemp;
    QLabel* lbcurTempvalue;
    QLabel* lbCurLux;
    QLabel* lbCurLuxvalue;
    QLabel* lbcurMos;
    QLabel* lbcurMosvalue;
    QLabel* lbCurair;
    QLabel* lbCurairvalue;
    QLabel* lbcurgas;
    QLabel* lbcurgasvalue;
    QPushButton* btnReScene;
    QGroupBox* grpairParams;
    QPushButton* btnAirParams;
    QGroupBox* grpsensorsSet;
    QCheckBox* chbTemp;
    QCheckBox* chbLux;
    QCheckBox* chbMos;
    QCheckBox* chbAir;
    QCheckBox* chbGas;
    QCheckBox* chbDryOne;
    QCheckBox* chbDryTwo;
    QCheckBox* chbUVswitch1;
    QCheckBox* chbUVswitch2;
    QLabel* lblCompensation;
    QLabel* lblTolerance;
    std::array<QLabel*, Sensors> lblSensorSet{};      // the rows: lblTempSet, lblLuxSet, lblMosSet, lblAirSet, lblGasSet
    QSlider* Trb11;
    QSlider* Trb12;
    QSlider* Trb21;
    QSlider* Trb22;
    QSlider* Trb31;
    QSlider* Trb32;
    QSlider* Trb41;
    QSlider* Trb42;
    QSlider* Trb51;
    QSlider* Trb52;
    std::array<QLabel*, TrackBars> stxt{};            // stxt1..stxt10 at [0..9]
    QPushButton* btnReadIndetail;
    QPushButton* btnSaveIndetail;
    QPushButton* bitbtnCloseIndetail;

    // The enables in their wire order (tags 0..8), the track bars in theirs (tags 0..9: compensation, tolerance
    // of each sensor).
    std::array<QCheckBox*, Enables> EnableBoxes() const;
    std::array<QSlider*, TrackBars> TrackBarsInOrder() const;

private:
    // The reads of a device choice (with the live readings) or of the read button (without them).
    void ReadSettings(bool withLiveStatus);
    bool IsDeviceChosen() const;

    ISensorsHEditorHost& host_;
};
