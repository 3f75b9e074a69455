#include "devices/security/ammeter/zanAmmeterRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/text/zanLanguage.h"

namespace {

// A write answered by a status first, or a calibration answered by a reading (refused by the status alone, which
// the reply entry reads).
enum class TMeterRequestKind { Read, Write, Calibration };

// `name` follows an error's message in the error box; empty: the message alone. A write the meter refuses
// (0xF5) ends at once with public/99917 instead of being waited out as silence.
bool AmmeterRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, quint16 contextCode,
                    const QString& name = QString(), TMeterRequestKind kind = TMeterRequestKind::Read)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, op, contextCode, payload);
            switch (kind) {
            case TMeterRequestKind::Read:
                // It says it reads: an IR sender takes some of the meter's read codes as writes (0xD904 deletes a
                // key there, 0xD90E writes a key's remark).
                request.Writes = false;
                return request;
            case TMeterRequestKind::Write:
                return RefusableWrite(request);
            case TMeterRequestKind::Calibration:
                return StopOnRefusal(request);
            }
            return request;
        },
        {.Name = name,
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .ExceptionIsSuccess = false});
}

} // namespace

bool ReadAmmeterVoltage(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD902, {}, contextCode);
}

bool ReadAmmeterPowerFactor(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD904, {}, contextCode);
}

bool ReadAmmeterCurrent(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD908, {}, contextCode);
}

bool ReadAmmeterActivePower(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD90A, {}, contextCode);
}

bool ReadAmmeterFrequency(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD90E, {}, contextCode);
}

bool ReadAmmeterEnergy(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD91A, {}, contextCode);
}

bool ClearAmmeterDegree(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD91C, {}, contextCode, QStringLiteral("ClearAmmeterDegree"),
                          TMeterRequestKind::Write);
}

bool ReadAmmeterRate(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD920, {}, contextCode);
}

bool AdjustAmmeterVoltage(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                          quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD910, BytesOf({high, middle, low, phase}), contextCode, QString(),
                          TMeterRequestKind::Calibration);
}

bool AdjustAmmeterCurrent(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                          quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD912, BytesOf({high, middle, low, phase}), contextCode, QString(),
                          TMeterRequestKind::Calibration);
}

bool ModifyAmmeterD914(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                       quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD914, BytesOf({high, middle, low, phase}), contextCode, QString(),
                          TMeterRequestKind::Calibration);
}

bool ModifyAmmeterD918(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                       quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD918, BytesOf({high, middle, low, phase}), contextCode, QString(),
                          TMeterRequestKind::Calibration);
}

bool ModifyAmmeterRate(quint8 subNetID, quint8 deviceID, quint16 rate, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD91E, WordBytes(rate), contextCode, QString(),
                          TMeterRequestKind::Write);
}

namespace {

// The voltage-monitoring meter's reads and writes: `echo` is what the reply must repeat.
bool EchoedMeterRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, quint8 echo)
{
    CurTransferType = echo;
    return SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), op, false, QString(), QString(), 0);
}

} // namespace

bool ReadAmmeterVoltageRange(quint8 subNetID, quint8 deviceID, quint8 phase)
{
    return EchoedMeterRequest(subNetID, deviceID, 0xD954, BytesOf({phase}), phase);
}

bool ModifyAmmeterVoltageRange(quint8 subNetID, quint8 deviceID, quint8 phase, bool enabled, quint16 lower,
                               quint16 upper)
{
    return EchoedMeterRequest(subNetID, deviceID, 0xD956,
                              BytesOf({phase, quint8(enabled ? 1 : 0)}) + WordBytes(lower) + WordBytes(upper), phase);
}

bool ReadAmmeterOutputTarget(quint8 subNetID, quint8 deviceID, quint8 condition, quint8 targetIndex)
{
    AmmeterOutputRecord.fill(0);
    return EchoedMeterRequest(subNetID, deviceID, 0xD814, BytesOf({0, condition, targetIndex}), targetIndex);
}

bool ModifyAmmeterByCmd1(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 periodNo)
{
    const quint16 op = mode == 1 ? 0xDB02 : 0xDB04;
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, op, BytesOf({periodNo}));
            request.StopOnReplyFail = true;   // the period write's answer may be a refusal (0xF5 first)
            // It says whether it writes: the period read's 0xDB04 writes a remote sensor's security settings.
            request.Writes = mode == 1;
            return request;
        },
                            {.Name = QString(),
                             .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959")),
                             .MainCaption = false,
                             .ErrorTag = QStringLiteral("(ModifyAmmeterByCmd1)")});
}
