#pragma once
// The target writes the converter family offers the control-target editor (registered by
// RegisterConverterFamily()).

#include "comm/frames/zanTargetBytes.h"
#include "comm/frames/zanTargetWriteKind.h"

#include <QString>
#include <QtGlobal>

// One bus object of a converter command (ModifySumSungObject and the converter window's command records).
struct TConverterObject {
    quint8 CommandNo = 0;
    quint8 ObjectNo = 0;
    quint8 Kind = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint8 Third = 0;        // run-time minutes; kinds 93 and 96: their value
    quint8 Fourth = 0;       // run-time seconds
    quint16 DeviceType = 0;  // 1005 Samsung; 1006-1009, 1013, 1016 C-BUS
    quint8 GridSel = 0;      // C-BUS table kind: 3 the RS485-to-bus commands
};

// One object of the HAI converter (0x023A): page 1 its key functions, page 2 its RS232 objects.
struct THaiObject {
    quint8 Page = 0;
    quint8 KeyNo = 0;
    quint8 Kind = 0;        // page 1: 1 a timed target, else 0; page 2: the group-member kind
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint16 Seconds = 0;    // run time; 0 on page 2
};

namespace TargetWrite {

// 0xE407 / 0xE416 / 0xDA57: one bus object of a converter command; once written, the converter window's
// in-memory command record of the object takes it too.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const TConverterObject& object)>
    ModifySumSungObject{"ModifySumSungObject"};

// 0x0156: one entry of the newer EIB converter; mode 2 (scene targets) sends 11 bytes.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint8 mode, const TListTarget& target)>
    ModifyEIBObject{"ModifyEIBObject"};

// 0x023A: one object of the HAI converter; `caption` names the caller in the request's messages.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const THaiObject& object,
                                       const QString& caption)>
    ModifyHaiObject{"ModifyHaiObject"};

} // namespace TargetWrite
