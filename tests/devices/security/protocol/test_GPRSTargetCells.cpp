// A GPRS control target as its grid shows it and back: one row per kind, with the texts and definition rows of a
// small stand-in language, so that each case shows what the cells say and which bytes they stand for.
#include "devices/security/gprs/zanGPRSTargetCells.h"
#include "foundation/catalogue/zanConst.h"

#include <gtest/gtest.h>
#include <map>

namespace test_GPRSTargetCells {

namespace {

using Rows = std::map<int, QString>;

// The outer key is the table name that Note and IdOf are called with, the inner one the ID of a
// row. Both look a table up with at(), which throws for a name not listed here, so code that asks
// for a wrong table fails its test instead of getting an empty text.
const std::map<QString, Rows>& Tables()
{
    // Static, so the map is built once and the references handed out by Tables() stay valid
    // between calls.
    static const std::map<QString, Rows> tables{
        {"defUniversalSwitchStatus", {{0, "Off"}, {255, "On"}}},
        {"defModeForSecurityModule", {{0, "Away"}, {1, "Night"}, {2, "Day"}}},
        {"tmpAirControlTypeForPanelControl", {{0, "None"}, {1, "Power"}, {4, "Cool temperature"}, {5, "Fan"},
                                              {7, "Floor temperature"}}},
        {"tmpAirControlMode2", {{0, "Auto"}, {1, "High"}}},
        {"defValid", {{0, "No"}, {1, "Yes"}}},
        {"defGroupMemberType", {{0, "Scene"}, {3, "Invalid"}, {4, "Single channel"}, {14, "Panel control"},
                                {17, "Security control"}}},
    };
    return tables;
}

// The labels differ from one another, so a value shown under the wrong label makes a comparison
// fail. A label stands in brackets behind its value: 12 with the Zone label reads "12(Zone)".
TGPRSTargetTexts Texts()
{
    TGPRSTargetTexts t;
    // The kind names come from the program's own list, so the third cell of each expected row has
    // to match that list's wording.
    t.KindNames = GPRSControlKindEng;
    t.Zone = "Zone";
    t.Scene = "Scene no";
    t.Sequence = "Sequence no";
    t.SwitchNo = "Switch";
    t.Status = "State";
    t.Channel = "Channel";
    t.Level = "Level";
    t.RunTime = "Run time";
    t.IRFirst = "IR no";
    t.IRSecond = "IR state";
    t.Temperature = "Temperature";
    t.FanSpeed = "Fan speed";
    t.HVACMode = "Mode";
    t.BroadcastScene = "All scenes";
    t.BroadcastChannel = "All channels";
    t.ValidText = "Valid";
    t.NotValidText = "Not valid";
    // An ID without a row gives a null QString, not an exception; only an unknown table throws.
    t.Note = [](const char* table, int id) {
        const Rows& rows = Tables().at(table);
        const auto row = rows.find(id);
        return row == rows.end() ? QString() : row->second;
    };
    // The empty optional keeps an unknown text apart from ID 0, which is a real row in these
    // tables, such as "Off" or "Away". The rows are searched in rising order of ID, so of two
    // equal texts the lower ID would be found.
    t.IdOf = [](const char* table, const QString& note) -> std::optional<int> {
        for (const auto& [id, text] : Tables().at(table))
            if (text == note)
                return id;
        return std::nullopt;
    };
    return t;
}

// Both directions run on the same row: target to cells, then the expected cells back to the
// target. A target here is the valid mark (0xAA or 0x55), two address bytes, the kind 0 to 9 and
// four value bytes whose meaning depends on the kind.
TEST(GPRSTargetCells, EachKindShowsItsCellsAndTheCellsGiveBackItsBytes)
{
    // Bytes that a kind does not show must be 0 in its row, since the cells hold nothing to
    // restore them from. A temperature has no unit byte: the value itself decides, so 25 shows as
    // C while 39 and 77 show as F. A security mode is stored as its ID plus 1: Night has ID 1 and
    // travels as 2.
    const struct {
        const char* Name;
        TGPRSTarget Target;
        QStringList Cells;
    } cases[] = {
        {"scene", {0xAA, 1, 2, 0, 12, 3, 0, 0}, {"1", "2", "Scene", "12(Zone)", "3(Scene no)", "N/A", "Valid"}},
        {"sequence", {0x55, 1, 2, 1, 4, 9, 0, 0}, {"1", "2", "Sequence", "4(Zone)", "9(Sequence no)", "N/A", "Not valid"}},
        {"universal switch on", {0xAA, 1, 3, 2, 40, 255, 0, 0},
         {"1", "3", "Universal switch", "40(Switch)", "On(State)", "N/A", "Valid"}},
        {"single channel with run time", {0xAA, 1, 4, 3, 6, 80, 60, 59},
         {"1", "4", "Single channel lighting control", "6(Channel)", "80(Level)", "60:59(Run time)", "Valid"}},
        {"broadcast scene", {0xAA, 1, 5, 4, 0xFF, 2, 0, 0},
         {"1", "5", "Broadcast scene", "All scenes", "2(Scene no)", "N/A", "Valid"}},
        {"broadcast channel keeps its run time", {0xAA, 1, 5, 5, 0xFF, 50, 1, 30},
         {"1", "5", "Broadcast channel", "All channels", "50(Level)", "1:30(Run time)", "Valid"}},
        {"infrared", {0xAA, 2, 7, 6, 3, 1, 0, 0}, {"2", "7", "Infrared control", "3(IR no)", "1(IR state)", "N/A", "Valid"}},
        {"panel control at 25 C", {0xAA, 1, 8, 7, 4, 25, 0, 0},
         {"1", "8", "Panel control", "Cool temperature", "25C(Temperature)", "N/A", "Valid"}},
        {"panel control at 77 F", {0xAA, 1, 8, 7, 4, 77, 0, 0},
         {"1", "8", "Panel control", "Cool temperature", "77F(Temperature)", "N/A", "Valid"}},
        {"floor heating at 39 F", {0xAA, 1, 8, 7, 7, 39, 0, 0},
         {"1", "8", "Panel control", "Floor temperature", "39F(Temperature)", "N/A", "Valid"}},
        {"panel control fan", {0xAA, 1, 8, 7, 5, 1, 0, 0}, {"1", "8", "Panel control", "Fan", "High(Fan speed)", "N/A", "Valid"}},
        {"security mode Night is ID 1 + 1", {0xAA, 1, 9, 8, 2, 2, 0, 0},
         {"1", "9", "Security Module", "2(Zone)", "Night", "N/A", "Valid"}},
        {"invalid", {0x55, 1, 9, 9, 0, 0, 0, 0}, {"1", "9", "Invalid", "", "N/A", "N/A", "Not valid"}},
    };
    const TGPRSTargetTexts texts = Texts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GPRSTargetCells(c.Target, texts), c.Cells);
        // The comparison with a plain target also fails when no target comes back at all.
        EXPECT_EQ(GPRSTargetOfCells(c.Cells, texts), c.Target);
    }
}

