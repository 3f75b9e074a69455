// The byte forms of the RS232/RS485 converter: command bytes, serial settings byte, transform type.
#include "tests/support/TestEnvironment.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "foundation/text/zanError.h"

namespace test_485To232Codes {

namespace {

// Checks the pure conversions between what the editor holds and what the converter is sent or
// reports, with no bus or database involved: text and hex commands to a fixed field of 25 bytes,
// serial settings to one byte and back, and reported types and styles to the values stored.
TEST(Rs485Codes, CommandBytesFollowTheStyle)
{
    struct Case {
        const char* text;
        quint8 style;
        QByteArray bytes;
    } cases[] = {
        {"AB", Rs485TextStyle, QByteArray("AB") + QByteArray(23, ' ')},
        {"  AB  ", Rs485TextStyle, QByteArray("AB") + QByteArray(23, ' ')},
        {"0d, 0a", Rs485HexStyle, QByteArray::fromHex("0D0A") + QByteArray(23, '\0')},
        // The fields end at the first empty one.
        {"1,,2", Rs485HexStyle, QByteArray::fromHex("01") + QByteArray(24, '\0')},
        {"12345678901234567890123456789", Rs485TextStyle, QByteArray("1234567890123456789012345")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rs485CommandField(QString::fromLatin1(c.text), c.style), c.bytes) << c.text;
    // Neither a field that is not hex nor one above a byte, such as 100 (256), is cut to fit; both
    // throw.
    EXPECT_THROW(Rs485CommandField(QStringLiteral("0d, zz"), Rs485HexStyle), EZanError);
    EXPECT_THROW(Rs485CommandField(QStringLiteral("100"), Rs485HexStyle), EZanError);
    EXPECT_EQ(Rs485CommandHexText(QByteArray::fromHex("0D0A41")), QStringLiteral("0D,0A,41"));
    EXPECT_EQ(Rs485CommandHexText({}), QString());
}

TEST(Rs485Codes, SerialSettingsByteBothWays)
{
    struct Read {
        quint8 byte;
        TRs485SerialSettings settings;
    } reads[] = {{0x00, {4, 1, 0}}, {0x53, {3, 2, 1}}, {0x7A, {4, 1, 0}}, {0x18, {8, 1, 0}},
                 {0x31, {1, 1, 2}}, {0x6F, {4, 2, 2}}};
    for (const Read& r : reads)
        EXPECT_EQ(Rs485SerialSettingsOf(r.byte), r.settings) << int(r.byte);
    // Byte 0x53 carries the first setting, 3, in its low half and the pair 2 and 1 in its high
    // half. A pair without a code, as in {6, 1, 5}, leaves the high half 0 and gives 0x06.
    struct Write {
        TRs485SerialSettings settings;
        quint8 byte;
    } writes[] = {{{6, 2, 2}, 0x66}, {{6, 1, 5}, 0x06}, {{4, 1, 0}, 0x14}, {{3, 2, 1}, 0x53}, {{1, 3, 0}, 0x01}};
    for (const Write& w : writes)
        EXPECT_EQ(Rs485SerialByte(w.settings), w.byte) << int(w.byte);
}

TEST(Rs485Codes, TransformTypeIsReducedToTheTwoKnown)
{
    // This is no plain test for non-zero: 0x80 and 0xFE become 0, while 0x01, 0x7F and 0xFF become
    // 255.
    const std::pair<quint8, quint8> cases[] = {{0x00, 0}, {0x01, 255}, {0x7F, 255}, {0x80, 0}, {0xFE, 0}, {0xFF, 255}};
    for (const auto& [reported, stored] : cases)
        EXPECT_EQ(Rs485TransformTypeOf(reported), stored) << int(reported);
    EXPECT_EQ(Rs485ShowStyleOf(7), Rs485HexStyle);
    EXPECT_EQ(Rs485ShowStyleOf(0), Rs485TextStyle);
}

} // namespace

} // namespace test_485To232Codes
