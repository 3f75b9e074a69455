/*
 * Encodes typed serial strings into send buffers and decodes stored string arrays for display. The
 * writing functions work on the send buffer, where data start at index 2 and the count stands at n
 * + 2. The reading functions work on the stored array, which has no leading byte, so data start at
 * 1 and the count stands at n + 1. Mixing up the two layouts shifts everything by one byte. Both
 * list functions split and check elements through the same helpers, so the dialog check and the
 * encoder agree on what a byte is.
 */
#include "devices/converter/cbus/zanConverterStrings.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

const QString CrMark = QStringLiteral("<CR>");
const QString CrLfMark = QStringLiteral("<CR+LF>");
constexpr quint8 CarriageReturn = 0x0D;
constexpr quint8 LineFeed = 0x0A;
constexpr int FirstDataIndex = 2;

// One element of a hexadecimal list: hexadecimal digits only (no sign, no "0x"), at most FF.
std::optional<quint8> HexElement(const QString& element)
{
    // Eight digits at most keep the value within 32 bits, so toUInt cannot overflow; "0000000A" is
    // accepted as 10.
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    if (!digits.match(element).hasMatch())
        return std::nullopt;
    const uint value = element.toUInt(nullptr, 16);
    if (value > 0xFF)
        return std::nullopt;
    return quint8(value);
}

// The elements of a list, trimmed; a trailing comma makes no element of its own.
QStringList HexElements(const QString& text)
{
    QStringList elements = text.split(QLatin1Char(','));
    for (QString& element : elements)
        element = element.trimmed();
    // "0A,0D," yields two elements, while "0A,," keeps an empty second one that is later refused.
    // An empty text stays as one empty element, which the callers treat as an empty list.
    if (elements.size() > 1 && elements.last().isEmpty())
        elements.removeLast();
    return elements;
}

int StoredCount(std::span<const quint8> string, int n)
{
    // An array that was never sized, or is too short to hold its count byte, reads as an empty
    // string.
    if (int(string.size()) < n + 2)
        return 0;
    return qMin(int(string[n + 1]), n);
}

} // namespace

TEndCharacters EndCharactersOf(const QString& choice)
{
    if (choice == CrMark)
        return TEndCharacters::Cr;
    if (choice == CrLfMark)
        return TEndCharacters::CrLf;
    return TEndCharacters::None;
}

void CmdStrToBuf(const QString& text, std::span<quint8> buffer, int countIndex)
{
    QString trimmed = text.trimmed();
    // The mark is cut off before conversion and added as a single byte afterwards, so it takes one
    // place of the room instead of four. A text ending in "<CR+LF>" does not match.
    const bool endsWithCr = trimmed.endsWith(CrMark);
    if (endsWithCr)
        trimmed.chop(CrMark.size());
    QByteArray bytes = TextToBusBytes(trimmed);
    if (endsWithCr)
        bytes.append(char(CarriageReturn));
    // With countIndex 6 there is room for 4 bytes, at indexes 2 to 5. The buffer must reach past
    // countIndex, as the count is written there without a further check.
    const int room = qMax(0, qMin(countIndex, int(buffer.size())) - FirstDataIndex);
    const int count = qMin(int(bytes.size()), room);
    for (int i = 0; i < count; ++i)
        buffer[FirstDataIndex + i] = quint8(bytes[i]);
    buffer[countIndex] = quint8(count);
}

// Expects the count already in the buffer and n of at least 1. With n = 4, "ABCD" and a carriage
// return become "ABC" plus 0x0D, and the count stays 4.
void AddEndCharacters(std::span<quint8> buffer, int n, TEndCharacters end)
{
    const int countIndex = n + FirstDataIndex;
    int count = buffer[countIndex];
    // Data byte k (from 1) stands at buffer index k + 1.
    auto data = [&](int k) -> quint8& { return buffer[k + 1]; };
    if (end == TEndCharacters::Cr) {
        if (count < n)
            data(++count) = CarriageReturn;
        else
            data(n) = CarriageReturn;
    } else if (end == TEndCharacters::CrLf && n >= 2) {
        // Both characters must fit together. With n = 4 a string of 3 bytes has only one place
        // free, so its third byte is overwritten and the count becomes 4.
        if (count <= n - 2) {
            data(++count) = CarriageReturn;
            data(++count) = LineFeed;
        } else {
            data(n - 1) = CarriageReturn;
            data(n) = LineFeed;
            count = n;
        }
    }
    buffer[countIndex] = quint8(count);
}

