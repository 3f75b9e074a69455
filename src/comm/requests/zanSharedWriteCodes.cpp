#include "comm/requests/zanSharedWriteCodes.h"

const std::vector<quint16>& SharedWriteCodes()
{
    static const std::vector<quint16> codes{
        // The device itself: its remark, MAC, address by MAC, network settings, and the start address the
        // address tool hands to a device in address mode.
        0x0010, 0xF001, 0xF005, 0xF039, 0xE5F7,
        // The channel-to-zone table of dimmer and relay modules: old, 240-channel and new layout.
        0x0006, 0x100F, 0x1102,
        // Remarks: a channel's, a panel key's, an IR receiver key's, a numbered item's (two forms).
        0xF010, 0xE006, 0xD93C, 0xE21E, 0xE472,
        // Clocks: a logic controller's or security module's, an energy meter's, and the PC's broadcast to all.
        0xDA02, 0xD99C, 0xDA44,
        // A curtain channel's run time, switching-on and off delays.
        0xE802, 0xE807, 0xE80B,
        // A universal switch set on or off: the device acts on it.
        0xE01C,
        // A restore's whole-memory transfer to the device.
        0xFA71,
    };
    return codes;
}
