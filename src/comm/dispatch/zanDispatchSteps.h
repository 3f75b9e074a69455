#pragma once
// The dispatcher's steps, shared by its source files.

#include "comm/dispatch/zanDispatchFrame.h"

#include <QByteArray>

// Step 4: the operation codes the dispatcher handles itself.
TOwnCodeResult HandleOwnCode(const TDispatchFrame& frame);
// Step 6: frames that no entry took.
void RunDefaultStep(const TDispatchFrame& frame, int deviceArea);
// 0x000F in search mode, 0xF004 in context 253.
void AddSearchResult(const TDispatchFrame& frame);
void ShowAddressManageReply(const TDispatchFrame& frame);

// A remark field ends at its first zero byte: the remark bytes (payload 0..19) after it are cleared.
QByteArray WithRemarkTerminated(const QByteArray& frame);
// RecBuf[0..count-1] := frame bytes first.., zero where the frame ends; at most the size of RecBuf.
void CopyToRecBuf(const QByteArray& frame, int first, int count);
