#pragma once
// The writers of the callers whose targets are the members of a group: the timer's controlled groups (caller kind
// 4), the logic controller's controlled groups (51) and the touch-screen designer's scene targets (18) and group
// members (50). Each is a TTargetWriter run by the Save action (RunTargetSave) through the row pass
// (RunTargetRowPass): the marked rows in grid order, their texts turned into bytes by GroupMemberRowOf
// (zanTargetGroupValues.h), the first row that fails or does not convert ending the pass with every mark kept.
//
//   SaveTargetToTimerGroup      4, types 100, 101, 108: 0xD01E with the member's old values (the same row of the
//                               caller's member grid, frmSetGroup; an old kind 2 that is ON takes its stored
//                               second parameter, an old kind 3 its stored kind, from tmpGroupMember) and new ones;
//                               16 bytes for 101, 17 for the others; member index = target number - 1; then the
//                               tmpGroupMember row of the target number; the rows go back to the caller's grid.
//   SaveTargetToGroupMember     4, other types: 0xD084 (member index = target number - 1), then the tmpGroupMember
//                               row of that index; no copy-back (the group management refreshes on close).
//   SaveTargetToLogicGroup      51: 0xDA1E (kind 6 sent as 4, kind 5 as 0, both with first 255); IsHadSaved; the
//                               logic window's member entry takes the row with its kind as edited
//                               (ILogicGroupLink::SetControlledGroupMember); no table.
//   SaveTargetToGraphicsChns    18: tblGraphicsChnsInfoOfCurQue of the editor's room and scene; no frame.
//   SaveTargetToGraphicsMember  50: tblGraphicsMember of the editor's group; IsHadSaved; no frame.
// Every value reaches SQL bound; the requests are the owning families' target writers (familylinks/zanTargetWriters.h).
//
// RegisterGroupMemberCallerWriters() registers them with the save path (RegisterTargetWriter).

#include "devices/targets/protocol/zanTargetSave.h"

bool SaveTargetToTimerGroup(TTargetSaveContext& ctx);
bool SaveTargetToGroupMember(TTargetSaveContext& ctx);
bool SaveTargetToLogicGroup(TTargetSaveContext& ctx);
bool SaveTargetToGraphicsChns(TTargetSaveContext& ctx);
bool SaveTargetToGraphicsMember(TTargetSaveContext& ctx);

void RegisterGroupMemberCallerWriters();
