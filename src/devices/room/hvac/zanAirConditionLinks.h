#pragma once
// What the HVAC reply entry needs of the HVAC controller window ("frmAirCondition") and the type numbers of
// the family's HVAC controllers (device area 21).

#include <QString>

inline const QString AirConditionFormName = QStringLiteral("frmAirCondition");

inline constexpr quint16 AirConditionDeviceArea = 21;
inline constexpr quint16 AirConditionType = 2100;
// The controller that also broadcasts its temperature to another device: its window edits the broadcast
// settings and offers no control page.
inline constexpr quint16 AirConditionBroadcastType = 2101;

class IAirConditionStatusView {
public:
    virtual ~IAirConditionStatusView() = default;
    // The text of the device the control page's list shows ("sub-net-device-model"), empty when none.
    virtual QString ControlPageDeviceText() const = 0;
    // The measured temperature of that device, "23.1".
    virtual void ShowRealTemperature(const QString& text) = 0;
};
