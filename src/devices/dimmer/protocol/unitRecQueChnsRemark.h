#pragma once
// The channel remark 0xF00F, decoded by the page with RecBuf after ReadChnsRemark (the reply entry has already
// cut the remark at its first zero byte).

#include <QString>
#include <span>

// Channel bytes 0-1 and the remark from byte 2 on Is512 types, else byte 0 and the remark from byte 1;
// QueReplyChnsNo := the channel. The contexts the context table lists for channel remarks (the channel, scene
// and zone pages) hand a TChannelRemarkResult to the page for the row the editor asked for (CurGridRow on the
// zone page, else CurChnsRow); 52, 56, 57, 95 row channel + 1 of the load-type, maximum-level, limit or
// scene-level dialog's grid (column 1 that row number, column 2 the remark); 400 the curtain controller's
// switch grid. Stored in tmpChns, except when the context's window is closed or its row is 0.
void ShowChnsRemark(std::span<const quint8> frame);
// Remark and IsHadUpdatedChnsName of the channel's tmpChns row; a missing row is inserted in zone 1.
void SaveChnsRemark(quint8 subNetID, quint8 deviceID, quint16 channel, const QString& remark);
