#pragma once
// A stand-in for the logic editor window under its real name, recording what the logic reply unit hands it.

#include "familylinks/zanLogicWindowLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <optional>

class TFakeLogicWindow final : public TZanFormOf<QWidget>, public ILogicDeviceLink {
public:
    TFakeLogicWindow() : TZanFormOf<QWidget>(nullptr, LogicDeviceFormName) {}

    void ShowDeviceClock(const TLogicDeviceClock& clock) override { Clock = clock; }
    void ShowLocation(const TLogicLocationView& location) override { Location = location; }
    void ShowDeviceEnable(bool enabled) override { Enabled = enabled; }

    std::optional<TLogicDeviceClock> Clock;
    std::optional<TLogicLocationView> Location;
    std::optional<bool> Enabled;
};
