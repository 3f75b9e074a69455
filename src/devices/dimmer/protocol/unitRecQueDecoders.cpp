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

std::span<const quint8> BytesOf(const QByteArray& frame)
{
    return {reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())};
}

class TQueDecoders final : public IQueReplyDecoders {
public:
    bool ShowQueLight(const QByteArray& f, quint16 c) override { return ::ShowQueLight(BytesOf(f), c); }
    void ShowQueRemark(const QByteArray& f, quint16 c) override { ::ShowQueRemark(BytesOf(f), c); }
    void ShowZoneRemark(const QByteArray& f, quint16 c) override { ::ShowZoneRemark(BytesOf(f), c); }
    void ShowSeries(const QByteArray& f, quint16 c) override { ::ShowSeries(BytesOf(f), c); }
    void ShowStep(const QByteArray& f, quint16 c) override { ::ShowStep(BytesOf(f), c); }
    void ShowSeriesRemark(const QByteArray& f, quint16 c) override { ::ShowSeriesRemark(BytesOf(f), c); }
    void ShowSeriesLeftCountRoom(const QByteArray& f, quint16 c) override
    {
        ::ShowSeriesLeftCountRoom(BytesOf(f), c);
    }
    void SetZoneHasSeriesForKorvex(const QString& dIndex, quint8 zone) override
    {
        ::SetZoneHasSeriesForKorvex(dIndex, zone);
    }
    bool Save96ChannelDMXGroupLevel(const QByteArray& f) override { return ::Save96ChannelDMXGroupLevel(BytesOf(f)); }
    void Save96ChannelDMXGroupRemark(const QByteArray& f) override { ::Save96ChannelDMXGroupRemark(BytesOf(f)); }
    void ShowFireInterface(const QByteArray& f, quint16 c) override { ::ShowFireInterface(BytesOf(f), c); }
    void Show12ChnsLoadStatus(const QByteArray& f) override { ::Show12ChnsLoadStatus(BytesOf(f)); }
    void ShowLoadPower(const QByteArray& f, quint16 c) override { ::ShowLoadPower(BytesOf(f), c); }
    void ShowLoadInfo(const QByteArray& f, quint16 c) override { ::ShowLoadInfo(BytesOf(f), c); }
    void ShowLoadTestEnd(const QByteArray& f) override { ::ShowLoadTestEnd(BytesOf(f)); }
    void ShowCircuitWarning(const QByteArray& f, quint16 op, quint16) override
    {
        ::ShowCircuitWarning(BytesOf(f), op);
    }
};

} // namespace

IQueReplyDecoders& QueDecoders()
{
    static TQueDecoders decoders;
    return decoders;
}
