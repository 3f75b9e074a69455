#pragma once
// The settings of the ultrasonic sensor's two relay channels as the relay page reads them (reply 0x167F, which the
// reply unit leaves in RecBuf: channel, mode, switch-on delay, protection delay, on time and off time big-endian)
// and writes them (0x1680, the same eight bytes).

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

constexpr int UltrasonicRelayChannels = 2;
constexpr int UltrasonicRelayRecordBytes = 8;
constexpr int UltrasonicRelayMaxSwitchOnTenths = 250;   // 25.0 s
constexpr int UltrasonicRelayMaxProtectionMinutes = 60;
constexpr int UltrasonicRelayMaxCycleSeconds = 3600;

struct TUltrasonicRelaySettings {
    quint8 Channel = 0;          // 1..2
    bool Cycle = false;          // false normal, true cycle
    int SwitchOnTenths = 0;      // tenths of a second, 0..250
    int ProtectionMinutes = 0;   // 0..60
    int CycleOnSeconds = 1;      // 1..3600
    int CycleOffSeconds = 1;     // 1..3600
};

// The settings from the first eight bytes of the buffer; none when the buffer holds another channel's record.
// A cycle time above 3600 s reads as 1 s.
std::optional<TUltrasonicRelaySettings> DecodeUltrasonicRelay(std::span<const quint8> buffer, quint8 channel);
// The eight bytes of 0x1680; a cycle time of 0 is sent as 1 s, values beyond their ranges as their limits.
QByteArray UltrasonicRelayPayload(const TUltrasonicRelaySettings& settings);
// 0x1684: the channel and its remark in 20 bytes (blank-filled, never half a character).
QByteArray UltrasonicRelayRemarkPayload(quint8 channel, const QString& remark);
