#pragma once
// The RS232/RS485 converter's requests (device area 11). Each sets the expected source to the converter, makes
// up to 4 tries of 2000 ms and shows public/99915 without a caption after the last (Read485ToRS232Type only when
// asked). True on the awaited reply or while the program closes; false after the last try, on a refusal
// (public/99917 at once, no further try) and after an error, which is shown followed by "(TfrmMain.<name>)".
// The reply entry (zan485To232Replies) stores what the reads bring into the working tables.
//
// Wire: 0xF800 [switch, isOn] -> 0xF801; 0xF802 [switch, isOn, len, 25 command bytes, style] -> 0xF803;
// 0xF804 / 0xF808 [switch] -> 0xF805 / 0xF809; 0xF806 [switch, status] -> 0xF807; 0xF80A [switch, 20 remark
// bytes] -> 0xF80B; 0xF80C -> 0xF80D; 0xF80E [count, group of each switch] -> 0xF80F; 0xF810 -> 0xF811;
// 0xF812 [settings byte] -> 0xF813; 0xF816 -> 0xF817; 0xF818 [type] -> 0xF819.

#include <QByteArray>
#include <QString>

struct TRs485SerialSettings;

// Per-switch reads: ReplySwitchNo := 0, CurSwitchNo := switchNo; answered when the entry stored that switch.
bool Read485ToRS232COMVariant(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 isOn, quint16 context);
bool Read485ToRS232SwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo);
bool Read485ToRS232SwitchRemark(quint8 subNetID, quint8 deviceID, quint8 switchNo);
// Whole-device reads, answered by their reply code.
bool Read485ToRS232Group(quint8 subNetID, quint8 deviceID, quint16 context);
bool Read485ToRS232BoundRate(quint8 subNetID, quint8 deviceID, quint16 context);
bool Read485ToRS232Type(quint8 subNetID, quint8 deviceID, bool showMessage);

// The command as typed, in the given style (see Rs485CommandField); `length` is the caller's byte count.
bool Modify485To232COMVariant(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 isOn, quint8 length,
                              const QString& text, quint8 showStyle);
bool Modify485To232SwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status);
// A remark longer than 20 bus bytes is not sent: the message says so and the result is false.
bool Modify485To232SwitchRemark(quint8 subNetID, quint8 deviceID, quint8 switchNo, const QString& remark);
// `groupOfSwitch` holds the group of switch 1, 2, ... (0: none).
bool Modify485To232Group(quint8 subNetID, quint8 deviceID, quint8 groupCount, const QByteArray& groupOfSwitch);
bool Modify485To232BoundRate(quint8 subNetID, quint8 deviceID, const TRs485SerialSettings& settings);
bool Modify485To232Transform(quint8 subNetID, quint8 deviceID, quint8 transformType);
