// The switch sensor editor's target grid: each kind's parameters with their units, run time or "--", and the
// panel control's value by its control type, in English.

#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "devices/sensor/switch/zanSwitchSensorTargetCells.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"

namespace test_SwitchSensorTargetCells {

namespace {

// Checks the row of seven cells that SwitchSensorTargetCells builds from one target, against texts
// fetched from the same language tables the window uses. The fixture selects language 1 before
// each test, because several expected values are English literals such as "Backlight". One test
// runs through the target kinds, comparing the address cells, the kind name and the parameter
// cells. The other keeps to kind 14, where the first parameter is a control type that decides how
// the second one is read.
class SwitchSensorTargetCellsTest : public TSensorTest {
protected:
    void SetUp() override
    {
        TSensorTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
    }
};

// The value and its unit are joined without a space, so "1:15" with the run time text becomes
// "1:15(" + text + ")".
QString Unit(const QString& value, const QString& unit)
{
    return value + "(" + unit + ")";
}

TEST_F(SwitchSensorTargetCellsTest, EachKindShowsItsParametersWithTheirUnits)
{
    const QString zone = GetLanguageText("public", "99840");
    const QString scene = GetLanguageText("public", "99841");
    const QString number = GetLanguageText("public", "99843");
    const QString status = GetLanguageText("public", "99844");
    const QString level = GetLanguageText("frmQueControl", "00647");
    const QString runTime = GetLanguageText("frmQueControl", "00646");
    struct Case {
        TSwitchSensorTarget target;
        QStringList parameters; // columns 5 to 7
    };
    // Fields not named in an initializer keep their defaults, so a case lists just what matters to
    // its kind. Run time appears for kinds 4 and 6: 1 minute 15 seconds gives "1:15", and 3
    // seconds with no minute gives "0:3", so the seconds are not padded to two digits. For kind 2
    // a second parameter of 255 reads "ON".
    const Case cases[] = {
        {{.Kind = 0, .FirstParameter = 2, .SecondParameter = 9}, {Unit("2", zone), Unit("9", scene), "--"}},
        {{.Kind = 1, .FirstParameter = 3, .SecondParameter = 4},
         {Unit("3", zone), Unit("4", GetLanguageText("public", "99842")), "--"}},
        {{.Kind = 2, .FirstParameter = 7, .SecondParameter = 255}, {Unit("7", number), Unit("ON", status), "--"}},
        {{.Kind = 4, .FirstParameter = 5, .SecondParameter = 80, .RunTimeMinute = 1, .RunTimeSecond = 15},
         {Unit("5", GetLanguageText("public", "99912")), Unit("80", level), Unit("1:15", runTime)}},
        {{.Kind = 5, .FirstParameter = 1, .SecondParameter = 6},
         {GetLanguageText("public", "99919"), Unit("6", scene), "--"}},
        {{.Kind = 6, .FirstParameter = 1, .SecondParameter = 50, .RunTimeSecond = 3},
         {GetLanguageText("public", "99920"), Unit("50", level), Unit("0:3", runTime)}},
        {{.Kind = 7, .FirstParameter = 2, .SecondParameter = 1}, {Unit("2", number), Unit("Open", status), "--"}},
        {{.Kind = 17, .FirstParameter = 3, .SecondParameter = 2}, {Unit("3", zone), "Away arm", "--"}},
        // Kinds without a rule of their own show the bare numbers.
        {{.Kind = 10, .FirstParameter = 12, .SecondParameter = 34}, {"12", "34", "--"}},
        {{.Kind = 12, .FirstParameter = 1, .SecondParameter = 2}, {"1", "2", "--"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.Kind);
        // The table is const, so the address is filled into a copy. It is the same for each case,
        // which keeps it out of the table.
        TSwitchSensorTarget target = c.target;
        // The object is stored from 0 and shown from 1, so this 4 must appear as "5" in the first
        // cell, while the sub-net and device numbers appear unchanged.
        target.ObjectID = 4;
        target.SubNetID = 1;
        target.DeviceID = 20;
        const QStringList cells = SwitchSensorTargetCells(target);
        // A fatal check, since the comparisons below mean nothing unless the row has its seven
        // cells.
        ASSERT_EQ(cells.size(), 7);
        EXPECT_EQ(cells.mid(0, 4),
                  QStringList({"5", "1", "20", GetGroupMemberTypeNoteFrmGroupMemberType(quint8(c.target.Kind))}));
        // Index 4 onwards is columns 5 to 7, which are counted from 1 in the table.
        EXPECT_EQ(cells.mid(4), c.parameters);
    }
}

TEST_F(SwitchSensorTargetCellsTest, APanelControlShowsItsValueByControlType)
{
    const QString temperature = GetLanguageText("frmPanel", "03357");
    const QString status = GetLanguageText("public", "99844");
    struct Case {
        int controlType;
        int second;
        QString column5;
        QString column6;
    };
    // The same number reads as Celsius or Fahrenheit by its size: for control type 7 the change
    // lies between 38 and 39, while for type 4 the cases show 25 as C and 64 as F. Control type 0
    // gives fixed texts, and type 8 gets its name but an empty value cell.
    const Case cases[] = {
        {0, 9, "Invalid", "N/A"},
        {1, 1, "HVAC power", Unit("ON", status)},     // ON kept as 1
        {3, 0, "Backlight", Unit("OFF", status)},
        {4, 25, "Cooling temperature", Unit("25C", temperature)},
        {4, 64, "Cooling temperature", Unit("64F", temperature)},
        {5, 1, "Fan speed",
         Unit(GetNoteFrmID(PublicQuery2, "tmpAirControlMode2", 1), GetLanguageText("frmPanel", "03355"))},
        {6, 2, "HVAC mode",
         Unit(GetNoteFrmID(PublicQuery2, "tmpAirControlMode1", 2), GetLanguageText("frmPanel", "03356"))},
        {7, 38, "Heating temperature", Unit("38C", temperature)},
        {7, 39, "Heating temperature", Unit("39F", temperature)},
        {8, 30, GetNoteFrmID(PublicQuery2, "tmpAirControlTypeForPanelControl", 8), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlType);
        // The address fields stay at their defaults here, so the first four cells are not
        // compared.
        const QStringList cells =
            SwitchSensorTargetCells({.Kind = 14, .FirstParameter = c.controlType, .SecondParameter = c.second});
        EXPECT_EQ(cells[4], c.column5);
        EXPECT_EQ(cells[5], c.column6);
        EXPECT_EQ(cells[6], "--");
    }
}

} // namespace

} // namespace test_SwitchSensorTargetCells
