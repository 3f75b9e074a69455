#pragma once
// The wall-panel family's reply entry: every frame of device areas 2 (wall panels), 14 (DMX input module) and
// 22 (wireless receivers). A frame counts only when it comes from the device of the pending request
// (CurSubNetID/CurDeviceID); it is then released (LastReplyCommand := op), refused (IsReplyFail), copied into
// RecBuf for the requester, or stored into the panel's buffers (zanPanelState, zanPublicVariant), its working
// tables or an open window, as its operation code says. Every store reads only bytes the frame carries: a
// frame too short for what its code stores is left alone and releases nothing, so the request sends again.

#include <QByteArray>
#include <QtGlobal>
#include <functional>

// The stores of key targets, close delays, mutex groups, the DMX start address and threshold and the HVAC
// objects: each takes the whole frame and the context, and its truth value decides whether the reply is
// released. They are installed by the parts of the family that own those tables; a reply whose store is not
// installed is stored nowhere and not released.
using TPanelReplyStore = std::function<bool(const QByteArray& frame, quint16 contextCode)>;
struct TPanelReplyStores {
    TPanelReplyStore SaveKeyTargets;                 // 0xE001, 0xF035
    TPanelReplyStore SaveKeyCloseDelay;              // 0xE115
    TPanelReplyStore SaveKeyMutex;                   // 0xE321
    TPanelReplyStore SaveDMXStartAddrAndTarryValue;  // 0xEFF5
    TPanelReplyStore SaveAirObjInfo;                 // 0xE0F5
};
TPanelReplyStores& PanelReplyStores();

// The entry itself (registered for areas 2, 14 and 22 by RegisterPanelFamily). Keeps its exceptions inside: a
// frame that raises one is dropped unreleased.
void ProcessPanelReply(const QByteArray& frame, quint16 op, quint16 contextCode);
