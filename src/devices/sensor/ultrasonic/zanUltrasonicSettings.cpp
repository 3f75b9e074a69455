/*
 * Decodes the sensor's IR and ultrasonic parameters and builds the payloads of the settings page's
 * writes. Values are packed without range checks, so the limits noted at the struct are for the
 * caller to keep.
 */
#include "devices/sensor/ultrasonic/zanUltrasonicSettings.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/sensor/protocol/zanSignMagnitude.h"

namespace {

constexpr char WriteEnd = 1;   // the enable write ends with this fixed byte

// A byte past the end reads as 0, so a short buffer gives zero fields instead of an access out of
// bounds.
quint8 At(std::span<const quint8> buffer, std::size_t i)
{
    return i < buffer.size() ? buffer[i] : 0;
}

} // namespace

TUltrasonicSettings DecodeUltrasonicSettings(std::span<const quint8> buffer)
{
    TUltrasonicSettings settings;
    settings.IRSensitivity = At(buffer, 0);
    settings.Mode = At(buffer, 1);
    settings.PresenceDistance = quint16(At(buffer, 2) << 8 | At(buffer, 3));
    settings.DetectionTime = At(buffer, 4);
    settings.DetectionCount = At(buffer, 5);
    settings.Height = quint16(At(buffer, 6) << 8 | At(buffer, 7));
    return settings;
}

QByteArray UltrasonicItemRemarkPayload(quint8 item, const QString& remark)
{
    return QByteArray(1, char(item)) + RemarkField(remark);
}

QByteArray UltrasonicEnablesPayload(const TUltrasonicEnables& enabled)
{
    QByteArray payload;
    for (const bool on : enabled)
        payload += char(on ? 1 : 0);
    // The end byte follows the eight flags, making nine bytes.
    return payload + WriteEnd;
}

QByteArray UltrasonicCompensationPayload(int temperature, int brightness)
{
    return BytesOf({EncodeSignMagnitude(temperature), EncodeSignMagnitude(brightness), 0, 0});
}

QByteArray UltrasonicSettingsPayload(const TUltrasonicSettings& settings)
{
    // The last two bytes are where the decoder finds Height; as that is only measured, zeros are
    // sent. A distance of 600 goes out as 2 and 88.
    return BytesOf({settings.IRSensitivity, settings.Mode, quint8(settings.PresenceDistance >> 8),
                    quint8(settings.PresenceDistance & 0xFF), settings.DetectionTime, settings.DetectionCount, 0, 0});
}
