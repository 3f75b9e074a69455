/*
 * Turns reads and writes of curtain times into bus requests. The public functions pick the
 * operation code and pass on to one shared read or one shared write. Both first check the channel,
 * and a write its time, against the limits and the project table, then hand a request builder to
 * RunDeviceRequest. The bool tells how the request ended; a time that was read does not come back
 * through it.
 */
#include "comm/requests/zanCurtainRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"

namespace {

// The channels of the device's type as tmpDevice lists it; 0 when the device or its count is unknown.
quint16 KnownChannelCount(quint8 subNetID, quint8 deviceID)
{
    // A failed statement and a missing row both give 0, which IsSendable takes as "no known upper
    // limit", so an unlisted device can still be asked.
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select DeviceType from tmpDevice where SubNetID=? and DeviceID=? limit 1"),
                      {subNetID, deviceID})
        || !query.next())
        return 0;
    return GetMaxValueFrmDeviceType(quint16(query.value(0).toUInt()));
}

// What the device could not take is not sent: the user learns why instead of waiting for a refusal.
bool IsSendable(quint8 subNetID, quint8 deviceID, quint8 channel, int seconds)
{
    if (seconds > MaxCurtainSeconds) {
        ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99980")));
        return false;
    }
    const quint16 channels = KnownChannelCount(subNetID, deviceID);
    // Channel 0 is refused even when the count is unknown. With 2 known channels, channel 3 is
    // refused; with count 0 it passes.
    if (channel == 0 || (channels > 0 && channel > channels)) {
        // The text carries % for the channel and & for the highest one. An unknown count gets here
        // with channel 0 alone and is shown as 1.
        ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99981"))
                           .replace(QLatin1Char('%'), QString::number(channel))
                           .replace(QLatin1Char('&'), QString::number(channels > 0 ? channels : 1)));
        return false;
    }
    return true;
}

TDeviceRequestReport CurtainReport(const char* name)
{
    TDeviceRequestReport report;
    report.Name = QLatin1String(name);
    report.TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
    report.MainCaption = false;
    return report;
}

bool ReadCurtainTime(quint8 subNetID, quint8 deviceID, quint16 op, quint8 channel, quint16 contextCode)
{
    // A read carries no time, so 0 seconds passes the limit and the channel alone decides.
    if (!IsSendable(subNetID, deviceID, channel, 0))
        return false;
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, op, contextCode, BytesOf({channel}));
            request.StopOnReplyFail = true;
            return request;
        },
        CurtainReport("ReadCurtainDelay"));
}

bool ModifyCurtainTime(quint8 subNetID, quint8 deviceID, quint16 op, quint8 channel, int seconds)
{
    if (!IsSendable(subNetID, deviceID, channel, seconds))
        return false;
    return RunDeviceRequest(
        [&] {
            // Channel 2 with 90 seconds travels as 02 00 5A; the channel byte is also the echo by
            // which a refusal is matched.
            return RefusableWrite(DeviceRequest(subNetID, deviceID, op,
                                                BytesOf({channel}) + WordBytes(quint16(seconds))),
                                  BytesOf({channel}), TStatusPlace::Open);
        },
        CurtainReport("ModifyCurtainRunTime"));
}

} // namespace

QString CurtainTimeText(quint16 seconds)
{
    // The seconds are not padded and there is no hour part: 65 gives "1:5" and 3600 gives "60:0".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

bool ReadCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode)
{
    return ReadCurtainTime(subNetID, deviceID, 0xE800, channel, contextCode);
}

bool ReadCurtainOnDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode)
{
    return ReadCurtainTime(subNetID, deviceID, 0xE805, channel, contextCode);
}

bool ReadCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode)
{
    return ReadCurtainTime(subNetID, deviceID, 0xE809, channel, contextCode);
}

bool ModifyCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 seconds)
{
    return ModifyCurtainTime(subNetID, deviceID, 0xE807, channel, seconds);
}

bool ModifyCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 seconds)
{
    return ModifyCurtainTime(subNetID, deviceID, 0xE80B, channel, seconds);
}

bool ModifyCurtainRunTime(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 minutes, quint8 seconds)
{
    // The largest arguments, 255 and 255, make 15555, which fits quint16, so an oversized time
    // reaches the limit check unwrapped.
    return ModifyCurtainTime(subNetID, deviceID, 0xE802, channel, CurtainSeconds(minutes, seconds));
}
