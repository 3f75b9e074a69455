// The energy meter's value encodings as the editor shows them: the texts of the cases the meters really send,
// the signs and the products that a 32-bit count would wrap.
#include "devices/security/ammeter/zanAmmeterPeriodTexts.h"
#include "devices/security/ammeter/zanAmmeterValues.h"

#include <gtest/gtest.h>

namespace test_AmmeterValues {

namespace {

TAmmeterGroup G(quint8 a, quint8 b, quint8 c, quint8 d)
{
    return {a, b, c, d};
}

TEST(AmmeterValues, EachEncodingGivesTheTextTheMeterEditorShows)
{
    struct Case {
        const char* name;
        QString text;
        const char* expected;
    } const cases[] = {
        {"voltage", AmmeterVoltageText(G(0x00, 0xDC, 0x05, 0x00)), "220.50"},
        {"voltage, second decimal", AmmeterVoltageText(G(0x00, 0xDD, 0x00, 0x07)), "221.07"},
        {"voltage below", AmmeterVoltageText(G(0x00, 0xDB, 0x09, 0x09)), "219.99"},
        {"negative power factor", AmmeterPowerFactorText(G(0x80, 0x09, 0x08, 0x05)), "-0.985"},
        {"power factor one", AmmeterPowerFactorText(G(0x81, 0x00, 0x00, 0x00)), "1"},
        {"power factor below one", AmmeterPowerFactorText(G(0x00, 0x09, 0x09, 0x00)), "0.990"},
        {"current times the rate", AmmeterCurrentText(G(0x01, 0x02, 0x03, 0x04), 50), "61.7"},
        {"current without the rate", AmmeterCurrentRawText(G(0x01, 0x02, 0x03, 0x04)), "1.234"},
        {"energy at rate 1", AmmeterEnergyText(G(0x00, 0x00, 0x0C, 0x80), 1), "1"},
        {"energy at rate 10", AmmeterEnergyText(G(0x00, 0x00, 0x0C, 0x80), 10), "10"},
        {"half a kWh is truncated", AmmeterEnergyText(G(0x00, 0x00, 0x06, 0x40), 1), "0"},
        {"a negative count truncates toward zero", AmmeterEnergyText(G(0xFF, 0xFF, 0xF9, 0xC0), 1), "0"},
        {"the largest count at rate 1000 does not wrap", AmmeterEnergyText(G(0x7F, 0xFF, 0xFF, 0xFF), 1000),
         "671,088,639"},
        {"period energy", AmmeterPeriodEnergyText(G(0x00, 0x00, 0x0C, 0x80), 1), "1,000 w·H"},
        {"period energy at a high rate", AmmeterPeriodEnergyText(G(0x7F, 0xFF, 0xFF, 0xFF), 1000),
         "671,088,639,687 w·H"},
        {"power", AmmeterPowerText(0x03, 0xE8, 2), "2"},
        {"power in a fraction of a kW", AmmeterPowerText(0x01, 0xF4, 1), "0.5"},
        {"frequency", AmmeterVoltageText(G(0x00, 0x32, 0x00, 0x00)), "50.00"},
        {"phase C", AmmeterPhaseLetter(2), "C"},
        {"no phase", AmmeterPhaseLetter(3), ""},
        {"grouping of a negative number", GroupedNumber(-1234567), "-1,234,567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.name;
}

TEST(AmmeterPeriodTexts, APeriodShowsItsPhaseTimesWeekdaysAndFlag)
{
    // Period 1 from 8:05 to 18:00 on Monday to Friday, enabled, phase B.
    EXPECT_EQ(AmmeterPeriodTexts({0, 8, 5, 18, 0, 0xBE, 1}, "Yes", "No"),
              QStringList({"B", "08:05", "18:00", "×", "√", "√", "√", "√", "√", "×", "Yes"}));
    // Any phase byte past C is the sum of the three; no weekday and no flag.
    EXPECT_EQ(AmmeterPeriodTexts({3, 0, 0, 23, 59, 0x00, 3}, "Yes", "No"),
              QStringList({"ABC之和", "00:00", "23:59", "×", "×", "×", "×", "×", "×", "×", "No"}));
}

} // namespace

} // namespace test_AmmeterValues
