/*
 * Converts between texts and the byte or number forms kept in device fields and backup files. The
 * two list readers differ in strictness: SplitByCommaToBytes stops quietly at a bad field and
 * wraps large values, while ParseByteList refuses the whole list and takes its numbers through
 * ListUInt, which tries PlainDigits before Qt. GetShortAudioFileName first collects the names in
 * use through the shared PublicQuery2, then tries its candidates in memory, cutting the file name
 * with LeadingBytes.
 */
#include "foundation/text/zanTextBytes.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlRecord>
#include <QStringList>
#include <QStringTokenizer>
#include <vector>

namespace {

// Short names already used by the songs of one level of an audio player.
QStringList UsedShortNames(const QString& dIndex, quint8 level)
{
    QStringList names;
    QSqlQuery& query = PublicQuery2;
    if (RunStatement(query, QStringLiteral("select FileNameBK from tmpAudio where DIndex=? and bytLevel=?"),
                     {DIndexParam(dIndex), level})) {
        while (query.next())
            names << query.value(0).toString();
    }
    // PublicQuery2 is shared, so its result set is released once the names have been copied out. A
    // failed statement leaves the list empty, and the caller then accepts its first candidate.
    query.finish();
    return names;
}

QString LeadingBytes(const QString& text, int count)
{
    return BusBytesToText(BusBytesFitting(text, std::max(count, 0)));
}

// The value of one to nine ASCII digits, or nothing.
std::optional<int> PlainDigits(QStringView text)
{
    // Nine digits reach at most 999999999, which fits an int, so the sum below cannot overflow.
    // Longer numbers, signs and empty texts are left to the caller's Qt conversion.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

int SplitByCommaToBytes(const QString& text, std::span<quint8> out)
{
    std::vector<QString> fields(out.size());
    const int count = SplitByComma(text, fields);
    int written = 0;
    for (; written < count; ++written) {
        const std::optional<int> value = TextToInt(fields[static_cast<std::size_t>(written)]);
        if (!value)
            break;
        // The mask wraps a value instead of refusing it: 300 is stored as 44 and -1 as 255.
        out[static_cast<std::size_t>(written)] = static_cast<quint8>(*value & 0xFF);
    }
    return written;
}

int ListInt(QStringView text, bool* ok)
{
    const QStringView trimmed = text.trimmed();
    if (const std::optional<int> value = PlainDigits(trimmed)) {
        *ok = true;
        return *value;
    }
    return trimmed.toInt(ok, 10);
}

uint ListUInt(QStringView text, bool* ok)
{
    const QStringView trimmed = text.trimmed();
    if (const std::optional<int> value = PlainDigits(trimmed)) {
        *ok = true;
        return uint(*value);
    }
    return trimmed.toUInt(ok, 10);
}

std::optional<int> ParseByteList(QStringView text, QChar separator, int firstIndex, std::span<quint8> out)
{
    // Cut piece by piece from the text: a restore reads every list of a backup file.
    qsizetype count = text.count(separator) + 1;
    // "1,2," counts 3 pieces, then 2. An empty text counts 1, then 0, and so is a valid list of no
    // bytes. An empty piece in the middle, as in "1,,2", still counts and is refused below.
    if (text.mid(text.lastIndexOf(separator) + 1).trimmed().isEmpty())
        --count;
    // The fit is checked before the first write, so a list that is too long leaves `out`
    // untouched; a bad piece found later does not.
    if (firstIndex < 0 || qsizetype(firstIndex) + count > qsizetype(out.size()))
        return std::nullopt;
    int index = firstIndex;
    for (const QStringView piece : qTokenize(text, separator)) {
        // The tokenizer also yields the empty rest that was left out of the count; without this
        // stop it would be refused as no number.
        if (index == firstIndex + count)
            break;
        bool isNumber = false;
        const uint value = ListUInt(piece, &isNumber);
        if (!isNumber || value > 0xFF)
            return std::nullopt;
        out[std::size_t(index++)] = quint8(value);
    }
    return int(count);
}

QString FitText(const QString& text, int length)
{
    if (length <= 0)
        return {};
    // A remark field of `length` bytes laid out as in a frame: the payload starts at byte 9.
    std::vector<quint8> frame(9 + static_cast<std::size_t>(length), 0);
    DecomposeRemark(text.trimmed(), frame, 9, length);
    return BytesToText(frame, 0, length);
}

QString HexToUnicodeText(const QString& hexText)
{
    QString text;
    // "00410042" gives "AB". A single digit left over at the end is ignored, but two or three are
    // read as a shorter number.
    for (qsizetype i = 0; i < hexText.size() - 1; i += 4) {
        bool ok = false;
        const uint code = hexText.mid(i, 4).toUInt(&ok, 16);
        if (!ok || code == 0)
            break;
        if (code > 65509)
            continue;
        text += QChar(static_cast<char16_t>(code));
    }
    return text;
}

TByteDynArray TextToUnicodeBytes(const QString& text, bool lowByteFirst)
{
    // "A" (U+0041) becomes 41 00 with the low byte first, else 00 41. No byte order mark or
    // terminator is added.
    TByteDynArray bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
    for (const QChar c : text) {
        const quint8 high = static_cast<quint8>(c.unicode() >> 8);
        const quint8 low = static_cast<quint8>(c.unicode() & 0xFF);
        bytes.push_back(lowByteFirst ? low : high);
        bytes.push_back(lowByteFirst ? high : low);
    }
    return bytes;
}

void GetShortAudioFileName(const QString& dIndex, const QString& fileName, quint8 level, QString& out)
{
    if (fileName.isEmpty() || IsAppClosing)
        return;
    const QStringList used = UsedShortNames(dIndex, level);
    int length = 6;
    QString base = LeadingBytes(fileName, length) + "~";
    int number = 1;
    for (;;) {
        const QString candidate = base + QString::number(number);
        // Case is ignored, so a stored "MORNIN~1" also blocks "Mornin~1".
        if (!used.contains(candidate, Qt::CaseInsensitive)) {
            out = candidate;
            return;
        }
        // Nine numbers are tried for each length from 6 bytes down to 0; after that `out` stays as
        // it was. The first shortening pays for the second "~", so "Morni~~1" still has 8 bytes;
        // later names are shorter.
        if (++number > 9) {
            // Every name of this length is taken: shorten the name part by one byte.
            if (--length < 0)
                return;
            base = LeadingBytes(fileName, length) + "~~";
            number = 1;
        }
    }
}
