#pragma once
// The key-function and key-remark requests of wall panels, wireless receivers and the DMX input module, on the
// panel request procedure (zanPanelRequest). Each takes the target's sub-net and device (the remark read its key
// first) and returns true when the awaited reply was seen or the program is closing.

#include "comm/frames/zanKeyTargetRecord.h"

#include <QString>
#include <QtGlobal>

// The byte behind [key, function] of a key-function read: the ON/OFF side on the DMX input module, the remote
// address on a wireless receiver, nothing on other panels.
struct TKeyFunReadExtra {
    bool WithDMXStatus = false;
    quint8 DMXStatus = 0;
    bool WithRemote = false;
    quint8 RemoteIndex = 0;
};

// One function of a key: 0xE000 [key, function (, DMX status or remote index)], reply 0xE001 in `contextCode`,
// done when the reply echoes the key and function. Plain; give-up frmMainZanVelmora/00956. When the
// key-function dialog was open as the read began, a set IsCancelRead ends it as done. Key targets the reply
// queued for a copy target are written once the read has returned (unless it ran inside another request's
// wait); a failed copy gives false too.
bool ReadPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, quint8 key, quint8 funIndex, quint16 contextCode,
                           const TKeyFunReadExtra& extra = {});

// Functions 1 to `count` of a key, one after the other, with a pause of 300 ms after each answered one; false
// at the first failure. An error gives true, as the callers expect.
bool ReadAllPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, quint8 count, quint8 key, quint16 contextCode,
                              const TKeyFunReadExtra& extra = {});

// Writes one function: 0xE002 with the 10-byte record (the target's LastByte is the remote index on wireless
// receivers, else the caller's last byte), reply 0xE003 echoing key and function. A refusal is watched
// (public/99917); give-up frmMainZanVelmora/00984.
bool ModifyPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, const TKeyTarget& target);

// A key's remark: 0xE004 [key (, remote index)], reply 0xE005 stored by ShowPanelKeyRemark in `contextCode`.
// Done when the reply names the key and, with `withRemote`, the remote index. Plain; give-up
// frmMainZanVelmora/00928.
bool ReadPanelKeyRemark(quint8 key, quint8 subNetID, quint8 deviceID, quint16 contextCode, bool withRemote = false,
                        quint8 remoteIndex = 0);

// Writing a key's remark (0xE006): comm/requests/zanKeyRemarkRequests.h, shared with the IR receivers.
