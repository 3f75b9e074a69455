#pragma once
// The bytes of one control target as the families' target writes send them (the timer's and logic controller's
// group members, the sensors' and the security modules' lists, the newer EIB converter's entries): shared,
// since the control-target editor builds them once for every family it writes to.

#include <QtGlobal>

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
