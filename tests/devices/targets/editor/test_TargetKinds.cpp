// The kind catalogue: which kinds each caller is offered, and the cell editors a kind shows.

#include "devices/targets/protocol/zanTargetKinds.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "tests/support/TestEnvironment.h"

#include <QSqlError>
#include <QSqlQuery>
#include <vector>

namespace test_TargetKinds {

namespace {

// Checks what the kind catalogue offers and shows. The kind lists are read by running their SQL on
// the public database, while the editor flags and the choice of catalogue come from plain function
// calls. A list case goes from its query through KindListStatement and ListedCodes to an exact
// comparison with the expected codes, order included.
class TargetKindsTest : public TZanTest {};

// The codes a kind list offers, in its order: the list's own statement with the code column in place of the
// note column, so the restrictions run exactly as the combo's select does.
std::vector<int> ListedCodes(const TKindListQuery& query)
{
    // The code sits in a different column for each catalogue, so the column has to follow the same
    // caller kind as the statement: KeyFunType for key-function callers, ID for the rest.
    const bool keyFunctions = IsKeyFunctionCallerKind(query.CallerKind);
    QSqlQuery sql(PublicConnection);
    // EXPECT, not ASSERT, because ASSERT returns without a value and compiles only in void
    // functions. After a failed statement the list stays empty, which no case expects, so the
    // comparison fails as well.
    EXPECT_TRUE(sql.exec(KindListStatement(query, keyFunctions ? "KeyFunType" : "ID")))
        << sql.lastError().text().toStdString();
    std::vector<int> codes;
    while (sql.next())
        codes.push_back(sql.value(0).toInt());
    return codes;
}

// Both ends are included and the extra codes follow in the order given: Range(0, 2, {10, 14})
// would give 0, 1, 2, 10, 14.
std::vector<int> Range(int first, int last, std::vector<int> more = {})
{
    std::vector<int> codes;
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

struct TKindListCase {
    const char* Name;
    // Filled by position: caller kind, device type and key mode; the 12-channel rows add a list
    // number and the converter 950 rows a page.
    TKindListQuery Query;
    std::vector<int> Codes;
};

TEST_F(TargetKindsTest, KindListsByCallerSourceTypeAndKeyMode)
{
    // Type and key mode both count: panel 63 gets thirteen codes in mode 1 but only 0, 88 and 92
    // in mode 6, where panel 2214 loses 92 as well.
    const std::vector<TKindListCase> cases = {
        {"panel 74", {2, 74, 1}, {0, 85, 86, 87, 88, 89, 92, 100, 101}},
        {"HVAC panel 86", {2, 86, 1}, {0, 85, 86, 87, 88, 89, 92, 94, 95, 100, 101, 102, 103, 149}},
        {"panel 260", {2, 260, 1}, {0, 85, 86, 88, 89, 92, 95, 100, 101}},
        {"newer panel 59 (wireless caller)", {22, 59, 1}, {0, 85, 86, 87, 88, 89, 92, 94, 95, 100, 101, 102, 149}},
        {"interlock panel 63, momentary", {2, 63, 6}, {0, 88, 92}},
        {"other panel, momentary", {14, 2214, 6}, {0, 88}},
        {"250 series, momentary", {2, 250, 6}, {0, 85, 86, 87, 88, 89, 92, 93, 94, 95, 96, 100, 101, 102, 103, 149}},
        {"interlock panel 63", {2, 63, 1}, {0, 85, 86, 87, 88, 89, 92, 93, 94, 95, 96, 100, 101}},
        {"other panel", {2, 300, 1}, {0, 85, 86, 87, 88, 89, 100, 101}},
        {"room division", {20, 200, 0}, {0, 85, 86, 87, 88, 89, 100, 101}},
        {"converter 1005", {24, 1005, 0}, {0, 85, 86, 88, 89, 92, 93, 94, 95, 96, 100, 101}},
        {"converter 1009", {24, 1009, 0}, {0, 85, 86, 88, 89, 92, 93, 94, 95, 96, 100, 101, 102, 149}},
        {"converter, other type", {24, 1020, 0}, {0, 85, 86, 87, 88, 89, 92, 93, 94, 95, 96, 100, 101, 102, 103, 149}},
        {"security", {9, 3055, 0}, Range(0, 7, {12, 13, 14})},
        {"IR sender 303", {13, 303, 0}, Range(0, 7, {10})},
        {"IR 305", {13, 305, 0}, Range(0, 7, {10, 11, 12, 13, 14, 17})},
        {"multi-function 307", {30, 307, 0}, Range(0, 7, {13, 14, 17})},
        {"ultrasonic 308", {30, 308, 0}, Range(0, 7, {13, 14, 17, 18})},
        {"IR other", {13, 301, 0}, Range(0, 6, {10})},
        {"GPRS", {33, 0, 0}, Range(0, 6, {12, 14, 17})},
        {"touch-screen group", {50, 0, 0}, Range(0, 7, {14})},
        {"logic", {51, 0, 0}, Range(0, 7)},
        {"12-channel 93", {16, 93, 0, 0}, Range(0, 7, {12, 13, 14})},
        {"12-channel other", {16, 92, 0, 0}, {0, 3, 4, 7}},
        {"12-channel second list", {16, 92, 0, 1}, Range(0, 18)},
        {"switch sensor 80", {8, 80, 0}, Range(0, 3)},
        {"touch-screen scene", {18, 500, 0}, Range(0, 7, {14})},
        {"timer 100", {4, 100, 0}, Range(0, 7, {14})},
        {"touch-point 122", {8, 122, 0}, Range(0, 7, {14, 17})},
        {"converter 950 page 1", {11, 950, 0, 0, 1}, {3, 4}},
        {"converter 950 page 2", {11, 950, 0, 0, 2}, {0, 3, 7}},
        {"any other", {8, 120, 0}, Range(0, 6)},
    };
    for (const TKindListCase& c : cases)
        EXPECT_EQ(ListedCodes(c.Query), c.Codes) << c.Name;
}

// The note column passed in picks the language. The query is the momentary case of panel 63, so
// the three notes belong to codes 0, 88 and 92 in that order.
TEST_F(TargetKindsTest, KindListTextsComeInTheActiveLanguage)
{
    QSqlQuery sql(PublicConnection);
    ASSERT_TRUE(sql.exec(KindListStatement({2, 63, 6}, "NoteInEng")));
    QStringList notes;
    while (sql.next())
        notes << sql.value(0).toString();
    EXPECT_EQ(notes, QStringList({"Invalid", "Universal switch", "Curtain switch"}));
}

TEST_F(TargetKindsTest, PanelControlListIsCutForPanelsWithoutHVAC)
{
    // Counts by stepping through the rows, since QSqlQuery::size() gives -1 on drivers that cannot
    // report it. A failed statement counts as 0 rows, which none of the expectations below
    // accepts.
    const auto count = [](quint16 type) {
        QSqlQuery sql(PublicConnection);
        EXPECT_TRUE(sql.exec(PanelControlListStatement(type, "NoteInEng")));
        int rows = 0;
        while (sql.next())
            ++rows;
        return rows;
    };
    EXPECT_EQ(count(308), 22);
    EXPECT_EQ(count(86), 22);
    EXPECT_EQ(count(300), 13);
}

TEST_F(TargetKindsTest, KeyModeHidesTheValueEditors)
{
    using C = TTargetCatalogue;
    // A single-off or combination-off key sends no level or state.
    EXPECT_EQ(KindEditors(C::KeyFunction, 89, 1, 300), quint32(EditFirst | EditBright | EditRunTime));
    // Mode 3 takes the level editor away from kind 89 but leaves the run time.
    EXPECT_EQ(KindEditors(C::KeyFunction, 89, 3, 300), quint32(EditFirst | EditRunTime));
    EXPECT_EQ(KindEditors(C::KeyFunction, 88, 5, 300), quint32(EditFirst));
    // Group-member callers: only the 12-channel sensor 113 in key mode 3, kinds 2 and 4.
    EXPECT_EQ(KindEditors(C::GroupMember, 2, 3, 113), quint32(EditFirst));
    // Kind and mode are as before, but type 114 gets the on/off editor back, so the device type
    // decides too.
    EXPECT_EQ(KindEditors(C::GroupMember, 2, 3, 114), quint32(EditFirst | EditOnOff));
    EXPECT_EQ(KindEditors(C::GroupMember, 0, 3, 113), quint32(EditFirst | EditSecond));
    // Kinds without editors of their own show the first and second edits.
    EXPECT_EQ(KindEditors(C::GroupMember, 9, 0, 80), quint32(EditFirst | EditSecond));
    EXPECT_EQ(KindEditors(C::KeyFunction, 103, 0, 86), quint32(EditAudio));
}

TEST(TargetCatalogue, KeyTargetCallersAndKinds20And24UseKeyFunctions)
{
    EXPECT_EQ(CatalogueOf(2, true), TTargetCatalogue::KeyFunction);
    // Callers 20 and 24 use the key functions even with the flag false; caller 2 is checked with
    // it true.
    EXPECT_EQ(CatalogueOf(20, false), TTargetCatalogue::KeyFunction);
    EXPECT_EQ(CatalogueOf(24, false), TTargetCatalogue::KeyFunction);
    EXPECT_EQ(CatalogueOf(8, false), TTargetCatalogue::GroupMember);
    EXPECT_EQ(CatalogueOf(34, false), TTargetCatalogue::GroupMember);
}

} // namespace

} // namespace test_TargetKinds
