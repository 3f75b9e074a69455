/*
 * Builds the cells of a target row under two styles and compares columns 5 to 7 with the texts
 * expected for each. The fixture opens the language file and adds the GPRS row that one case looks
 * up by number. Both styles get the same targets, so a difference between the two results comes
 * from the style alone.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanTargetRowCells.h"

namespace test_TargetRowCells {

namespace {

// The form of a cell with its unit: "5" and "x" give "5(x)", and an empty value still leaves
// "(x)".
QString Unit(const QString& value, const QString& unit)
{
    return value + "(" + unit + ")";
}

class TargetRowCellsTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        ASSERT_TRUE(ExecSQL("insert or replace into tmpAirControlGPRS values (3, '短信', 'SMS')"));
    }
};

// The grids sharing the cells differ only where their style says; each row shows one such rule both ways.
TEST_F(TargetRowCellsTest, TheStyleDecidesWhatTheSharedCellsShowDifferently)
{
    const QString status = GetLanguageText("public", "99844");
    const TTargetCellStyle plain{.NoThirdValue = "N/A", .OnOffControlTypes = {}};
    const TTargetCellStyle styled{.NoThirdValue = "--",
                                  .SwitchState = TSwitchStateNote::OnUnlessZero,
                                  .ShowsControlKinds = true,
                                  .OnOffControlTypes = {11}};
    struct Case {
        const char* rule;
        TTargetRow target;
        QStringList plainCells;    // columns 5 to 7
        QStringList styledCells;
    };
    // Second parameter 1 shows as "ON" under OnUnlessZero and as an empty value without it.
    // Control type 11 gets its state only where OnOffControlTypes lists it, while its name stands
    // either way.
    const Case cases[] = {
        {"universal switch state 1",
         {.Kind = 2, .FirstParameter = 7, .SecondParameter = 1},
         {Unit("7", GetLanguageText("public", "99843")), Unit("", status), "N/A"},
         {Unit("7", GetLanguageText("public", "99843")), Unit("ON", status), "--"}},
        {"GPRS control",
         {.Kind = 13, .FirstParameter = 3, .SecondParameter = 5},
         {"3", "5", "N/A"},
         {"SMS", Unit("5", GetLanguageText("frmPanel", "03359")), "--"}},
        {"panel control type 11 kept as 1",
         {.Kind = 14, .FirstParameter = 11, .SecondParameter = 1},
         {"Music power", "", "N/A"},
         {"Music power", Unit("ON", status), "--"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Skips the first four cells; the whole rest is compared, so a row with more than seven
        // cells fails too.
        EXPECT_EQ(TargetRowCells(c.target, plain).mid(4), c.plainCells);
        EXPECT_EQ(TargetRowCells(c.target, styled).mid(4), c.styledCells);
    }
}

} // namespace

} // namespace test_TargetRowCells
