#pragma once
// What the simulated door and hotel panels answer to the frames of the panel editor's doorbell and hotel sheets,
// each kept in the device's memory so that whatever the program writes it reads back. A device with
// RefuseWrites answers the writes with 0xF5 and keeps what it has.
//
// Doorbell panels 3054, 3056, 3061: the flags (0xDA49/0xDA4B: control all and wait LED on until written) and the
// doorbell time (0xDA4D/0xDA4F: 30 s). Identity: 3060 (0xDA6F/0xDA71, card check first), 3061 (0x2000/0x2002) and
// 3064 (0x2014/0x2016, card check last): "Sunrise", building 01, floor 02, room 0105 until written.
// Type 3061 also: the indicator linkage per indicator and side (0x2018/0x201A, all "no change"), the sensitivity
// (0x2010/0x2012: 4), a card history of three records on 5 and 6 March 2012 (0x2004 query, 0x2006 record,
// 0x2008 clear) and a clock (0x200A/0x200C: 15 June 2015 12:00:00, kept as written, not running).

#include <QByteArray>

class TSimDevice;

// Registers the rules above on top of the panel kinds' own (RegisterSimPanelKinds calls it).
void RegisterSimPanelHotelKinds();

// The card history as 10-byte entries [card 3, year, month, day, hour, minute (BCD), type, door], from record 1.
QByteArray SimCardHistory(const TSimDevice& device);
void SetSimCardHistory(TSimDevice& device, const QByteArray& entries);
