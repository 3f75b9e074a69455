#include "devices/security/protocol/zanSecurityWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterSecurityWriteCodes()
{
    RegisterWriteOperations({
        // Security modules: an area's record and remark, automatic time slots, vacation periods, a target, the
        // records of the arm modes and alarm settings, a bypass entry, the dial-out messages and mode times, the
        // daylight-saving setting, the alarm history cleared.
        0x0108, 0x014E, 0x0110, 0x0114, 0x0118, 0x011C, 0x0122, 0x0142, 0x0130, 0x0134, 0xDA06, 0x014A,
        // The newer modules' pages: area enable and remark, buzzer and siren targets, delays, dial-out delay, the
        // GPRS module's address, an alarm mode's messages, dial-out targets, an arming type's leave option, arming,
        // alarm and defence targets, the module's password.
        0x024A, 0x024E, 0x0252, 0x0256, 0x025A, 0x025E, 0x0262, 0x0266, 0x026A, 0x026E, 0x0272, 0x0278,
        // GPRS module: a control group (and the end of the groups' write), the simple control and query blocks,
        // the message centre, date and time, a report part, the transfer and temporary numbers, the area code, the
        // transfer flags.
        0xC019, 0xC01B, 0xC020, 0xC024, 0xC040, 0xC04C, 0xC062, 0xC066, 0xC06E, 0xC074, 0xC086,
        // Energy meters: the voltage, current and power calibrations, the degrees cleared (all, or a period's), the
        // rate, a phase's voltage range, a time period, the timer's address.
        0xD910, 0xD912, 0xD914, 0xD918, 0xD91C, 0xDB02, 0xD91E, 0xD956, 0xD994, 0xD998,
    });
}
