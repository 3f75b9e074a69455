#include "devices/room/protocol/zanRoomWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterRoomWriteCodes()
{
    RegisterWriteOperations({
        // Fresh-air controllers: control, times, fan output levels, relay functions; the air-conditioning module's
        // automatic setting, present state, output kind and automatic run.
        0xE3F0, 0xE3F6, 0xE3FA, 0xE3FE, 0x017E, 0x0182, 0x0186, 0x018E,
        // HVAC controllers: the set temperature, fan and mode, the temperature broadcast.
        0xEC52, 0xEC54, 0xE0FA,
        // Room division: the device's valid flag, a group and its remark, a key's remark, mode and members (older
        // and newer codes).
        0xE203, 0xE207, 0xE462, 0xE46E, 0xE212, 0xE476, 0xE216, 0xE466, 0xE21A, 0xE46A,
        // Audio player: a file uploaded, a folder created, an item deleted, a file's attributes, a playlist and the
        // list index written, the functions, a setting, an FTP item, a radio station; what it is told to speak and
        // its text commands (play, stop, volume, list update).
        0x0200, 0x0202, 0x0204, 0x020C, 0x0212, 0x0216, 0x0224, 0x0226, 0x022C, 0xE142, 0x0220, 0x192E,
        // Bus switches: the configuration, a remark, the network settings, the ID by MAC.
        0xFF04, 0xFF08, 0xFF0C, 0xFF0E,
    });
}
