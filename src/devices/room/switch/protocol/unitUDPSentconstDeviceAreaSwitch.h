#pragma once
// Requests of the bus network switches (device area 3). Every request goes to sub-net 255 and device = the switch
// ID (0-254) and waits for the switch's answer, which ReceiveUDPOfSwitch recognises: 4 tries of 2000 ms (the
// remark read 5), then the request's time-out text of section frmMainZanVelmora without a caption. A refused
// write (0xF5) ends at once with frmMainZanVelmora/00918. True on the answer or while the program closes; false
// otherwise, also after an error, shown followed by the request's tag. The broadcast read ReadSwitchConfig
// (0xFF02) and the start-up port question (0xFF00) are the main window's (comm/requests/zanFamilyRequests).

#include <QString>
#include <array>

inline constexpr quint16 SwitchStoreContext = 200;    // answers stored in tmpSwitch and tmpSwitchPort
inline constexpr quint16 SwitchRemarkContext = 201;   // the remark loop's own store of RecBuf
inline constexpr int SwitchPorts = 8;

using TSwitchPortSubNets = std::array<quint8, SwitchPorts>;
using TSwitchMAC = std::array<quint8, 8>;

// 0xFF04 [new ID, 8 port sub-nets, 8 MAC bytes] to the old ID; the answer 0xFF05 must come from the new ID.
bool ModifySwitchConfig(quint8 oldSwitchID, quint8 newSwitchID, const TSwitchPortSubNets& ports, const TSwitchMAC& mac);
// 0xFF08 [port (0: the switch), 20 remark bytes] -> 0xFF09. Time-out 00972 for the switch, 00973 for a port.
bool ModifySwitchRemark(quint8 switchID, quint8 port, const QString& remark);
// 0xFF0A -> 0xFF0B (stored by the reply unit for context 200).
bool ReadSwitchNetInfo(quint8 switchID, quint16 contextCode);
// 0xFF0C [IP 4, route IP 4, IP MAC 6, IP port high, low] -> 0xFF0D.
bool ModifySwitchNetInfo(quint8 switchID, quint16 ipPort, const std::array<quint8, 4>& ip,
                         const std::array<quint8, 4>& routeIP, const std::array<quint8, 6>& ipMAC);
// 0xFF0E [8 MAC bytes, new ID] to the old ID -> 0xFF0F from the old or the new ID.
bool ModifySwitchIDByMAC(quint8 oldSwitchID, quint8 newSwitchID, const TSwitchMAC& mac);
// 0xFF06 [port] -> 0xFF07 (left in RecBuf), 5 tries. Time-out 00925 for the switch, 00926 for a port.
bool ReadSwitchRemark(quint8 switchID, quint8 port, quint16 contextCode);

// For every switch of tmpSwitch: its remark, then those of its ports (the type's MaxValue, at most 8), each
// stored from RecBuf. False at the first read or store that failed (later switches are not read).
bool ReadAllSwitchRemark();
// For every switch of tmpSwitch its network settings. False at the first read or store that failed.
bool ReadAllSwitchNetInfo();
