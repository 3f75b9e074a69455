// The voltage-monitoring meter's ranges and alarm conditions: a range reply as the meter sends it, the limits it
// supervises, the condition rows in the meter's code order and the output span the page may read.
#include "devices/security/ammeter/zanAmmeterAlarmConditions.h"

#include <gtest/gtest.h>

namespace test_AmmeterAlarmConditions {

namespace {

// A reply is five bytes: the switch, then the lower and upper limit with the high byte first. 01
// 00D2 00F0 is on, 210 and 240.
TEST(AmmeterAlarmConditions, ARangeReplyGivesSwitchAndLimitsAndAShortOneNothing)
{
    const std::optional<TAmmeterVoltageRange> range = AmmeterVoltageRangeOf(QByteArray::fromHex("0100D200F0"));
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->Enabled);
    EXPECT_EQ(range->Lower, 210);
    EXPECT_EQ(range->Upper, 240);
    // One byte short, so the upper limit is incomplete and no range at all is returned.
    EXPECT_FALSE(AmmeterVoltageRangeOf(QByteArray::fromHex("0000BE01")));
    // 190 and 260 lie outside the supervised limits but are still decoded; the limit check below
    // is a separate function that the decoder does not apply.
    EXPECT_FALSE(AmmeterVoltageRangeOf(QByteArray::fromHex("0000BE0104"))->Enabled);
    // Both ends count as supervised: 200 and 250 pass, while 199 and 251 do not.
    for (const auto& [volts, supervised] : {std::pair{199, false}, {200, true}, {250, true}, {251, false},
                                            {190, false}, {260, false}})
        EXPECT_EQ(IsAmmeterVoltageLimit(volts), supervised) << volts;
}

// Rows come in pairs for a phase, below and then above, whereas the codes list all three phases
// below first. The code is the phase, plus 3 when above: row 4 is phase (4 - 1) / 2 = 1, above,
// code 4.
TEST(AmmeterAlarmConditions, RowsOneToSixAreThePhasesBelowAndAboveInTheMetersCodeOrder)
{
    const quint8 codes[] = {0, 3, 1, 4, 2, 5};
    for (int row = 1; row <= 6; ++row) {
        const std::optional<TAmmeterAlarmCondition> c = AmmeterAlarmConditionOf(row);
        ASSERT_TRUE(c) << row;
        EXPECT_EQ(c->Code, codes[row - 1]) << row;
        EXPECT_EQ(c->Phase, (row - 1) / 2) << row;
        EXPECT_EQ(c->Above, row % 2 == 0) << row;
    }
    // Row 0 and row 7 lie just outside the six conditions and give nothing.
    EXPECT_FALSE(AmmeterAlarmConditionOf(0));
    EXPECT_FALSE(AmmeterAlarmConditionOf(7));
    EXPECT_EQ(AmmeterAlarmConditionText(false, QStringLiteral("210")), QStringLiteral("<  210 V"));
    EXPECT_EQ(AmmeterAlarmConditionText(true, QStringLiteral("240")), QStringLiteral(">  240 V"));
}

// Blanks around a number are accepted and first may equal last. Zero, eleven, a reversed pair,
// empty text, letters and a negative number give no span.
TEST(AmmeterAlarmConditions, TheOutputSpanTakesOneToTenFirstNotAboveLast)
{
    struct Case {
        const char* from;
        const char* to;
        std::optional<std::pair<int, int>> span;
    } const cases[] = {
        {"1", "10", std::pair{1, 10}}, {"3", "5", std::pair{3, 5}}, {" 4 ", "4", std::pair{4, 4}},
        {"0", "5", std::nullopt},      {"1", "11", std::nullopt},   {"6", "5", std::nullopt},
        {"", "5", std::nullopt},       {"a", "5", std::nullopt},    {"-1", "5", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TAmmeterOutputSpan> span = AmmeterOutputSpanOf(c.from, c.to);
        // Stops at a mismatch, so the comparison below never reads an expected span that is not
        // there.
        ASSERT_EQ(span.has_value(), c.span.has_value()) << c.from << "/" << c.to;
        if (span) {
            EXPECT_EQ(std::pair(span->First, span->Last), *c.span) << c.from << "/" << c.to;
        }
    }
}

} // namespace

} // namespace test_AmmeterAlarmConditions
