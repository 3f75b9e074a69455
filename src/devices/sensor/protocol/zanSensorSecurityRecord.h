#pragma once
// The security function of the switch sensors 132 and 133 as their nine-byte settings record (item 3 of the
// remote-sensor requests 0xDB06/0xDB04): the security module's address and area, and either a 24-hour zone of
// one kind (mode 0) or a zone active in chosen security levels with a delay factor (mode 1).

#include <QByteArray>
#include <QtGlobal>
#include <span>

// The sensor's security function is item 3 of the remote-sensor requests.
inline constexpr quint8 SensorSecurityItem = 3;
constexpr int SensorSecurityRecordBytes = 9;
// The kinds of a 24-hour zone, one bit each: fire, gas, panic, salience emergency, current.
constexpr int SensorSecurityZoneKinds = 5;
// The levels of mode 1, one bit each: vacation, away, night, night with guest, day.
constexpr int SensorSecurityLevels = 5;

struct TSensorSecurity {
    bool Enabled = false;
    quint8 SubNetID = 0;        // the security module
    quint8 DeviceID = 0;
    int AreaItem = -1;          // area 1..8 as the list item 0..7; -1 none
    int Mode = 0;               // 0 a 24-hour zone, 1 other security levels
    int ZoneKindItem = -1;      // mode 0: the kind 0..4; -1 none reported
    quint8 Levels = 0;          // mode 1: the level bits
    bool Delay = false;         // mode 1: a delay factor is set
    int DelayItem = -1;         // its factor: 0 "1X", 1 "2X", 2 "4X"
};

// The record as the sensor reports it; bytes missing from a short record count as 0.
TSensorSecurity DecodeSensorSecurity(std::span<const quint8> record);
// The nine bytes the save sends: item 3, the function (2 on, 0 off), address, area item + 1, then by mode the
// zone kind's bit or the level bits and the delay (0x80 with the factor's bit, 0 without), and the fixed 18.
QByteArray EncodeSensorSecurity(const TSensorSecurity& security);
