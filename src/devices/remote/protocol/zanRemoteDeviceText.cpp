/*
 * Splits a device list text at its hyphens into two numbers and a model; AddressByte vets each
 * number, and one bad number rejects the whole text.
 */
#include "devices/remote/protocol/zanRemoteDeviceText.h"

#include "foundation/text/zanConvert.h"

namespace {

std::optional<quint8> AddressByte(const QString& field)
{
    const std::optional<int> value = TextToInt(field.trimmed());
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return quint8(*value);
}

} // namespace

std::optional<TRemoteDeviceText> ParseRemoteDeviceText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const std::optional<quint8> subNetID = AddressByte(trimmed.section(QLatin1Char('-'), 0, 0));
    const std::optional<quint8> deviceID = AddressByte(trimmed.section(QLatin1Char('-'), 1, 1));
    if (!subNetID || !deviceID)
        return std::nullopt;
    // This section runs to the end of the text, so a model keeps its own hyphens: "1-20-AB-C"
    // gives 1, 20 and "AB-C".
    return TRemoteDeviceText{*subNetID, *deviceID, trimmed.section(QLatin1Char('-'), 2)};
}
