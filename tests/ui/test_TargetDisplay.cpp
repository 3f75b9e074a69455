#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"

#include <vector>

namespace test_TargetDisplay {

namespace {

class TargetDisplayTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        grid.SetColCount(8);
        grid.SetRowCount(8);
        // HVAC controls of panels: type 4 and 7 are temperatures, 5 a fan speed, 16 a valid mark, 2 on/off.
        ASSERT_TRUE(ExecSQL("insert or replace into tmpAirControlTypeForPanelControl values (2, '开关', 'Power'), "
                            "(4, '设定温度', 'Set temperature'), (5, '风速', 'Fan'), (7, '地暖温度', 'Floor temperature'), "
                            "(16, '新风', 'Fresh air')"));
        ASSERT_TRUE(ExecSQL("insert or replace into tmpAirControlMode2 values (1, '高', 'High')"));
        ASSERT_TRUE(ExecSQL("insert or replace into tmpAirControlGPRS values (3, '短信', 'SMS')"));
    }

    QStringList RowCells(int row) const
    {
        QStringList cells;
        for (int col = 1; col <= 7; ++col)
            cells << grid.Cells(col, row);
        return cells;
    }

    // A single target as a reply carries it: number, kind, sub-net, device, first, second, run time.
    void ShowReplyTarget(quint8 number, quint8 kind, quint8 first, quint8 second, quint16 seconds = 0,
                         int firstNumber = 1, bool zeroBased = false)
    {
        const std::vector<quint8> bytes = {0, 0, 0, 0, number, kind, 1, 20, first, second,
                                           static_cast<quint8>(seconds >> 8), static_cast<quint8>(seconds & 0xFF)};
        ShowTargetInGrid(bytes, 11, firstNumber, &grid, zeroBased);
    }

    void ShowRecords(const std::vector<quint8>& records, int firstRow = 1, int firstNumber = 0)
    {
        ShowTargetsInGrid(&grid, records, static_cast<int>(records.size() / 7) - 1, firstRow, firstNumber);
    }

    TZanStringGrid grid;
};

TEST_F(TargetDisplayTest, ReplyTargetsGoToTheRowOfTheirNumber)
{
    ShowReplyTarget(3, 0, 3, 12);
    EXPECT_EQ(RowCells(3), QStringList({"3", "1", "20", "Scene", "3(Zone)", "12(Scene)", "N/A"}));

    ShowReplyTarget(2, 4, 6, 80, 125, 1, true);                   // zero-based: shown one up, one row lower
    EXPECT_EQ(RowCells(3), QStringList({"3", "1", "20", "Single channel", "6(Channel)", "80(Level(%))", "2:5(Run time)"}));

    ShowReplyTarget(9, 0, 1, 1, 0, 5);                            // a page starting at target 5
    EXPECT_EQ(grid.Cells(1, 5), "9");

    const std::vector<quint8> cut = {0, 0, 0, 0, 2, 0, 1, 20, 1, 1, 0};
    ShowTargetInGrid(cut, 11, 1, &grid, false);                   // one byte short: nothing is written
    EXPECT_EQ(grid.Cells(1, 2), "");
}

TEST_F(TargetDisplayTest, EachKindShowsItsParametersWithTheirUnits)
{
    struct TCase {
        quint8 Kind, First, Second;
        const char* Column5;
        const char* Column6;
    };
    const TCase cases[] = {
        {1, 2, 4, "2(Zone)", "4(Sequence)"},
        {2, 5, 7, "5(No.)", "ON(Status)"},                        // any value but 0 reads as ON
        {2, 5, 0, "5(No.)", "OFF(Status)"},
        {5, 9, 3, "All zones", "3(Scene)"},
        {7, 1, 2, "1(No.)", "Close(Status)"},
        {12, 4, 9, "4(Remote No.)", "9(Key No.)"},
        {13, 3, 8, "SMS", "8(Parameter)"},
        {17, 2, 3, "2(Zone)", "Night arm"},                       // the mode stored as its code + 1
        {14, 5, 1, "Fan", "High(Fan speed)"},
        {14, 2, 1, "Power", "ON(Status)"},                        // on/off controls store ON as 1
        {14, 4, 25, "Set temperature", "25C(Temperature)"},
        {14, 4, 60, "Set temperature", "60F(Temperature)"},
        {14, 7, 40, "Floor temperature", "40F(Temperature)"},
        {10, 1, 1, "1", "1"},                                     // a reply shows this kind plainly
    };
    for (const TCase& c : cases) {
        ShowReplyTarget(1, c.Kind, c.First, c.Second);
        EXPECT_EQ(grid.Cells(5, 1), c.Column5) << int(c.Kind);
        EXPECT_EQ(grid.Cells(6, 1), c.Column6) << int(c.Kind);
        EXPECT_EQ(grid.Cells(7, 1), "N/A") << int(c.Kind);
    }
}

