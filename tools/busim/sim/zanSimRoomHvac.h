#pragma once
// Simulated HVAC controllers of device area 21 and the card reader of area 26. The 2100 answers its status
// (0xF8, power, set temperature, measured temperature in tenths high and low, fan, cool/heat), keeps the set
// temperature, fan and cool/heat flag written to it and its universal switch 1 (0x00 manual, 0xFF automatic);
// the 2101 keeps its temperature-broadcast settings (enable, target, compensation code; the current whole-degree
// temperature is its own). The 2600 answers its reader type (payload byte 28) and the card presented, or the
// error code stored in its place. A device that refuses writes answers them with 0xF5 and changes nothing.

#include <QByteArray>

class TSimDevice;

inline constexpr quint16 SimAirConditionType = 2100;
inline constexpr quint16 SimAirBroadcastType = 2101;
inline constexpr quint16 SimCardReaderType = 2600;

// Items.
inline const QByteArray SimAirStatus = QByteArrayLiteral("airstatus");       // power, set temp, tenths hi, lo, fan, cool/heat
inline const QByteArray SimAirAutoSwitch = QByteArrayLiteral("airauto");     // 1 byte
inline const QByteArray SimAirBroadcast = QByteArrayLiteral("airbroadcast"); // 5 bytes
inline const QByteArray SimCardReaderKind = QByteArrayLiteral("cardreader"); // 1 byte: 1 IC, 2 RF
inline const QByteArray SimCardPresented = QByteArrayLiteral("card");        // the card answer's payload (22 bytes), or one error byte

void RegisterSimRoomHvacKinds();

// The demo's start: a 2100 on, set to 24, measuring 23.1, fan 2, cooling, manual; a 2101 broadcasting to 2/9 with
// compensation +2 at 22 degrees; a 2600 RF reader with a guest card "1234" presented.
void PresetSimRoomHvacDevice(TSimDevice& device);
