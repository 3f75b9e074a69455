/*
 * Picks the step of the close-delay button from the panel type, the key number and the key mode,
 * and sends nothing itself; an empty plan means Nothing.
 */
#include "devices/panel/protocol/zanPanelCloseDelayPlan.h"

#include "devices/panel/protocol/zanPanelTypeGroups.h"

namespace {

constexpr quint8 PanelDelayMode = 1;
constexpr quint8 DoorbellDelayMode = 2;
constexpr quint8 SwitchesOffAfterDelay = 2;   // key mode "single on": the panel switches it off after the delay

} // namespace

TCloseDelayPlan PlanCloseDelay(quint16 deviceType, int key, quint8 keyMode)
{
    if (IsPanelTypeOf(deviceType, {3054, 3056, 3059})) {
        if (key == 1)
            return keyMode == SwitchesOffAfterDelay ? TCloseDelayPlan{TCloseDelayStep::PanelDelay, PanelDelayMode}
                                                    : TCloseDelayPlan{TCloseDelayStep::NotInMode2};
        if (key == 2 && deviceType == 3056)
            return {TCloseDelayStep::KeyDelay, DoorbellDelayMode, false};
        return {};
    }
    if (deviceType == 3061) {
        if (key == 1)
            return {TCloseDelayStep::PanelDelay, PanelDelayMode};
        if (key < 1 || key > 255)
            return {};
        // Key 1 has already left with the panel-wide plan, so the dialog mode here is the key
        // number itself, 2 to 255. The test above is needed because 256 would wrap to 0 in the
        // byte.
        return {TCloseDelayStep::KeyDelay, quint8(key), true};
    }
    return {TCloseDelayStep::KeyList, 0};
}
