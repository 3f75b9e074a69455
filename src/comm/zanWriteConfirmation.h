#pragma once
// The confirmation a device sends for a write, in the families' reply entries: payload byte 0 is the status
// (0xF8 done, 0xF5 refused), the bytes after it may echo the item the request named.

#include <QByteArray>
#include <functional>

class TFrameView;

// Takes a confirmation `frame` (from its length byte on) of operation `op`: only from the expected source
// (CurSubNetID, CurDeviceID); 0xF8 with a matching echo (when `echoMatches` is given) marks the reply
// (LastReplyCommand := op), 0xF5 sets IsReplyFail; other statuses are ignored.
void ConfirmWrite(const QByteArray& frame, quint16 op,
                  const std::function<bool(const TFrameView& frame)>& echoMatches = {});
