#pragma once
// What the simulated panels keep of their settings blocks and their HVAC page, and the DMX input module of its
// start address and channel thresholds: each block is an item in the device's memory that its write stores
// and its read answers, so whatever the program writes it reads back. A device with RefuseWrites answers every
// write with 0xF5 and keeps what it has.
//
// Settings blocks (the wall panels 172, 149, 274, 3061, 249, 604, 605, 77, 78, 82, 83, the HVAC panels 79, 84, 86,
// 87, 88 and the wireless receiver 2201): the LED block (11 bytes: red, green, key lock, four remote addresses),
// state and adjust buffers, the pages shown (answered with 7 bytes, all shown until written), lamp delay (4: no
// delay, half level, no jump until written) and menu pages (5), room number, hotel card, the single-target music
// record (4: on, 1-30, zone 1 until written) and the remote options (answered after 0xF8, three bytes as
// written).
//
// HVAC page (79, 86, 87, 88, 149, 604): every block answered in the length the program reads from that type
// (the long HVAC panels 86, 87 and 149 a few bytes more), the objects keyed by type and order number, the
// connection states keyed by their number (the connection write's first byte).
//
// DMX input module (2214): start address 1 and thresholds 50 until written.
//
// Alarm clocks (the wall panels above, without the door panels and the receiver): a record per key index in
// "alarmclock" + index, written by 0x1924 (answered 0x1925 [0xF8]) and read by 0x1922 (0x1923 with the record).

// Registers these rules on top of the panel kinds' own (RegisterSimPanelKinds calls it).
void RegisterSimPanelSettingsKinds();
