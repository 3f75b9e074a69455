/*
 * Converts between a typed dialog row, the buffer sent for it and the string array kept in memory.
 * The send buffer is the stored array with one leading byte in front, so index i of the array is
 * index i + 1 of the buffer. StringRowBuffer builds the buffer, and KeepStringRowBuffer copies it
 * back without the leading byte.
 */
#include "devices/converter/cbus/zanConverterStringRows.h"

#include "devices/converter/cbus/zanConverterStrings.h"

#include <algorithm>

std::optional<QByteArray> StringRowBuffer(const TStringRow& row, int n, std::span<const quint8> stored)
{
    if (n < 1)
        return std::nullopt;
    // For N = 4 this is 7 zeroed bytes: leading at 0, style at 1, data at 2 to 5, count at 6.
    QByteArray buffer(n + 3, '\0');
    const std::span<quint8> bytes(reinterpret_cast<quint8*>(buffer.data()), std::size_t(buffer.size()));
    bytes[0] = row.Leading;
    switch (row.StyleIndex) {
    case AsciiStyleIndex:
        bytes[1] = AsciiStyleIndex;
        CmdStrToBuf(row.Text, bytes, n + 2);
        // Must follow CmdStrToBuf, whose count tells where the end characters go.
        AddEndCharacters(bytes, n, EndCharactersOf(row.EndCharacters.trimmed()));
        break;
    case HexStyleIndex:
        bytes[1] = HexStyleIndex;
        if (!HexListToBuf(row.Text.trimmed(), bytes, n))
            return std::nullopt;
        break;
    default:
        std::copy_n(stored.begin(), std::min(stored.size(), std::size_t(n + 2)), bytes.begin() + 1);
        break;
    }
    return buffer;
}

void KeepStringRowBuffer(const QByteArray& buffer, std::span<quint8> stored)
{
    const std::size_t kept = std::min(stored.size(), std::size_t(std::max<qsizetype>(0, buffer.size() - 1)));
    for (std::size_t i = 0; i < kept; ++i)
        stored[i] = quint8(buffer[qsizetype(i + 1)]);
}

QString StoredStringText(std::span<const quint8> stored, int n)
{
    if (n < 1 || stored.size() < std::size_t(n) + 2)
        return {};
    // The count byte may exceed N in a stored array, so it is capped; the extra 1 below takes in
    // the style byte.
    const std::size_t count = std::min<std::size_t>(stored[std::size_t(n) + 1], std::size_t(n));
    return CommandBytesToText(stored.first(count + 1));
}

int StoredStyleIndex(std::span<const quint8> stored)
{
    return !stored.empty() && stored[0] == HexStyleIndex ? HexStyleIndex : AsciiStyleIndex;
}
