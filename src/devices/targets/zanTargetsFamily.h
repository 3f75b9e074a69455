#pragma once
// The control-target editor's start-up registration: its window by name ("frmEditGroupMember"), which the
// families open through OpenTargetEditor(), and the writers built so far (RegisterTargetWriter, zanTargetSave.h):
// those of the key-function callers (zanTargetKeyFunWriters.h).

void RegisterTargetsFamily();
