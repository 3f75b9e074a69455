#include "devices/remote/protocol/zanRemoteWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterRemoteWriteCodes()
{
    RegisterWriteOperations({
        // IR senders: a key added, a code package sent to it, a key deleted (one, or all), a key remark half.
        0xD900, 0xD906, 0xD904, 0xD9E0, 0xD90E,
        // Commands the sender acts on: a key's code sent, the sending stopped, a remote key group sent.
        0xD912, 0xD910, 0xE3D0,
        // IR receivers: a key's mode, the ultrasonic sensor's key modes, the control keys' settings.
        0xD942, 0x1674, 0xD960,
        // Remote key groups: a group's key, its time, a key taken out of its group.
        0xD966, 0xD96C, 0xD976,
        // The air-conditioning control settings.
        0xD972,
        // Logic functions of remote sensors: condition, remark (by half, or whole for types 305 and 309), status.
        0xD984, 0xD988, 0xDB08, 0xDB30,
        // Remote sensors: the security settings, a switch's limits, a device remark, the motion sensor's delay
        // and sensitivity.
        0xDB04, 0xD98E, 0xDB36, 0xD80C, 0xD826,
    });
}
