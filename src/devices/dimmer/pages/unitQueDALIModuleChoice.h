#pragma once
// The DALI module chosen on the DALI address page, as the flash, wiring and copy boxes of that page act on it.

#include "devices/dimmer/pages/unitQueEditorHost.h"

class IQueDALIModuleChoice {
public:
    virtual ~IQueDALIModuleChoice() = default;
    // The module's combo item ("SubNetID-DeviceID-Model"), empty while none is chosen.
    virtual QString ModuleText() const = 0;
    // Whether a module is chosen; says so when none is.
    virtual bool IsModuleChosen() = 0;
    // The module as the page took it (its type, channel maximum and working-table row).
    virtual TQueModule Module() const = 0;
};

// A DALI job's gauge and cancel button hidden, the gauge back to percent.
inline void StopQueDALIJobProgress(IQueEditorHost& host)
{
    host.ShowProgress(false);
    host.SetGaugeMaximum(100);
}
