/*
 * Converts between the texts that windows show and the bytes, numbers and fields that frames and
 * addresses hold. Bus text passes through GBK in both directions: remarks are cut to whole
 * characters and padded when written, then filtered and trimmed when read. Typed integers go
 * through TextToInt, and the MAC conversions take their fields from GetSubString. Bad numbers come
 * back as an empty optional or a default, but the MAC conversions and ReadFileToBytes throw
 * EZanError instead.
 */
#include "foundation/text/zanConvert.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/text/zanError.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

// Every conversion gets a fresh codec: a decoder keeps a half character from its previous call, which must
// never leak into the next text.
QStringEncoder BusEncoder()
{
    return QStringEncoder("GBK");
}

QString DecodeBus(const char* data, qsizetype size)
{
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArrayView(data, size));
}

// The bytes of frame[begin, begin + length) that lie inside the frame.
std::span<const quint8> FrameBytes(std::span<const quint8> frame, qsizetype begin, qsizetype length)
{
    // A range that starts outside the frame gives an empty span, and one that runs past the end is
    // cut: 10 bytes from index 15 of a 20-byte frame yield 5.
    if (begin < 0 || length <= 0 || begin >= qsizetype(frame.size()))
        return {};
    return frame.subspan(std::size_t(begin), std::size_t(std::min<qsizetype>(length, frame.size() - begin)));
}

void DecomposeRemarkFilling(const QString& text, std::span<quint8> buffer, int start, int count, quint8 fill)
{
    if (start < 0 || start >= int(buffer.size()) || count <= 0)
        return;
    // A field that reaches past the buffer is shortened to what is left, so the copy below cannot
    // write beyond the end.
    const int room = std::min(count, int(buffer.size()) - start);
    const QByteArray bytes = BusBytesFitting(text.trimmed(), room);
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + start);
    // The fill runs to the end of the buffer, not just of the field, so anything stored behind the
    // field must be written after this call. A text that takes up all of count leaves the bytes
    // behind it untouched.
    if (bytes.size() < count)
        std::fill(buffer.begin() + start + bytes.size(), buffer.end(), fill);
}

int MACField(const QString& text, int n, int base)
{
    const QString field = GetSubString(text, n, QStringLiteral("."));
    std::optional<int> value;
    if (base == 16) {
        // toUInt alone would also take a leading plus; the pattern insists on one to eight plain
        // hexadecimal digits.
        static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
        bool ok = false;
        const uint parsed = field.toUInt(&ok, 16);
        // The bound keeps the cast to int from turning negative: "7FFFFFFF" passes and "80000000"
        // does not. Whether the value fits a byte is left to the caller.
        if (ok && hexDigits.match(field).hasMatch() && parsed <= uint(INT_MAX))
            value = int(parsed);
    } else {
        value = TextToInt(field);
    }
    if (!value)
        throw EZanError(QStringLiteral("'%1' is not a valid number").arg(field));
    return *value;
}

} // namespace

// ---- Numbers typed as text ---------------------------------------------------------------------------------

