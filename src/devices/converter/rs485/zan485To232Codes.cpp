/*
 * Converts a switch's command, the serial settings and the reported codes between the converter's
 * bytes and the values the program keeps or shows. Writing is strict about hexadecimal fields and
 * throws, while the functions that take reported or stored values fall back to a default.
 * Rs485SerialByte and Rs485SerialSettingsOf undo each other for settings within the table, so a
 * change to one needs the other.
 */
#include "devices/converter/rs485/zan485To232Codes.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"

#include <array>
#include <vector>

QByteArray Rs485CommandField(const QString& text, quint8 showStyle)
{
    if (showStyle == Rs485TextStyle) {
        QByteArray bytes = BusBytesFitting(text.trimmed(), Rs485CommandBytes);
        // The byte count is already limited to 25, so the padding is never negative; a text of 2
        // bytes gets 23 spaces.
        return bytes + QByteArray(Rs485CommandBytes - bytes.size(), ' ');
    }
    QByteArray bytes(Rs485CommandBytes, '\0');
    std::array<QString, Rs485CommandBytes> fields;
    const int count = SplitByComma(text, fields);
    for (int i = 0; i < count; ++i) {
        // The '$' prefix makes TextToInt read hexadecimal: "1F" gives 31, and "100" gives 256,
        // which is refused.
        const std::optional<int> value = TextToInt(QLatin1Char('$') + fields[std::size_t(i)]);
        if (!value || *value < 0 || *value > 0xFF)
            throw EZanError(QStringLiteral("'%1' is no hexadecimal byte").arg(fields[std::size_t(i)]));
        bytes[i] = char(*value);
    }
    return bytes;
}

QString Rs485CommandHexText(const QByteArray& bytes)
{
    QStringList pairs;
    for (const char byte : bytes)
        pairs << QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
    return pairs.join(QLatin1Char(','));
}

QString Rs485CommandShownText(const QString& storedHex, int length, quint8 showStyle)
{
    if (showStyle != Rs485TextStyle)
        return storedHex;
    const QStringList pairs = storedHex.split(QLatin1Char(','));
    // Clamped to 0..25; positions without a stored pair stay 0.
    std::vector<quint8> bytes(std::size_t(qBound(0, length, Rs485CommandBytes)), 0);
    for (std::size_t i = 0; i < bytes.size() && i < std::size_t(pairs.size()); ++i)
        bytes[i] = quint8(TextToInt(QLatin1Char('$') + pairs[qsizetype(i)].trimmed()).value_or(0));
    return GetBufferRemark(bytes, 0, int(bytes.size()));
}

quint8 Rs485ShowStyleOf(quint8 reported)
{
    return reported == Rs485TextStyle ? Rs485TextStyle : Rs485HexStyle;
}

int Rs485SwitchStatusOf(quint8 reported)
{
    return reported == Rs485OnOnlyStatus ? Rs485OnOnlyStatus : Rs485OnOffStatus;
}

quint8 Rs485SerialByte(const TRs485SerialSettings& settings)
{
    quint8 frameCode = 0;
    // Two stop bits with parity 1 give (2 - 1) * 3 + 1 + 1 = 5; with baud index 4 the byte becomes
    // 0x54.
    if ((settings.StopBits == 1 || settings.StopBits == 2) && settings.Parity <= 2)
        frameCode = quint8((settings.StopBits - 1) * 3 + settings.Parity + 1);
    return quint8(frameCode << 4 | (settings.BaudIndex & 0x0F));
}

TRs485SerialSettings Rs485SerialSettingsOf(quint8 settingsByte)
{
    TRs485SerialSettings settings;
    const quint8 baud = settingsByte & 0x0F;
    settings.BaudIndex = baud >= 1 && baud <= 8 ? baud : 4;
    const quint8 frameCode = settingsByte >> 4;
    if (frameCode >= 1 && frameCode <= 6) {
        settings.StopBits = quint8(frameCode <= 3 ? 1 : 2);
        // Frame code 5 gives two stop bits and parity (5 - 1) % 3 = 1, undoing the packing above.
        settings.Parity = quint8((frameCode - 1) % 3);
    }
    return settings;
}

quint8 Rs485TransformTypeOf(quint8 reported)
{
    return reported >= 1 && reported <= 127 ? Rs485SwitchesOn
           : reported == 255                ? Rs485SwitchesOn
                                            : Rs485Transparent;
}
