#pragma once
// The bus switches' reply entry (device area 3) and its stores into tmpSwitch and tmpSwitchPort. Frames are given
// from their length byte on; every handler first checks that the frame carries the bytes it reads.

#include <QByteArray>

// 0xFF01 (a sub-net 0-254 only) -> SaveSystemSubNetID; 0xFF03 -> ShowSwitchConfig; from the switch asked only
// (source device = CurDeviceID): 0xFF05, 0xFF07 (into RecBuf), 0xFF09, 0xFF0B (into RecBuf, ShowSwitchNetInfo),
// 0xFF11 (ReplyText := "(" the text's last 10 characters ")"); 0xFF0D and 0xFF0F only while their request waits,
// from the switch it was sent to (0xFF0F also from SwitchOldID). 0xF5 first in a write's answer is a refusal; any
// other answer of the remark write's 0xFF09 confirms it (its refusal beside the port, behind or in front of it, the
// dispatcher reads while the write waits).
void ReceiveUDPOfSwitch(const QByteArray& frame, quint16 op, quint16 contextCode);

// The switch's row (MAC, type) and its ports' sub-nets, for context 200 only, in one transaction: false when
// a statement failed (nothing of the answer is kept), true otherwise (also when nothing was to be stored).
bool ShowSwitchConfig(const QByteArray& frame, quint16 contextCode);
// The answering switch's network settings, for context 200 only.
bool ShowSwitchNetInfo(const QByteArray& frame, quint16 contextCode);
// The remark of the switch (port 0) or of a port of the answering switch, for contexts 200 and 201 only.
bool ShowSwitchRemark(const QByteArray& frame, quint16 contextCode);
