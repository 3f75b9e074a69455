// The icon property grid's rules: which rows each tool edits and with which list, how an edited grid is set right,
// and the icon a grid stands for, with the values that do not read refused.

#include "touchscreen/standalone/zanStandaloneIconRules.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"

#include <gtest/gtest.h>

namespace test_StandaloneIconRules {

namespace {

using namespace StandaloneIconRules;

// Rows 1 to 9 of an icon: ID, tool, remark, sub-net, device, control type, Param1, Param2, run time.
QStringList Cells(const QString& tool, const QString& control, const QString& param2 = "0",
                  const QString& runTime = "N/A", const QString& param1 = "0")
{
    // The list counts from 0 and the grid rows from 1, so row r is found at index r - 1. The
    // defaults suit tests that look only at the tool and control type.
    return {"3", tool, "Device 3", "1", "2", control, param1, param2, runTime};
}

// Joins the numbers of the editable rows into one text, so "3457" means rows 3, 4, 5 and 7. This
// stays unambiguous because the row numbers have one digit.
QString EditableRows(const QStringList& cells)
{
    QString rows;
    for (int row = 1; row <= RowCount; ++row)
        if (RowEditor(cells, row).Editable)
            rows += QString::number(row);
    return rows;
}

TEST(StandaloneIconRules, EachToolEditsItsOwnRows)
{
    // Rows 1 and 2, the ID and the tool, are not editable in any case. The run time, row 9, opens
    // only for the single light, and Param2, row 8, for the light and the TV but not for the DVD
    // or the curtain.
    const struct {
        QStringList cells;
        QString rows;
    } cases[] = {
        {Cells("Light", "Single Light Control", "100", "0:0"), "3456789"},
        {Cells("AC", "AC Switch", "N/A", "N/A", "N/A"), "345"},
        {Cells("DVD", "UV Switch", "OFF"), "3457"},
        {Cells("Security", "Security", "N/A", "N/A", "N/A"), "345"},
        {Cells("TV", "UV Switch", "OFF"), "345678"},
        {Cells("Curtain", "Curtain Switch", "Open"), "34567"},
        {Cells("Scene", "Scene", "N/A", "N/A", "N/A"), "3"}, // sub-net and device show N/A below
        {QStringList(RowCount, QString()), ""},                // no icon loaded
    };
    // Each case is taken as a copy because the scene's sub-net and device cells are overwritten
    // here, which the const table would not allow.
    for (auto c : cases) {
        if (c.cells[1] == "Scene")
            c.cells[3] = c.cells[4] = "N/A";
        EXPECT_EQ(EditableRows(c.cells), c.rows) << c.cells.join(',').toStdString();
    }
}

TEST(StandaloneIconRules, ListsFollowTheToolAndTheControlType)
{
    // The first two entries are shared, and the last one offers the control type that belongs to
    // the tool.
    EXPECT_EQ(RowEditor(Cells("Light", "Single Light Control"), ControlRow).Texts,
              QStringList({"UV Switch", "Scene", "Single Light Control"}));
    EXPECT_EQ(RowEditor(Cells("Curtain", "Curtain Switch"), ControlRow).Texts,
              QStringList({"UV Switch", "Scene", "Curtain Switch"}));
    EXPECT_EQ(RowEditor(Cells("TV", "UV Switch"), Param2Row).Texts, QStringList({"OFF", "ON"}));
    // A light that is set to a curtain switch gets the curtain's choices, so this list follows the
    // control type and not the tool. The order matters, because the place in the list is the
    // number stored for the icon: Close is 2.
    EXPECT_EQ(RowEditor(Cells("Light", "Curtain Switch"), Param2Row).Texts,
              QStringList({"Stop", "Open", "Close"}));
    // No texts means that the value is typed in and not picked from a list; a light's Param2 is a
    // number.
    EXPECT_TRUE(RowEditor(Cells("Light", "Single Light Control"), Param2Row).Texts.isEmpty());
}

TEST(StandaloneIconRules, AnEditedGridIsSetRightByItsControlType)
{
    // A light's Param2 above 100 or unreadable becomes 100, and only a light keeps a run time; for
    // the other types even 0:0 turns into N/A. For the switches a number is taken as a place in
    // the list, so 1 becomes ON and 2 Close, while a value outside it falls back to OFF or Open.
    // For the AC switch 240 is still accepted and 241 becomes 0.
    const struct {
        QString control, param2, runTime;
        QString wantParam2, wantRunTime;
    } cases[] = {
        {"Single Light Control", "55", "1:30", "55", "1:30"},
        {"Single Light Control", "101", "N/A", "100", "0:0"}, // a light changed from another type gets a run time
        {"Single Light Control", "abc", "0:5", "100", "0:5"},
        {"UV Switch", "ON", "0:0", "ON", "N/A"},
        {"UV Switch", "1", "N/A", "ON", "N/A"},
        {"UV Switch", "7", "N/A", "OFF", "N/A"},
        {"Curtain Switch", "2", "N/A", "Close", "N/A"},
        {"Curtain Switch", "Stop", "N/A", "Stop", "N/A"},
        {"Curtain Switch", "x", "N/A", "Open", "N/A"},
        {"AC Switch", "240", "N/A", "240", "N/A"},
        {"AC Switch", "241", "N/A", "0", "N/A"},
    };
    for (const auto& c : cases) {
        // The tool is Light in each case, so the differences in the results come from the control
        // type alone.
        QStringList cells = Cells("Light", c.control, c.param2, c.runTime);
        SetRight(cells);
        EXPECT_EQ(cells[Param2Row - 1], c.wantParam2) << c.control.toStdString() << " " << c.param2.toStdString();
        EXPECT_EQ(cells[RunTimeRow - 1], c.wantRunTime) << c.control.toStdString() << " " << c.param2.toStdString();
    }
}

TEST(StandaloneIconRules, TheGridGivesTheIconWithNamesAsTheirIndexes)
{
    QString fault;
    const std::optional<TRmIcon> light =
        IconOfCells("Hall", Cells("Light", "Single Light Control", "80", "1:30", "4"), &fault);
    ASSERT_TRUE(light) << fault.toStdString();
    EXPECT_EQ(light->RoomID, "Hall");
    // The grid shows icon numbers from 1 while LampID counts from 0, so the 3 in the ID cell gives
    // 2.
    EXPECT_EQ(light->LampID, 2);
    EXPECT_EQ(light->LampIconToolID, StandaloneLists::Light);
    EXPECT_EQ(light->Type, StandaloneLists::SingleLight);
    // The run time is kept in seconds: 1:30 becomes 60 + 30 = 90.
    EXPECT_EQ(std::tuple(light->SubNetID, light->DeviceID, light->Param1, light->Param2, light->RunTime),
              std::tuple(1, 2, 4, 80, 90));

    const std::optional<TRmIcon> curtain = IconOfCells("Hall", Cells("Curtain", "Curtain Switch", "Close"), &fault);
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->Param2, 2);
    const std::optional<TRmIcon> uv = IconOfCells("Hall", Cells("TV", "UV Switch", "ON"), &fault);
    ASSERT_TRUE(uv);
    EXPECT_EQ(uv->Param2, 1);
    // A scene icon has no target device; its parameters are not used.
    QStringList scene = Cells("Scene", "Scene", "N/A", "N/A", "N/A");
    // The helper fills in sub-net 1 and device 2, so both are replaced by the N/A that the grid
    // shows for a scene; N/A must then read as 0 and not be refused.
    scene[SubNetRow - 1] = scene[DeviceRow - 1] = "N/A";
    const std::optional<TRmIcon> sceneIcon = IconOfCells("Hall", scene, &fault);
    ASSERT_TRUE(sceneIcon);
    EXPECT_EQ(std::tuple(sceneIcon->SubNetID, sceneIcon->DeviceID, sceneIcon->Param1), std::tuple(0, 0, 0));
}

TEST(StandaloneIconRules, ValuesThatDoNotReadAreRefused)
{
    // The same cells are accepted in the test above, so a refusal below can only come from the one
    // cell each case changes.
    const QStringList light = Cells("Light", "Single Light Control", "80", "1:30", "4");
    // The values lie just outside what is allowed: device 256 is one above a byte, and 1:60 has a
    // full minute in its seconds. ON is refused for a light because its Param2 must be a number,
    // and a remark of spaces counts as empty.
    const struct {
        int row;
        QString text;
    } cases[] = {{SubNetRow, "x"},    {DeviceRow, "256"}, {Param1Row, "-1"},  {Param2Row, "ON"},
                 {RunTimeRow, "1:60"}, {RunTimeRow, "a"}, {RemarkRow, "  "}, {IdRow, ""}};
    for (const auto& c : cases) {
        QStringList cells = light;
        cells[c.row - 1] = c.text;
        // Declared anew for each case, so the text checked below cannot be left over from an
        // earlier refusal.
        QString fault;
        EXPECT_FALSE(IconOfCells("Hall", cells, &fault)) << c.row << " " << c.text.toStdString();
        EXPECT_FALSE(fault.isEmpty());
    }
}

} // namespace

} // namespace test_StandaloneIconRules
