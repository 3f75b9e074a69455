#pragma once
// What the demo's logic controllers hold, so that their day types, drawings and block editor can be tried: two
// logic numbers of three and two blocks (two conditions feeding a third block that switches controlled group 1),
// and on the models with day types a "Workdays" day type that runs logic number 1 from Monday to Friday and 2 at
// the weekend, and a "Holidays" one that runs 2 every day. The values go in through the devices' own write rules.

#include <QtGlobal>

class TSimBus;

// The demo's data for the logic controller at this address (1102, 1104 or 1106); true when it took all of it.
bool PresetSimDemoLogic(TSimBus& bus, quint8 subNetID, quint8 deviceID);