TEST_F(TargetDisplayTest, TargetArraysFollowTheirOwnRules)
{
    ShowRecords({
        2, 1, 9, 4, 7, 0, 0,                                      // universal switch
        10, 1, 9, 4, 0, 0, 0,                                     // shown like a universal switch here
        14, 1, 9, 4, 60, 0, 0,                                    // temperatures change scale at 64 here
        14, 1, 9, 16, 7, 1, 0,                                    // the third parameter is the valid mark
        6, 1, 9, 0, 50, 2, 5,                                     // run time from the third and fourth
        12, 1, 9, 4, 9, 0, 0,
    }, 2, 11);
    EXPECT_EQ(RowCells(2), QStringList({"11", "1", "9", "Universal switch", "4(No.)", "ON(Status)", "N/A"}));
    EXPECT_EQ(grid.Cells(6, 3), "OFF(Status)");
    EXPECT_EQ(grid.Cells(6, 4), "60C(Temperature)");
    EXPECT_EQ(RowCells(5).mid(4), QStringList({"Fresh air", "7", "Valid"}));
    EXPECT_EQ(RowCells(6).mid(4), QStringList({"All channels", "50(Level(%))", "2:5(Run time)"}));
    EXPECT_EQ(RowCells(7).mid(4), QStringList({"4(Group)", "9", "N/A"}));

    grid.SetRowCount(1);
    grid.SetRowCount(8);
    ShowRecords({0, 1, 2, 1, 1, 0, 0, 0, 1, 3, 1, 1, 0});        // half a record at the end is not read
    EXPECT_EQ(grid.Cells(1, 1), "1");
    EXPECT_EQ(grid.Cells(3, 2), "");
}

TEST_F(TargetDisplayTest, AudioTargets)
{
    ShowRecords({18, 1, 9, 5, 1, 3, 19});
    EXPECT_EQ(RowCells(1).mid(4), QStringList({"Sound adjustment", "SOUND VOLUME", "Voice: 60"}));
    ShowRecords({18, 1, 9, 3, 3, 2, 7});
    EXPECT_EQ(RowCells(1).mid(4), QStringList({"PlayList/Channel", "PlayList No", "2:7"}));
    ShowRecords({18, 1, 9, 6, 2, 1, 4});
    EXPECT_EQ(RowCells(1).mid(4), QStringList({"Specify Song", "2(list No.)", "260(song No.)"}));
    ShowRecords({18, 1, 9, 9, 2, 1, 4});                          // an unknown control kind
    EXPECT_EQ(RowCells(1).mid(4), QStringList({"", "", "N/A"}));

    OpenLanguageFile(0);
    ShowRecords({18, 1, 9, 5, 1, 3, 19, 18, 1, 9, 5, 2, 2, 0, 18, 1, 9, 3, 6, 12, 0});
    EXPECT_EQ(RowCells(1).mid(4), QStringList({"声音调节", "音量调节", "音量：60"}));
    EXPECT_EQ(grid.Cells(7, 2), "增加");
    EXPECT_EQ(grid.Cells(7, 3), "12");
}

TEST_F(TargetDisplayTest, ListReplyRecordsGoToTheirRow)
{
    // [2] number, [3] sub-net, [4] device, [5] p1, [6] p2, [7..8] run time, [9] kind
    const std::vector<quint8> record = {0, 0, 3, 1, 30, 6, 90, 0, 70, 4};
    ShowTargetInGridRow(&grid, record, 2);
    EXPECT_EQ(RowCells(2), QStringList({"4", "1", "30", "Single channel", "6(Channel)", "90(Level(%))", "1:10(Run time)"}));

    const std::vector<quint8> wrapped = {0, 0, 0, 1, 30, 1, 1, 0, 0, 0};
    ShowTargetInGridRow(&grid, wrapped, 255);                     // (0 - 255 + 1) mod 256 = row 2
    EXPECT_EQ(grid.Cells(1, 2), "1");

    ShowTargetInGridRow(&grid, std::span(record).first(9), 2);    // no kind byte: nothing is written
    EXPECT_EQ(grid.Cells(1, 2), "1");
}

} // namespace

} // namespace test_TargetDisplay
