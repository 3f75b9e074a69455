#pragma once
// What the simulated panels answer to the frames of the panel editor's music, basic-settings and radio pages,
// each kept in the device's memory so that whatever the program writes it reads back. A device with
// RefuseWrites answers the writes that can refuse with 0xF5 and keeps what it has.
//
// Zone music panels 86, 87, 149: the switch and current zone (0x1930/0x1932; off in zone 1 until written) and the
// 48-byte zone target table in two halves (0x1934/0x1936; zone z addresses 1-z until written).
// Voice panels 83, 270-274, 282-284: the lamp settings (0x1919/0x191B: time, level, voice; no delay, half level,
// voice on until written); type 83 also its test values X, Y (0x1926: 300 and 200).
// Radio panel 274: 18 stations (0xE140/0xE142 frequency, 87.5 MHz and 1 MHz more a station until written;
// 0xE144/0xE146 a 20-byte name, "Station n"), the play state, channel and volume (0x2100/0x2102: playing
// station 3 at volume 8 until changed).

#include <QByteArray>
#include <QtGlobal>

class TSimDevice;

// Registers the rules above on top of the panel kinds' own (RegisterSimPanelKinds calls it).
void RegisterSimPanelPageKinds();

// A station's frequency word and name as the simulated radio keeps them.
quint16 SimRadioFrequency(const TSimDevice& device, quint8 channel);
QByteArray SimRadioName(const TSimDevice& device, quint8 channel);
