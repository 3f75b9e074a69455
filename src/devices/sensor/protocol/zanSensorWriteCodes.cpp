#include "devices/sensor/protocol/zanSensorWriteCodes.h"

#include "comm/requests/zanRequestKind.h"

void RegisterSensorWriteCodes()
{
    RegisterWriteOperations({
        // Switch, motion and linear sensors: a block, a block's target (and a remote-305 receiver's), delay,
        // maximum level, change value, report delay, sensitivity, re-trigger, jumpiness, the motion sensor's work
        // mode and mode, short time and its status, ready mode, the main/sub table.
        0xD808, 0xD80A, 0xD98C, 0xD80C, 0xD816, 0xD81E, 0xD822, 0xD826, 0xD82A, 0xD832, 0xD936, 0xD94C, 0xD944,
        0xD948, 0xD950, 0xD95C,
        // 12-channel sensors: power-on restore, switch types, close delays, a target, remarks, modes, analog
        // enables and limits, button security, key enables (types 114 and 115, and the others), re-trigger enables,
        // the analog input and output kinds.
        0xD203, 0xD207, 0xD20C, 0xD21E, 0xD220, 0xD232, 0xD934, 0x0126, 0x012A, 0x20B2, 0x015A, 0x0152,
        // Multi-function sensor (type 307): compensations, a block's remark, condition and target, a universal
        // switch's remark, the blocks' valid states, the enables, the simulation entered or left, a dry contact's
        // remark and security settings, the air-quality parameters.
        0x1602, 0x1608, 0x1610, 0x1614, 0x160C, 0x161A, 0x161E, 0x1622, 0x1626, 0x162A, 0x162E,
        // Ultrasonic sensor (type 308): compensations, a block's remark, a switch record, conditions, targets, the
        // valid states, the enables, the simulation, remarks, security settings, settings, key modes, key targets,
        // key remarks, relays and their remarks, the power-on states.
        0x1643, 0x164A, 0x164E, 0x1652, 0x1656, 0x165C, 0x1660, 0x1664, 0x1668, 0x166C, 0x1670, 0x1674, 0x1678,
        0x167C, 0x1680, 0x1684, 0x16A0,
        // Its IR emitter codes: a slot's remark half, a code's first packet and its packets, all slots cleared, a
        // slot deleted, a code sent as a test.
        0x1690, 0x1692, 0x1694, 0x1698, 0x169A, 0x169C,
    });
}
