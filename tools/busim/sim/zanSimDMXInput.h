#pragma once
// A configured DMX input module (type 2214) as the demo and the editor's tests start from: eight channel
// remarks, a start address with its thresholds, and a few ON and OFF targets, kept in the device's memory as
// the module's writes would keep them (zanSimPanel, zanSimPanelSettings).

#include <QtGlobal>

class TSimDevice;

inline constexpr quint16 SimDMXInputType = 2214;
inline constexpr int SimDMXInputStartAddr = 17;

// Channel k is remarked "Input k"; start address 17, thresholds 10, 20 ... 80; channel 1 switches the dimmer
// 1/50's scene 2 of zone 1 on (ON target 1) and scene 0 (OFF target 1), channel 2 switches switch 3 of the
// relay 1/10 on (ON target 2).
void PresetSimDMXInput(TSimDevice& device);
