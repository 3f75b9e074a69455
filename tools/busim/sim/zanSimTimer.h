#pragma once
// Simulated timer controllers (device area 4): the older types 100, 101 and 108 (three controlled groups a day
// mode) and the newer types 103 and 104 (sixteen). Each keeps in its memory what the program's timer working tables
// mirror, one item per key: slot name + key bytes -> the item's bytes (layouts below). Besides the standard
// rules they answer, from those items, the timer requests: clock, location and sun times, the calendar of each
// channel (seasons, rest days, holiday and over-day positions, day and channel remarks, enables, run status),
// day modes (remarks, content in the model's layout read and written, sensor groups, enables, the monitor's
// polls), groups and members (pages, remarks, counts, chunks, single members; groups added, renumbered and
// deleted; members appended, replaced and deleted, up to 26 a group, 25 on the 101, 14 on the 100 and 108) and
// the universal switches' states (0xF12E -> 0xF12F); a device that refuses writes answers them with 0xF5, and so
// does one asked to write what it cannot (a member beyond the capacity, a group it does not have).

#include <QByteArray>
#include <initializer_list>

class TSimDevice;

// Item names and what each holds (numbers are bytes; 16-bit values high byte first).
inline const QByteArray SimTimerChannelRemark = QByteArrayLiteral("tchremark"); // +channel: 20 remark bytes
inline const QByteArray SimTimerChannelEnable = QByteArrayLiteral("tchenable"); // +channel: 1 on, 0 off
inline const QByteArray SimTimerSeason = QByteArrayLiteral("tseason");          // +channel, season: month and
                                                                                 //  day from, month and day to
inline const QByteArray SimTimerDayRemark = QByteArrayLiteral("tdayremark");    // +channel, season, day type,
                                                                                 //  day: 20 remark bytes
inline const QByteArray SimTimerMode = QByteArrayLiteral("tmode");              // +channel, season, day type, day,
                                                                                 //  mode: enable, start (16 bits),
                                                                                 //  then each group slot (16 bits,
                                                                                 //  0xFFFF empty)
inline const QByteArray SimTimerModeRemark = QByteArrayLiteral("tmoderemark");  // same key: 20 remark bytes
inline const QByteArray SimTimerSensorGroup = QByteArrayLiteral("tsensor");     // same key + group 1-4: valid,
                                                                                 //  type, sub-type, low and high
                                                                                 //  limit (16 bits; minutes for
                                                                                 //  the time kinds), count, five
                                                                                 //  sub-net/device pairs, relation
inline const QByteArray SimTimerGroupRemark = QByteArrayLiteral("tgroup");      // +group (16 bits): 20 bytes; the
                                                                                 //  timer has the groups that
                                                                                 //  have this item
inline const QByteArray SimTimerGroupMember = QByteArrayLiteral("tmember");     // +group (16 bits), member (from
                                                                                 //  0, no gaps): kind,
                                                                                 //  sub-net, device, two
                                                                                 //  parameters, run time in
                                                                                 //  seconds (16 bits)
inline const QByteArray SimTimerHoliday = QByteArrayLiteral("tholiday");        // +channel, position 0-79: month,
                                                                                 //  day, holiday (30 none)
inline const QByteArray SimTimerOverDay = QByteArrayLiteral("toverday");        // +channel, position 1-64: month,
                                                                                 //  day, hour, minute
inline const QByteArray SimTimerRestDay = QByteArrayLiteral("trestday");        // +channel, season, index: weekday
inline const QByteArray SimTimerDate = QByteArrayLiteral("tdate");              // year - 2000, month, day, 0, hour,
                                                                                 //  minute, second, battery (bit 7
                                                                                 //  set: low)
inline const QByteArray SimTimerLocation = QByteArrayLiteral("tlocation");      // latitude sign, degrees, minutes,
                                                                                 //  longitude sign, degrees,
                                                                                 //  minutes, time zone, its minutes
inline const QByteArray SimTimerCondition = QByteArrayLiteral("tcondition");    // mode key: the condition's token
                                                                                 //  codes (40..48), up to 20
inline const QByteArray SimTimerSun = QByteArrayLiteral("tsun");                // sunrise hour, minute, sunset
                                                                                 //  hour, minute
inline const QByteArray SimTimerRunStatus = QByteArrayLiteral("trunstatus");    // +channel: day type, season,
                                                                                 //  holiday, weekday
// The monitor's knob, changed by a test while the program runs: the day a channel runs now and what the timer
// reports of it, the live values of a sensor group.
inline const QByteArray SimTimerMonitorDay = QByteArrayLiteral("tmonday");      // +channel: day type, holiday,
                                                                                 //  rest day (default: the
                                                                                 //  working day)
inline const QByteArray SimTimerMonitorModes = QByteArrayLiteral("tmonmodes");  // +channel: 12 mode bytes (bit 0
                                                                                 //  runs, bit g group g met;
                                                                                 //  default: the running day's
                                                                                 //  enables and valid groups)
inline const QByteArray SimTimerSensorValues = QByteArrayLiteral("tsenvalue");  // +channel, mode, group 1-4: the
                                                                                 //  value of each sensor (16
                                                                                 //  bits; default none)
inline const QByteArray SimTimerSwitches = QByteArrayLiteral("tswitches");      // the 24 universal switches' states

constexpr int SimTimerChannels = 12;

// The memory key of an item: its name followed by the key bytes.
QByteArray SimTimerKey(const QByteArray& item, std::initializer_list<quint8> key);

// Controlled-group slots of a day mode on this timer type: 16 on the newer type, 3 on the older ones.
int SimTimerGroupSlots(quint16 deviceType);

// Registers the timer kinds with the simulator (RegisterSimDeviceKind), once.
void RegisterSimTimerKinds();

// Gives a simulated timer a configured year: twelve channels "Channel 1".."Channel 12" (the last one off), four
// seasons a quarter each, a working day "Office hours" with two modes (the first switching group 1, whose
// one member is a dimmer channel), Saturday and Sunday as rest days of every season, New Year's Day as
// holiday 0 "New Year" with its over-day entry, the date 2026-12-12 08:30:00 and a location.
void PresetSimTimer(TSimDevice& device);
