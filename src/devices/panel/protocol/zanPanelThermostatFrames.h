#pragma once
// The floor-heating (thermostat) blocks of panel type 149 and its icon packets, as the thermostat page sends
// them through SendAndWaitReply: settings 0x1940/0x1942 (46 bytes), status 0x1944/0x1946 (7 bytes written, 8
// read), icons 0x1917 in 18-byte packets [icon index, packet, 16 bytes].

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

inline constexpr int ThermostatSettingsBytes = 46;
inline constexpr int ThermostatStatusBytes = 7;
inline constexpr int ThermostatStatusReplyBytes = 8;

// Sends the frame to the panel and, for a read, copies the reply's payload (zeros past what came). False when
// the panel did not answer or refused (the request has said so).
bool ThermostatRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                       const QString& caption, QByteArray* reply = nullptr, int replyBytes = 0);

// A current temperature byte as shown: above 128 it is 128 - value (a negative temperature).
int ThermostatTemperature(quint8 value);

// The icon packets of a bitmap file: each scan line's width / 8 bytes bit-reversed, inverted unless the file's
// first palette entry (bytes 54-56) is non-zero; (width × height / 8) / 16 packets [index, p, 16 bytes]. Nothing
// for a file that is no picture, needs more than 1280 bytes or fills less than one packet, nor for one refused
// (larger than any panel picture, say: the refusal in *refusal).
std::optional<std::vector<QByteArray>> ThermostatIconPackets(const QString& fileName, quint8 iconIndex,
                                                              QString* refusal = nullptr);
