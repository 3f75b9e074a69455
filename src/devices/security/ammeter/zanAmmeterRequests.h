#pragma once
// Energy meter requests for the meter editor. Each sets the context and the expected source, sends up to four
// times and waits 2000 ms for its reply (the request code + 1), which the meter's reply unit shows in the
// editor as the context says. Time-out public/99915 under the main window's title; the program closing counts
// as success; an error is shown with its message alone (ClearAmmeterDegree: followed by its name) and gives
// false: nothing was confirmed. The editor reads the present value of a phase by sending an adjust request with
// high, middle and low 0.

#include <QtGlobal>

bool ReadAmmeterVoltage(quint8 subNetID, quint8 deviceID, quint16 contextCode);       // 0xD902
bool ReadAmmeterPowerFactor(quint8 subNetID, quint8 deviceID, quint16 contextCode);   // 0xD904
bool ReadAmmeterCurrent(quint8 subNetID, quint8 deviceID, quint16 contextCode);       // 0xD908
bool ReadAmmeterActivePower(quint8 subNetID, quint8 deviceID, quint16 contextCode);   // 0xD90A
bool ReadAmmeterFrequency(quint8 subNetID, quint8 deviceID, quint16 contextCode);     // 0xD90E
bool ReadAmmeterEnergy(quint8 subNetID, quint8 deviceID, quint16 contextCode);        // 0xD91A
bool ClearAmmeterDegree(quint8 subNetID, quint8 deviceID, quint16 contextCode);       // 0xD91C
bool ReadAmmeterRate(quint8 subNetID, quint8 deviceID, quint16 contextCode);          // 0xD920

// [high, middle, low, phase]. The answer carries what the meter measures now, or the register's result; a meter
// that refuses the calibration answers the status 0xF5 alone, which ends the request at once with public/99917.
bool AdjustAmmeterVoltage(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                          quint16 contextCode);   // 0xD910
bool AdjustAmmeterCurrent(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                          quint16 contextCode);   // 0xD912
bool ModifyAmmeterD914(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                       quint16 contextCode);      // 0xD914
bool ModifyAmmeterD918(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                       quint16 contextCode);      // 0xD918

// [rate (2 bytes, high first)].
bool ModifyAmmeterRate(quint8 subNetID, quint8 deviceID, quint16 rate, quint16 contextCode);   // 0xD91E

// The voltage-monitoring meter (899): the requests set CurTransferType to the phase or target index that the
// reply must echo, and run through SendAndWaitReply with no text and no caption (" Time out!", or the refusal
// text public/99917).
// 0xD954 [phase 0..2] -> 0xD955: enable, lower and upper limit into AmmeterScratch 0..4.
bool ReadAmmeterVoltageRange(quint8 subNetID, quint8 deviceID, quint8 phase);
// 0xD956 [phase, enable 1/0, lower high, low, upper high, low] -> 0xD957 with the phase and 0xF8.
bool ModifyAmmeterVoltageRange(quint8 subNetID, quint8 deviceID, quint8 phase, bool enabled, quint16 lower,
                               quint16 upper);
// 0xD814 [0, condition code 0..5, target index 0..9] -> 0xD815 into AmmeterOutputRecord (cleared first).
bool ReadAmmeterOutputTarget(quint8 subNetID, quint8 deviceID, quint8 condition, quint8 targetIndex);

// A period's degrees: mode 1 clears them (0xDB02 -> 0xDB03 with 0xF8), any other mode reads them (0xDB04 ->
// 0xDB05 into AmmeterScratch: period echo, then the 4-byte energy counter). Four tries of 2000 ms, then
// frmMainZanVelmora/00959 without caption and false; an error is shown followed by "(ModifyAmmeterByCmd1)" and
// gives false; while the program closes, true.
bool ModifyAmmeterByCmd1(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 periodNo);
