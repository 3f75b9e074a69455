#pragma once
// The ultrasonic sensor's settings as its sensor-settings page writes them (the request payloads) and reads
// them: the IR and ultrasonic parameters, which the reply unit leaves in RecBuf (reply 0x166F, bytes 1..10 at
// RecBuf 0..9) for the page to take right after the request.

#include <QByteArray>
#include <QString>
#include <array>
#include <span>

// The IR and ultrasonic parameters (0x166E / 0x1670).
struct TUltrasonicSettings {
    quint8 IRSensitivity = 0;     // 1..100 %
    quint8 Mode = 0;              // 0 presence, 1 movement
    quint16 PresenceDistance = 0; // 100..600 cm, big-endian on the wire
    quint8 DetectionTime = 0;     // tenths of a second, 1..50 (0: none)
    quint8 DetectionCount = 0;    // 1..10
    quint16 Height = 0;           // the height detected now, cm (read only)
};

constexpr int UltrasonicEnableFlags = 8;   // temperature, brightness, IR, ultrasonic, dry contacts 1 and 2,
                                           // universal switches 1 and 2
using TUltrasonicEnables = std::array<bool, UltrasonicEnableFlags>;

// The parameters from the first ten bytes of the buffer (RecBuf after 0x166E).
TUltrasonicSettings DecodeUltrasonicSettings(std::span<const quint8> buffer);

// The payloads: 0x1668 item and 20-byte remark (trimmed, blank-filled, never half a character); 0x1660 the
// eight flags (1 on) and the fixed 1; 0x1643 both compensations in sign-magnitude form and two zeros; 0x1670
// sensitivity, mode, distance high and low, detection time, count, 0, 0.
QByteArray UltrasonicItemRemarkPayload(quint8 item, const QString& remark);
QByteArray UltrasonicEnablesPayload(const TUltrasonicEnables& enabled);
QByteArray UltrasonicCompensationPayload(int temperature, int brightness);
QByteArray UltrasonicSettingsPayload(const TUltrasonicSettings& settings);
