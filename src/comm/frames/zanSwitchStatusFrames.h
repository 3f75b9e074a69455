#pragma once
// The universal-switch frames that sensors, IR devices and other kinds answer alike: the one place that builds
// them, so that each code has one sender. Each family runs the request with its own texts and its own echo
// (RunDeviceRequest or its family's form).

#include "comm/requests/zanReplyWait.h"

// 0xE018 [switch] -> 0xE019, with the context code the reply's handler reads.
TBusRequest SwitchStatusReadRequest(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint16 contextCode);
// 0xE01C [switch, status] -> 0xE01D (the dispatcher takes it when it names the switch in CurSwitchNo; a caller
// that waits on another echo sets it before each send).
TBusRequest SwitchStatusWriteRequest(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status);
