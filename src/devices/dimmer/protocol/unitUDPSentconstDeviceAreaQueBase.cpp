/*
 * Holds the request procedure and payload helpers that the dimmer request units build on.
 * RunModuleRequest goes through RunQueRequest, and that through RunQueReport, where the user's
 * stop is added if a TStopChnsReadWatch is alive. The watch flag is shared by the whole unit, so
 * it affects each request run during the watch's life, whoever starts it.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"

#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <array>

namespace {

bool isStopWatched = false;   // a TStopChnsReadWatch lives

} // namespace

TQueOp PickQueOp(const TQueOpVariants& variants, bool newLayout, quint16 channelMax)
{
    // The layout is tested first: an old-layout module with 512 channels still gets the old codes.
    if (!newLayout)
        return {variants.Old, variants.OldReply};
    if (channelMax == QueBigChannelMax)
        return {variants.Big, variants.BigReply};
    return {variants.New, variants.NewReply};
}

QByteArray NewLayoutReadPayload(const QByteArray& data)
{
    // The count leaves itself out: one data byte 1 gives [0, 1, 1], and no data gives [0, 0].
    return WordBytes(quint16(data.size())) + data;
}

QByteArray NewLayoutTablePayload(const QByteArray& data)
{
    // The count includes its own two bytes, so 65533 data bytes are the most that fit; one more
    // would wrap the 16-bit count to 0.
    if (data.size() + 2 > 0xFFFF)
        throw EZanError(QStringLiteral("A table of %1 bytes does not fit one request").arg(data.size()));
    return WordBytes(quint16(data.size() + 2)) + data;
}

QByteArray QueRemarkField(const QString& text)
{
    std::array<quint8, RemarkBusBytes> field{};
    DecomposeRemark(text, field, 0, RemarkBusBytes);
    // This constructor copies the bytes, so the local array may go out of scope.
    return QByteArray(reinterpret_cast<const char*>(field.data()), RemarkBusBytes);
}

QByteArray FirstBytes(const QByteArray& data, int count, const char* what)
{
    // Asking for 48 of 40 bytes throws, and so does a negative count, which left() would take as
    // the whole array. A count of 0 gives an empty array.
    if (count < 0 || count > data.size())
        throw EZanError(
            QStringLiteral("%1 %2 asked for, %3 given").arg(count).arg(QLatin1String(what)).arg(data.size()));
    return data.left(count);
}

TBusRequest LongQueRequest(quint8 subNetID, quint8 deviceID, quint16 op, quint16 context, const QByteArray& payload)
{
    TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, op, context, payload);
    bus.IsLong = true;
    return bus;
}

std::function<bool()> RepliedWithItem(quint16 replyOp, quint8 item)
{
    return [replyOp, item] {
        // The code is compared first because RecBuf may still hold the reply to an earlier
        // request.
        if (LastReplyCommand != replyOp)
            return false;
        const TFrameView reply(RecBuf.data(), int(RecBuf.size()));
        // A long reply starts with its two-byte count, so the item moves to byte 2. HasPayload
        // keeps a reply too short to hold the item from being read past its end.
        const int itemAt = reply.IsLong() ? 2 : 0;
        return reply.HasPayload(itemAt) && reply.Payload(itemAt) == item;
    };
}

TDeviceRequestReport QueReport(const QString& errorTag, const QString& timeoutText)
{
    TDeviceRequestReport report;
    report.TimeoutText = timeoutText;
    report.MainCaption = false;
    report.ResetAfter = false;
    report.ErrorTag = errorTag;
    return report;
}

// The former flag is saved before it is set, so when an inner watch ends, an outer one stays in
// force.
TStopChnsReadWatch::TStopChnsReadWatch() : outer_(isStopWatched)
{
    isStopWatched = true;
}

TStopChnsReadWatch::~TStopChnsReadWatch()
{
    isStopWatched = outer_;
}

bool RunQueReport(const std::function<TBusRequest()>& build, const TDeviceRequestReport& report)
{
    if (!isStopWatched)
        return RunDeviceRequest(build, report);
    if (IsStopChnsRead)
        return false;   // stopped between two requests: nothing more is sent
    const bool done = RunDeviceRequest(
        [&build] {
            TBusRequest request = build();
            // A cancel test that the request brings along is kept, not combined with this one; the
            // check after the wait still turns a stop into false.
            if (!request.IsCancelled)
                request.IsCancelled = [] { return IsStopChnsRead; };
            return request;
        },
        report);
    // An answer that arrives together with the stop also counts as stopped, so the read sequence
    // does not go on.
    return done && !IsStopChnsRead;
}

bool RunQueRequest(const QString& errorTag, const QString& timeoutText, const std::function<TBusRequest()>& build)
{
    return RunQueReport(build, QueReport(errorTag, timeoutText));
}

bool RunModuleRequest(const QString& errorTag, const TBusRequest& bus, bool stopOnRefusal)
{
    return RunQueRequest(errorTag, GetLanguageText("public", "99915"), [&] {
        TBusRequest request = bus;
        // The request is copied because `bus` is const; the argument replaces any StopOnReplyFail
        // the caller had set in it.
        request.StopOnReplyFail = stopOnRefusal;
        return request;
    });
}

bool IsPanelKeyFunReadCancelled()
{
    // The flag alone is not enough: left set after the dialog has closed, it must not end other
    // reads.
    return IsCancelRead && IsFormOpen(QStringLiteral("frmEditPanelKeyFunConfig"));
}
