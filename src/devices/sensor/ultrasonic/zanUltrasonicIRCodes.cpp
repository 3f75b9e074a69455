/*
 * Turns infrared code text into bytes for the sensor and cuts lists and remarks into the pieces
 * its requests carry. A code is a series of packets separated by semicolons, each a row of
 * hexadecimal values separated by spaces. Parsing yields the packets and two start values; the
 * payload builders put the slot index in front of their data.
 */
#include "devices/sensor/ultrasonic/zanUltrasonicIRCodes.h"

#include "foundation/text/zanConvert.h"

#include <algorithm>

namespace {

const QString PacketSeparator = QStringLiteral(";");
const QString ValueSeparator = QStringLiteral(" ");

// Value n (from 1) of a packet text as a byte; nothing when it is missing or no hexadecimal byte.
std::optional<quint8> PacketValue(const QString& packet, int n)
{
    const QString text = GetSubString(packet, n, ValueSeparator);
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // "1FF" parses as 511 and is refused here, since the cast below would cut it to FF.
    if (text.isEmpty() || !ok || value > 0xFF)
        return std::nullopt;
    return quint8(value);
}

} // namespace

std::vector<int> UltrasonicCodeListChunks(int codeCount)
{
    std::vector<int> chunks;
    // A negative count is clamped to 0 and gives no chunk. The last chunk takes the rest: with a
    // chunk size of c, 2c + 1 codes within the slot limit give c, c and 1.
    for (int left = std::clamp(codeCount, 0, UltrasonicCodeSlots); left > 0; left -= UltrasonicCodeListChunk)
        chunks.push_back(std::min(left, UltrasonicCodeListChunk));
    return chunks;
}

QByteArray UltrasonicCodeRemarkBytes20(const QString& remark)
{
    QByteArray bytes = BusBytesFitting(remark.trimmed(), UltrasonicCodeRemarkBytes);
    bytes.append(UltrasonicCodeRemarkBytes - bytes.size(), ' ');
    return bytes;
}

QByteArray UltrasonicCodeRemarkPayload(quint8 slotIndex, int half, const QByteArray& remark20)
{
    QByteArray payload;
    payload += char(slotIndex);
    payload += char(half);
    // Half 0 takes the first part and half 1 the second; spaces fill a short one, so the payload
    // length is fixed.
    payload += remark20.mid(half * UltrasonicCodeRemarkHalf, UltrasonicCodeRemarkHalf)
                   .leftJustified(UltrasonicCodeRemarkHalf, ' ', true);
    return payload;
}

std::optional<TUltrasonicIRCode> ParseUltrasonicIRCode(const QString& code, int qtyPack, TIRCodeProblem* problem)
{
    const auto fail = [problem](TIRCodeProblem why) -> std::optional<TUltrasonicIRCode> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString first = GetSubString(code, 1, PacketSeparator);
    if (first.isEmpty())
        return fail(TIRCodeProblem::Empty);
    TUltrasonicIRCode parsed;
    const std::optional<quint8> value3 = PacketValue(first, 3);
    const std::optional<quint8> value4 = PacketValue(first, 4);
    if (!value3 || !value4)
        return fail(TIRCodeProblem::NotHexadecimal);
    parsed.StartValue1 = *value3;
    parsed.StartValue2 = *value4;
    for (int k = 1; k <= std::min(qtyPack, UltrasonicCodeSlots); ++k) {
        const QString packet = GetSubString(code, k, PacketSeparator);
        // A missing packet ends the list without an error, so Packets can hold fewer than qtyPack.
        if (packet.isEmpty())
            break;
        QByteArray bytes;
        for (int n = 1; n <= UltrasonicCodePacketBytes; ++n) {
            const std::optional<quint8> value = PacketValue(packet, n);
            // One bad or missing value rejects the whole code; values past
            // UltrasonicCodePacketBytes are not looked at.
            if (!value)
                return fail(TIRCodeProblem::NotHexadecimal);
            bytes += char(*value);
        }
        parsed.Packets.push_back(bytes);
    }
    if (problem)
        *problem = TIRCodeProblem::None;
    return parsed;
}

QByteArray UltrasonicCodeStartPayload(quint8 slotIndex, const TUltrasonicIRCode& code)
{
    QByteArray payload;
    payload += char(slotIndex);
    payload += char(code.StartValue1);
    payload += char(code.StartValue2);
    return payload;
}
