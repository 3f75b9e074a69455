#pragma once
// Simulated room devices of device area 5: the four-channel curtain controllers 701 (run time, switching-on
// and off delays, channel remarks) and 702 (run time and remarks only: it answers no delay request), and the
// fresh-air controllers 109 and 111 (their control value, times and fan levels: the window reads only what each
// type has), 112 and 117 (control value, times, fan output levels, the three relays' step
// functions; the 117 also the air-conditioning module's automatic-run flag, output kind, automatic settings and
// status). Each keeps every value in its memory (items below) as the program's writes leave it; a write to a
// channel the controller does not have, or to a device that refuses writes, is answered with 0xF5 and changes
// nothing; a read of such a channel gets no answer.

#include <QByteArray>

class TSimDevice;

inline constexpr quint16 SimCurtainWithDelaysType = 701;
inline constexpr quint16 SimCurtainType = 702;
inline constexpr quint16 SimFreshAirStateType = 109;
inline constexpr quint16 SimFreshAirHumidType = 111;
inline constexpr quint16 SimFreshAirType = 112;
inline constexpr quint16 SimFreshAirModuleType = 117;
inline constexpr int SimCurtainChannels = 4;

// Items (+ key byte): seconds high, low; 20 remark bytes.
inline const QByteArray SimCurtainRunTime = QByteArrayLiteral("crun");     // +channel
inline const QByteArray SimCurtainOnDelay = QByteArrayLiteral("con");      // +channel
inline const QByteArray SimCurtainOffDelay = QByteArrayLiteral("coff");    // +channel
inline const QByteArray SimCurtainRemark = QByteArrayLiteral("cremark");   // +channel
inline const QByteArray SimAirControl = QByteArrayLiteral("aircontrol");   // +item: the value (mode x 16 + state)
inline const QByteArray SimAirTime = QByteArrayLiteral("airtime");         // 4 bytes
inline const QByteArray SimAirWindEle = QByteArrayLiteral("airwind");      // 3 bytes
inline const QByteArray SimAirRelay = QByteArrayLiteral("airrelay");       // +relay: function, four step times
inline const QByteArray SimAutoRunFlag = QByteArrayLiteral("autorun");     // 1 byte
inline const QByteArray SimOutputKind = QByteArrayLiteral("outputkind");   // 1 byte
inline const QByteArray SimAutoSetting = QByteArrayLiteral("autosetting"); // 9 bytes
inline const QByteArray SimNowStatus = QByteArrayLiteral("nowstatus");     // 10 bytes (7 to 9 the module's own)

// Registers the six kinds with the simulator (RegisterSimDeviceKind), once, and the room-division controllers
// (zanSimRoomDivision.h), the HVAC controllers and the card reader (zanSimRoomHvac.h).
void RegisterSimRoomKinds();

// A device as the demo and the tests start from: channel k of a curtain controller remarked "Curtain k" with a
// run time of k x 10 s (and, on the 701, delays of k and 2k s); a fresh-air controller in mode 1 state 2 with
// times 3, 4, 5, 6, levels 10, 6, 3 and relay k running function k; the 117 with automatic run on, voltage
// output, and settings and a status of a module cooling at 24 degrees.
void PresetSimRoomDevice(TSimDevice& device);
