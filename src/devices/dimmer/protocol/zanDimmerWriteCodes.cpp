#include "devices/dimmer/protocol/zanDimmerWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterDimmerWriteCodes()
{
    RegisterWriteOperations({
        // Zone remarks and the start address a module hands out.
        0xF00C, 0xE5F2,
        // Channel tables, old / new / 512-channel layout: load types, limits, maximum levels, change attributes,
        // the wiring table (and the DALI modules' one), turn-on and power-on delays (and the hotel models' one).
        0xF014, 0x1003, 0x1106,
        0xF018, 0x1005, 0x110A,
        0xF022, 0x1007, 0x110E,
        0x1009, 0x1112,
        0xF05B, 0x100B, 0x1116, 0xA010,
        0xF04F, 0xF041, 0xE90A,
        // Scenes: a scene's levels, its remark, the power-on restore kinds and scenes.
        0x0008, 0x1001, 0x111A, 0xF026, 0xF053, 0xF057,
        // Sequences: a step, a sequence's head and remark, the zone that holds them, a sequence added, released,
        // resumed or deleted.
        0x0016, 0x0018, 0xF030, 0x001E, 0xF069, 0xF06B, 0xF06E, 0xF072,
        // Commands the module acts on: a sequence run, a channel set to a level, a scene previewed and its preview
        // ended, the load test started.
        0x001A, 0x0031, 0xF074, 0x100C, 0x1120, 0xF076, 0x1122, 0xE029,
        // DALI: the automatic addressing started, lamps flashed, the set-up state left (both steps), an address
        // changed or deleted.
        0xA006, 0xA014, 0xA016, 0xA018, 0xA020,
        // The 96-channel DMX module's group levels and group remarks.
        0xF902, 0xF906,
        // A curtain channel moved.
        0xE3E0,
        // The fire interface, plain and hotel models.
        0xEFFA, 0xEA0C,
        // Circuit monitoring: a circuit's lamp on-time, the warning tables, the current measurement initialised.
        // (0xE0D7, though named a modify, reads the warning settings of the mode it names.)
        0xE0D3, 0xE0D9, 0xE0DE,
        // The network page's table and its items.
        0xE47A, 0xE47E,
    });
}
