#pragma once
// Energy meter requests for the meter editor. Each sets the context and the expected source, sends up to four
// times and waits 2000 ms for its reply (the request code + 1), which the meter's reply unit shows in the
// editor as the context says. Time-out public/99915 under the main window's title; the program closing counts
// as success; an error is shown with its message alone (ClearAmmeterDegree: followed by its name) and counts
// as success too. The editor reads the present value of a phase by sending an adjust request with high,
// middle and low 0.

#include <QtGlobal>

bool ReadAmmeterVoltage(quint8 subNetID, quint8 deviceID, quint16 contextCode);       // 0xD902
bool ReadAmmeterPowerFactor(quint8 subNetID, quint8 deviceID, quint16 contextCode);   // 0xD904
bool ReadAmmeterCurrent(quint8 subNetID, quint8 deviceID, quint16 contextCode);       // 0xD908
bool ReadAmmeterActivePower(quint8 subNetID, quint8 deviceID, quint16 contextCode);   // 0xD90A
bool ReadAmmeterFrequency(quint8 subNetID, quint8 deviceID, quint16 contextCode);     // 0xD90E
bool ReadAmmeterEnergy(quint8 subNetID, quint8 deviceID, quint16 contextCode);        // 0xD91A
bool ClearAmmeterDegree(quint8 subNetID, quint8 deviceID, quint16 contextCode);       // 0xD91C
bool ReadAmmeterRate(quint8 subNetID, quint8 deviceID, quint16 contextCode);          // 0xD920

// [high, middle, low, phase].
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
