#pragma once
// What the ultrasonic sensor's logic page uses of its window beyond the area-30 host (ISensorsHEditorHost): the sensor enables of the
// settings page (the logic page's condition boxes follow them), the captions other pages give its messages, and
// the status bar's gauge.

#include <QString>

class TGauge;

// The simulated sensors the range checks name: 1 temperature, 2 brightness.
constexpr int UltrasonicTemperatureSensor = 1;
constexpr int UltrasonicBrightnessSensor = 2;

class IUltrasonicLogicHost {
public:
    virtual ~IUltrasonicLogicHost() = default;
    // Whether the settings page's enable of sensor 1..8 is ticked.
    virtual bool IsSensorEnabled(int sensor) const = 0;
    // The caption of the settings page's enable group, the text of the enable read.
    virtual QString EnablesCaption() const = 0;
    // The caption of a simulated sensor, which the range messages name.
    virtual QString SensorCaption(int sensor) const = 0;
    virtual TGauge* Gauge() = 0;
};
