#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

#include <vector>

namespace {

// The payload of a warning write: kind, mask, then `circuitCount` bytes of each threshold array. Throws for a
// circuit count or mask size that no module has, and for arrays shorter than the count, so that a module is
// never sent a warning table it would read past.
QByteArray WarnInfoPayload(quint8 kind, int circuitCount, int maskByteCount, const QByteArray& mask,
                           const std::vector<const QByteArray*>& thresholds)
{
    const int expectedMaskBytes = WarnMaskByteCount(circuitCount);
    if (expectedMaskBytes == 0)
        throw EZanError(QStringLiteral("A module with %1 circuits has no warning table").arg(circuitCount));
    if (maskByteCount != expectedMaskBytes || mask.size() < maskByteCount)
        throw EZanError(
            QStringLiteral("%1 circuits need a warning mask of %2 bytes").arg(circuitCount).arg(expectedMaskBytes));
    QByteArray payload = BytesOf({kind}) + mask.left(maskByteCount);
    for (const QByteArray* values : thresholds) {
        if (values->size() < circuitCount)
            throw EZanError(
                QStringLiteral("%1 circuits need %1 thresholds, %2 given").arg(circuitCount).arg(values->size()));
        payload += values->left(circuitCount);
    }
    return payload;
}

bool WarnInfoRequest(quint8 subNetID, quint8 deviceID, quint8 kind, int circuitCount, int maskByteCount,
                     const QByteArray& mask, const std::vector<const QByteArray*>& thresholds)
{
    return RunQueRequest(QString(), GetLanguageText("public", "99915"), [&] {
        return StopOnRefusal(DeviceRequest(subNetID, deviceID, 0xE0D9,
                                           WarnInfoPayload(kind, circuitCount, maskByteCount, mask, thresholds)));
    });
}

} // namespace

int WarnMaskByteCount(int circuitCount)
{
    switch (circuitCount) {
    case 4:
    case 6:
    case 8:
        return 1;
    case 12:
        return 2;
    case 24:
        return 3;
    default:
        return 0;
    }
}

bool ReadLoopWarnMode(quint8 subNetID, quint8 deviceID, quint8 circuit)
{
    return RunModuleRequest(QStringLiteral("()"), DeviceRequest(subNetID, deviceID, 0xE0D1, BytesOf({circuit})), true);
}

bool ModifyLoadTime(quint8 subNetID, quint8 deviceID, quint8 circuit, quint8 value1, quint8 value2, quint8 value3,
                    quint8 value4)
{
    return RunModuleRequest(
        QString(),
        RefusableWrite(DeviceRequest(subNetID, deviceID, 0xE0D3, BytesOf({circuit, value1, value2, value3, value4})),
                       BytesOf({circuit}), TStatusPlace::Open),
        false);
}

bool ReadLoopInfo(quint8 subNetID, quint8 deviceID)
{
    return RunModuleRequest(QStringLiteral("()"), DeviceRequest(subNetID, deviceID, 0xE0D5), true);
}

bool ModifyLoopWarnMode(quint8 subNetID, quint8 deviceID, quint8 mode)
{
    // Its answer shares the decoder of the warning read, which takes any reply; the refused status alone is told
    // apart from it. Named a modify, it reads the warning settings of the mode it names: it says it reads.
    TBusRequest request = RefusableWrite(DeviceRequest(subNetID, deviceID, 0xE0D7, BytesOf({mode})));
    request.Writes = false;
    return RunModuleRequest(QStringLiteral("()"), request, true);
}

bool ModifyWarnInfoOne(quint8 subNetID, quint8 deviceID, quint8 kind, int circuitCount, int maskByteCount,
                       const QByteArray& mask)
{
    return WarnInfoRequest(subNetID, deviceID, kind, circuitCount, maskByteCount, mask, {});
}

bool ModifyWarnInfoTwo(quint8 subNetID, quint8 deviceID, quint8 kind, int circuitCount, const QByteArray& mask,
                       const QByteArray& maxima, int maskByteCount)
{
    return WarnInfoRequest(subNetID, deviceID, kind, circuitCount, maskByteCount, mask, {&maxima});
}

bool ModifyWarnInfoThree(quint8 subNetID, quint8 deviceID, quint8 kind, int circuitCount, const QByteArray& mask,
                         const QByteArray& maxima, const QByteArray& minima, int maskByteCount)
{
    return WarnInfoRequest(subNetID, deviceID, kind, circuitCount, maskByteCount, mask, {&maxima, &minima});
}

bool ReadCurWarn(quint8 subNetID, quint8 deviceID)
{
    return RunModuleRequest(QStringLiteral("()"), DeviceRequest(subNetID, deviceID, 0xE0DB), true);
}
