#pragma once
// The control-target editor's start-up registration: its window by name ("frmEditGroupMember"), which the
// families open through OpenTargetEditor(). Its writers register themselves as they are built
// (RegisterTargetWriter, zanTargetSave.h).

void RegisterTargetsFamily();
