#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanWorkTable.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

namespace {

constexpr quint16 CurtainChannelKind = 9;

// Every curtain request stops on a refusal.
bool CurtainRequest(const QString& label, const TBusRequest& bus)
{
    return RunModuleRequest(label, bus, true);
}

} // namespace

bool ReadCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 curtain)
{
    return CurtainRequest(QStringLiteral("(ReadCurtainStartDelay)"),
                          DeviceRequest(subNetID, deviceID, 0xE800, BytesOf({curtain})));
}

bool ReadCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 curtain)
{
    return CurtainRequest(QStringLiteral("(ReadCurtainCloseDelay)"),
                          DeviceRequest(subNetID, deviceID, 0xE809, BytesOf({curtain})));
}

bool ReadCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 kind)
{
    const TBusRequest bus = kind != 0 ? DeviceRequest(subNetID, deviceID, 0xE804, BytesOf({1}))
                                      : DeviceRequest(subNetID, deviceID, 0xE3E2, BytesOf({curtain}));
    return CurtainRequest(QString(), bus);
}

bool ModifyCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint8 status)
{
    return CurtainRequest(QStringLiteral("(ModifyCurtainStatus)"),
                          DeviceRequest(subNetID, deviceID, 0xE3E0, BytesOf({curtain, status})));
}

bool ModifyCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 seconds)
{
    return CurtainRequest(QStringLiteral("(ModifyCurtainStartDelay)"),
                          RefusableWrite(DeviceRequest(subNetID, deviceID, 0xE807, BytesOf({curtain}) + QueWord(seconds)),
                                         BytesOf({curtain})));
}

bool ModifyCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 seconds)
{
    return CurtainRequest(QStringLiteral("(ModifyCurtainCloseDelay)"),
                          RefusableWrite(DeviceRequest(subNetID, deviceID, 0xE80B, BytesOf({curtain}) + QueWord(seconds)),
                                         BytesOf({curtain})));
}

bool ModifyCurtainRunTime(quint8 subNetID, quint8 deviceID, quint8 curtain, quint8 minutes, quint8 seconds)
{
    const quint16 time = quint16(minutes * 60 + seconds);
    return CurtainRequest(QStringLiteral("(ModifyCurtainRunTime)"),
                          RefusableWrite(DeviceRequest(subNetID, deviceID, 0xE802, BytesOf({curtain}) + QueWord(time)),
                                         BytesOf({curtain})));
}

QString CurtainDelayText(quint16 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

bool ReadCurtainDelays(quint8 subNetID, quint8 deviceID, quint16 channelKind, bool enabled,
                       const std::function<void(TCurtainDelay delay, const QString& text)>& show)
{
    if (!enabled)
        return true;
    if (channelKind != CurtainChannelKind) {
        show(TCurtainDelay::Start, QStringLiteral("N/A"));
        show(TCurtainDelay::Close, QStringLiteral("N/A"));
        return true;
    }
    if (!ReadCurtainStartDelay(subNetID, deviceID, 1))
        return false;
    show(TCurtainDelay::Start, CurtainDelayText(CurtainStartDelay));
    if (!ReadCurtainCloseDelay(subNetID, deviceID, 1))
        return false;
    show(TCurtainDelay::Close, CurtainDelayText(CurtainCloseDelay));
    return true;
}

bool SaveCurtainDelayToDB(const QString& dIndex, quint16 startDelay, quint16 closeDelay, quint8 distribution)
{
    return ExecSQL(QStringLiteral("update tmpChns set CurtainStartDelay=?,CurtainCloseDelay=?,QtyChnsDistribute=? "
                                  "where DIndex=? and ChnsIndex=9 and ChnsNO=9"),
                   {startDelay, closeDelay, distribution, DIndexParam(dIndex)});
}
