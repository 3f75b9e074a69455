#pragma once
// The security modules' reply entry: every frame of device area 9. A frame counts only when it comes from the
// module of the pending request (CurSubNetID/CurDeviceID). Each reply code has one handler, which checks the bytes
// it reads, the status (0xF8 done, 0xF5 refused) and the area echo its request set (SecurityAreaNo, or the newer
// editor's NewSecuAreaNo), stores what the reply says into the family's records (zanSecurityState.h), RecBuf or
// the open editor (familylinks/zanSecurityWindowLinks.h), and marks the reply (LastReplyCommand := the code) or the
// refusal (IsReplyFail). A frame too short for its handler, with a wrong echo, or of another code stores nothing.
// Rules that differ between the 3055 and the newer modules follow the reply's own device type.
//
// Beyond the plain rules: an acknowledgement of 0xF8 that echoes another area is a refusal; history records whose
// number falls outside HistoryContexts are dropped; the newer editor's target replies (0x024D, 0x0269, 0x026D,
// 0x0271) count only while that editor is open; a refused password change or history clear (0x014B, 0x0279) is
// shown with frmModifyUserPassword/03060 and still counts as the answer.

#include <QByteArray>
#include <QtGlobal>

// Registered for area 9 by RegisterSecurityFamily(). Keeps its exceptions inside.
void ReceiveUDPOfSecurityModule(const QByteArray& frame, quint16 op, quint16 contextCode);
