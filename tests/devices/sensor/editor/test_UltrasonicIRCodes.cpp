// The IR code slots' wire forms: how the occupied-slot list is chunked, how a slot remark is cut and split into
// halves, and what an upload makes of a library code.
#include "devices/sensor/ultrasonic/zanUltrasonicIRCodes.h"
#include "foundation/text/zanConvert.h"

#include <gtest/gtest.h>

namespace test_UltrasonicIRCodes {

namespace {

TEST(UltrasonicIRCodes, TheOccupiedSlotsAreListedInChunksOfElevenCappedToTheSensorsSlots)
{
    const struct {
        int Count;
        std::vector<int> Chunks;
    } cases[] = {
        {0, {}}, {-3, {}}, {1, {1}}, {11, {11}}, {22, {11, 11}}, {25, {11, 11, 3}},
        {250, std::vector<int>(18, 11)},
    };
    for (const auto& c : cases) {
        std::vector<int> expected = c.Chunks;
        if (c.Count == 250)
            expected.push_back(2);   // 200 slots at most: 18 x 11 + 2
        EXPECT_EQ(UltrasonicCodeListChunks(c.Count), expected) << c.Count;
    }
}

TEST(UltrasonicIRCodes, ARemarkIsTrimmedCutToTwentyBytesPaddedWithSpacesAndSentInTwoHalves)
{
    const QByteArray remark20 = UltrasonicCodeRemarkBytes20(QStringLiteral("  Living room TV  "));
    EXPECT_EQ(remark20, QByteArray("Living room TV      "));
    EXPECT_EQ(UltrasonicCodeRemarkPayload(4, 0, remark20), QByteArray("\x04\x00", 2) + "Living roo");
    EXPECT_EQ(UltrasonicCodeRemarkPayload(4, 1, remark20), QByteArray("\x04\x01", 2) + "m TV      ");
    // 19 ASCII bytes and a two-byte character: the character does not fit and is not split.
    const QByteArray cut = UltrasonicCodeRemarkBytes20(QString(19, QLatin1Char('a')) + QStringLiteral("客厅"));
    EXPECT_EQ(cut, QByteArray(19, 'a') + ' ');
    EXPECT_EQ(UltrasonicCodeRemarkBytes20(QStringLiteral("客厅空调")), TextToBusBytes(QStringLiteral("客厅空调")) + QByteArray(12, ' '));
}

QString Packet(int first)
{
    QStringList values;
    for (int i = 0; i < 16; ++i)
        values << QString::number(first + i, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return values.join(QLatin1Char(' '));
}

TEST(UltrasonicIRCodes, AnUploadSendsTheFirstPacketsThirdAndFourthValuesThenThePacketsUpToTheFirstEmptyOne)
{
    TIRCodeProblem problem = TIRCodeProblem::Empty;
    const std::optional<TUltrasonicIRCode> code = ParseUltrasonicIRCode(Packet(0x10) + ";" + Packet(0x40) + ";", 3, &problem);
    ASSERT_TRUE(code);
    EXPECT_EQ(problem, TIRCodeProblem::None);
    EXPECT_EQ(UltrasonicCodeStartPayload(7, *code), QByteArray::fromHex("071213"));
    ASSERT_EQ(code->Packets.size(), 2U);
    EXPECT_EQ(code->Packets[0], QByteArray::fromHex("101112131415161718191a1b1c1d1e1f"));
    EXPECT_EQ(code->Packets[1], QByteArray::fromHex("404142434445464748494a4b4c4d4e4f"));
    // QtyPack limits the packets even when the text holds more.
    EXPECT_EQ(ParseUltrasonicIRCode(Packet(0) + ";" + Packet(0x20), 1, nullptr)->Packets.size(), 1U);
}

TEST(UltrasonicIRCodes, ACodeWithoutAFirstPacketOrWithAValueThatIsNoHexadecimalByteGivesNothingToSend)
{
    const struct {
        QString Code;
        TIRCodeProblem Problem;
    } cases[] = {
        {QString(), TIRCodeProblem::Empty},
        {QStringLiteral(";") + Packet(0), TIRCodeProblem::Empty},
        {Packet(0).replace(QStringLiteral("05"), QStringLiteral("G5")), TIRCodeProblem::NotHexadecimal},
        {Packet(0).replace(QStringLiteral("02"), QStringLiteral("1FF")), TIRCodeProblem::NotHexadecimal},
        {Packet(0) + ";" + Packet(0x20).left(20), TIRCodeProblem::NotHexadecimal},   // a packet cut short
    };
    for (const auto& c : cases) {
        TIRCodeProblem problem = TIRCodeProblem::None;
        EXPECT_FALSE(ParseUltrasonicIRCode(c.Code, 2, &problem)) << c.Code.toStdString();
        EXPECT_EQ(problem, c.Problem) << c.Code.toStdString();
    }
}

} // namespace

} // namespace test_UltrasonicIRCodes
