// Combo boxes filled from the database and the check that one is chosen.
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"

#include <QComboBox>

namespace test_ComboFill {

namespace {

class ComboFillTest : public TZanTest {};

TEST_F(ComboFillTest, ComboFillAppendsRowsAndTheQueryFormClearsFirst)
{
    ASSERT_TRUE(ClearTable("defDeviceArea"));                     // used as a scratch table here
    ASSERT_TRUE(ExecSQL("insert into defDeviceArea values (1, '调光', 'Dimmer'), (2, '面板', 'Panel')"));
    QComboBox combo;
    const QString sql = "select DeviceArea, NoteInChn, NoteInEng from defDeviceArea order by DeviceArea";
    // Neither call clears the box, so the entries add up to 2 + 3 = 5: "1-Dimmer", "2-Panel", then
    // an empty one, "1" and "2". The empty entry comes from the last argument being true, and an
    // empty field name adds no part to the text.
    cboAddItem(&combo, sql, "DeviceArea", "NoteInEng", "", false);
    cboAddItem(&combo, sql, "DeviceArea", "", "", true);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), "1-Dimmer");
    EXPECT_EQ(combo.itemText(2), "");
    EXPECT_EQ(combo.itemText(4), "2");

    // A count of 2 instead of 7 shows that the earlier entries were dropped.
    cboAddItemOnQuery(PublicQuery2, &combo, sql, "DeviceArea", "NoteInChn", "NoteInEng", false);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "2-面板-Panel");
}

TEST_F(ComboFillTest, AComboWithoutChoiceIsReportedWhenAsked)
{
    QComboBox combo;
    EXPECT_FALSE(IsComboChosen(&combo, false));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_FALSE(IsComboChosen(&combo, true));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // Qt makes the first item added to an empty combo box the current one, so no explicit
    // selection is needed here.
    combo.addItem("1-12-Dimmer");
    EXPECT_TRUE(IsComboChosen(&combo, true));
}

} // namespace

} // namespace test_ComboFill
