#pragma once
// The frames a wall panel sends when one of its keys is pressed, as the panel test window sends them in the
// panel's place: straight to the target of the key function, an ordinary frame, no wait, errors ignored.

#include <QtGlobal>

void SendScene(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b);                       // 0x0002 [a, b]
void SendSceneFull(quint8 subNetID, quint8 deviceID, quint8 a);                             // 0x0002 [a, 0xFF]
void SendSeries(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b);                      // 0x001A [a, b]
void SendSingleChannel(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d);  // 0x0031
void SendSingleChannelFull(quint8 subNetID, quint8 deviceID, quint8 a, quint8 c, quint8 d); // 0x0031 [a, 0xFF, c, d]
void SendUniversalSwitch(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b);             // 0xE01C [a, b]
void SendKeyFunF116(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b);                  // 0xF116 [a, b]
void SendKeyFunE3D0(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d);     // 0xE3D0
void SendKeyFunE3D4(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b);                  // 0xE3D4 [a, b]
void SendKeyFunE3D8(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b);                  // 0xE3D8 [a, b]
void SendKeyFunE3DC(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d);     // 0xE3DC
