#pragma once
// The simulated RS232/RS485 converters of area 11: 1011 with 20 switches and their groups, 1012 without them.
// A 1011 keeps per switch a remark (20 bytes), a status (1 on only, 2 on and off) and an On and an Off command
// ([length, 25 bytes, show style]); both keep a group table ([count, group of switches 1..20]), a serial
// settings byte and a transform type. Reads answer what is kept (a new converter: blank remarks, status 1,
// empty commands, no groups, 9600 baud with one stop bit and no parity, type 255 on a 1011 and 0 on a 1012);
// writes keep what they carry and confirm with 0xF8, or refuse with 0xF5 and keep nothing while RefuseWrites
// is set.

#include "tools/busim/sim/zanSimBus.h"

#include <vector>

inline constexpr quint16 SimSwitchConverterType = 1011;
inline constexpr quint16 SimPlainConverterType = 1012;

// The stored items: a switch's item is the slot followed by its key bytes (switch; for a command switch, isOn).
inline const QByteArray SimRs485RemarkSlot = QByteArrayLiteral("r485remark");
inline const QByteArray SimRs485StatusSlot = QByteArrayLiteral("r485status");
inline const QByteArray SimRs485CommandSlot = QByteArrayLiteral("r485command");
inline const QByteArray SimRs485GroupsSlot = QByteArrayLiteral("r485groups");
inline const QByteArray SimRs485SerialSlot = QByteArrayLiteral("r485serial");
inline const QByteArray SimRs485TypeSlot = QByteArrayLiteral("r485type");

// Registers 1011 and 1012 with the simulator (RegisterSimDeviceKind); called by RegisterSimConverterKinds().
void RegisterSimRs485ConverterKinds();

// Names the switches of a 1011, gives switches 3 and 7 an On command ("AB", "0D,0A") and puts switches 3 and 7
// in group 1 and switch 4 in group 2; switch 12 is an on/off switch with the commands "PWRON" and "OFF".
void PresetSimRs485Converter(TSimDevice& device);
// The group of each switch 1..20 that the converter keeps, and the number of groups.
std::vector<quint8> SimRs485GroupOfSwitches(const TSimDevice& device);
// Adds the demo's converters: a 1011 at 1/130 (preset) and a 1012 at 1/131.
void AddSimDemoRs485Converters(TSimBus& bus);