std::optional<int> TextToInt(const QString& text)
{
    // "$1F" and "0x1F" both give 31, and " 42 " gives 42. An empty text or a value too large for
    // int gives nothing.
    const QString t = text.trimmed();
    bool ok = false;
    int value = 0;
    if (t.startsWith('$'))
        value = t.mid(1).toInt(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toInt(&ok, 16);
    else
        value = t.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

int StrToIntDef(const QString& text, int defaultValue)
{
    // The result cannot tell a failed conversion from a typed number equal to the default, so
    // choose a default that is no valid input.
    return TextToInt(text).value_or(defaultValue);
}

std::optional<double> TextToFloat(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// ---- Bus texts ---------------------------------------------------------------------------------------------

QByteArray TextToBusBytes(const QString& text)
{
    // encode() returns a proxy that does its work when it is converted to QByteArray, so the
    // encoder has to be a named object that is still alive then.
    QStringEncoder encoder = BusEncoder();
    return encoder.encode(text);
}

QString BusBytesToText(const QByteArray& bytes)
{
    return DecodeBus(bytes.constData(), bytes.size());
}

int BusByteLength(const QString& text)
{
    return int(TextToBusBytes(text).size());
}

QByteArray BusBytesFitting(const QString& text, int maxBytes)
{
    QStringEncoder encoder = BusEncoder();
    QByteArray result;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane is two QChars and must stay whole.
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        // Each character is encoded by itself to learn its size before it is added. The first one
        // that does not fit ends the text, even if a later one would: "中文A" in 3 bytes gives "中"
        // alone.
        const QByteArray bytes = encoder.encode(QStringView(text).mid(i, len));
        if (result.size() + bytes.size() > maxBytes)
            break;
        result += bytes;
        i += len;
    }
    return result;
}

// ---- Text fields and quoting -------------------------------------------------------------------------------

QString GetSubString(const QString& text, int n, const QString& separator, bool rest)
{
    // Fields count from 1. Each pass cuts one field off the front, and a field that does not exist
    // gives an empty text.
    if (n <= 0)
        return QString();
    QString remaining = text;
    for (int i = 1; i <= n; ++i) {
        const qsizetype pos = separator.isEmpty() ? -1 : remaining.indexOf(separator);
        // No separator is left, so what remains is the last field; it is the answer when it is
        // field n, otherwise the text has too few fields.
        if (pos < 0)
            return i < n ? QString() : remaining.trimmed();
        // With rest, the third field takes everything that follows it, separators included:
        // "a.b.c.d" gives "c.d" for n = 3, and also for n = 4.
        if (rest && i == 3)
            return remaining.trimmed();
        if (i == n)
            return remaining.left(pos).trimmed();
        remaining = remaining.mid(pos + separator.size()).trimmed();
    }
    return QString();
}

int SplitByComma(const QString& text, std::span<QString> out)
{
    std::size_t written = 0;
    QString remaining = text.trimmed();
    while (written < out.size() && !remaining.isEmpty()) {
        const qsizetype pos = remaining.indexOf(',');
        const QString field = (pos < 0 ? remaining : remaining.left(pos)).trimmed();
        // An empty field ends the list: "1,,3" writes just "1" and returns 1. Entries of out
        // beyond the returned count keep their old contents.
        if (field.isEmpty())
            break;
        out[written++] = field;
        if (pos < 0)
            break;
        remaining = remaining.mid(pos + 1).trimmed();
    }
    return int(written);
}

int IndexOfText(const QStringList& texts, const QString& text)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (texts[i].compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString EscapeQuote(const QString& text)
{
    QString result = text;
    return result.replace('\'', QStringLiteral("''"));
}

QString StripQuoteChars(const QString& text)
{
    QString result = text;
    for (const QChar quote : {QChar('\''), QChar(0x2019), QChar(0x201C), QChar('"')})
        result.remove(quote);
    return result;
}

QString RemoveQuoteChars(const QString& text)
{
    return StripQuoteChars(text);
}

QString RemoveFileExt(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    // A dot before the last slash belongs to a folder name, so "v1.2/readme" comes back unchanged.
    if (dot < 0 || dot < fileName.lastIndexOf('/'))
        return fileName;
    QString result = fileName;
    return result.remove(fileName.mid(dot));
}

// ---- Remarks and byte texts --------------------------------------------------------------------------------

void DecomposeRemark(const QString& text, std::span<quint8> buffer, int start, int count)
{
    // Pads with spaces, where DecomposeRemark2 pads with zero bytes.
    DecomposeRemarkFilling(text, buffer, start, count, 0x20);
}

void DecomposeRemark2(const QString& text, std::span<quint8> buffer, int start, int count)
{
    DecomposeRemarkFilling(text, buffer, start, count, 0x00);
}

QString GetRemark(std::span<const quint8> frame, int payloadOffset, int length)
{
    // Payload offset 0 is index 9 of the frame.
    return GetBufferRemark(frame, 9 + payloadOffset, length);
}

QString GetBufferRemark(std::span<const quint8> buffer, int start, int length)
{
    const std::span<const quint8> bytes = FrameBytes(buffer, qsizetype(start), length);
    // A field filled with 0xFF counts as having no remark. An empty range passes this test too and
    // gives the same empty text.
    if (std::all_of(bytes.begin(), bytes.end(), [](quint8 b) { return b == 0xFF; }))
        return QString();
    // Control bytes, zero padding among them, are dropped before decoding, except the carriage
    // return (13). This cannot split a character, since the second byte of a GBK pair is at least
    // 0x40.
    QByteArray kept;
    for (const quint8 b : bytes)
        if (b >= 32 || b == 13)
            kept += char(b);
    // Quotes stay: every statement binds its values, and a remark read and saved again must not lose them.
    QString text = BusBytesToText(kept);
    return text.remove('&').trimmed();
}

QString FitRemark(const QString& text, int length)
{
    if (length <= 0)
        return QString();
    // Writes the remark at the payload position and reads it back, so the result is what a device
    // would return. With length 5, "中文字" keeps two characters and one space of padding, which is
    // trimmed to "中文".
    std::vector<quint8> buffer(std::size_t(length) + 9, 0);
    DecomposeRemark(text, buffer, 9, length);
    return GetRemark(buffer, 0, length);
}

QString BytesToText(std::span<const quint8> frame, int payloadOffset, int length)
{
    // Unlike GetRemark, this decodes the bytes as they are: control bytes, padding and 0xFF are
    // neither filtered nor trimmed.
    const std::span<const quint8> bytes = FrameBytes(frame, 9 + qsizetype(payloadOffset), length);
    return DecodeBus(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QString BytesToTextAt10(std::span<const quint8> frame, int length)
{
    return BytesToText(frame, 1, length);
}

// ---- Numbers and codes -------------------------------------------------------------------------------------

QString MACDecToHex(const QString& text)
{
    QStringList fields;
    // Exactly eight fields are read, and a missing one throws because an empty text is no number.
    // Decimal "10" becomes "0A".
    for (int n = 1; n <= 8; ++n)
        fields << QStringLiteral("%1").arg(uint(MACField(text, n, 10)), 2, 16, QChar('0')).toUpper();
    return fields.join('.');
}

QString MACHexToDec(const QString& text)
{
    QStringList fields;
    // Written without padding, so "0A" becomes "10" and "00" becomes "0".
    for (int n = 1; n <= 8; ++n)
        fields << QString::number(MACField(text, n, 16));
    return fields.join('.');
}

QString HexToBinText(const QString& text)
{
    QString result;
    for (const QChar c : text.toUpper()) {
        bool ok = false;
        const int digit = QString(c).toInt(&ok, 16);
        // Each digit gives four bits with leading zeros kept, so "1F" becomes "00011111";
        // characters that are not hexadecimal digits are skipped.
        if (ok)
            result += QStringLiteral("%1").arg(digit, 4, 2, QChar('0'));
    }
    return result;
}

quint8 ReverseBits8(quint8 value)
{
    quint8 result = 0;
    // Bit k moves to bit 7 - k: 0x01 becomes 0x80, and 0x06 becomes 0x60. Applying it twice
    // restores the value.
    for (int k = 0; k < 8; ++k)
        if (value & (1u << k))
            result |= quint8(1u << (7 - k));
    return result;
}

quint8 GetLogicOperatorCode(const QString& token)
{
    static const std::pair<const char*, quint8> codes[] = {
        {"(", 0x28}, {")", 0x29}, {"AND", 0x2A}, {"OR", 0x2B}, {"AVERAGE", 0x2C},
        {"S1", 0x2D}, {"S2", 0x2E}, {"S3", 0x2F}, {"S4", 0x30},
    };
    // The match is exact and case-sensitive, so "and" or " AND" gives 0, which is not among the
    // codes.
    for (const auto& [text, code] : codes)
        if (token == QLatin1String(text))
            return code;
    return 0;
}

QByteArray ReadFileToBytes(const QString& fileName, qint64 maxBytes)
{
    // Only a regular file is read, up to its kind's bound: a FIFO chosen in its place would wait for ever.
    QString refusal;
    std::optional<QByteArray> bytes = ReadChosenFile(fileName, maxBytes, &refusal);
    if (!bytes)
        throw EZanError(refusal);
    // Moves the contents out of the optional, so a large file is not copied.
    return *std::move(bytes);
}
