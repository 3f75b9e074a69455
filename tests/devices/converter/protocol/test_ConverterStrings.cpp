// The serial strings of the C-BUS converters: a typed text or hexadecimal list into a row's send buffer (data from
// index 2, count at N + 2) and a stored string array back into the texts the dialogs show.
#include "tests/support/TestEnvironment.h"
#include "devices/converter/cbus/zanConverterStringRows.h"
#include "devices/converter/cbus/zanConverterStrings.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace test_ConverterStrings {

namespace {

// A send buffer of N data bytes, filled with a mark so that a byte written past the count shows.
std::vector<quint8> SendBuffer(int n)
{
    // The three extra bytes are the leading byte, the style at index 1 and the count at index N +
    // 2. With N = 4 the buffer has 7 bytes: data at 2 to 5 and the count at 6.
    return std::vector<quint8>(std::size_t(n + 3), 0xEE);
}

// Takes as many data bytes as the count byte says, so the count must have been written before: the
// fill mark 0xEE would be read as a length of 238.
QByteArray DataOf(const std::vector<quint8>& buffer, int n)
{
    const int count = buffer[std::size_t(n + 2)];
    return QByteArray(reinterpret_cast<const char*>(buffer.data() + 2), count);
}

// The string array of the buffer: [style, N data bytes, count] from index 1.
std::span<const quint8> StringOf(const std::vector<quint8>& buffer)
{
    // This is a view and not a copy, so the buffer must outlive it. Dropping the leading byte
    // shifts the indexes by one: style at 0, data from 1, count at N + 1.
    return std::span<const quint8>(buffer).subspan(1);
}

class ConverterStringsTest : public TLanguageTest {};

// Runs the way of a typed string in both directions: text into the buffer, end characters behind
// it, then the end characters recognised again from the stored bytes.
TEST_F(ConverterStringsTest, TextsAndTheirEndCharactersFitInNBytes)
{
    // The end that is shown can differ from the one chosen, because it is read from the bytes:
    // "AB<CR>" with NONE stores a closing return and so shows as <CR>.
    struct TCase {
        const char* name;
        QString text;
        QString end;
        int n;
        QByteArray data;
        QString shownEnd;
    };
    // When text and end do not fit together, the text gives way. With N = 4, "ABC" and <CR+LF>
    // need five bytes, so C is dropped and "AB\r\n" is left; "ABCDE" is first cut to "ABCD", then
    // D becomes the return.
    const std::vector<TCase> cases{
        {"a closing <CR> is one byte", QStringLiteral("AB<CR>"), QStringLiteral("NONE"), 24, "AB\r", "<CR>"},
        {"and the chosen end adds one", QStringLiteral("AB<CR>"), QStringLiteral("<CR>"), 24, "AB\r\r", "<CR>"},
        {"<CR> inside is four characters", QStringLiteral("A<CR>B"), QStringLiteral("NONE"), 24, "A<CR>B", "NONE"},
        {"trimmed", QStringLiteral("  PLAY "), QStringLiteral("<CR+LF>"), 24, "PLAY\r\n", "<CR+LF>"},
        {"a full text ends with the end characters", QStringLiteral("ABCD"), QStringLiteral("<CR+LF>"), 4, "AB\r\n", "<CR+LF>"},
        {"one short of full", QStringLiteral("ABC"), QStringLiteral("<CR+LF>"), 4, "AB\r\n", "<CR+LF>"},
        {"exactly room for both", QStringLiteral("AB"), QStringLiteral("<CR+LF>"), 4, "AB\r\n", "<CR+LF>"},
        {"a full text's last byte becomes <CR>", QStringLiteral("ABCDE"), QStringLiteral("<CR>"), 4, "ABC\r", "<CR>"},
        {"a longer text is cut", QStringLiteral("ABCDEFG"), QStringLiteral("NONE"), 4, "ABCD", "NONE"},
        {"empty", QString(), QStringLiteral("NONE"), 4, "", "NONE"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<quint8> buffer = SendBuffer(c.n);
        buffer[1] = 0;   // text style
        // The text goes in before its end characters, which are placed by where the text stops.
        // This call takes the index of the count byte, N + 2, while the next one takes N itself.
        CmdStrToBuf(c.text, buffer, c.n + 2);
        AddEndCharacters(buffer, c.n, EndCharactersOf(c.end));
        // Compared as hexadecimal so that a failure prints returns and line feeds readably.
        EXPECT_EQ(DataOf(buffer, c.n).toHex(' '), c.data.toHex(' '));
        EXPECT_EQ(buffer.back(), c.data.size());
        EXPECT_EQ(StoredEndCharacters(StringOf(buffer), c.n), c.shownEnd);
    }
}

// Reading accepts spaces around the elements and single digits; showing gives two upper-case
// digits and a comma after each byte. The two texts therefore differ while the bytes stay the
// same, and the shown form has to be readable again.
TEST_F(ConverterStringsTest, AHexadecimalListReadsIntoBytesAndShowsBackAsTheSameList)
{
    std::vector<quint8> buffer = SendBuffer(24);
    buffer[1] = 1;
    ASSERT_TRUE(HexListToBuf(QStringLiteral(" 1, 2 ,ff"), buffer, 24));
    EXPECT_EQ(DataOf(buffer, 24), QByteArray::fromHex("0102ff"));
    const QString shown = StoredHexText(StringOf(buffer), 24);
    EXPECT_EQ(shown, QStringLiteral("01,02,FF,"));

    std::vector<quint8> again = SendBuffer(24);
    ASSERT_TRUE(HexListToBuf(shown, again, 24)) << "the shown text, trailing comma and all, reads back";
    EXPECT_EQ(DataOf(again, 24), DataOf(buffer, 24));

    // Three elements for N = 2 are no failure here: the call succeeds and keeps 01 and 02.
    std::vector<quint8> longer = SendBuffer(2);
    ASSERT_TRUE(HexListToBuf(QStringLiteral("1,2,3"), longer, 2));
    EXPECT_EQ(DataOf(longer, 2), QByteArray::fromHex("0102")) << "elements beyond N are left out";
}

// Covers two separate checks: HexParamListProblem judges the text for the dialog, while
// HexListToBuf reads it. They disagree on a list that is too long, which is a problem to the first
// and still readable to the second.
TEST_F(ConverterStringsTest, ABadListIsRefusedWithItsMessageAndLeavesTheBufferAlone)
{
    const QString tooMany = GetLanguageText(QStringLiteral("frmRS232To485"), QStringLiteral("00033"));
    const QString badElement = GetLanguageText(QStringLiteral("frmRS232To485"), QStringLiteral("00034"));
    // The expected message is made by replacing this mark with 24. Without the mark the
    // replacement would do nothing and the comparison would no longer test the number.
    ASSERT_TRUE(tooMany.contains(QLatin1Char('%')));
    // The elements run from 0 to 18 in hexadecimal, which is 25 of them, one more than N = 24.
    // Leaving out the first with mid(1) gives the longest list that has no problem.
    QStringList twentyFive;
    for (int i = 0; i < 25; ++i)
        twentyFive << QStringLiteral("%1").arg(i, 0, 16);

    // `reads`: what reading it into the buffer gives (a list longer than N keeps its first N elements).
    struct TCase {
        QString text;
        QString problem;
        bool reads;
    };
    // An empty element is bad before a comma but accepted after the last one, and an empty list is
    // fine. "100" is 256 and too large for a byte; a prefix or a sign is refused even where the
    // value would fit.
    const std::vector<TCase> cases{
        {twentyFive.join(QLatin1Char(',')), QString(tooMany).replace(QLatin1Char('%'), QStringLiteral("24")), true},
        {twentyFive.mid(1).join(QLatin1Char(',')), QString(), true},
        {QStringLiteral("1,,2"), badElement, false},
        {QStringLiteral("1,2,"), QString(), true},
        {QString(), QString(), true},
        {QStringLiteral("100"), badElement, false},
        {QStringLiteral("0x1"), badElement, false},
        {QStringLiteral("-1"), badElement, false},
        {QStringLiteral("g1"), badElement, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(HexListProblemText(HexParamListProblem(c.text, 24), 24), c.problem);
        std::vector<quint8> buffer = SendBuffer(24);
        EXPECT_EQ(HexListToBuf(c.text, buffer, 24), c.reads);
        if (!c.reads) {
            // Comparing with a fresh buffer covers the style and count bytes too, so a refused
            // list must not leave a half-written string behind.
            EXPECT_EQ(buffer, SendBuffer(24)) << "nothing is written";
        }
    }

    // This variant also shows the problem, under the given caption. Exactly one message is
    // expected, which proves as well that the checks in the loop above showed nothing themselves.
    EXPECT_FALSE(CheckHexParamList(cases.front().text, 24, QStringLiteral("Strings")));
    EXPECT_EQ(TestMessages().Messages, QStringList{cases.front().problem});
    EXPECT_EQ(TestMessages().Captions, QStringList{QStringLiteral("Strings")});
}

TEST_F(ConverterStringsTest, StoredCommandBytesShowAsTheirText)
{
    struct TCase {
        const char* name;
        QByteArray bytes;   // the style byte first
        QString shown;
    };
    // The explicit lengths keep the zero style byte, at which a plain C string would end. The
    // first case is a style byte, 24 data bytes and a count, all still 0xFF, and must show as
    // empty.
    const std::vector<TCase> cases{
        {"never written", QByteArray(26, '\xFF'), QString()},
        {"a carriage return inside is kept", QByteArray("\0A\rB", 4), QStringLiteral("A\rB")},
        {"quotes and & go", QByteArray("\0\"A&'B", 6), QStringLiteral("AB")},
        {"control bytes and the closing return go", QByteArray("\0 PLAY\x01\r", 8), QStringLiteral("PLAY")},
        {"a two-byte character", QByteArray("\0") + TextToBusBytes(QString(QChar(0x706F))), QString(QChar(0x706F))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* data = reinterpret_cast<const quint8*>(c.bytes.constData());
        EXPECT_EQ(CommandBytesToText(std::span<const quint8>(data, std::size_t(c.bytes.size()))), c.shown);
    }
}

// Builds the whole buffer of a row at once and compares it byte for byte, so leftovers of the
// stored string or a wrong count cannot hide.
TEST_F(ConverterStringsTest, ARowsBufferIsBuiltFreshFromItsStyleTextAndEndCharacters)
{
    constexpr int n = 4;
    // What the converter keeps of the row: a text string "WXYZ" (count 4).
    const std::vector<quint8> stored{0, 'W', 'X', 'Y', 'Z', 4};
    struct TCase {
        const char* name;
        TStringRow row;
        // No value means that the row has nothing that may be sent, as for a list with an empty
        // element inside.
        std::optional<QByteArray> buffer;   // [leading, style, 4 data bytes, count]
    };
    // The leading byte is the row's first value. The first case reads 01, style 00, 41 for "A",
    // three zeros and the count 01: the unused data bytes are zero and hold nothing of "WXYZ".
    // With style -1 the six stored bytes follow the leading byte unchanged.
    const std::vector<TCase> cases{
        {"a short text after a longer row carries nothing of it", {1, AsciiStyleIndex, QStringLiteral("A"), QStringLiteral("NONE")},
         QByteArray::fromHex("0100410000000" "1")},
        {"a closing <CR> and <CR> chosen: two returns", {1, AsciiStyleIndex, QStringLiteral("AB<CR>"), QStringLiteral("<CR>")},
         QByteArray::fromHex("010041420d0d04")},
        {"<CR+LF> on a full text replaces its last two bytes", {0, AsciiStyleIndex, QStringLiteral("ABCD"), QStringLiteral("<CR+LF>")},
         QByteArray::fromHex("000041420d0a04")},
        {"a list keeps its first N elements", {2, HexStyleIndex, QStringLiteral("1,2,ff,4,5"), QString()},
         QByteArray::fromHex("02010102ff0404")},
        {"an empty element before a comma sends nothing", {2, HexStyleIndex, QStringLiteral("1,,2"), QString()}, std::nullopt},
        {"no known style: the string as the converter keeps it", {3, -1, QStringLiteral("ignored"), QString()},
         QByteArray::fromHex("03005758595a04")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringRowBuffer(c.row, n, stored), c.buffer);
    }
    // What the converter took becomes the stored array, [style, data, count].
    std::vector<quint8> kept(stored);
    // The leading byte 02 is dropped, so the seven bytes sent become the six of the stored array
    // and replace the earlier "WXYZ".
    KeepStringRowBuffer(QByteArray::fromHex("02010102ff0404"), kept);
    EXPECT_EQ(kept, (std::vector<quint8>{1, 1, 2, 0xFF, 4, 4}));
    // The count is 3, so the return in the fourth data byte lies past it and must not appear in
    // the text.
    EXPECT_EQ(StoredStringText(std::vector<quint8>{0, 'A', 'B', 'C', 0x0D, 3}, n), QStringLiteral("ABC"));
}

} // namespace

} // namespace test_ConverterStrings
