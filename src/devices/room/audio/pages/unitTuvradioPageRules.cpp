/*
 * Turns typed text into the numbers, bytes and commands a player takes, and stored bytes back into
 * text or a choice. The functions keep no state: typed numbers are split at their dots, the parts
 * are checked by TypedNumberIn, and a value is built only when those checks pass, so the caller
 * gets a complete value or none. AudioFunctionItems and AudioFunctionBits depend on each other's
 * order: item i is bit i.
 */
#include "devices/room/audio/pages/unitTuvradioPageRules.h"

#include "devices/room/pages/zanRoomTypedNumber.h"
#include "foundation/text/zanConvert.h"

TRadioFrequencyParts SplitRadioFrequency(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    // value() gives an empty string for a missing part, so "98" and "98." both end as "98" and
    // "0".
    TRadioFrequencyParts split{parts.value(0), parts.value(1)};
    if (split.Decimal.isEmpty())
        split.Decimal = QStringLiteral("0");
    return split;
}

std::optional<quint16> RadioFrequencyTimesTen(const QString& text)
{
    const TRadioFrequencyParts parts = SplitRadioFrequency(text);
    const std::optional<int> whole = TypedNumberIn(parts.Whole, 87, 108);
    const std::optional<int> decimal = TypedNumberIn(parts.Decimal, 0, 9);
    if (!whole || !decimal)
        return std::nullopt;
    // "87.5" gives 87 * 10 + 5 = 875.
    return quint16(*whole * 10 + *decimal);
}

QString RadioNameToSend(const QString& cellText)
{
    return cellText.trimmed().remove(QLatin1Char('"'));
}

QStringList AudioFunctionItems()
{
    return {QStringLiteral("SD-card"), QStringLiteral("NAS-hdd"), QStringLiteral("Server"),
            QStringLiteral("Web-radio"), QStringLiteral("Radio"), QStringLiteral("Audio-in"),
            QStringLiteral("Intercom")};
}

quint8 AudioFunctionBits(const QList<bool>& checked)
{
    quint8 bits = 0;
    // Items past the eighth have no bit; with only items 0 and 4 checked the result is 1 + 16 =
    // 17.
    for (int i = 0; i < checked.size() && i < 8; ++i)
        if (checked[i])
            bits |= quint8(1u << i);
    return bits;
}

int AudioChoiceIndex(quint8 storedValue)
{
    return storedValue > 1 ? 0 : storedValue;
}

QString SpeakerCommand(int item)
{
    return item == 1 ? QStringLiteral("[m51]") : QStringLiteral("[m3]");
}

QString SpeechLevelCommand(char kind, int position)
{
    return QStringLiteral("[%1%2]").arg(QLatin1Char(kind)).arg(position);
}

std::optional<QByteArray> FTPAddressValue(const QString& text)
{
    const QStringList fields = text.trimmed().split(QLatin1Char('.'));
    if (fields.size() != 4)
        return std::nullopt;
    QByteArray value;
    for (const QString& field : fields) {
        const std::optional<int> number = TypedNumberIn(field, 0, 255);
        if (!number)
            return std::nullopt;
        value.append(char(*number));
    }
    return value;
}

QString FTPAddressText(const quint8* fourBytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(fourBytes[0]).arg(fourBytes[1]).arg(fourBytes[2]).arg(fourBytes[3]);
}

std::optional<QByteArray> FTPTextValue(const QString& text)
{
    if (BusByteLength(text) > FTPTextMaxLength)
        return std::nullopt;
    QByteArray value = TextToBusBytes(text);
    // The limit of 30 bytes leaves room for at least two zeros here, so the fill count stays
    // positive.
    value.append(QByteArray(FTPItemValueBytes - value.size(), '\0'));
    return value;
}
