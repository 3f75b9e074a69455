#pragma once
// A logic controller's controlled group as the control-target editor edits it through the logic window
// (ILogicGroupLink): the 20 members of one group of the window's device, read from the device where the editor
// has not written them, and the group's remark.
//
// Members read from the device are kept as rows of tmpLogicGroupFor1102 (the reply unit stores them); members the
// editor wrote are kept in LogicGroupMembers with their flag set, and are not asked again while the same group is
// in work. Asking for another group forgets the members of the one before.

#include "familylinks/zanTargetCallerLinks.h"

// Asks the device (CurLogicSubNetID, CurLogicDeviceID) for each member of the group the editor has not written;
// false at the first that does not answer (the members held stay as they were).
bool ReadLogicGroupMembers(quint16 groupNo);
// The 20 members of the group in work: written by the editor, else as read, else empty (member number only).
TLogicGroupMembers LogicGroupMembersInWork();
// The editor wrote the member: it is kept, flagged, for the group in work.
void KeepWrittenLogicGroupMember(const TLogicGroupMemberRecord& member);
// The group's remark from the device; empty for group 0 (nothing asked) or when the read fails.
QString ReadLogicGroupRemarkText(quint8 subNetID, quint8 deviceID, quint16 groupNo);
