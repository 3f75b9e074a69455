/*
 * Converts a relay channel's eight-byte record into settings and back. Reading corrects only the
 * cycle times, while writing brings every number except the channel into its range, so settings
 * that were read and sent back may differ from the stored bytes.
 */
#include "devices/sensor/ultrasonic/zanUltrasonicRelays.h"

#include "comm/requests/zanDeviceRequestForm.h"

#include <algorithm>

namespace {

int CycleTime(int seconds)
{
    return seconds < 1 ? 1 : std::min(seconds, UltrasonicRelayMaxCycleSeconds);
}

} // namespace

std::optional<TUltrasonicRelaySettings> DecodeUltrasonicRelay(std::span<const quint8> buffer, quint8 channel)
{
    // The size is tested first so that buffer[0] exists; the channel test rejects a record left in
    // the buffer by a read of the other channel.
    if (buffer.size() < std::size_t(UltrasonicRelayRecordBytes) || buffer[0] != channel)
        return std::nullopt;
    const auto word = [&](std::size_t at) { return int(buffer[at]) << 8 | int(buffer[at + 1]); };
    // Differs from CycleTime: a stored 4000 reads as 1, but 4000 in the settings is sent as 3600.
    // A stored 0 stays 0 here.
    const auto storedCycle = [](int seconds) { return seconds > UltrasonicRelayMaxCycleSeconds ? 1 : seconds; };
    TUltrasonicRelaySettings settings;
    settings.Channel = channel;
    settings.Cycle = buffer[1] != 0;
    settings.SwitchOnTenths = buffer[2];
    settings.ProtectionMinutes = buffer[3];
    settings.CycleOnSeconds = storedCycle(word(4));
    settings.CycleOffSeconds = storedCycle(word(6));
    return settings;
}

QByteArray UltrasonicRelayPayload(const TUltrasonicRelaySettings& settings)
{
    const int on = CycleTime(settings.CycleOnSeconds);
    const int off = CycleTime(settings.CycleOffSeconds);
    QByteArray payload(UltrasonicRelayRecordBytes, '\0');
    payload[0] = char(settings.Channel);
    payload[1] = char(settings.Cycle ? 1 : 0);
    // Clamping must come before the narrowing to one byte, or 300 would be sent as 44.
    payload[2] = char(std::clamp(settings.SwitchOnTenths, 0, UltrasonicRelayMaxSwitchOnTenths));
    payload[3] = char(std::clamp(settings.ProtectionMinutes, 0, UltrasonicRelayMaxProtectionMinutes));
    payload[4] = char(on >> 8);
    payload[5] = char(on & 0xFF);
    payload[6] = char(off >> 8);
    payload[7] = char(off & 0xFF);
    return payload;
}

QByteArray UltrasonicRelayRemarkPayload(quint8 channel, const QString& remark)
{
    return QByteArray(1, char(channel)) + RemarkField(remark);
}
