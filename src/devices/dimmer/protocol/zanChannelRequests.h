#pragma once
// Channel requests of dimmer and relay modules that the channel dialogs, the wiring editor, the 96-channel DMX
// groups and the load output test call. Same form as the scene requests (zanQueRequests.h): expected source,
// up to four sends of 2000 ms, the time-out text under the main window's title, closing counts as success.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Writes the maximum level of every channel. Old layout: 0xF022 with the first channelCount level bytes, reply
// 0xF023. New layout: [n (2 bytes) = channelCount + 2] + the levels, 0x1007 (reply 0xF023), or 0x110E (reply
// 0x110F) for the 512-channel model. Time-out frmMainZanVelmora/00974; an error gives false.
bool ModifyChnsMaxLevel(quint8 subNetID, quint8 deviceID, int channelCount, const QByteArray& levels,
                        bool newProtocol);

// Writes the power-on (protection) delay or the turn-on delay of the channels: the first `length` time bytes.
// A hotel model takes both on 0xE90A (reply 0xE90B) behind a selector byte, 4 for the power-on and 3 for the
// turn-on delay, which becomes CurObjNo; other models take them on 0xF041 (reply 0xF042) and 0xF04F (reply
// 0xF050). A refusal ends the write at once with public/99917. Time-outs frmMainZanVelmora/00976 and 00977; an
// error gives false.
bool ModifyChnsPowerOnDelayTime(quint8 subNetID, quint8 deviceID, int length, const QByteArray& timeBytes,
                                quint16 deviceType);
bool ModifyChnsTurnOnDelayTime(quint8 subNetID, quint8 deviceID, int length, const QByteArray& timeBytes,
                               quint16 deviceType);

// Reads the channel wiring table (channel of each output position). Device area 7: two zero bytes on 0x100A
// (reply 0xF05A), or on 0x1114 (reply 0x1115) for the 512-channel model; area 23: 0xA012 without payload (reply
// 0xA013); other areas: [1, page] on 0xF059 (reply 0xF05A). Time-out public/99915.
bool ReadChnsDistributeTable(quint8 subNetID, quint8 deviceID, quint16 contextCode, quint8 deviceArea, quint8 page,
                             bool is512);

// Writes the remark of a 96-channel DMX group: 0xF906 [group, 20-byte remark], reply 0xF907; CurChnsNo is the
// group. Time-out public/99915; an error gives false.
bool Modify96ChannelGroupRemark(quint8 subNetID, quint8 deviceID, quint8 group, const QString& remark);

// Sets one channel's level at once: 0x0031 [channel, level, 0, 1], reply 0x0032. Without `retry` one send and
// false after one time-out, silently; with it up to five sends and, when `showMessage`, frmViewLoadPst/00023
// without a caption after the last. The reply state is not reset afterwards. True on the reply, when the
// program began closing and after an error (which is not shown).
bool SetSingleChannel(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 level, bool showMessage, bool retry);
