#include "devices/logic/protocol/zanLogicWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterLogicWriteCodes()
{
    RegisterWriteOperations({
        // Location, time zone and prayer settings; the time broadcast; the device enabled or disabled.
        0xDA06, 0xDA42, 0xF116,
        // Holidays: date, a weekday's mode, remark.
        0xDA0A, 0xDA0E, 0xDA22,
        // Logic tables: a table's size and block, a block's remark, a logic number's remark.
        0xDA16, 0xDA1A, 0xDA3A, 0xDA2E,
        // Controlled groups: a member, a group's remark.
        0xDA1E, 0xDA32,
        // Remarks of universal switches and of numbered objects; an object's warn and save states.
        0xDA2A, 0xDA36, 0xDA3E,
    });
}
