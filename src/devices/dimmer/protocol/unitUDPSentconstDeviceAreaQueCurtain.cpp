/*
 * Reads and sets curtain status, fetches the start and close delays for display, and stores the
 * delays and run time in the working table. The status requests go through RunModuleRequest, while
 * the delay reads use shared curtain requests that leave their results in CurtainStartDelay and
 * CurtainCloseDelay.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"

#include "comm/requests/zanCurtainRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

namespace {

// Every curtain request stops on a refusal.
bool CurtainRequest(const QString& label, const TBusRequest& bus)
{
    return RunModuleRequest(label, bus, true);
}

} // namespace

bool ReadCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint16 kind)
{
    // Any kind other than 0 asks with 0xE804 and a fixed 1, and the curtain number is then
    // ignored.
    const TBusRequest bus = kind != 0 ? DeviceRequest(subNetID, deviceID, 0xE804, BytesOf({1}))
                                      : DeviceRequest(subNetID, deviceID, 0xE3E2, BytesOf({curtain}));
    return CurtainRequest(QString(), bus);
}

bool ModifyCurtainStatus(quint8 subNetID, quint8 deviceID, quint8 curtain, quint8 status)
{
    return CurtainRequest(QStringLiteral("(ModifyCurtainStatus)"),
                          DeviceRequest(subNetID, deviceID, 0xE3E0, BytesOf({curtain, status})));
}

QString CurtainDelayText(quint16 seconds)
{
    return CurtainTimeText(seconds);
}

bool ReadCurtainDelays(quint8 subNetID, quint8 deviceID, quint16 channelKind, bool enabled,
                       const std::function<void(TCurtainDelay delay, const QString& text)>& show)
{
    // A disabled read counts as done: it returns true, and `show` is not called.
    if (!enabled)
        return true;
    // Other channel kinds get "N/A" for both delays without any bus traffic.
    if (channelKind != CurtainChannelKind) {
        show(TCurtainDelay::Start, QStringLiteral("N/A"));
        show(TCurtainDelay::Close, QStringLiteral("N/A"));
        return true;
    }
    // The shared curtain reads do not watch the editor's stop: it is tested before each of them.
    if (IsStopChnsRead || !ReadCurtainStartDelay(subNetID, deviceID, 1, 0))
        return false;
    show(TCurtainDelay::Start, CurtainDelayText(CurtainStartDelay));
    // The start delay is already shown here, so a stop or failure now returns false with only the
    // first text delivered.
    if (IsStopChnsRead || !ReadCurtainCloseDelay(subNetID, deviceID, 1, 0))
        return false;
    show(TCurtainDelay::Close, CurtainDelayText(CurtainCloseDelay));
    return true;
}

bool SaveCurtainDelayToDB(const QString& dIndex, quint16 startDelay, quint16 closeDelay, quint16 runTime)
{
    // The values bind to the question marks by position, so the run time lands in
    // QtyChnsDistribute. This only updates: a device without the row ChnsIndex=9, ChnsNO=9 gets
    // nothing stored.
    return ExecSQL(QStringLiteral("update tmpChns set CurtainStartDelay=?,CurtainCloseDelay=?,QtyChnsDistribute=? "
                                  "where DIndex=? and ChnsIndex=9 and ChnsNO=9"),
                   {startDelay, closeDelay, runTime, DIndexParam(dIndex)});
}
