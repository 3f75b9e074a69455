#pragma once
// The energy meter's timer settings, in the form of the logic controller's clock requests (the meter's clock
// write is comm's ModifyLogicTimer with its meter flag): expected source the meter, four tries of 2000 ms, then
// public/99915 without caption and false; an error shows its message with the request's suffix and gives false;
// while the program closes, true. The meter reply entry decodes the answers.

#include <QtGlobal>

// 0xD99A -> 0xD99B: the timer address into AmmeterTimerSubNetID and AmmeterTimerDeviceID.
bool ReadAmmeterTimer(quint8 subNetID, quint8 deviceID);
// 0xD99E -> 0xD99F: the meter's date and time, shown in the open meter editor.
bool ReadAmmeterTimer2(quint8 subNetID, quint8 deviceID);
// Mode 0: 0xD996 [period] -> 0xD997, the record stored in AmmeterPeriods at its own number. Mode 1: 0xD994 with
// record `periodNo` of AmmeterPeriods -> 0xD995 with 0xF8 (0xF5 ends it at once with public/99917). Any other mode, or a period the table does not hold,
// is refused at once (false, nothing sent).
bool ReadOrModifyAmmeterPeriod(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 periodNo);
// 0xD998 [timer sub-net, timer device] -> 0xD999.
bool ModifyAmmeterTimer(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2);
