#include "devices/panel/protocol/zanPanelWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterPanelWriteCodes()
{
    RegisterWriteOperations({
        // Keys: a key's function and targets, its mode, LED level, mutex groups, assembled keys, close delay, the
        // panels' and the doorbell panel's close delays in tenths, the ultrasonic sensor's key remarks (the key
        // remark dialog), the remote options.
        0xE002, 0xE00A, 0xE012, 0xE322, 0xE112, 0xE116, 0xDA47, 0xDA75, 0x167C, 0xE0E2,
        // Settings blocks: sign-in base, shown pages, state settings, adjust-and-save, lamp delay (single and
        // multi-condition), the DMX input module's start address.
        0xE0E6, 0xE12E, 0xE132, 0xE136, 0xE13A, 0x1920, 0xEFF6,
        // The HVAC page: connection, set temperature, route, objects, broadcast, pictures, temperature kind and
        // control options, time kind, the IR-controlled options, automatic control, power saving, temperature
        // sensors.
        0xE0EA, 0xE0EE, 0xE0F2, 0xE0F6, 0xE0FA, 0xE11C, 0xE122, 0xE126, 0xE12A, 0x1902, 0x1908, 0x1911, 0x1915,
        // Pictures downloaded to a panel.
        0xE032, 0xE118, 0xE11E,
        // Hotel panels: the identity (three models), room number, card kind, a card sent, the card history cleared,
        // the panel clock, sensitivity, indicator linkage, doorbell flags and ring time.
        0xDA71, 0x2002, 0x2016, 0xE482, 0xE488, 0xE484, 0x2008, 0x200C, 0x2012, 0x201A, 0xDA4B, 0xDA4F,
        // Music and voice panels: the music record, zone states and targets, the voice panels' lamp settings.
        0x190D, 0x1932, 0x1936, 0x191B,
        // Radio panels: a station's frequency and name, and the radio controlled.
        0xE142, 0xE146, 0x2102,
        // Thermostat panels: settings, status, icons; a key's alarm clock.
        0x1942, 0x1946, 0x1917, 0x1924,
    });
}
