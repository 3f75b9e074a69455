// The calibration code worked out from a reference value and the meter's reading.
#include "devices/security/ammeter/zanAmmeterCalibration.h"

#include <gtest/gtest.h>

namespace test_AmmeterCalibration {

namespace {

// The code is (reference / reading − 1) × 2^23, stored as a 24-bit two's complement number with
// the high byte first. For 230 / 220 that is 0.0454545 × 8388608 = 381300, or 05 D1 74; 210 / 220
// gives −381300, which wraps to FA 2E 8C.
TEST(AmmeterCalibration, TheCodeIsTheCorrectionAsA24BitFraction)
{
    const struct {
        float Reference, Reading;
        TAmmeterCode Code;
    } cases[] = {
        {230.0f, 220.0f, {0x05, 0xD1, 0x74}},
        {210.0f, 220.0f, {0xFA, 0x2E, 0x8C}},
        {220.0f, 220.0f, {0x00, 0x00, 0x00}},
        {5.0f, 10.0f, {0xC0, 0x00, 0x00}},    // −0.5
        {0.0f, 10.0f, {0x80, 0x00, 0x00}},    // −1, the lowest code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Reference << " / " << c.Reading);
        const TAmmeterCodeResult result = AmmeterCalibrationCode(c.Reference, c.Reading);
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(result.Code.has_value());
        EXPECT_EQ(*result.Code, c.Code);
    }
}

TEST(AmmeterCalibration, AZeroReadingOrACorrectionOutsideTheCodeIsRefused)
{
    // The range includes −1 but not +1: 440 / 220 − 1 = 1 would need 2^23, one more than the
    // largest positive 24-bit value. A reference of −10 gives about −1.05, just below the lowest
    // code. A reading of 0 has its own refusal, since the division has no result.
    const struct {
        float Reference, Reading;
        TAmmeterCodeRefusal Refusal;
    } cases[] = {
        {230.0f, 0.0f, TAmmeterCodeRefusal::ZeroReading},
        {440.0f, 220.0f, TAmmeterCodeRefusal::OutOfRange},    // e = 1
        {500.0f, 220.0f, TAmmeterCodeRefusal::OutOfRange},
        {-10.0f, 220.0f, TAmmeterCodeRefusal::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Reference << " / " << c.Reading);
        const TAmmeterCodeResult result = AmmeterCalibrationCode(c.Reference, c.Reading);
        EXPECT_FALSE(result.Code.has_value());
        EXPECT_EQ(result.Refusal, c.Refusal);
    }
}

// A text that is not one of the three letters gives 0, the same code as "A", so the result alone
// cannot tell a caller that the text was unknown.
TEST(AmmeterCalibration, ThePhaseLettersGiveTheMetersPhaseCodes)
{
    EXPECT_EQ(AmmeterPhaseCode("A"), 0);
    EXPECT_EQ(AmmeterPhaseCode("B"), 1);
    EXPECT_EQ(AmmeterPhaseCode("C"), 2);
    EXPECT_EQ(AmmeterPhaseCode("D"), 0);
    EXPECT_EQ(AmmeterPhaseCode("AB"), 0);
}

} // namespace

} // namespace test_AmmeterCalibration
