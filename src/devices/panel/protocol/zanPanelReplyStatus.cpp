// The panel replies that only confirm, release or hand their bytes to the requester through RecBuf.
#include "devices/panel/protocol/zanPanelReplyFrame.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>
#include <map>

void TPanelReply::Release() const
{
    LastReplyCommand = Op;
}

void TPanelReply::Refuse() const
{
    IsReplyFail = true;
}

namespace {

// Done releases; any other status leaves the request waiting.
void ReleaseOnDone(const TPanelReply& r)
{
    if (r.Has(0) && r.Status() == PanelDone)
        r.Release();
}

// Done releases, a refusal ends the request as failed. The key-remark, assembled-key, close-delay and mutex
// writes (0xE00B, 0xE113, 0xE117, 0xE323) and the music zone writes (0x1933, 0x1937) are here too: a refusal of
// theirs is a failure, not a time-out.
void ReleaseOrRefuse(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    if (r.Status() == PanelDone)
        r.Release();
    else if (r.Status() == PanelRefused)
        r.Refuse();
}

// An HVAC write's confirmation: its source is recorded whatever it says.
void ConfirmHVACWrite(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    RecConfirmSubNetID = r.View.SourceSubNetID();
    RecConfirmDeviceID = r.View.SourceDeviceID();
    IsPanelReplyOK = 1;
    ReleaseOrRefuse(r);
}

// The remote write's answer: the requester reads IsPanelReplyOK, so a refusal is answered at once (with 0)
// instead of leaving it to wait out its tries.
void ConfirmRemoteWrite(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    IsPanelReplyOK = 1;
    if (r.Status() == PanelRefused)
        IsPanelReplyOK = 0;
    if (r.Status() == PanelDone || r.Status() == PanelRefused)
        r.Release();
}

void Release(const TPanelReply& r)
{
    r.Release();
}

// RecBuf from index 0 holds the bytes, the rest is cleared so that no earlier reply shows through.
void CopyToRecBuf(const char* bytes, qsizetype count)
{
    const std::size_t n = std::min(std::size_t(std::max<qsizetype>(count, 0)), RecBuf.size());
    std::copy_n(reinterpret_cast<const quint8*>(bytes), n, RecBuf.begin());
    std::fill(RecBuf.begin() + qsizetype(n), RecBuf.end(), quint8(0));
}

void CopyFrame(const TPanelReply& r)
{
    CopyToRecBuf(r.Frame.constData(), r.Frame.size());
    r.Release();
}

void CopyPayload(const TPanelReply& r)
{
    const int length = r.View.PayloadLength();
    CopyToRecBuf(r.Frame.constData() + 9, length);
    r.Release();
}

// A radio reply counts only for the channel asked for.
void CopyRadioPayload(const TPanelReply& r)
{
    if (r.Has(0) && r.P(0) == CurRadioChannel)
        CopyPayload(r);
}

// Done: the twelve bytes after the status to RecBuf[0..11].
void CopyTwelveOnDone(const TPanelReply& r)
{
    if (!r.Has(0))
        return;
    if (r.Status() == PanelRefused) {
        r.Refuse();
    } else if (r.Status() == PanelDone && r.Has(12)) {
        CopyToRecBuf(r.Frame.constData() + 10, 12);
        r.Release();
    }
}

void Add(TPanelReplyHandlers& handlers, std::initializer_list<quint16> ops, TPanelReplyHandler handler)
{
    for (quint16 op : ops)
        handlers[op] = handler;
}

const TPanelReplyHandlers& StatusHandlers()
{
    static const TPanelReplyHandlers handlers = [] {
        TPanelReplyHandlers h;
        Add(h, {0x0011, 0xF002}, ReleaseOnDone);
        // The hotel panel's identity, card history, clock and sensitivity writes (0x2003, 0x2009, 0x200D, 0x2013,
        // 0x2017) are refused the same way.
        Add(h, {0x2003, 0x2009, 0x200D, 0x2013, 0x2017,
                0x1933, 0x1937, 0x190E, 0x1912, 0x1916, 0x201B, 0xDA48, 0xDA4C, 0xDA50, 0xDA72, 0xDA76, 0xE013, 0xE12F, 0xE133,
                0xE137, 0xE143, 0xE147, 0xE483, 0xE485, 0xE489, 0xE00B, 0xE113, 0xE117, 0xE323},
            ReleaseOrRefuse);
        Add(h, {0x1903, 0x1909, 0x191C, 0xE0E7, 0xE0EB, 0xE0EF, 0xE0F3, 0xE0F7, 0xE0FB, 0xE13B}, ConfirmHVACWrite);
        Add(h, {0xE0E3}, ConfirmRemoteWrite);
        Add(h, {0xE007, 0xEFF7, 0xE123, 0xE127, 0x1921, 0xE11D, 0xE11F, 0x1918, 0x1947, 0xE12B, 0x2103}, Release);
        Add(h, {0xE009, 0x1941, 0x1945, 0x2001, 0x2015, 0x1923, 0x2019, 0xDA4E, 0xDA70, 0xE481, 0xE487}, CopyFrame);
        Add(h, {0x1927, 0x1931, 0x2011}, CopyPayload);
        Add(h, {0x2101}, CopyRadioPayload);
        Add(h, {0x1943, 0x2005, 0x2007, 0x200B}, CopyTwelveOnDone);
        return h;
    }();
    return handlers;
}

} // namespace

TPanelReplyHandler PanelStatusHandler(quint16 op)
{
    const auto found = StatusHandlers().find(op);
    return found == StatusHandlers().end() ? nullptr : found->second;
}
