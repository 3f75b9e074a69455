/*
 * Connects the reply entry with the code that stores or shows replies, through one installed
 * decoder object. Until one is installed, the base class stands in with methods that do nothing,
 * so replies are still recorded.
 */
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQueDecoders.h"

namespace {

// Not owned: nothing here deletes it, so it must stay alive until another object or null is
// installed.
IQueReplyDecoders* installed = nullptr;

} // namespace

bool IQueReplyDecoders::ShowQueLight(const QByteArray&, quint16)
{
    // True lets SceneLevels go on to set its echo fields although nothing was decoded.
    return true;
}

void IQueReplyDecoders::ShowQueRemark(const QByteArray&, quint16) { }
void IQueReplyDecoders::ShowZoneRemark(const QByteArray&, quint16) { }
void IQueReplyDecoders::ShowSeries(const QByteArray&, quint16) { }
void IQueReplyDecoders::ShowStep(const QByteArray&, quint16) { }
void IQueReplyDecoders::ShowSeriesRemark(const QByteArray&, quint16) { }
void IQueReplyDecoders::ShowSeriesLeftCountRoom(const QByteArray&, quint16) { }
void IQueReplyDecoders::SetZoneHasSeriesForKorvex(const QString&, quint8) { }

bool IQueReplyDecoders::Save96ChannelDMXGroupLevel(const QByteArray&)
{
    return true;
}

void IQueReplyDecoders::Save96ChannelDMXGroupRemark(const QByteArray&) { }
void IQueReplyDecoders::ShowFireInterface(const QByteArray&, quint16) { }
void IQueReplyDecoders::Show12ChnsLoadStatus(const QByteArray&) { }
void IQueReplyDecoders::ShowLoadPower(const QByteArray&, quint16) { }
void IQueReplyDecoders::ShowLoadInfo(const QByteArray&, quint16) { }
void IQueReplyDecoders::ShowLoadTestEnd(const QByteArray&) { }
void IQueReplyDecoders::ShowCircuitWarning(const QByteArray&, quint16, quint16) { }

void SetQueReplyDecoders(IQueReplyDecoders* decoders)
{
    installed = decoders;
}

IQueReplyDecoders& QueReplyDecoders()
{
    static IQueReplyDecoders recordOnly;
    // Never null, so the handlers call it without a test.
    return installed ? *installed : recordOnly;
}
