#pragma once
// TfrmAirOptionFor75 ("frmAirOptionFor75"): the options of a panel's HVAC page. Every group is read from the panel
// when the dialog opens and written back by its own button, one request each: the temperature unit, the fan speeds
// and modes the page offers, the time and date format and, on the HVAC-page models, the temperature ranges, power
// save and where the room temperature comes from. A range pair in the wrong order is refused before anything is
// sent; every write needs the modify right. A group the panel did not report shows no value, and its button asks for
// it instead of writing one nobody chose.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QWidget;
class TUnreadSettings;

class TfrmAirOptionFor75 final : public TZanFormOf<QDialog>, public IAirOptionFor75Entry {
    Q_OBJECT
public:
    explicit TfrmAirOptionFor75(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType) override;
    bool IsHadSaved() const override { return hadSaved_; }
    // The groups, boxes and pages the model has, without reading anything (the entry's first step).
    void ShowGroupsOf(quint16 deviceType);

    void btnModifilyTemTypeClick();
    void btnModifilyControlClick();
    void btnModifilyTimeTypeClick();
    void btnSaveAreaClick();
    void btnsaveForPowerClick();
    void btnTempModeClick();
    void rbtnInnerClick();

    // The fan-speed boxes (Tag 0..3) and mode boxes (Tag 0..4) made when the dialog opens.
    QCheckBox* FanBox(int tag) const { return fanBoxes_[tag]; }
    QCheckBox* ModeBox(int tag) const { return modeBoxes_[tag]; }
    // The second power-save option, made on the dry models only.
    QCheckBox* SecondPowerSave() const { return chbPowerSave2_; }

    QTabWidget* pageOption;
    QWidget* tabModeOrState;
    QWidget* tabTime;
    QWidget* tabTempArea;
    QWidget* tabTempMode;
    QGroupBox* gbNowAirTemOption;
    QComboBox* cboAirTemType;
    QPushButton* btnModifilyTemType;
    QGroupBox* gbNowControlOption;
    QLabel* lbFanSpeeds;
    QLabel* lbModes;
    QPushButton* btnModifilyControl;
    QGroupBox* grpPowerSave;
    QCheckBox* chbPowerSave;
    QPushButton* btnsaveForPower;
    QRadioButton* rb24;
    QRadioButton* rb12;
    QGroupBox* gbTimeGroup;
    std::array<QRadioButton*, 4> rad{};
    QPushButton* btnModifilyTimeType;
    // Cooling, heating, auto and dry: low and high bars, their value labels and unit labels.
    QSlider *barCoolTEM, *barCoolTEM1, *BarHeat, *BarHeat1, *BarAuto, *BarAuto1, *trbarLow, *trbarHigh;
    QLabel *lbCool, *lbHeat, *lbAuto, *lbdry;
    QFrame* pandry;
    std::array<QLabel*, 8> barValues{};
    std::array<QLabel*, 8> lbTemMode{};
    QPushButton* btnSaveArea;
    QRadioButton* rbtnInner;
    QRadioButton* RbtnOutside;
    QRadioButton* RbtnBoth;
    QLabel* lbSensorID;
    QLabel* lbSensorDevID;
    std::array<QCheckBox*, 8> chbTempSensor{};
    std::array<QLineEdit*, 8> edtSensorID{};
    std::array<QLineEdit*, 8> edtSensorDev{};
    QPushButton* btnTempMode;
    QPushButton* btnExit;

protected:
    void SetFormCaptions() override;

private:
    std::array<QSlider*, 8> Bars() const;
    void MakeControlBoxes();
    void ShowControlOptions();
    void ShowTimeType();
    // Reads the ranges and sets the bars' unit and span from the unit the panel answers.
    void ReadRanges();
    void ReadTempSensors();
    void ReadPowerSave();
    // The dry models' second power-save box, made once.
    void MakeSecondPowerSave();
    // Every group as not reported, before the reads.
    void MarkNothingRead();
    void CheckSensorEdit(QLineEdit* edit);
    // Runs one write with the button off and the wait cursor; on success the saved message and, when
    // `marksSaved`, IsHadSaved.
    bool RunWrite(QPushButton* button, bool marksSaved, const std::function<bool()>& write);

    TUnreadSettings* unread_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    bool hadSaved_ = false;
    // Whether the panel reported its unit and its fan and mode record: the record's write repeats the unit and
    // a fifth mode code the dialog does not show.
    bool unitRead_ = false;
    bool controlRead_ = false;
    std::array<QCheckBox*, 4> fanBoxes_{};
    std::array<QCheckBox*, 5> modeBoxes_{};
    QCheckBox* chbPowerSave2_ = nullptr;
};

void RegisterAirOptionFor75Dialog();
