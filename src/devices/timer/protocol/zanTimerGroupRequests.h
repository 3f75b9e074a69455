#pragma once
// Timer controller requests that the main window holds for the timer editor and its monitor: groups and their
// members, a target of a group, group remarks, channel enables, the content of a day mode, the monitor's logic
// read and the timer-status broadcast. Same request form as the scene requests (zanQueRequests.h); group numbers
// travel as two bytes, high byte first. Time-out texts public/99915 unless said otherwise.

#include "familylinks/zanTimerTargetWriteKinds.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// 0xD012 [group (2)], reply 0xD013.
bool ReadCountGroupMember(quint8 subNetID, quint8 deviceID, quint16 group);
// The number of groups: 0xD060 without payload, reply 0xD061; the timer reply unit stores it in TimerGroupCount.
bool ReadCountGroup(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// One page of 30 groups: 0xD062 [page], reply 0xD063; each wait lasts waitFactor x 2000 ms.
bool ReadManyGroup(quint8 subNetID, quint8 deviceID, quint8 pageIndex, int waitFactor, quint16 contextCode);
// Reads every group: the count, then each page (each wait as long as the number of pages times 2000 ms), then
// marks the device's count of groups as read in tmpDevice. False at the first failed read; an error is not
// shown and counts as done.
bool ReadAllGroupPages(quint8 subNetID, quint8 deviceID);
// 0xD00A [group (2), first member, member count], reply 0xD00B.
bool ReadGroupMember(quint8 subNetID, quint8 deviceID, quint16 group, quint8 firstMember, quint8 memberCount);

// A target of a group: 0xD084 [group (2), target index, target sub-net, target device, parameter 1, parameter 2,
// run time (2: minutes x 60 + seconds), kind], reply 0xD085. TimerGroupNo and TimerReqTargetNo hold the group
// and the target index: the timer reply unit accepts only the confirmation of that target. Time-out
// public/99903; an error gives false.
bool ModifySensorObjectInfo(quint8 subNetID, quint8 deviceID, quint16 group, quint8 targetIndex,
                            quint8 targetSubNetID, quint8 targetDeviceID, quint8 kind, quint8 parameter1,
                            quint8 parameter2, quint8 minutes, quint8 seconds);
// A member of a group replaced, old and new values in one record: 0xD01E, reply 0xD01F (confirmed with 0xF8).
// ModifyTimerGroupMember (type 101), 16 bytes: [group (2), member index, old sub-net, old device,
// old kind x 64 + old parameter 1, old parameter 2, new sub-net, new device, new kind x 64 + new parameter 1,
// new parameter 2, 0 0 0 0 0]; no run times. ModifyTimerGroupMemberNewVersion, 17 bytes: [group (2), member
// index, old sub-net, old device, old parameter 1, old parameter 2, old run time (2), old kind, the same five
// fields of the new member] (the member codec, zanTimerMemberRecord.h). Time-out public/99915; a refusal (0xF5
// first) ends it at once with public/99917; an error gives false.
QByteArray TimerGroupMemberRecord(const TTimerMemberChange& change);
QByteArray TimerGroupMemberRecordNewVersion(const TTimerMemberChange& change);
bool ModifyTimerGroupMember(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change);
bool ModifyTimerGroupMemberNewVersion(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change);

// 0xD080 [group (2), 20-byte remark], reply 0xD081. A refusal (0xF5 first) public/99917; an error gives false.
bool ModifyTimerGroupRemark(quint8 subNetID, quint8 deviceID, quint16 group, const QString& remark);
// 0xD02E [channel index (from 0), valid code], reply 0xD02F. A refusal (0xF5 first) public/99917; time-out
// public/99903; an error gives false.
bool ModifyTimerChannelEnable(quint8 subNetID, quint8 deviceID, quint8 channelIndex, quint8 validCode);

// The content of a day mode: 0xD046 [kind, number, a, b, c, flag, data], reply 0xD047; for kind 2 the bytes
// a, b are sent as b, 0. With the fixed-size flag (not 0) the data is always 18 bytes (cut or zero-filled, 24
// in all); without it the data goes as given. The first six bytes are the content's key (the mode's key, as 0xD042
// names the mode, and the item: the mode's own content or one of its sensor groups); a refusal (0xF5 behind them,
// in front of them or alone) public/99917. Time-out public/99903; an error gives false.
bool ModifyTimerDayModeContent(quint8 subNetID, quint8 deviceID, quint8 kind, quint8 number, quint8 a, quint8 b,
                               quint8 c, quint8 fixedSizeFlag, const QByteArray& data);

// The monitor's logic read: 0xD070 [byte1, byte2, byte3], reply 0xD071. The program closing ends it as a
// failure, so that the monitor stops without a message. The time-out text only when asked; an error gives
// false.
bool ReadTimerSensorLogicOfMonitor(quint8 subNetID, quint8 deviceID, quint8 byte1, quint8 byte2, quint8 byte3,
                                   bool showMessage);

// Asks for the timer status by broadcast: resets the reply state, sets the context, the expected source and
// the search mode, sends 0xF12E without payload and does not wait. While another request waits only the frame
// goes out. True unless an error was shown.
bool ReadBroadcastTimerStatus(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// The timer monitor's poll: 0xD06E with one byte, reply 0xD06F, up to four tries of 2000 ms; before each send
// only LastReplyCommand is cleared. True on the reply; false when the program began closing, while another
// request waits (the poll then skips a tick quietly) and after the last try (with showMessage, public/99915
// under the main window's title).
bool ReadTimerModeLogicOfMonitor(quint8 subNetID, quint8 deviceID, quint8 value, bool showMessage,
                                 quint16 contextCode);