THexListProblem HexParamListProblem(const QString& text, int maximum)
{
    const QStringList elements = HexElements(text);
    // The number of elements is judged first, so a list that is both too long and malformed is
    // reported as too long.
    if (elements.size() > maximum)
        return THexListProblem::TooMany;
    if (elements.size() == 1 && elements.first().isEmpty())
        return THexListProblem::None;
    for (const QString& element : elements)
        if (!HexElement(element))
            return THexListProblem::BadElement;
    return THexListProblem::None;
}

QString HexListProblemText(THexListProblem problem, int maximum)
{
    switch (problem) {
    case THexListProblem::TooMany:
        return GetLanguageText(QStringLiteral("frmRS232To485"), QStringLiteral("00033"))
            .replace(QLatin1Char('%'), QString::number(maximum));
    case THexListProblem::BadElement:
        return GetLanguageText(QStringLiteral("frmRS232To485"), QStringLiteral("00034"));
    case THexListProblem::None: break;
    }
    return {};
}

bool CheckHexParamList(const QString& text, int maximum, const QString& caption)
{
    const THexListProblem problem = HexParamListProblem(text, maximum);
    if (problem == THexListProblem::None)
        return true;
    ShowMessageBox(HexListProblemText(problem, maximum), caption);
    return false;
}

bool HexListToBuf(const QString& text, std::span<quint8> buffer, int n)
{
    const QStringList elements = HexElements(text);
    // Elements beyond n are dropped before they are checked, so a bad one among them does not make
    // the call fail.
    const int kept = qMin(int(elements.size()), n);
    // Values are gathered first and written only once all kept elements have parsed; that is what
    // leaves the buffer untouched on failure.
    std::vector<quint8> values;
    for (int i = 0; i < kept; ++i) {
        if (kept == 1 && elements[i].isEmpty())
            break;
        const std::optional<quint8> value = HexElement(elements[i]);
        if (!value)
            return false;
        values.push_back(*value);
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        buffer[FirstDataIndex + i] = values[i];
    buffer[n + FirstDataIndex] = quint8(values.size());
    return true;
}

QString StoredEndCharacters(std::span<const quint8> string, int n)
{
    const int count = StoredCount(string, n);
    // The style byte at index 0 shifts the data by one, so string[count] is the last data byte. A
    // lone line feed counts as "NONE".
    if (count >= 1 && string[count] == CarriageReturn)
        return CrMark;
    if (count >= 2 && string[count] == LineFeed && string[count - 1] == CarriageReturn)
        return CrLfMark;
    return QStringLiteral("NONE");
}

QString StoredHexText(std::span<const quint8> string, int n)
{
    QString text;
    const int count = StoredCount(string, n);
    // Bytes 0x0A and 0xFF give "0A,FF,"; the trailing comma is accepted when the text is read back
    // as a list.
    for (int k = 1; k <= count; ++k)
        text += QStringLiteral("%1,").arg(string[k], 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString CommandBytesToText(std::span<const quint8> bytes)
{
    // An empty span also passes this test and gives an empty text.
    if (std::all_of(bytes.begin(), bytes.end(), [](quint8 byte) { return byte == 0xFF; }))
        return {};
    QByteArray shown;
    for (const quint8 byte : bytes)
        if (byte >= 0x20 || byte == CarriageReturn)
            shown.append(char(byte));
    return StripQuoteChars(BusBytesToText(shown)).remove(QLatin1Char('&')).trimmed();
}
