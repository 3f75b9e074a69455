#include "devices/timer/protocol/zanTimerWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterTimerWriteCodes()
{
    RegisterWriteOperations({
        // The clock set, the latitude, longitude and time zone.
        0xD002, 0xD050,
        // A channel's calendar: a season, a rest day, a holiday, an over-day entry, the channel's enable and remark,
        // the remarks of a working day, a rest day and a holiday.
        0xD022, 0xD026, 0xD02A, 0xD06A, 0xD02E, 0xD052, 0xD032, 0xD036, 0xD03C,
        // Day modes: a mode's remark and its content.
        0xD042, 0xD046,
        // Controlled groups: a group added, renumbered, deleted and remarked; a member added, deleted, changed and
        // written with its target.
        0xD006, 0xD018, 0xF71E, 0xD080, 0xD008, 0xD01C, 0xD01E, 0xD084,
    });
}
