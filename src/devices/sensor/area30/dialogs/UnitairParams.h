#pragma once
// The air-quality parameters dialog ("frmairParams") of an area-30 sensor: power-on delay, level switch time, the
// six thresholds between the four air-quality levels and the base value (set by the device or given). The
// multi-function sensor editor's settings page opens it modally with its device; it reads the device at once.
// Writing needs the modify right. While it waits for the device it refuses to close. What a failed read did not bring
// shows no value (TUnreadSettings) and the write asks for it; the base value only while it is the specified one.

#include "devices/sensor/area30/protocol/zanAirParams.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TUnreadSettings;

inline constexpr char AirParamsFormName[] = "frmairParams";

class TfrmairParams final : public TZanFormOf<QDialog> {
public:
    explicit TfrmairParams(QWidget* owner = nullptr);

    // The caption, the device entry "SubNetID-DeviceID-Model" (chosen in the list and read), the device type
    // (not used).
    void ReceiveValueFrmSrcForm(const QString& caption, const QString& deviceEntry, quint16 deviceType);

    // What the controls hold, as the write sends it.
    TAirParams ShownParams() const;
    void ShowParams(const TAirParams& params);

    void cboDeviceInfoClick();
    void btnReadInfoClick();
    void btnSaveInfoClick();
    void trbarPowerOnChange();
    void trbarswitchChange();
    void trbar1Change(int tag);
    void rbtnAutoClick();
    void edtBasicValueExit();

    quint8 DevSubNetID = 0;
    quint8 DevDeviceID = 0;

    QLabel* lblDeviceInfo;
    QComboBox* cboDeviceInfo;
    QGroupBox* grpTime;
    QLabel* lblPowerOn;
    QSlider* trbarPowerOn;
    QLabel* lbPowOnvalue;
    QLabel* lblswitch;
    QSlider* trbarswitch;
    QLabel* lbswitchValue;
    QGroupBox* grpThreshold;
    std::array<QLabel*, AirThresholds> lblThreshold{};   // lblThreshold1..6
    std::array<QSlider*, AirThresholds> trbar{};         // trbar1..6 (tags 1..6) at [0..5]
    std::array<QLabel*, AirThresholds> trbarvalue{};     // trbarvalue1..6
    QGroupBox* grpBasic;
    QRadioButton* rbtnAuto;
    QRadioButton* rbtnSepecial;
    QLabel* lblBasicValue;
    QLineEdit* edtBasicValue;
    QPushButton* btnReadInfo;
    QPushButton* btnSaveInfo;
    QPushButton* bitbtnClose;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool IsDeviceListed() const;
    // The number beside each bar, as BarValueText gives it.
    void ShowBarValues();
    // The number beside a bar: its place, none while it has no place.
    QString BarValueText(const QSlider* bar) const;
    // The controls of each setting the read brings: the delays, the thresholds, the base value's kind.
    QList<QWidget*> ReadSettings() const;
    void MarkNothingRead();

    bool busy_ = false;
    TUnreadSettings* unread_;
};

void RegisterAirParamsDialog();
