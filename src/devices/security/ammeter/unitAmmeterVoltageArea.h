#pragma once
// The voltage-monitoring meter's (899) normal voltage ranges on the device page ("grpVoltageArea"): per phase
// the supervision switch and the lower and upper limit (200-250 V). Shown only while an 899 is chosen; read
// with 0xD954 when one is, written with 0xD956 phase after phase by its button.

#include "devices/security/ammeter/unitAmmeterHost.h"

#include <QObject>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

class TAmmeterVoltageArea final : public QObject {
public:
    TAmmeterVoltageArea(IAmmeterHost& host, QWidget* devicePage);

    void SetCaptions();
    void SetVisible(bool visible);
    void SetControlsEnabled(bool enabled);
    // Reads the three ranges of the meter; false on the first read that failed (it has said why).
    bool ReadRanges(quint8 subNetID, quint8 deviceID);
    void bibtnVoltageAreaClick();
    // The phase's limit as shown ("" when its list has no choice) and its supervision switch.
    QString LowerLimitText(int phase) const;
    QString UpperLimitText(int phase) const;
    bool IsSupervised(int phase) const;

    QGroupBox* grpVoltageArea;
    std::array<QCheckBox*, 3> chbVolta{};
    std::array<QComboBox*, 3> cboVoltageFrm{};
    std::array<QComboBox*, 3> cboVoltageTo{};
    QPushButton* bibtnVoltageArea;

private:
    void chbVoltaClick(int phase);
    // The device page's meter, as the list shows it; nothing (and a message) when none is chosen.
    std::optional<std::pair<quint8, quint8>> ChosenMeter() const;

    IAmmeterHost& host_;
    QComboBox* deviceList_;
};
