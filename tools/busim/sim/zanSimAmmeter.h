#pragma once
// Simulated energy meters (device area 19): the ordinary three-phase meter 898 and the voltage-monitoring meter
// 899. Both answer fixed phase values (voltages, power factors, currents, powers, frequency), the calibration
// requests (keeping the codes written), an energy counter that grows at every read (cleared by 0xD91C), the
// rate, 12 time periods with their energies, the clock and the timer address. The 899 also keeps a voltage range per phase and answers the reads
// of its ten alarm targets per condition with what its target write (zanSimTargetWrites) kept. Writes answer 0xF8
// (or 0xF5 while RefuseWrites is set).

#include "tools/busim/sim/zanSimBus.h"

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimAmmeterKinds();

// The energy counter a meter reports next (3200 a kWh, before the rate).
qint32 SimAmmeterCount(const TSimDevice& device);

// The calibration code (H, M, L) a meter keeps for a calibration request (0xD910, 0xD912, 0xD914, 0xD918) and a
// phase (0 A, 1 B, 2 C); empty while none was written.
QByteArray SimAmmeterCalibration(const TSimDevice& device, quint16 request, quint8 phase);

// The demo installation's meters: "Main energy meter" (898) at 1/113 and "Voltage monitor" (899) at 1/114.
void AddSimDemoAmmeters(TSimBus& bus);
