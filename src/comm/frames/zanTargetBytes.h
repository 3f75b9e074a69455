#pragma once
// The bytes of one control target as the families' target writes send them (the timer's and logic controller's
// group members, the sensors' and the security modules' lists, the newer EIB converter's entries): shared,
// since the control-target editor builds them once for every family it writes to.

#include <QtGlobal>

// The sensors' target record (0xD80A/0xD814 and their answers) is 7 bytes on device types 80 and 81 and 10 on
// every other device that takes it (sensors, IR receivers, the energy meter); a write's answer echoes the record
// and puts its status (0xF8 done, 0xF5 refused) right after it.
inline bool HasShortTargetRecord(quint16 deviceType)
{
    return deviceType == 80 || deviceType == 81;
}

inline int TargetRecordWriteStatusIndex(quint16 deviceType)
{
    return HasShortTargetRecord(deviceType) ? 7 : 10;
}

// One group-member target (defGroupMemberType kind). Third and Fourth are the run time's minutes and seconds for
// timed kinds, else the kind's third and fourth byte.
struct TTargetBytes {
    quint8 Kind = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Third = 0;
    quint8 Fourth = 0;
    bool operator==(const TTargetBytes&) const = default;
};

// One target of a 12-channel sensor's list (0xD21E), of a security module's list (0x0118) or of the newer EIB
// converter (0x0156).
struct TListTarget {
    quint8 ListNo = 0;
    quint8 Status = 0;
    quint8 ObjectIndex = 0;   // from 0 (the EIB write: the target number)
    TTargetBytes Target;
};
