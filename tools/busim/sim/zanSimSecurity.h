#pragma once
// Simulated security modules (device area 9): the 3055 and the newer 3049 (the 3048 answers as the 3049). Beside
// their target writes (zanSimTargetWrites.h) each keeps, per area (1 to 8) and item, every record its editors
// read and write, and answers the read with it (zeros until written): area records and remarks, auto and
// vacation slots, advanced settings, mode information and message times, bypass entries (0 the auto-bypass flag,
// 1 to 40), the clock (0xDA00/0xDA02) and daylight saving (0xDA04/0xDA06), and on the newer module its area,
// delay, dial-out, address, message and leave records and its list targets. Both keep two alarm histories
// (kinds 0 and 1) of records given by PresetSimSecurityHistory; the newer modules are asked an entry by its place
// in the asked period and report a history clear's progress (30, 60, 100) in frames of their own. Writes answer
// the code + 1 with 0xF8 and the area, or 0xF5 while RefuseWrites is set. The module password is a setting of the
// simulated module (SetSimSecurityPassword, "123456" until set): the newer modules' history clear 0x014A [F8,
// password] and the password change 0x0278 are taken only when the current password matches; the change then
// keeps the new one.

#include "tools/busim/sim/zanSimBus.h"

#include <QByteArray>
#include <vector>

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimSecurityKinds();

// One history record as the module answers it after the status: number (2), extra, year - 2000, month, day,
// hour, minute, second, sub-net, device, type, channel, remark (20).
struct TSimSecurityHistoryRecord {
    quint8 Year = 0, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    quint8 SubNetID = 0, DeviceID = 0, Type = 0, Channel = 0;
    QByteArray Remark;   // padded with spaces to 20 bytes
};
void PresetSimSecurityHistory(TSimDevice& device, quint8 kind, const std::vector<TSimSecurityHistoryRecord>& records);

void SetSimSecurityPassword(TSimDevice& device, const QByteArray& password);
QByteArray SimSecurityPassword(const TSimDevice& device);

// The demo installation's security modules: "Front door security" (3055) at 1/110 and "Office security" (3049) at
// 1/111, each with a short alarm history, and "Store security" (3048) at 4/1.
void AddSimDemoSecurity(TSimBus& bus);
