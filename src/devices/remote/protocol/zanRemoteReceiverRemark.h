#pragma once
// The remote family's view of the remark reply in context 1810 (RegisterRemarkContextView,
// mainwindow/zanReplyDisplay.h), registered by RegisterRemoteFamily(): what it is given is an IR receiver's
// 24-byte record, not a frame. Bytes 1 (the receiver from 0) and 4..23 (its remark) go into row receiver + 1 of
// the open IR sender editor's receiver grid (IRemoteEnvironLink); a shorter record shows nothing. Nothing is
// stored: the answer is always false.

#include <QtGlobal>
#include <span>

inline constexpr quint16 IRReceiverRemarkContext = 1810;

bool ShowIRReceiverRemark(std::span<const quint8> record);
