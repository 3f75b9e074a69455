#pragma once
// What the two pages of the linear sensor editor ("frmSensorLinearity", device area 15) use of their window: the
// sensor editors' host (the device in hand, its address and type, the busy state of a wait) plus the page
// enabling of the window, which follows the user's modify right, and the level-changed mark the level-start dialog
// sets. The editor's state that outlives the window is zanSensorLinearityState.h. A page reaches the window only
// through this interface, never the other page.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"

enum class TLinearPage { Device, Config };

class ISensorLinearityHost : public ISensorsHEditorHost {
public:
    // The page's controls on or off; the writes on only with the modify right as well.
    virtual void SetPageEnabled(TLinearPage page, bool on) = 0;
    // Set by the level-start dialog after it wrote a block.
    virtual bool IsLevelChanged() const = 0;
    virtual void ClearLevelChanged() = 0;
};
