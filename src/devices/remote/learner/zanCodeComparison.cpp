/*
 * Turns the text lines of a learned code back into numbers that can be compared. CodeBlockLines
 * cuts one code's lines out of a memo, and CodeEntries reads 24-bit values from them, which
 * WithinTolerance can compare in pairs. GroupedEntryLines splits a line at the same positions but
 * keeps the bytes as text for display.
 */
#include "devices/remote/learner/zanCodeComparison.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr int FirstLineEntryStart = 4;
constexpr int LineEntryStart = 2;
constexpr int EntriesPerLine = 4;
constexpr int EntryBytes = 3;

// The blank-separated byte fields of a line's text after its "(n):".
QStringList ByteFields(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Cut after the first colon; a line without one is read whole.
    const QString bytes = line.contains(QLatin1Char(':')) ? line.section(QLatin1Char(':'), 1) : line;
    return bytes.trimmed().split(blanks, Qt::SkipEmptyParts);
}

// A byte field read as hexadecimal: 0 for an empty or unreadable field.
quint8 HexToByte(const QString& field)
{
    bool ok = false;
    // Only the first two characters count: "84" gives 132, while "1G" is unreadable and gives 0.
    const uint value = field.left(2).toUInt(&ok, 16);
    return ok ? quint8(value) : 0;
}

} // namespace

QStringList CodeBlockLines(const QStringList& memoLines, const QString& marker)
{
    // The marker must equal a whole memo line, and its first occurrence counts.
    const qsizetype start = memoLines.indexOf(marker);
    QStringList block;
    if (start < 0)
        return block;
    for (qsizetype i = start + 1; i < memoLines.size() && !memoLines[i].trimmed().isEmpty(); ++i)
        block << memoLines[i];
    return block;
}

std::optional<std::vector<quint32>> CodeEntries(const QStringList& blockLines, int length)
{
    std::vector<quint32> entries;
    for (int line = 0; line < blockLines.size() && int(entries.size()) < length; ++line) {
        const QStringList fields = ByteFields(blockLines[line]);
        const int start = line == 0 ? FirstLineEntryStart : LineEntryStart;
        for (int e = 0; e < EntriesPerLine && int(entries.size()) < length; ++e) {
            quint32 entry = 0;
            // The first byte is the highest: 01 02 03 becomes 0x010203.
            for (int b = 0; b < EntryBytes; ++b)
                entry = (entry << 8) | HexToByte(fields.value(start + e * EntryBytes + b));
            entries.push_back(entry);
        }
    }
    if (int(entries.size()) < length)
        return std::nullopt;
    return entries;
}

QStringList GroupedEntryLines(const QString& lineBytes, bool firstLine, int firstNumber)
{
    const QStringList fields = ByteFields(lineBytes);
    const int start = firstLine ? FirstLineEntryStart : LineEntryStart;
    QStringList lines;
    for (int e = 0; e < EntriesPerLine; ++e) {
        QStringList bytes;
        for (int b = 0; b < EntryBytes; ++b)
            bytes << fields.value(start + e * EntryBytes + b).left(2);
        lines << QString::number(firstNumber + e) + QStringLiteral(" : ") + bytes.join(QLatin1Char(' '));
    }
    return lines;
}

// At 10 percent, 100 and 110 pass (1000 <= 1000), 100 and 111 do not (1100 > 1000). A 0 passes
// only with another 0. The 64-bit values keep the products from overflowing.
bool WithinTolerance(quint32 x, quint32 y, int percent)
{
    const quint64 low = std::min(x, y);
    const quint64 high = std::max(x, y);
    // (high - low) <= low * percent / 100, kept in whole numbers.
    return (high - low) * 100 <= low * quint64(percent);
}

bool IsSafeSectionName(const QString& name)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\[\\]=\\r\\n]"));
    return !name.trimmed().isEmpty() && !unsafe.match(name).hasMatch();
}
