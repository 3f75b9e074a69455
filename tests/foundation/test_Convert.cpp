/*
 * Pins the conversions between typed text, GBK bus bytes and frame buffers, along with MAC address
 * forms, bit and token codes and bounded file reading. FrameWithPayload builds the frames that the
 * remark and text readers take, so the offsets given to GetRemark and BytesToText count from frame
 * byte 9, while GetBufferRemark counts from the start of its buffer. Remarks go out through
 * DecomposeRemark and come back through GetRemark; FitRemark foretells the result of that round
 * trip. Bad offsets and unparsable numbers give empty results, whereas bad MAC addresses and
 * unreadable files throw EZanError.
 */
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace test_Convert {

namespace {

// A frame buffer (from its length byte on) with `payload` from frame byte 9.
std::vector<quint8> FrameWithPayload(const QByteArray& payload, std::size_t size = 40)
{
    // The bytes behind the payload stay zero. A payload too long for the frame is cut without
    // notice: size 13 leaves room for 13 - 9 = 4 bytes.
    std::vector<quint8> frame(size, 0);
    for (qsizetype i = 0; i < payload.size() && 9 + std::size_t(i) < size; ++i)
        frame[9 + std::size_t(i)] = quint8(payload[i]);
    return frame;
}

TEST(Convert, TextToIntAcceptsDecimalAndHexOnly)
{
    // Blanks around a number are ignored, and both $ and 0x mark hex. A fraction, trailing
    // letters, an empty text or a value too large for an int give no value instead of a partial
    // one.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12}, {" 7 ", 7}, {"-1", -1}, {"$1F", 31}, {"0x1f", 31},
        {"1.5", std::nullopt}, {"", std::nullopt}, {"12a", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
    EXPECT_EQ(StrToIntDef("x", -1), -1);
    EXPECT_EQ(TextToFloat("2.5"), 2.5);
    EXPECT_FALSE(TextToFloat("2,5"));
}

TEST(Convert, GetSubStringFields)
{
    // Fields count from 1 and come back trimmed; a number outside the text gives an empty field.
    // With rest set, field 3 runs to the end and keeps its separators: "c - d".
    const QString text = "a - b - c - d";
    const struct {
        QString text;
        int n;
        bool rest;
        QString field;
    } cases[] = {
        {text, 1, false, "a"}, {text, 2, false, "b"}, {text, 3, true, "c - d"}, {text, 3, false, "c"},
        {text, 4, false, "d"}, {text, 5, false, ""}, {text, 0, false, ""}, {" whole ", 1, false, "whole"},
        {"x", 2, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSubString(c.text, c.n, "-", c.rest), c.field) << c.n << c.rest;
    EXPECT_EQ(GetSubString("192.168.1.20", 3, "."), "1");
}

TEST(Convert, SplitByCommaStopsAtEmptyFieldAndCapacity)
{
    std::array<QString, 3> out;
    // The empty field between the two commas ends the split, so "c" is never stored and the result
    // counts the two fields before it.
    EXPECT_EQ(SplitByComma(" a , b ,,c", out), 2);
    EXPECT_EQ(out[0], "a");
    EXPECT_EQ(out[1], "b");
    EXPECT_EQ(out[2], "");

    std::array<QString, 2> small;
    EXPECT_EQ(SplitByComma("1,2,3", small), 2);
    EXPECT_EQ(small[1], "2");
    EXPECT_EQ(SplitByComma("", small), 0);
}

TEST(Convert, QuotesFileExtensionsAndTextLists)
{
    EXPECT_EQ(EscapeQuote("it's 'x' ok"), "it''s ''x'' ok");
    EXPECT_EQ(StripQuoteChars(QString::fromUtf8("a'b’c“d\"e")), "abcde");
    EXPECT_EQ(RemoveQuoteChars("'x'"), "x");
    // A repeated extension goes as a whole, but of two different ones only the last. A dot in a
    // folder name starts no extension.
    EXPECT_EQ(RemoveFileExt("a.txt.txt"), "a");
    EXPECT_EQ(RemoveFileExt("archive.tar.gz"), "archive.tar");
    EXPECT_EQ(RemoveFileExt("dir.v1/name"), "dir.v1/name");
    EXPECT_EQ(IndexOfText({"One", "Two"}, "two"), 1);
    EXPECT_EQ(IndexOfText({"One"}, "three"), -1);
}

TEST(Convert, BusTextsAreGbkAndNeverSplitACharacter)
{
    // The literal is in two pieces because A is a hex digit and would otherwise be read as part of
    // the \xD0 escape.
    EXPECT_EQ(TextToBusBytes(QString::fromUtf8("中A")), QByteArray("\xD6\xD0" "A"));
    EXPECT_EQ(BusBytesToText(QByteArray("\xCE\xC4")), QString::fromUtf8("文"));
    EXPECT_EQ(BusByteLength(QString::fromUtf8("中文ab")), 6);
    // A and the first character take 3 of the 4 bytes; the second needs two more and is left out
    // whole.
    EXPECT_EQ(BusBytesFitting(QString::fromUtf8("A中文"), 4), QByteArray("A\xD6\xD0"));
}

TEST(Convert, GetRemarkCleansWhatTheDeviceStored)
{
    // Erased memory reads as 0xFF throughout and must show as an empty remark.
    const std::vector<quint8> erased = FrameWithPayload(QByteArray(20, char(0xFF)));
    EXPECT_EQ(GetRemark(erased, 0, 20), "");

    EXPECT_EQ(GetRemark(FrameWithPayload("AB&C"), 0, 20), "ABC");
    // Control characters go; quotes are the installer's text and stay ("Bob's TV" read and saved again).
    EXPECT_EQ(GetRemark(FrameWithPayload(QByteArray(" A\x01'B\"\rC  ", 11)), 0, 11), "A'B\"\rC");
    EXPECT_EQ(GetRemark(FrameWithPayload("Bob's TV"), 0, 20), "Bob's TV");
    EXPECT_EQ(GetRemark(FrameWithPayload("xx\xD6\xD0\xCE\xC4"), 2, 4), QString::fromUtf8("中文"));
    // A plain buffer (a reply copied from its first payload byte on) reads the same way from any start.
    const std::vector<quint8> copied = {2, 'R', 'e', 'l', 'a', 'y', '&', ' ', 0, 0};
    // Starting at 1 skips the leading 2; the ampersand, the trailing blank and the zeros are
    // dropped. A start past the ten bytes gives an empty text.
    EXPECT_EQ(GetBufferRemark(copied, 1, 9), "Relay");
    EXPECT_EQ(GetBufferRemark(copied, 20, 9), "");
    // A remark cut by the device in the middle of a character loses only that half.
    EXPECT_EQ(GetRemark(FrameWithPayload("Z\xD6\xD0\xCE"), 0, 4), QString::fromUtf8("Z中"));
}

TEST(Convert, GetRemarkAndBytesToTextStayInsideTheBuffer)
{
    const std::vector<quint8> frame = FrameWithPayload("ABCDEFGH", 13); // payload bytes 0..3 only
    // Twenty bytes are asked for, but only two are left from offset 2. Offsets beyond either end
    // of the frame give an empty text.
    EXPECT_EQ(GetRemark(frame, 2, 20), "CD");
    EXPECT_EQ(GetRemark(frame, 50, 20), "");
    EXPECT_EQ(GetRemark(frame, -20, 5), "");
    EXPECT_EQ(BytesToText(frame, 0, 100), "ABCD");
    // The length is given because the zero byte would end the literal early. BytesToText keeps
    // that zero as a character.
    EXPECT_EQ(BytesToText(FrameWithPayload(QByteArray("xA\0B", 4)), 1, 3), QString("A") + QChar(0) + "B");
    // Reading starts at frame byte 10, so the x at byte 9 is skipped.
    EXPECT_EQ(BytesToTextAt10(FrameWithPayload("xyz"), 2), "yz");
}

TEST(Convert, DecomposeRemarkFitsTheFieldAndFills)
{
    std::array<quint8, 16> buffer;
    // 0xEE marks the bytes that were not written.
    buffer.fill(0xEE);
    // The field is six bytes from index 2, yet a shorter text is padded past it to the end of the
    // buffer. Whatever belongs behind the field has to be written after the remark.
    DecomposeRemark("  AB  ", buffer, 2, 6);
    EXPECT_EQ(buffer[1], 0xEE);
    EXPECT_EQ(buffer[2], 'A');
    EXPECT_EQ(buffer[3], 'B');
    for (std::size_t i = 4; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0x20) << i; // blanks up to the buffer's last index

    buffer.fill(0xEE);
    // This variant fills with zeros instead of blanks, also past its field, which ends at index
    // 13.
    DecomposeRemark2(QString::fromUtf8("A中文"), buffer, 10, 4); // the second character does not fit
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&buffer[10]), 3), QByteArray("A\xD6\xD0"));
    EXPECT_EQ(buffer[13], 0);
    EXPECT_EQ(buffer[15], 0);

    // A text that fills the field exactly (or more than fills it) leaves the bytes after the field alone.
    for (const char* text : {"ABCDEF", "ABCDEFGH"}) {
        buffer.fill(0xEE);
        DecomposeRemark(text, buffer, 2, 6);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&buffer[2]), 6), QByteArray("ABCDEF")) << text;
        for (std::size_t i = 8; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], 0xEE) << text << " " << i;
    }

    std::array<quint8, 12> shortBuffer{};
    DecomposeRemark("ABCDEFGHIJ", shortBuffer, 9, 20); // room for three bytes only
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&shortBuffer[9]), 3), QByteArray("ABC"));
}

