#pragma once
// Simulated wall panels, wireless receivers and the DMX input module: what they answer to the requests of the
// program's panel family, as rule tables. Key modes and relations, key functions, key remarks, mutex flags or
// groups, close delays, assembled keys, LED levels and the remote address are kept in the device's memory, so
// that whatever the program writes it reads back; picture packets are recorded.
//
// Kinds registered (device type: keys a key-mode reply carries): the 6-key interlock panel 64 (6 mutex flags),
// the LED panel 172 (8), the paged panel 249 (16), the large touch panel 604 (16, 99 key targets), the
// multi-function panel 149 (8), the HVAC thermostat panel 86 (8), the voice panel 274 (8), the hotel card panel
// 3061 (8), the wireless receiver 2201 (8 keys a remote address, area 22) and the DMX input module 2214 (8
// channels, area 14). Panels with the key-relation capability (64, 86, 149, 172, 249, 604) answer their related
// keys after the modes. A key function is kept as written, whatever its type (the large touch panel's types up
// to 0x67 included); what a model can hold is the program's reading of the reply.

#include "comm/frames/zanKeyTargetRecord.h"

#include <QByteArray>
#include <QtGlobal>

class TSimDevice;

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once. Devices created afterwards get
// them.
void RegisterSimPanelKinds();

// The remote address a simulated panel answers 0xE2F0 with until one is stored in "remoteaddr": its own bus
// address as a word (sub-net, device).
QByteArray SimPanelRemoteAddr(quint8 subNetID, quint8 deviceID);

// Stores a key function as the panel would after a write (key, function and LastByte pick it: the DMX side or
// the remote index; other panels pass 0), and reads one back as the panel keeps it, whatever its type (a
// function never written is all zero).
void SetSimPanelKeyTarget(TSimDevice& device, const TKeyTarget& target);
TKeyTarget SimPanelKeyTarget(const TSimDevice& device, quint8 key, quint8 funIndex, quint8 lastByte = 0);

// A key page as the panel keeps it (what the program's writes store): the remark of a key (with its remote
// index on wireless receivers), the modes of all keys followed by their related keys (of a remote index on
// wireless receivers), and a key's close delay in seconds by key index from 0.
void SetSimPanelKeyRemark(TSimDevice& device, quint8 key, const QByteArray& remark, int remoteIndex = -1);
void SetSimPanelKeyModes(TSimDevice& device, const QByteArray& modesAndRelations, int remoteIndex = -1);
void SetSimPanelCloseDelay(TSimDevice& device, quint8 keyIndex, quint16 seconds);

// The panel sends the key function on its own (0xF035) `delayMs` after its next answer.
void SendSimPanelKeyTarget(TSimDevice& device, const TKeyTarget& target, int delayMs = 0);

// The 16 data bytes of a picture packet the panel received; empty when none came.
QByteArray SimPanelPicturePacket(const TSimDevice& device, quint8 pictureNo, quint8 packetNo);
// The rows of a key-picture packet [page, row pair, rows] a paged panel received; empty when none came.
QByteArray SimPanelKeyPicturePacket(const TSimDevice& device, quint8 page, quint8 rowPair);
// The 16 bytes of picture block 0-63 (0xE032) a panel without pages received; empty when none came.
QByteArray SimPanelPictureBlock(const TSimDevice& device, quint8 block);
