/*
 * Checks the conversions between texts and bytes: number lists, Unicode in hex, texts of fixed
 * length and short audio names. Two list readers are set against each other, one keeping what it
 * read before a bad piece and one refusing the whole list. Most cases are tables or single calls
 * without a database; the audio names depend on rows in tmpAudio and so use the fixture.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanTextBytes.h"

#include <array>
#include <optional>
#include <vector>

namespace test_TextBytes {

namespace {

using TextBytesTest = TZanTest;

TEST(TextBytes, CommaListsOfNumbers)
{
    struct TCase {
        const char* Text;
        std::vector<quint8> Expected;
    };
    // Reading stops at the first piece that is no number, so "7, x, 9" gives only 7. A number too
    // large for a byte keeps its low eight bits: 300 - 256 = 44.
    const TCase cases[] = {
        {"1, 2,3", {1, 2, 3}},
        {"1,,3", {1}},
        {",1", {}},
        {"7, x, 9", {7}},
        {" 300 ", {44}},
        {"1,2,3,4,5", {1, 2, 3, 4}},                              // the buffer holds four
        {"", {}},
    };
    for (const TCase& c : cases) {
        std::array<quint8, 4> out{};
        const int count = SplitByCommaToBytes(c.Text, out);
        EXPECT_EQ(std::vector<quint8>(out.begin(), out.begin() + count), c.Expected) << c.Text;
    }
}

TEST(TextBytes, ParseByteListTakesWholeListsOrNothing)
{
    struct TCase {
        QString Text;
        QChar Separator;
        int First;
        std::optional<std::vector<quint8>> Expected; // the bytes from index First; nothing: refused
    };
    // One separator at the end is allowed, but an empty piece between two is not. The room counts
    // from First: four bytes less index 2 leave two, so three values are refused.
    const TCase cases[] = {
        {"1,2,3,", ',', 0, std::vector<quint8>{1, 2, 3}},      // the list form: a comma after each value
        {"1, 2 ,3", ',', 0, std::vector<quint8>{1, 2, 3}},     // joined by commas, pieces trimmed
        {"7;8", ';', 2, std::vector<quint8>{7, 8}},            // from index 2
        {"", ',', 0, std::vector<quint8>{}},
        {"255,0", ',', 0, std::vector<quint8>{255, 0}},
        {"1,,3", ',', 0, std::nullopt},                         // an empty piece is no number
        {"1,x,3", ',', 0, std::nullopt},
        {"256", ',', 0, std::nullopt},                          // no byte
        {"-1", ',', 0, std::nullopt},
        {"1,2,3,4,5", ',', 0, std::nullopt},                    // more than the four bytes given
        {"1,2,3", ',', 2, std::nullopt},                        // from index 2 only two fit
    };
    for (const TCase& c : cases) {
        std::array<quint8, 4> out{};
        const std::optional<int> count = ParseByteList(c.Text, c.Separator, c.First, out);
        // Stops here on a mismatch, because the comparison below reads the expected bytes, which a
        // refused case does not have.
        ASSERT_EQ(count.has_value(), c.Expected.has_value()) << c.Text.toStdString();
        if (count) {
            EXPECT_EQ(std::vector<quint8>(out.begin() + c.First, out.begin() + c.First + *count), *c.Expected)
                << c.Text.toStdString();
        }
    }
}

TEST(TextBytes, UnicodeTextsInHexAndBytes)
{
    // Four digits make one character: 0041 is A, 0042 is B, and 0000 ends the text before 0043 is
    // reached.
    EXPECT_EQ(HexToUnicodeText("0041004200000043"), "AB");
    EXPECT_EQ(HexToUnicodeText("4E2DFFFF6587"), QString::fromUtf8("中文"));   // FFFF is skipped
    EXPECT_EQ(HexToUnicodeText("0041zz0042"), "A");
    EXPECT_EQ(HexToUnicodeText("00410"), "A");                     // a group must start before the last digit
    EXPECT_EQ(TextToUnicodeBytes("A", true), TByteDynArray({0x41, 0x00}));
    EXPECT_EQ(TextToUnicodeBytes("A", false), TByteDynArray({0x00, 0x41}));
    EXPECT_EQ(TextToUnicodeBytes(QString::fromUtf8("中"), true), TByteDynArray({0x2D, 0x4E}));
}

TEST(TextBytes, FixedLengthTexts)
{
    EXPECT_EQ(FitText("  Hall  ", 6), "Hall  ");
    EXPECT_EQ(FitText("Corridor", 4), "Corr");
    // Each of these characters takes two of the five places. Two fill four, the third would need a
    // sixth, so a space fills the one left.
    EXPECT_EQ(FitText(QString::fromUtf8("大厅灯"), 5), QString::fromUtf8("大厅 "));  // never half a character
    EXPECT_EQ(FitText("x", 0), "");
}

TEST_F(TextBytesTest, ShortAudioNamesAreUniqueWithinTheLevel)
{
    ASSERT_TRUE(ExecSQL("insert into tmpAudio(DIndex, bytLevel, FileNameBK) values "
                        "(4, 1, 'Mornin~1'), (4, 1, 'MORNIN~2'), (4, 2, 'Mornin~3'), (5, 1, 'Mornin~3')"));
    QString out = "old";
    GetShortAudioFileName("4", "Morning song.mp3", 1, out);
    // ~1 and ~2 are taken at this DIndex and level, whatever their case. The two ~3 rows belong to
    // level 2 and to DIndex 5, so 3 is free here.
    EXPECT_EQ(out, "Mornin~3");
    GetShortAudioFileName("4", "Evening.mp3", 1, out);
    EXPECT_EQ(out, "Evenin~1");
    GetShortAudioFileName("4", "", 1, out);
    // An empty name leaves the result of the call before untouched.
    EXPECT_EQ(out, "Evenin~1");

    // Takes the numbers 3 to 9 as well, so no single digit is left for "Mornin". The name then
    // gives up a letter and stays at eight places: "Morni~~1".
    for (int n = 3; n <= 9; ++n)
        ASSERT_TRUE(ExecSQL("insert into tmpAudio(DIndex, bytLevel, FileNameBK) values (4, 1, ?)",
                            {QString("Mornin~%1").arg(n)}));
    GetShortAudioFileName("4", "Morning song.mp3", 1, out);
    EXPECT_EQ(out, "Morni~~1");
    // Three characters of two places each and "~1" fill the eight places, so the fourth character
    // is dropped.
    GetShortAudioFileName("4", QString::fromUtf8("早上好歌"), 1, out);
    EXPECT_EQ(out, QString::fromUtf8("早上好~1"));
}

} // namespace

} // namespace test_TextBytes
