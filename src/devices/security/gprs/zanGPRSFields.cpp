/*
 * Packs and unpacks single fields of fixed width. Each function first narrows the requested range
 * to the buffer through one helper and then works on that span alone, so the bounds rule lives in
 * one place. Writers fill the field before laying the text over it, which leaves no remains of a
 * longer earlier value.
 */
#include "devices/security/gprs/zanGPRSFields.h"

#include "foundation/text/zanConvert.h"

#include <algorithm>

namespace {

// The part of [at, at + length) that lies inside the buffer.
template <typename Byte>
std::span<Byte> FieldOf(std::span<Byte> buffer, int at, int length)
{
    // The sign is tested before the cast, since a negative offset would turn into a huge unsigned
    // one. Example: a 16-byte field at 440 in a 448-byte buffer becomes 8 bytes; at 448 it is
    // empty.
    if (at < 0 || length <= 0 || std::size_t(at) >= buffer.size())
        return {};
    return buffer.subspan(std::size_t(at), std::min(std::size_t(length), buffer.size() - std::size_t(at)));
}

// Unwanted bytes are skipped wherever they stand and do not end the text: 31 32 00 33 45 45 gives
// "123".
QString KeptChars(std::span<const quint8> field, bool skipFF)
{
    QString text;
    for (const quint8 b : field)
        if (b != 0x00 && b != 0x45 && !(skipFF && b == 0xFF))
            text += QChar::fromLatin1(char(b));
    return text;
}

} // namespace

void WriteGPRSRemark(const QString& text, std::span<quint8> buffer, int at, int length, quint8 fill)
{
    const std::span<quint8> field = FieldOf(buffer, at, length);
    std::fill(field.begin(), field.end(), fill);
    const QByteArray bytes = BusBytesFitting(text, int(field.size()));
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), qsizetype(field.size())), field.begin());
}

QString ReadGPRSRemark(std::span<const quint8> buffer, int at, int length)
{
    const std::span<const quint8> field = FieldOf(buffer, at, length);
    return field.empty() ? QString() : GetBufferRemark(field, 0, int(field.size()));
}

void WriteGPRSNumber(const QString& number, std::span<quint8> buffer, int at, int length)
{
    const std::span<quint8> field = FieldOf(buffer, at, length);
    std::fill(field.begin(), field.end(), quint8(0x45));
    // One byte per character; a number as long as the field leaves no filler, and a longer one is
    // cut at the field's end.
    const QByteArray bytes = number.toLatin1();
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), qsizetype(field.size())), field.begin());
}

QString ReadGPRSNumber(std::span<const quint8> buffer, int at, int length)
{
    return KeptChars(FieldOf(buffer, at, length), true);
}

QString ReadGPRSCode(std::span<const quint8> buffer, int at, int length)
{
    return KeptChars(FieldOf(buffer, at, length), false);
}

void WriteGPRSUnicode(const QString& text, std::span<quint8> buffer, int at, int length)
{
    const std::span<quint8> field = FieldOf(buffer, at, length);
    std::fill(field.begin(), field.end(), quint8(0));
    // Only whole units fit: 30 bytes take 15, and an odd last byte stays zero. U+4E2D is stored as
    // 4E 2D.
    const qsizetype units = std::min<qsizetype>(text.size(), qsizetype(field.size() / 2));
    for (qsizetype i = 0; i < units; ++i) {
        field[std::size_t(2 * i)] = quint8(text[i].unicode() >> 8);
        field[std::size_t(2 * i + 1)] = quint8(text[i].unicode() & 0xFF);
    }
}

QString ReadGPRSUnicode(std::span<const quint8> buffer, int at, int length)
{
    const std::span<const quint8> field = FieldOf(buffer, at, length);
    QString text;
    // A completely filled field has no closing zero unit, so the loop's bound ends the text there.
    for (std::size_t i = 0; i + 1 < field.size(); i += 2) {
        const char16_t unit = char16_t(field[i] << 8 | field[i + 1]);
        if (unit == 0)
            break;
        if (unit <= 0xFFE5)
            text += QChar(unit);
    }
    return text;
}
