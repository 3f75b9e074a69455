#include "devices/security/ammeter/zanAmmeterRequests.h"

#include "comm/zanDeviceRequestForm.h"
#include "comm/zanFrame.h"
#include "foundation/zanLanguage.h"

namespace {

// `name` follows an error's message in the error box; empty: the message alone.
bool AmmeterRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, quint16 contextCode,
                    const QString& name = QString())
{
    return RunDeviceRequest([&] { return DeviceRequestWithContext(subNetID, deviceID, op, contextCode, payload); },
                            {.Name = name,
                             .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
                             .ExceptionIsSuccess = true});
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
    return AmmeterRequest(subNetID, deviceID, 0xD91C, {}, contextCode, QStringLiteral("ClearAmmeterDegree"));
}

bool ReadAmmeterRate(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD920, {}, contextCode);
}

bool AdjustAmmeterVoltage(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                          quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD910, BytesOf({high, middle, low, phase}), contextCode);
}

bool AdjustAmmeterCurrent(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                          quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD912, BytesOf({high, middle, low, phase}), contextCode);
}

bool ModifyAmmeterD914(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                       quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD914, BytesOf({high, middle, low, phase}), contextCode);
}

bool ModifyAmmeterD918(quint8 subNetID, quint8 deviceID, quint8 high, quint8 middle, quint8 low, quint8 phase,
                       quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD918, BytesOf({high, middle, low, phase}), contextCode);
}

bool ModifyAmmeterRate(quint8 subNetID, quint8 deviceID, quint16 rate, quint16 contextCode)
{
    return AmmeterRequest(subNetID, deviceID, 0xD91E, WordBytes(rate), contextCode);
}
