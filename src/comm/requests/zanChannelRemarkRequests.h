#pragma once
// The channel-remark requests that the dimmer and relay modules and the curtain controllers share (their dialogs,
// pages, the curtain window and the restore engine call them); each family's reply entry takes the answer.

#include "comm/requests/zanReplyWait.h"

#include <QString>

// Writes one channel's remark: 0xF010 [channel, 20-byte remark] (21 bytes), or [channel high, channel low,
// remark] (22 bytes) with `twoByteChannel` (the 512-channel models), reply 0xF011. The remark is trimmed, cut at
// 20 bytes without splitting a character and filled with blanks. CurObjNo and CurChnsNo := the channel (the
// dimmer reply entry matches the answer's channel against it). 0xF5 in the answer behind the channel (two channel
// bytes on the 512-channel models), in front of it or alone is a refusal: public/99917 at once, false. Time-out
// frmMainZanVelmora/00970 without a caption; an error gives false.
bool ModifyChnsRemark(quint8 subNetID, quint8 deviceID, quint16 channel, const QString& remark, bool twoByteChannel);

// The channel-remark read both families send: 0xF00E [channel] (or [channel high, channel low] with
// `twoByteChannel`) -> 0xF00F, CurContextCode := `contextCode`, CurChnsNo := the channel before each send; done
// when QueReplyChnsNo names the channel (the reply entry of the answering family sets it). Each family runs it
// its own way (the dimmer's reads are stoppable).
TBusRequest ChnsRemarkReadRequest(quint8 subNetID, quint8 deviceID, quint16 channel, quint16 contextCode,
                                  bool twoByteChannel);

// Reads one curtain channel's remark (one-byte channel number) through ChnsRemarkReadRequest. Time-out
// frmMainZanVelmora/00927 without a caption.
bool ReadCurtainChnsRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode);
