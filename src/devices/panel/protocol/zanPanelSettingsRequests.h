#pragma once
// The panel's device-level settings, one small block each: LED levels with the key lock and four remote
// addresses, state saving, adjust-save, the pages a panel shows, lamp delay and menu pages, room number and
// hotel card, the music page, the remote options, and the DMX input module's start address with its eight
// channel thresholds. Procedure and texts: zanPanelRequest.h (public/99915 after the last try unless named
// below; a watched refusal shows public/99917 for reads, public/99918 for writes). The replies land in the
// buffers of zanPanelState, in RecBuf (room number, hotel card) or, for the LED block, in the open panel window.
// A request given fewer data bytes than it sends shows an error with its suffix and sends nothing.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>

// 0xE010 -> 0xE011 with the caller's context (172: the levels into the panel window, 1750: its remote
// addresses). Not refused.
bool ReadPanelLEDLevel(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// 0xE012 [red, green, key lock, remote addresses 1..4 high byte first] (11 bytes) -> 0xE013. A refusal ends it.
bool ModifyPanelLEDLevel(quint8 subNetID, quint8 deviceID, quint8 redLevel, quint8 greenLevel, quint8 keyLock,
                         const std::array<quint16, 4>& remoteAddrs);

// 0xE130 -> 0xE131 into StateSetBuf, as many bytes as the caller sized it for. Not refused.
bool ReadPanelStateSet(quint8 subNetID, quint8 deviceID);
// 0xE132 with the data unchanged -> 0xE133. A refusal ends it.
bool ModifyPanelStateSet(quint8 subNetID, quint8 deviceID, const QByteArray& data);
// 0xE134 -> 0xE135 into AdjustSaveBuf; device type 59 sends [value], others nothing. Not refused.
bool ReadPanelAdjustSave(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 value);
// 0xE136 with the data unchanged -> 0xE137. A refusal ends it.
bool ModifyPanelAdjustSave(quint8 subNetID, quint8 deviceID, const QByteArray& data);

// 0xE12C -> 0xE12D into PanelPageFlags[1..7].
bool ReadPageShowInfo(quint8 subNetID, quint8 deviceID);
// 0xE12E with values[0..6] for device types 87 and 149, values[0..5] for others -> 0xE12F.
bool savePageShowInfo(quint8 subNetID, quint8 deviceID, const QByteArray& values, quint16 deviceType);

// Mode 0: 0xE138 -> 0xE139 (the lamp delay, into PanelLampBytes[1..4]); mode 1: 0x191E -> 0x191F (the menu
// pages, into PanelPageFlags[1..5]). Any other mode sends nothing and gives false. Give-up text
// frmMainZanVelmora/00956. Not refused.
bool ReadLampDelayOfCondition(quint8 subNetID, quint8 deviceID, quint8 mode);
// 0xE13A [A, B, C, D] -> 0xE13B; device type 83 takes [A, B, 0, 20, C]. Give-up frmMainZanVelmora/00956. A
// refusal ends it.
bool ModifyLampDelayOfCondition(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d,
                                quint16 deviceType);
// 0x1920 with data[0..4] -> 0x1921, released whatever it says. Give-up frmMainZanVelmora/00956.
bool ModifyLampDelayOfConditionMulti(quint8 subNetID, quint8 deviceID, const QByteArray& data);

// Mode 0: 0xE480 -> 0xE481, the frame in RecBuf. Mode 1: 0xE482 with the trimmed text as 5 bus bytes (a two-byte
// character is never split), blank-filled -> 0xE483. Any other mode sends nothing and gives false.
bool ReadModifyRoomNumber(quint8 subNetID, quint8 deviceID, quint8 mode, const QString& text);
// Mode 0: 0xE486 -> 0xE487, the frame in RecBuf. Mode 1: 0xE488 [value, the text as 5 bus bytes] -> 0xE489.
bool ReadModifyHotelCardInfo(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 value, const QString& text);
// 0xE484 -> 0xE485.
bool SendHotelCard(quint8 subNetID, quint8 deviceID);

// 0x190B -> 0x190C into PanelOptionBuf[0..3]. Not refused.
bool ReadInfoOfMusicPanel(quint8 subNetID, quint8 deviceID);
// 0x190D [A, B, C, D] -> 0x190E.
bool saveMusicPanel(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d);

// 0xE0E0 -> 0xE0E1 into RemoteOption1..3. A refusal ends it as failed with frmNewRemote/00008.
bool ReadRemoteOption(quint8 subNetID, quint8 deviceID);
// 0xE0E2 -> 0xE0E3 with, by device type: 113 [RemoteOption2]; 59 [0, RemoteOption2]; 79, 82, 84, 88, 245..249,
// 260..286, 604, 605 [value, RemoteOption2]; 86, 87, 149 [value, RemoteOption2, RemoteOption3]; others [value].
// A refusal (IsPanelReplyOK 0) ends it as failed with frmNewRemote/00004.
bool ModifyRemoteOption(quint8 subNetID, quint8 deviceID, quint8 value, quint16 deviceType);

// 0xEFF4 -> 0xEFF5 with the caller's context: the start address into tmpDevice and the thresholds into tmpKey
// (SaveDMXStartAddrAndTarryValue). Not refused.
bool ReadDMXStartAddr(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// 0xEFF6 with the data unchanged (start address high byte first, then the eight thresholds) -> 0xEFF7,
// released whatever it says.
bool ModifyDMXStartAddr(quint8 subNetID, quint8 deviceID, const QByteArray& data);
