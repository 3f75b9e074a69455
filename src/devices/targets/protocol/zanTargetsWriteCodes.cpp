#include "devices/targets/protocol/zanTargetsWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterTargetsWriteCodes()
{
    RegisterWriteOperations({
        // The newer security modules' lists: buzzer and siren, dial-out, arming, alarm, vacation, defence.
        0x024E, 0x0262, 0x026A, 0x026E, 0x0118, 0x0272,
        // The multi-function sensor's logic targets, the ultrasonic sensor's logic and IR key targets.
        0x1614, 0x1656, 0x1678,
    });
}
