#pragma once
// Simulated wall panels, wireless receivers and the DMX input module: what they answer to the requests of the
// program's panel family, as rule tables. Key modes, key functions, key remarks, LED levels and the remote
// address are kept in the device's memory, so that whatever the program writes it reads back.
//
// Kinds registered (device type: keys): the LED panel 172 (8), the paged panel 249 (4 a page), the large touch
// panel 604 (16, 99 key targets), the multi-function panel 149 (8), the voice panel 274 (8), the hotel card
// panel 3061 (8), the wireless receiver 2201 (8 keys a remote address, area 22) and the DMX input module 2214
// (8 channels, area 14).

#include <QByteArray>
#include <QtGlobal>

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once. Devices created afterwards get
// them.
void RegisterSimPanelKinds();

// The remote address a simulated panel answers 0xE2F0 with until one is stored in "remoteaddr": its own bus
// address as a word (sub-net, device).
QByteArray SimPanelRemoteAddr(quint8 subNetID, quint8 deviceID);
