#pragma once
// The simulated EIB converters 1000 (60 table entries) and 1001 (254), the HAI converter 1030 and the CM
// converter 1035, each keeping what it is written (a device that refuses writes answers 0xF5 and keeps nothing):
//
// - 1000: 0xF250 [entry] -> 0xF251 [entry, group, sub group, sub-net, device, A, B]; 0xF252 [entry, 6 bytes,
//   check byte] -> 0xF253 [entry, F8], or [entry, F5] for a check byte that does not match its addend;
// - 1001: 0xC080 [entry] -> 0xC081 [entry, 10 bytes]; 0xC082 [entry, 10 bytes] -> 0xC083 [F8, entry];
//   entries beyond the table get no answer;
// - both: 0xF255 -> 0xF256 [zone << 4 | line, device address]; 0xF257 [2 bytes] -> 0xF258 [F8];
// - 1030: 0x0238 [1 or 2, number, 0] -> 0x0239 [category, number, 0, the last target written for it] and
//   [3, unit] -> [3, unit, ten 5-byte button records], both 59 bytes; 0x023A [3, unit, 50 bytes] keeps the
//   buttons (other categories: the target record, zanSimTargetWrites.h); 0x023C [1 or 2, number] -> 0x023D
//   [category, number, remark] and [3, unit, button] -> [3, unit, button, remark]; 0x023E keeps a remark
//   -> 0x023F [F8, category];
// - 1035, air conditioners 1..16: 0x0240 [number] -> 0x0241 [number, 13 settings bytes] (22 bytes); 0x0242
//   [number, 13 bytes] -> 0x0243 [F8]; 0x0244 [number] -> 0x0245 [number, remark, 0] (22 bytes); 0x0246 -> 0x0247 [F8].
// Remarks are 20 bytes.

#include <QByteArray>
#include <QtGlobal>

class TSimBus;
class TSimDevice;

// Registers the four kinds; RegisterSimConverterKinds() runs it.
void RegisterSimConverterEibKinds();

// The addend the simulated 1000 expects in the check byte (0 until set).
void SetSimEIBCheckAddend(TSimDevice& device, quint8 addend);
// An entry as the device keeps it, the bytes after the entry number (empty: never written).
QByteArray SimEIBEntry(const TSimDevice& device, quint8 entryNo);
void SetSimEIBEntry(TSimDevice& device, quint8 entryNo, const QByteArray& record);
// The physical address bytes [zone << 4 | line, device address].
QByteArray SimEIBPhysicalAddress(const TSimDevice& device);

// A configured start: EIB entries and physical address, HAI remarks, CM air conditioners with remarks.
void PresetSimEibConverter(TSimDevice& device);
// The demo's EIB converters 1000 at 1/134 and 1001 at 1/135, the HAI 1030 at 1/136, the CM 1035 at 1/137.
void AddSimDemoEibConverters(TSimBus& bus);
