#pragma once
// The confirmation a device sends for a write, in the families' reply entries: one payload byte is the status
// (0xF8 done, 0xF5 refused), byte 0 unless the write's answer echoes a record first; the other bytes may echo
// the item the request named.

#include <QByteArray>
#include <functional>

class TFrameView;

// Takes a confirmation `frame` (from its length byte on) of operation `op`: only from the expected source
// (CurSubNetID, CurDeviceID); 0xF8 with a matching echo (when `echoMatches` is given) marks the reply
// (LastReplyCommand := op), 0xF5 sets IsReplyFail; other statuses are ignored.
void ConfirmWrite(const QByteArray& frame, quint16 op,
                  const std::function<bool(const TFrameView& frame)>& echoMatches = {});
// The same with the status at payload byte `statusIndex`; a frame that does not reach it changes nothing.
void ConfirmWriteAt(const QByteArray& frame, quint16 op, int statusIndex,
                    const std::function<bool(const TFrameView& frame)>& echoMatches = {});
// A write whose answer the device sends whatever it did, so only an explicit refusal tells: the refused status
// in payload byte 0 sets IsReplyFail (the write must not pass for done), anything else marks `op`; so does the
// confirmation of a waiting write that names its item (an item 0xF5 before its 0xF8, ConfirmsPendingWrite). The
// caller has checked where the frame comes from.
void MarkUnlessRefused(const TFrameView& frame, quint16 op);