TEST(Convert, FitRemarkGivesWhatTheDeviceWouldReturn)
{
    EXPECT_EQ(FitRemark("ABCDEFGHIJKLMNOPQRSTUVWXY", 20), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(FitRemark(QString::fromUtf8("中文中文中文中文中文"), 20), QString::fromUtf8("中文中文中文中文中文"));
    // A and nine characters make 19 bytes; the tenth would need a 21st byte, so one byte stays
    // unused.
    EXPECT_EQ(FitRemark(QString::fromUtf8("A中文中文中文中文中文"), 20), QString::fromUtf8("A中文中文中文中文中"));
    EXPECT_EQ(FitRemark("it's & \"x\"", 20), "it's  \"x\"");
}

TEST(Convert, MacAddressForms)
{
    EXPECT_EQ(MACDecToHex("1.2.3.4.5.6.255.0"), "01.02.03.04.05.06.FF.00");
    EXPECT_EQ(MACHexToDec("01.02.0a.04.05.06.FF.00"), "1.2.10.4.5.6.255.0");
    EXPECT_THROW(MACDecToHex("1.2.3.4.5.6.7"), EZanError);
    EXPECT_THROW(MACHexToDec("01.02.03.04.05.06.07.ZZ"), EZanError);
    // -1 would parse as a signed hex number, but it is no byte value.
    EXPECT_THROW(MACHexToDec("01.02.03.04.05.06.07.-1"), EZanError);
}

TEST(Convert, BitsAndCodes)
{
    EXPECT_EQ(HexToBinText("1f"), "00011111");
    // Characters that are no hex digits add nothing: only the A is turned into 1010.
    EXPECT_EQ(HexToBinText("A-g"), "1010");
    EXPECT_EQ(ReverseBits8(0x01), 0x80);
    EXPECT_EQ(ReverseBits8(0xF0), 0x0F);
    // 0xA2 is 10100010, which reads backwards as 01000101, or 0x45.
    EXPECT_EQ(ReverseBits8(0xA2), 0x45);
    // Tokens are matched with their case, and 0 is the answer for an unknown one.
    const std::pair<const char*, quint8> codes[] = {{"(", 0x28}, {"AND", 0x2A}, {"AVERAGE", 0x2C},
                                                    {"S4", 0x30}, {"and", 0}, {"", 0}};
    for (const auto& [token, code] : codes)
        EXPECT_EQ(GetLogicOperatorCode(token), code) << token;
}

TEST(Convert, ReadFileToBytesReadsAllUpToItsBoundOrThrows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    QByteArray content(3000, '\0');
    // Steps of 7 run through all 256 byte values, zeros and line ends among them, so a read that
    // stops at or translates one would show.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what is still buffered; before that the file could be read short.
    file.close();
    EXPECT_EQ(ReadFileToBytes(path, 3000), content);
    // A file over the bound is refused, not cut to it.
    EXPECT_THROW(ReadFileToBytes(path, 2999), EZanError) << "one byte past the bound";
    EXPECT_THROW(ReadFileToBytes(dir.filePath("missing.bin"), 3000), EZanError);
}

} // namespace

} // namespace test_Convert
