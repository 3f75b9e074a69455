#pragma once
// What every request of the dimmer and relay request unit shares: the request procedure with its messages, the
// choice of operation code by the kind of module, and the payload forms.
//
// Kinds of module, as the callers pass them:
// - old layout (newLayout false): the 0xF0xx channel codes, answered with code + 1;
// - new layout (the show controllers of device area 7) with a channel maximum of 512: the 0x11xx codes,
//   answered with code + 1;
// - new layout with any other channel maximum: the 0x10xx codes, answered with the reply code of the matching
//   0xF0xx request (0x1006 is answered with 0xF021, never 0x1007);
// - the DALI modules of device area 23 use their own 0xA0xx codes where a request says so.
//
// Long-frame counts: the new layout's reads put the number of data bytes that follow the count and always
// travel as long frames; its table writes put the length of the whole payload, the count included, and become
// long frames only when the payload does not fit an ordinary frame. Both counts are high byte first.

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <QString>
#include <functional>

// One channel operation in its three numberings, with the reply each is answered by.
struct TQueOpVariants {
    quint16 Old = 0;
    quint16 OldReply = 0;
    quint16 New = 0;
    quint16 NewReply = 0;
    quint16 Big = 0; // new layout, 512 channels
    quint16 BigReply = 0;
};

struct TQueOp {
    quint16 Op = 0;
    quint16 ReplyOp = 0;
};

constexpr quint16 QueBigChannelMax = 512;

// The numbering that the module's kind selects.
TQueOp PickQueOp(const TQueOpVariants& variants, bool newLayout, quint16 channelMax);

// The payload forms of the unit (single bytes: BytesOf).
QByteArray NewLayoutReadPayload(const QByteArray& data); // count = data bytes, then the data
QByteArray NewLayoutTablePayload(const QByteArray& data); // count = whole payload length, then the data
QByteArray QueRemarkField(const QString& text); // 20 bytes: trimmed text, blanks after it
// The first `count` bytes of the caller's array; an array that holds fewer is refused rather than sent short (it
// throws "<count> <what> asked for, <size> given").
QByteArray FirstBytes(const QByteArray& data, int count, const char* what);

// A request to one module with the long-frame flag (DeviceRequest gives the ordinary ones).
TBusRequest LongQueRequest(quint8 subNetID, quint8 deviceID, quint16 op, quint16 context, const QByteArray& payload);
// For the reads whose items share one reply code (the lower and upper limits, the pages of a wiring table): the
// wait takes the reply that the reply unit copied into RecBuf only when its first data byte (payload byte 0, byte 2
// of a long frame) names the item the read asked for; another item's reply (a copy of the last one, another
// program's read) leaves it waiting.
std::function<bool()> RepliedWithItem(quint16 replyOp, quint8 item);

// How a request of the unit ends: no box caption, the reply state kept after the wait for the caller's
// decoder, the exception's message followed by `errorTag` ("(TfrmMain.ReadZoneRemark)", "()", or empty for
// the message alone), and the time-out text after the last unanswered try (empty: the request is silent).
TDeviceRequestReport QueReport(const QString& errorTag, const QString& timeoutText);

// Runs the request that `build` makes (building may throw for data the request refuses to send). True when
// answered or when the program began closing; false after a watched refusal (public/99917 at once), after the
// last time-out, while another request is waiting, or after an exception.
bool RunQueRequest(const QString& errorTag, const QString& timeoutText, const std::function<TBusRequest()>& build);
// The same with a report of the caller's own.
bool RunQueReport(const std::function<TBusRequest()>& build, const TDeviceRequestReport& report);

// While one lives, a read sequence of the editor is stoppable: the unit's requests also end as soon as the user
// stops it (IsStopChnsRead, set by the editor's Cancel), then without a time-out message and with false, so
// the sequence ends there. Writes are never run under it: a write the user interrupts is not a write done.
class TStopChnsReadWatch {
public:
    TStopChnsReadWatch();
    ~TStopChnsReadWatch();
    TStopChnsReadWatch(const TStopChnsReadWatch&) = delete;
    TStopChnsReadWatch& operator=(const TStopChnsReadWatch&) = delete;

private:
    bool outer_;
};

// The requests whose only message is public/99915 when the module stays silent; `stopOnRefusal` for those that
// end on a refusal.
bool RunModuleRequest(const QString& errorTag, const TBusRequest& bus, bool stopOnRefusal);

// True when the panel key-function dialog, which lists a module's zones and sequences through the unit's reads,
// is open and its reading was cancelled: those reads then end as answered.
bool IsPanelKeyFunReadCancelled();
