#pragma once
// What the logic page of an area-30 sensor editor uses of its window beyond the editor host (ISensorsHEditorHost):
// the sensor enables of the settings page (the logic page's condition boxes follow them), the captions other pages
// give its messages, and the status bar's gauge.

#include <QString>

class TGauge;

class ISensorsHLogicHost {
public:
    virtual ~ISensorsHLogicHost() = default;
    // Whether the settings page's enable of sensor (condition) 1..n is ticked.
    virtual bool IsSensorEnabled(int sensor) const = 0;
    // The captions of the settings page's live-reading and enable groups, the texts of their reads.
    virtual QString LiveStatusCaption() const = 0;
    virtual QString EnablesCaption() const = 0;
    // The caption of a simulated sensor (the simulation page's check box), which the range messages name.
    virtual QString SensorCaption(int sensor) const = 0;
    virtual TGauge* Gauge() = 0;
};