// One direction only, because these cells are not what GPRSTargetCells writes: "Yes" is read as
// 0xAA, but that byte is shown as "Valid".
TEST(GPRSTargetCells, CellsTheTargetEditorHandsBackAreRead)
{
    const TGPRSTargetTexts texts = Texts();
    // The label in brackets may be absent, so "6" reads like "6(Channel)". The two parts of a run
    // time are judged separately: 61:30 gives 0 and 30, while 60:59 in the test above is kept
    // whole.
    const struct {
        const char* Name;
        QStringList Cells;
        TGPRSTarget Target;
    } cases[] = {
        // The editor names its kinds by its own list.
        {"the editor's security kind", {"1", "9", "Security control", "2(Zone)", "Day", "N/A", "Yes"},
         {0xAA, 1, 9, 8, 2, 3, 0, 0}},
        {"the editor's single channel", {"1", "4", "Single channel", "6(Channel)", "80(Level)", "2:5(Run time)", "No"},
         {0x55, 1, 4, 3, 6, 80, 2, 5}},
        {"a run time past its range gives 0", {"1", "4", "Single channel", "6", "80", "61:30(Run time)", "Valid"},
         {0xAA, 1, 4, 3, 6, 80, 0, 30}},
        {"a run time N/A gives 0 and 0", {"1", "4", "Single channel", "6", "80", "N/A", "Valid"},
         {0xAA, 1, 4, 3, 6, 80, 0, 0}},
        {"universal switch off", {"1", "3", "Universal switch", "40(Switch)", "Off(State)", "N/A", "Valid"},
         {0xAA, 1, 3, 2, 40, 0, 0, 0}},
        {"a kind of neither list is a scene", {"1", "2", "Curtain", "5", "6", "N/A", "Valid"},
         {0xAA, 1, 2, 0, 5, 6, 0, 0}},
        {"no kind keeps only the address", {"3", "4", "", "", "", "", "Valid"}, {0xAA, 3, 4, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GPRSTargetOfCells(c.Cells, texts), c.Target);
    }
}

// A cell that cannot be read must give no target at all, since a 0 put in its place would be a
// valid scene, zone or mode.
TEST(GPRSTargetCells, CellsThatDoNotStandForANumberGiveNoTarget)
{
    const TGPRSTargetTexts texts = Texts();
    // In turn: no number, a number above a byte's 255, N/A where the scene number is required
    // (unlike a run time, where N/A means 0), two texts that stand in no table row, and a row of
    // three cells instead of seven.
    const QStringList cases[] = {
        {"x", "2", "Scene", "12(Zone)", "3(Scene no)", "N/A", "Valid"},
        {"1", "256", "Scene", "12(Zone)", "3(Scene no)", "N/A", "Valid"},
        {"1", "2", "Scene", "12(Zone)", "N/A", "N/A", "Valid"},
        {"1", "2", "Panel control", "Heater", "25C(Temperature)", "N/A", "Valid"},
        {"1", "2", "Security Module", "2(Zone)", "Holiday", "N/A", "Valid"},
        {"1", "2", "Scene"},
    };
    for (const QStringList& cells : cases) {
        // The cases have no names, so the joined cells identify the one that failed.
        SCOPED_TRACE(cells.join(u'|').toStdString());
        EXPECT_EQ(GPRSTargetOfCells(cells, texts), std::nullopt);
    }
}

} // namespace

} // namespace test_GPRSTargetCells
