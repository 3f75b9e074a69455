/*
 * Bridges the reply entry's decoder interface to the free functions that do the parsing. An
 * override wraps the entry's QByteArray in a span and forwards it with the context, where there is
 * one, so a function's result goes back to the entry unchanged. The adapter holds no state, which
 * is why one shared object can serve every caller.
 */
#include "devices/dimmer/protocol/unitRecQueDecoders.h"

#include "devices/dimmer/protocol/unitRecQueFire.h"
#include "devices/dimmer/protocol/unitRecQueGroup96.h"
#include "devices/dimmer/load/unitRecQueLoad.h"
#include "devices/dimmer/load/unitRecQueLoadWarn.h"
#include "devices/dimmer/protocol/unitRecQueScene.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"

#include <span>

namespace {

// The span borrows the array's storage without copying, so it is valid only while the frame lives
// unmodified. A decoder must not keep it after it returns.
std::span<const quint8> SpanOf(const QByteArray& frame)
{
    return {reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())};
}

class TQueDecoders final : public IQueReplyDecoders {
public:
    // The leading :: is needed here and below: without it the name would find this member instead
    // of the decoder function.
    bool ShowQueLight(const QByteArray& f, quint16 c) override { return ::ShowQueLight(SpanOf(f), c); }
    void ShowQueRemark(const QByteArray& f, quint16 c) override { ::ShowQueRemark(SpanOf(f), c); }
    void ShowZoneRemark(const QByteArray& f, quint16 c) override { ::ShowZoneRemark(SpanOf(f), c); }
    void ShowSeries(const QByteArray& f, quint16 c) override { ::ShowSeries(SpanOf(f), c); }
    void ShowStep(const QByteArray& f, quint16 c) override { ::ShowStep(SpanOf(f), c); }
    void ShowSeriesRemark(const QByteArray& f, quint16 c) override { ::ShowSeriesRemark(SpanOf(f), c); }
    void ShowSeriesLeftCountRoom(const QByteArray& f, quint16 c) override
    {
        ::ShowSeriesLeftCountRoom(SpanOf(f), c);
    }
    void SetZoneHasSeriesForKorvex(const QString& dIndex, quint8 zone) override
    {
        ::SetZoneHasSeriesForKorvex(dIndex, zone);
    }
    bool Save96ChannelDMXGroupLevel(const QByteArray& f) override { return ::Save96ChannelDMXGroupLevel(SpanOf(f)); }
    void Save96ChannelDMXGroupRemark(const QByteArray& f) override { ::Save96ChannelDMXGroupRemark(SpanOf(f)); }
    void ShowFireInterface(const QByteArray& f, quint16 c) override { ::ShowFireInterface(SpanOf(f), c); }
    void Show12ChnsLoadStatus(const QByteArray& f) override { ::Show12ChnsLoadStatus(SpanOf(f)); }
    void ShowLoadPower(const QByteArray& f, quint16 c) override { ::ShowLoadPower(SpanOf(f), c); }
    void ShowLoadInfo(const QByteArray& f, quint16 c) override { ::ShowLoadInfo(SpanOf(f), c); }
    void ShowLoadTestEnd(const QByteArray& f) override { ::ShowLoadTestEnd(SpanOf(f)); }
    // Unlike its neighbours it passes on the second argument, the operation code, and ignores the
    // third.
    void ShowCircuitWarning(const QByteArray& f, quint16 op, quint16) override
    {
        ::ShowCircuitWarning(SpanOf(f), op);
    }
};

} // namespace

IQueReplyDecoders& QueDecoders()
{
    // Built on the first call and kept until the program ends, so the returned reference may be
    // stored.
    static TQueDecoders decoders;
    return decoders;
}
